#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// The part of the blur's box in which it lets the sharp image show at this amount, from (0, 0) to (1, 1), as the
// blur's shader reckons its smear.
Engine::Vec4 SeenThroughBlur(const Engine::Material& blur, float amount);

// While it is enabled, the image of the camera on or below its object is drawn again through a material.
class PostProcessBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PostProcessBehaviour>& schema);

private:
    void WhenEnabled() override { SetPass(_mat); }
    void WhenDisabled() override { SetPass({}); }
    void SetPass(Engine::Material material) const;

    Engine::Material _mat;
};

// Fades the blur of speed in and out. The pass on its object, which is dear, runs only while there is some blur.
class RIvizaruPostProcessAnimationBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RIvizaruPostProcessAnimationBehaviour>& schema);

    // A fade that takes over from another goes on from the same point of its own curve.
    void AnimateOn() { StartFade(_onAnimation); }
    void AnimateOff() { StartFade(_offAnimation); }

private:
    void StartFade(const Engine::Curve& curve);
    Engine::Routine Fade(Engine::Curve curve);
    void SetBlur(float amount);

    Engine::Curve _onAnimation;
    Engine::Curve _offAnimation;
    Engine::Material _postMaterial;
    float _animationTime = 0;

    Engine::RoutineHandle _activeAnimation;
    float _timeElapsed = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
