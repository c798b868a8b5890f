/*
 * Moves the background's material from one look to another over time. A level's set, on being
 * enabled, hands its look and duration to the shared TunnelBackground, which keeps the look it
 * came from, the one it is going to and the time left. Its frame step writes a mixture to the
 * material until the time runs out, and the target then becomes the next source.
 */
#include "games/tunnel/view/tunnel_background.h"

#include <string_view>

#include "games/tunnel/countdown.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

// These have to match the property names in the material's shader.
constexpr std::string_view kColor0 = "_Color0";
constexpr std::string_view kColor1 = "_Color1";
constexpr std::string_view kOffset = "_Offset";
constexpr std::string_view kLinearMultiplier = "_LinearMultiplier";
constexpr std::string_view kRadialMultiplier = "_RadialMultiplier";

// Gives a at t = 0 and b at t = 1, for all five values alike.
BackgroundLook Blend(const BackgroundLook& a, const BackgroundLook& b, float t) {
    return {Engine::Lerp(a.color0, b.color0, t), Engine::Lerp(a.color1, b.color1, t),
            Engine::Lerp(a.offset, b.offset, t), Engine::Lerp(a.linearMultiplier, b.linearMultiplier, t),
            Engine::Lerp(a.radialMultiplier, b.radialMultiplier, t)};
}

}  // namespace

REGISTER_COMPONENT(TunnelBackground);
REGISTER_COMPONENT(TunnelBackgroundSet);

void TunnelBackground::Describe(Engine::Schema<TunnelBackground>& schema) {
    schema.Field("material", &TunnelBackground::_material);
}

void TunnelBackground::SetBackgroundProperties(const BackgroundLook& look, float duration) {
    _target = look;
    // Two copies are needed: one counts down, the other stays as the divisor for the share that is
    // left. _source is not touched, so a call during a blend starts again from the last look
    // reached.
    _transitionDuration = _transitionTime = duration;
}

// Writes to the material alone. EachFrame calls this with every mixture, so storing the look as
// _source here would disturb the blend.
void TunnelBackground::SetBackgroundPropertiesImmediate(const BackgroundLook& look) {
    _material.SetColor(kColor0, look.color0);
    _material.SetColor(kColor1, look.color1);
    _material.SetFloat(kOffset, look.offset);
    _material.SetFloat(kLinearMultiplier, look.linearMultiplier);
    _material.SetFloat(kRadialMultiplier, look.radialMultiplier);
}

void TunnelBackground::FirstFrame() {
    // The first blend starts from what the material holds at this point.
    _source = {_material.GetColor(kColor0), _material.GetColor(kColor1), _material.GetFloat(kOffset),
               _material.GetFloat(kLinearMultiplier), _material.GetFloat(kRadialMultiplier)};
}

void TunnelBackground::EachFrame() {
    // The last frame sets the target itself rather than a mixture, so no remainder of the old look
    // stays.
    if (RunsOut(_transitionTime)) {
        _source = _target;
        SetBackgroundPropertiesImmediate(_target);
    } else if (_transitionTime > 0) {
        // The share is the time left, so the target comes first. With 0.5 s left of 2 s the share
        // is 0.25: an offset going from 0 to 8 stands at 6.
        SetBackgroundPropertiesImmediate(Blend(_target, _source, _transitionTime / _transitionDuration));
    }
}

void TunnelBackgroundSet::Describe(Engine::Schema<TunnelBackgroundSet>& schema) {
    schema.Field("tunnelBackground", &TunnelBackgroundSet::_tunnelBackground)
        .Field("color0", &TunnelBackgroundSet::_color0)
        .Field("color1", &TunnelBackgroundSet::_color1)
        .Field("offset", &TunnelBackgroundSet::_offset)
        .Field("linearMultiplier", &TunnelBackgroundSet::_linearMultiplier)
        .Field("radialMultiplier", &TunnelBackgroundSet::_radialMultiplier)
        .Field("duration", &TunnelBackgroundSet::_duration);
}

void TunnelBackgroundSet::WhenEnabled() {
    // The fields are passed by position and must keep the order of BackgroundLook; the three
    // floats could be swapped without an error.
    _tunnelBackground->SetBackgroundProperties({_color0, _color1, _offset, _linearMultiplier, _radialMultiplier},
                                               _duration);
    ShowChildren(true);
}

void TunnelBackgroundSet::ShowChildren(bool shown) {
    // Only direct children are switched, each to the same state, whatever it was before.
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().Child(i).SetActive(shown);
    }
}

}  // namespace ZorvikVune::Games::Rivizaru
