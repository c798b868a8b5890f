/*
 * Fills the view with stars on the first frame and keeps them falling for as long as they live.
 * The generator makes each star from a random template and sets its colour, speed and place; from
 * then on the star moves itself and wraps from the bottom of the view to the top, so no more are
 * created.
 */
#include "games/shooter/backdrop/star_field.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace VozarIzudo {
namespace {

// The least and the most, in units a second.
const Vec2 kForegroundSpeeds{0.5f, 5};
// These hold at a master speed of 1; at 3, a star of 0.3 falls 0.9 units a second.
const Vec2 kBackgroundSpeeds{0.2f, 0.3f};

}  // namespace

namespace Random = Engine::Random;

REGISTER_COMPONENT_AS(Star, "BackdropStar");
REGISTER_COMPONENT(StarGenerator);

void Star::EachFrame() {
    ScrollDown::EachFrame();
    if (const Engine::Box view = GameCamera().ViewBox(); Owner().Position().y < view.min.y) {
        Owner().SetPosition2D({Random::Range(view.min.x, view.max.x), view.max.y});
    }
}

void StarGenerator::Describe(Schema<StarGenerator>& schema) {
    schema.Field("fgStars", &StarGenerator::_fgStars)
        .Field("bgStars", &StarGenerator::_bgStars)
        .Field("maxFGStars", &StarGenerator::_maxFGStars)
        .Field("maxBGStars", &StarGenerator::_maxBGStars)
        .Field("enableBackgroundStars", &StarGenerator::_enableBackgroundStars)
        .Field("onlyWhiteStars", &StarGenerator::_onlyWhiteStars)
        .Field("starColors", &StarGenerator::_starColors);
}

void StarGenerator::FirstFrame() {
    for (int i = 0; i < _maxFGStars; ++i) {
        const bool white = _onlyWhiteStars || _starColors.empty();
        // Colours go round in turn: with three of them, the fourth star gets the first again. An
        // empty list has already been turned to white, which keeps the remainder from dividing by
        // zero.
        const Engine::Color color = white ? Engine::kWhite : _starColors[static_cast<size_t>(i) % _starColors.size()];
        AddStar(_fgStars, color, Random::Range(kForegroundSpeeds.x, kForegroundSpeeds.y));
    }
    for (int i = 0; _enableBackgroundStars && i < _maxBGStars; ++i) {
        AddStar(_bgStars, Engine::kWhite, Random::Range(kBackgroundSpeeds.x, kBackgroundSpeeds.y));
    }
}

void StarGenerator::AddStar(const Templates& templates, Engine::Color color, float speed) {
    Star& star = Engine::Instantiate(*Random::Pick(templates), &Owner());
    // ScrollDown moves up for a positive speed, so the sign is turned here.
    star.SetMoveSpeed(-speed);
    star.Owner().Require<Engine::Renderer>().SetColor(color);
    // Any height will do, so that the view is full of stars from the start.
    star.Owner().SetPosition2D(ViewportToWorld({Random::Value(), Random::Value()}));
}

}  // namespace VozarIzudo
