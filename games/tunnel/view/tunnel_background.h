#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// The values of the background's material.
struct BackgroundLook {
    Engine::Color color0;
    Engine::Color color1;
    float offset = 0;
    float linearMultiplier = 0;
    float radialMultiplier = 0;
};

// Blends the background from one look to the next.
class TunnelBackground final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TunnelBackground>& schema);

    // From the last look that was reached. With no duration nothing changes.
    void SetBackgroundProperties(const BackgroundLook& look, float duration);
    void SetBackgroundPropertiesImmediate(const BackgroundLook& look);

private:
    void FirstFrame() override;
    void EachFrame() override;

    Engine::Material _material;

    BackgroundLook _source;
    BackgroundLook _target;
    float _transitionDuration = 0;
    float _transitionTime = 0;
};

// The look of a level, to which the background blends whenever this is enabled, and whose children take part only
// while it is.
class TunnelBackgroundSet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TunnelBackgroundSet>& schema);

private:
    void WhenEnabled() override;
    void WhenDisabled() override { ShowChildren(false); }

    // A level's look may hold scene objects of its own, such as a fight, which take part only in that level.
    void ShowChildren(bool shown);

    Engine::Ref<TunnelBackground> _tunnelBackground;
    Engine::Color _color0;
    Engine::Color _color1;
    float _offset = 0;
    float _linearMultiplier = 0;
    float _radialMultiplier = 0;
    float _duration = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
