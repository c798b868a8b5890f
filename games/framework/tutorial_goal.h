#pragma once

#include <string>

#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "games/framework/pools/component_pool.h"

namespace Zorvik {

// The target of a tutorial: spins and pulses until what the player steers enters its 2D trigger.
class TutorialGoal final : public Engine::Component,
                           public ZorvikVune::Games::PoolEntity,
                           public Engine::ContactListener2D {
public:
    enum class Location { TopLeft, TopRight, BottomLeft, BottomRight, Center, CurrentLocation };

    using GoalReachedCallback = Engine::Callback<TutorialGoal&>;

    static void Describe(Engine::Schema<TutorialGoal>& schema);

    // Places it in the next frame. The callback is called once, for an object whose tag contains `triggerTag`.
    void Setup(std::string triggerTag, Location location, Engine::Camera* gameCamera, float worldZ,
               GoalReachedCallback callback);
    void Hide();

private:
    void EachFrame() override;
    void EachPhysicsStep() override;
    void WhenTriggerEntered(Engine::Collider2D& other) override;
    Engine::Vec2 ViewportPoint(Engine::Vec2 size) const;

    bool _scriptAnimation = true;
    std::string _triggerTag;
    Location _location = Location::Center;
    Engine::Ref<Engine::Camera> _gameCamera;
    float _worldZ = 0;
    GoalReachedCallback _goalReachedCallback;
    bool _wantsSetup = false;
};

}  // namespace Zorvik
