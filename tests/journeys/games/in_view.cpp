#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "games/shake/player_ball.h"
#include "tools/driver/driver.h"

// Every game's player object stays whole on the screen, and clear of every element of the HUD, whatever the robot or
// the bench's keys do: tilted or twisted all the way, held or tapped, toward each edge and corner.
namespace {

using Engine::Box;
using Engine::Object;
using Engine::Vec2;

// Whatever a player object draws but its glows, trails and sparks.
std::vector<const Engine::Renderer*> Drawn(Object* object, std::initializer_list<const char*> parts) {
    std::vector<const Engine::Renderer*> drawn;
    if (!object) {
        return drawn;
    }
    const auto take = [&](Object* part) {
        if (const auto* renderer = part ? part->Get<Engine::Renderer>() : nullptr; renderer && renderer->IsVisible()) {
            drawn.push_back(renderer);
        }
    };
    take(object);
    for (const char* part : parts) {
        take(object->Find(part));
    }
    return drawn;
}

Object* Named(std::string_view name) {
    return Engine::World::Current().FindByName(name);
}

struct Game {
    const char* name;
    std::string start;
    std::vector<const Engine::Renderer*> (*body)();
    std::vector<const char*> inputs;
};

constexpr const char* kTilts[] = {
    "robot ZV-01AB tilt -60 0",   "robot ZV-01AB tilt 60 0",   "robot ZV-01AB tilt 0 -60",  "robot ZV-01AB tilt 0 60",
    "robot ZV-01AB tilt -60 -60", "robot ZV-01AB tilt -60 60", "robot ZV-01AB tilt 60 -60", "robot ZV-01AB tilt 60 60",
};

std::vector<const char*> Tilts() {
    std::vector<const char*> inputs;
    for (const char* tilt : kTilts) {
        inputs.push_back(tilt);
    }
    for (const char* keys : {"key S 1.5", "key W 1.5", "key A 1.5", "key D 1.5", "key S 0.25", "key W 0.25"}) {
        inputs.push_back(keys);
    }
    return inputs;
}

const std::vector<const char*> kTwists = {"robot ZV-01AB twist 400",
                                          "robot ZV-01AB twist -400",
                                          "robot ZV-01AB twist 90",
                                          "key Q 1.5",
                                          "key E 1.5",
                                          "key Z 3",
                                          "key C 3",
                                          "key Q 0.25"};

// A player object that is held still is hit, and its game jolts the view or knocks it back, wherever it is.
std::vector<const char*> WithHits(std::vector<const char*> inputs, const char* heldStill) {
    inputs.push_back(heldStill);
    return inputs;
}

// In Drask, three quick taps with the ship in a bottom corner are a cheat: in the right one they keep it from harm, so
// that it sees every input; in the left one its armor comes back, so that it is hit and shaken and lives on.
std::string DraskAfterTapsWithTheShipAt(std::string_view tilt) {
    return fmt::format(R"(
include steps/start_shooter.script
robot ZV-01AB tilt {}
wait 2
press 360 640
release
press 360 640
release
press 360 640
release
robot ZV-01AB tilt 0 0
wait 1.5
)",
                       tilt);
}

std::vector<const Engine::Renderer*> DraskShip() {
    return Drawn(Named("Ship"), {"Flame", "Bomb1", "Bomb2", "Bomb3"});
}

const Game kGames[] = {
    {"Drask", DraskAfterTapsWithTheShipAt("-60 60"), DraskShip, Tilts()},
    {"Drask, hit", DraskAfterTapsWithTheShipAt("-60 -60"), DraskShip, Tilts()},
    {"Quasar Edge", "tap \"Quasar Edge\"\ntap Start\nwait 4", [] { return Drawn(Named("Player"), {"Craft/Body"}); },
     WithHits(kTwists, "robot ZV-01AB twist 0\nwait 12")},
    // A new ring shrinks into view from beyond the screen.
    {"Orbit Lap", "include steps/start_brick.script\nwait 1",
     [] {
         std::vector<const Engine::Renderer*> drawn;
         Object* hub = Named("Hub");
         if (Object* ring = hub && hub->LocalScale().x <= 1 ? hub->Find("Ring") : nullptr) {
             for (const auto& brick : ring->Children()) {
                 for (const auto* renderer : Drawn(brick.get(), {})) {
                     drawn.push_back(renderer);
                 }
             }
         }
         return drawn;
     },
     kTwists},
    {"Shakedown",
     "include steps/start_shake.script\nuntil \"Shake or tap to go on\"\nwait 1\npress 360 640\nrelease\nwait 2",
     [] {
         auto* ball = Engine::World::Current().FindFirst<shakedown::ShakeDownPlayerBall>();
         return Drawn(ball ? &ball->Owner() : nullptr, {"Aim", "Rim"});
     },
     kTwists},
};

// What of the HUD and the game's own canvases shows: its panels, pictures and the letters of its texts. Lines that fly
// over the game for a moment are not the HUD, nor is a shade as wide as the screen, as the one under the scores is.
std::vector<Engine::ScreenItem> HudElements() {
    std::vector<Engine::ScreenItem> elements;
    const auto isFlying = [](const Object& object) {
        const Object* flyOver = Named("FlyOverParent");
        return flyOver && object.IsWithin(*flyOver);
    };
    for (const auto& item : Engine::VisibleObjects()) {
        const auto* graphic = item.object->Get<Engine::Graphic>();
        const bool isBackdrop = item.box.Size().x >= Engine::kScreenWidth;
        if (graphic && !item.object->Get<Engine::Text>() && !item.object->Get<Engine::HitArea>() &&
            graphic->GetColor().a > 0 && !isBackdrop && !isFlying(*item.object)) {
            elements.push_back(item);
        }
    }
    for (const auto& item : Engine::VisibleTexts()) {
        if (!isFlying(*item.object)) {
            elements.push_back(item);
        }
    }
    return elements;
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Box& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

// The first way in which the body leaves the screen or meets the HUD, if any.
std::optional<std::string> Fault(const std::vector<const Engine::Renderer*>& body) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || body.empty()) {
        return std::nullopt;
    }
    constexpr float kTolerance = 0.5f;
    for (const auto* part : body) {
        const Box drawn = camera->ScreenBoundsOf(*part);
        if (drawn.min.x < -kTolerance || drawn.min.y < -kTolerance || drawn.max.x > Engine::kScreenWidth + kTolerance ||
            drawn.max.y > Engine::kScreenHeight + kTolerance) {
            return fmt::format("{} reaches {}, past the screen's edge", part->Owner().Name(), Describe(drawn));
        }
        for (const auto& element : HudElements()) {
            if (Overlap(drawn, element.box)) {
                return fmt::format("{} at {} meets {} '{}' at {}", part->Owner().Name(), Describe(drawn),
                                   element.object->Name(), element.text, Describe(element.box));
            }
        }
    }
    return std::nullopt;
}

TEST(games, each_player_object_stays_whole_in_view_and_clear_of_the_hud_at_every_edge) {
    for (const Game& game : kGames) {
        Tools::Driver driver;
        driver.Play("include steps/connect.script\ninclude steps/open_games.script");
        driver.Play(game.start);
        ASSERT_FALSE(game.body().empty()) << game.name;
        std::string input;
        std::vector<std::string> faults;
        int frames = 0;
        int seen = 0;
        driver.RunFramesWith([&] {
            driver.GetDesk().RunFrame();
            const auto body = game.body();
            ++frames;
            seen += !body.empty();
            if (const auto fault = Fault(body); fault && (faults.empty() || !faults.back().starts_with(input))) {
                faults.push_back(input + ": " + *fault);
            }
        });
        for (const char* each : game.inputs) {
            input = each;
            driver.Play(input);
            driver.Wait(2);
            driver.Play("robot ZV-01AB tilt 0 0\nrobot ZV-01AB twist 0");
            driver.Wait(1);
        }
        EXPECT_TRUE(faults.empty()) << game.name << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
        EXPECT_GT(seen, frames * 3 / 4) << game.name << " was out of play for much of the time";
    }
}

}  // namespace
