#pragma once

#include "engine/scene/component.h"
#include "games/tunnel/motion/tunnel_object.h"
#include "games/tunnel/track/pad.h"
#include "games/tunnel/track/track_spawner.h"

namespace ZorvikVune::Games::Rivizaru {

// Steps the colour of what rides over it on to the next.
class ColorPad final : public ListedPad<ColorPad> {};

// Tells its object and its children of each colour pad that it rides over.
class ColorPadCollider final : public TunnelBehaviour {
private:
    void EachPhysicsStep() override;
};

// Takes the next colour at each pad.
class ColorFromColorPad final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ColorFromColorPad>& schema);

private:
    void Events_HitColorPad();
};

// Makes colour pads at random angles.
class ColorPadGenerator final : public TrackSpawner {
public:
    static void Describe(Engine::Schema<ColorPadGenerator>& schema);

    ColorPadGenerator() { _distanceFromPlayer = 50; }

private:
    void FirstFrame() override { Wind(); }
    void EachFrame() override;
    void Wind();

    Engine::Ref<ColorPad> _colorPadPrefab;
    float _colorPadsPerSecond = 1;
    float _colorPadVariance = 0.2f;
    float _countdown = 0;
};

}  // namespace ZorvikVune::Games::Rivizaru
