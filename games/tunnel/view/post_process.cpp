/*
 * Draws a camera's image through a material and fades the strength of a blur over time. A fade is
 * a routine that samples a curve each frame and hands the amount to SetBlur, which updates the
 * material and switches the pass on the same object on or off. Enabling that pass gives its
 * material to the camera, and disabling it gives an empty one.
 */
#include "games/tunnel/view/post_process.h"

#include "engine/render/camera.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(PostProcessBehaviour);
REGISTER_COMPONENT(RIvizaruPostProcessAnimationBehaviour);

void PostProcessBehaviour::Describe(Engine::Schema<PostProcessBehaviour>& schema) {
    schema.Field("mat", &PostProcessBehaviour::_mat);
}

void PostProcessBehaviour::SetPass(Engine::Material material) const {
    // Inactive objects are searched too, so the pass can also be set or cleared on a camera that
    // is switched off.
    if (auto* camera = Owner().GetInChildren<Engine::Camera>(Engine::Inactive::Include)) {
        camera->SetPass(std::move(material));
    }
}

void RIvizaruPostProcessAnimationBehaviour::Describe(Engine::Schema<RIvizaruPostProcessAnimationBehaviour>& schema) {
    schema.Field("onAnimation", &RIvizaruPostProcessAnimationBehaviour::_onAnimation)
        .Field("offAnimation", &RIvizaruPostProcessAnimationBehaviour::_offAnimation)
        .Field("postMaterial", &RIvizaruPostProcessAnimationBehaviour::_postMaterial)
        .Field("animationTime", &RIvizaruPostProcessAnimationBehaviour::_animationTime)
        .Operation("AnimateOn", &RIvizaruPostProcessAnimationBehaviour::AnimateOn)
        .Operation("AnimateOff", &RIvizaruPostProcessAnimationBehaviour::AnimateOff);
}

void RIvizaruPostProcessAnimationBehaviour::StartFade(const Engine::Curve& curve) {
    // This must be asked before Stop, which ends the running fade. If one runs, its time is kept:
    // a fade stopped 0.3 s into 0.5 s hands over at 60% of the new curve.
    if (!_activeAnimation.IsRunning()) {
        _timeElapsed = 0;
    }
    _activeAnimation.Stop();
    _activeAnimation = StartRoutine(Fade(curve));
}

// The curve is taken by value because the routine lives on after StartFade has returned.
Engine::Routine RIvizaruPostProcessAnimationBehaviour::Fade(Engine::Curve curve) {
    while (_timeElapsed < _animationTime) {
        co_await Engine::NextFrame();
        SetBlur(curve.Evaluate(_timeElapsed / _animationTime));
        _timeElapsed += Engine::Time::Delta();
    }
    // The loop may leave off short of the end, so the final value is set here. With an animation
    // time of 0 the loop and its division are skipped and only this is applied.
    SetBlur(curve.Evaluate(1));
}

Engine::Vec4 SeenThroughBlur(const Engine::Material& blur, float amount) {
    const float strength = blur.GetFloat("_Strength") * amount;
    // No strength means no smear: the whole box is visible, and the division below is avoided.
    if (strength <= 0) {
        return {0, 0, 1, 1};
    }
    // The stride at a point is strength × |inwards|² × inwards: across, at least strength × |inwards.x|³, and likewise
    // up. The smear hides the sharp image where the stride reaches _SharpStride.
    const Engine::Vec2 sharp(blur.GetVector("_SharpStride"));
    // Solving strength × reach³ = sharp for the reach from the centre: a sharp stride of 0.008 at
    // strength 1 gives 0.2, so the box runs from 0.3 to 0.7. The cap of 0.5 keeps it within the
    // image.
    const Engine::Vec2 reach = glm::min(glm::pow(sharp / strength, Engine::Vec2(1.0f / 3)), Engine::Vec2(0.5f));
    return {0.5f - reach.x, 0.5f - reach.y, 0.5f + reach.x, 0.5f + reach.y};
}

void RIvizaruPostProcessAnimationBehaviour::SetBlur(float amount) {
    _postMaterial.SetFloat("_OffsetLerp", amount);
    _postMaterial.SetVector("_SeeThrough", SeenThroughBlur(_postMaterial, amount));
    if (auto* pass = Owner().Get<PostProcessBehaviour>()) {
        // The test is for exactly 0, so a curve that fades out has to end on 0 for the pass to
        // stop.
        pass->SetEnabled(amount != 0);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
