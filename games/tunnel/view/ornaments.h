#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace ZorvikVune::Games::Rivizaru {

// Turns one of its object's directions towards a camera.
class LookAtCamera final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LookAtCamera>& schema);

private:
    void FirstFrame() override;
    void Turn();

    Engine::Ref<Engine::Camera> _targetCamera;
    Engine::Vec3 _lookVector{1, 0, 0};
};

// Spins its object about its own axes.
class ConstantRotation final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConstantRotation>& schema);

private:
    void EachFrame() override;

    Engine::Vec3 _degreesPerSecond;
};

// Hides its object's children until the game is over.
class ActivateChildrenOnGameOver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ActivateChildrenOnGameOver>& schema);

private:
    void FirstFrame() override { SetChildrenActive(false); }
    void Events_GameOver() { SetChildrenActive(true); }
    void SetChildrenActive(bool active);
};

// Shows how many kills have come in quick succession.
class ComboText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ComboText>& schema);

    void AwardKill();

private:
    void EachFrame() override;

    Engine::Ref<Engine::Object> _comboText;
    Engine::Ref<Engine::Text> _comboUIText;

    int _comboCount = 0;
    float _comboTimer = 0;
};

// These two only mark their objects.
class Coin final : public Engine::Component {};
class CoinGenerator final : public Engine::Component {};

}  // namespace ZorvikVune::Games::Rivizaru
