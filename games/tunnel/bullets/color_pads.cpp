/*
 * Lays pads along a tunnel at slightly irregular intervals and reports when a body rides over one.
 * ColorPadCollider broadcasts the hit from its own object, and ColorFromColorPad answers by
 * stepping that object's ColoredObject on to the next configured colour.
 */
#include "games/tunnel/bullets/color_pads.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/configuration.h"
#include "games/tunnel/countdown.h"
#include "games/tunnel/events.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(ColorPad);
REGISTER_COMPONENT(ColorPadCollider);
REGISTER_COMPONENT(ColorFromColorPad);
REGISTER_COMPONENT(ColorPadGenerator);

void ColorPadCollider::EachPhysicsStep() {
    // By index, since whoever is told may make more pads.
    for (size_t i = 0; i < ColorPad::All().size(); ++i) {
        ColorPad& pad = *ColorPad::All()[i];
        if (pad.Active() && pad.Overlaps(Body().Position())) {
            Owner().Broadcast(Events::kHitColorPad, &pad);
            // Switched off once hit, so that a pad overlapped for several steps counts once.
            pad.SetActive(false);
        }
    }
}

void ColorFromColorPad::Describe(Engine::Schema<ColorFromColorPad>& schema) {
    schema.Operation("Events_HitColorPad", &ColorFromColorPad::Events_HitColorPad);
}

void ColorFromColorPad::Events_HitColorPad() {
    auto& color = Owner().Require<ColoredObject>();
    color.SetMyColor(Configuration::Get().NextColor(color.MyColor()));
}

void ColorPadGenerator::Describe(Engine::Schema<ColorPadGenerator>& schema) {
    schema.Base<TrackSpawner>()
        .Field("colorPadPrefab", &ColorPadGenerator::_colorPadPrefab)
        .Field("colorPadsPerSecond", &ColorPadGenerator::_colorPadsPerSecond)
        .Field("colorPadVariance", &ColorPadGenerator::_colorPadVariance);
}

void ColorPadGenerator::EachFrame() {
    if (CountDown(_countdown)) {
        ColorPad& pad = Engine::Instantiate(*_colorPadPrefab);
        pad.Owner().MoveToScene(*Owner().GetScene());
        pad.Init(TargetTunnel(), SpawnDistance(), Engine::Random::Value() * kFullTurn);
        Wind();
    }
}

void ColorPadGenerator::Wind() {
    // Spreads the wait evenly around the mean interval: 1 pad a second with a variance of 0.2
    // gives 0.9 to 1.1 seconds. The variance must stay under twice the interval, or the wait can
    // reach 0 or less.
    _countdown = 1 / _colorPadsPerSecond + _colorPadVariance * (Engine::Random::Value() - 0.5f);
}

}  // namespace ZorvikVune::Games::Rivizaru
