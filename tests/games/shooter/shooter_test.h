#pragma once

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/screen_query.h"
#include "games/framework/hud_connection.h"
#include "games/shooter/game_manager.h"
#include "tests/support/robot_test.h"

namespace VozarIzudo {

// Counts the broadcasts of one message.
class MessageCounter final : public Engine::Tracked {
public:
    explicit MessageCounter(std::string_view message) { ListenFor(message, {this, &MessageCounter::Count}); }

    int count = 0;

private:
    void Count() { ++count; }
};

// The real scene and its HUD. Unless a robot is connected, the ship stays wherever a test puts it.
class ShooterTest : public Testing::RobotTest {
protected:
    ShooterTest() {
        Engine::CreatePersistentObject("Core").Add<ZorvikVune::HudConnection>().SetCurrentGame({});
        world.LoadScene("VozarIzudo");
        world.LoadScene("GameHUD");
        RunFrames(2);
        At<ZorvikVune::UiContext>("Hud").Activate();  // As the flow does, once the HUD is in front.
    }

    // Starts at a place in the list of levels, with the ship out of the way at the bottom.
    void Start(int levelIndex) {
        auto& levels = At<ShmupLevelManager>("Campaign");
        *levels.GetTypeInfo().FindField("startingLevelIndex")->As<int>(levels) = levelIndex;
        At<Engine::GraphOwner>("Hud").SendEvent("Play");
        RunFrames(3);
    }

    // Starts with nothing coming and the guns off, for a test that brings its own enemies.
    void StartEmpty() {
        Start(2);
        At<ShmupLevelManager>("Campaign").SetEnabled(false);
        Broadcast(Message::kAbortLevel);
        RunFrames(3);
    }

    // One thing from a spawner of the campaign, put in view and seen.
    Object& Send(const std::string& spawner, Vec2 position) {
        Object& object = At<SpawnerBase>("Send/" + spawner).Spawn(SpawnInStrategy::OffTop)->GetObject();
        object.SetPosition2D(position);
        RunFrames();
        return object;
    }

    Object& Drop(const std::string& pool, Vec2 position) {
        return At<ComponentPool>("Pools/" + pool).SpawnAt({position, 0})->GetObject();
    }

    void Collect(const std::string& powerUp) {
        Drop(powerUp, Ship().Owner().Position2D());
        RunFrames(4);
    }

    int InPlay(const std::string& pool) {
        const auto& copies = At("Pools/" + pool).Children();
        return static_cast<int>(
            std::count_if(copies.begin(), copies.end(), [](auto& copy) { return copy->IsActive(); }));
    }

    // Waits for a text of the HUD.
    bool ComesToShow(std::string_view text, float seconds) {
        for (const double end = Engine::Time::Now() + seconds; Engine::Time::Now() < end; RunFrames(6)) {
            const auto texts = Engine::VisibleTexts();
            if (std::any_of(texts.begin(), texts.end(), [&](auto& item) { return item.text == text; })) {
                return true;
            }
        }
        return false;
    }

    void Tap() { Ship().OnScreenTapped({}, {}); }
    PlayerControl& Ship() { return At<PlayerControl>("Ship"); }
    GameManager& Game() { return At<GameManager>("Game"); }
};

}  // namespace VozarIzudo
