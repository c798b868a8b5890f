#pragma once

#include "engine/device/input.h"
#include "native/simulation/simulation.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/strategies/connection_strategy.h"
#include "robot/link/utilities/zorvik_utilities.h"
#include "tests/support/world_test.h"

namespace Testing {

// A test among simulated robots, which it reaches through the real library. Their time passes with the world's frames.
// The robots' share of the core object is there, as "Robots".
class RobotTest : public WorldTest {
protected:
    using Manager = ZorvikRam::Connection::AppToyBoxSingleton;

    // The default robots, one of each model.
    static constexpr const char* kVune = "ZV-01AB";
    static constexpr const char* kJexo = "ZJ-4F2A";
    static constexpr const char* kJexoPlus = "JX-9C3D";
    static constexpr const char* kDwixPlus = "DX-77C0";
    static constexpr const char* kClassic = "ZORVIK-RGB";

    RobotTest() {
        Simulation::Reset();
        Engine::Object& robots = Engine::Instantiate(world.Template("robot/connection/core"));
        robots.SetName("Robots");
        robots.Add<SimulationClock>();
        _strategy = robots.Add<ByName>();
    }

    // Searches for the robot and connects it. Null if that fails.
    Zorvik::Toys::ToyPtr Connect(const std::string& name) {
        const auto manager = Manager::Instance();
        _strategy->wanted = name;
        manager->SetAllowedToyType(Zorvik::Utilities::ZorvikUtilities::TypeFromName(name));
        manager->StartLooking(_strategy.Get());
        RunUntil([&] { return manager->IsToyConnected(name); }, 3);
        manager->StopLooking();
        manager->ClearToyConnectionStrategy();
        RunFrames(2);
        return manager->IsToyConnected(name) ? manager->Toys().back() : nullptr;
    }

    // Gives the seconds that it took, or the limit.
    float RunUntil(const std::function<bool()>& condition, float limitSeconds) {
        float seconds = 0;
        for (; !condition() && seconds < limitSeconds; seconds += Engine::Time::kFrameSeconds) {
            RunFrames();
        }
        return seconds;
    }

    static Simulation::RobotSnapshot Robot(std::string_view name) { return Simulation::Snapshot(name); }

    // How many of one command the robot has received.
    static int Received(std::string_view name, int deviceId, int commandId) {
        return Robot(name).commands[static_cast<std::uint16_t>(deviceId * 256 + commandId)];
    }

    // Each takes a frame. Places are the screen's.
    void Press(Engine::Vec2 place, int finger = 0) { Point(Engine::PointerAction::Press, place, finger); }
    void Move(Engine::Vec2 place, int finger = 0) { Point(Engine::PointerAction::Move, place, finger); }
    void Release(Engine::Vec2 place, int finger = 0) { Point(Engine::PointerAction::Release, place, finger); }

private:
    struct SimulationClock final : Engine::Component {
        void AfterFrame() override { Simulation::Step(Engine::Time::RealDelta()); }
    };

    struct ByName final : ZorvikRam::Connection::AbstractToyConnectionStrategy {
        ByName() { SetTotalSearchTime(30); }

        bool IsToyConnectionAllowed(const std::string& name, Zorvik::Toys::ToyTypes, const std::string&, int) override {
            return name == wanted;
        }

        ZorvikRam::Connection::IConnectionUiViewController* GetToyConnectionStatusDisplayable() override {
            return nullptr;
        }

        void ClearConnectionState() override {}

        std::string wanted;
    };

    void Point(Engine::PointerAction action, Engine::Vec2 place, int finger) {
        Engine::Use<Engine::Input>().QueuePointer(action, finger, place);
        RunFrames();
    }

    Engine::Ref<ByName> _strategy;
};

}  // namespace Testing
