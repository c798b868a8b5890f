#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "games/shake/freezable.h"
#include "games/shake/pieces.h"

namespace shakedown {

// A ball of a level. It knows what it touches by the tag, and tells the message bus. Until it is started it moves only
// as it is pushed: arrows and magnets have no hold on it, and it is never out of bounds.
class ShakeDownBasicBall : public Freezable, public Engine::ContactListener2D {
public:
    static constexpr float kSpeed = 5;  // Units a second.

    static void Describe(Engine::Schema<ShakeDownBasicBall>& schema);

    Engine::Color GetColor() const { return ColorOf(Owner()); }
    bool IsInPlay() const { return Owner().IsActiveSelf(); }
    void Hide() { Owner().SetActive(false); }

    void OnPauseGame() override;
    void OnResumeGame() override;

protected:
    void WhenCreated() override;
    void FirstFrame() override;
    void EachPhysicsStep() override;

    virtual void OnStartLevel();
    virtual void ChangeColor(Engine::Color color);
    virtual void FinalizeMagnetReposition();

    // Starts the ball, if this is its first time.
    void SendTowards(Engine::Vec2 direction);

private:
    void WhenTriggerEntered(Engine::Collider2D& other) override;
    void WhenTriggerStays(Engine::Collider2D& other) override;
    void WhenTriggerExited(Engine::Collider2D& other) override;
    void WhenCollisionEntered(const Engine::Collision2D& collision) override;

    // Coins, zaps and goals: what acts for as long as the ball lies on it. False if the object is none of them.
    bool Touch(Engine::Object& other, std::string_view tag);
    void AlignToArrow(const Engine::Object& arrow);
    void EnterMagnet(const Engine::Object& object);
    void WatchBounds();
    void MoveToMagnet();
    void AlignToVelocity();

    // Each is ignored until the ball has once left it.
    std::vector<Engine::Ref<ShakeDownMagnet>> _ignoreMagnets;

    Engine::Ref<Engine::Body2D> _body;
    bool _started = false;
    float _secondsUnseen = 0;
    Engine::Vec2 _idealVelocity;
    Engine::Vec2 _pauseVelocity;
    std::optional<Engine::Vec2> _wantedDirection;
    std::optional<Engine::Vec2> _magnetPosition;
    std::optional<Engine::Quat> _realignment;
};

}  // namespace shakedown
