#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/bench/floor_plan.h"
#include "desktop/bench/held_phone.h"
#include "engine/core/event.h"
#include "engine/device/input.h"
#include "native/simulation/simulation.h"

namespace Desktop {

// What a person's hands do to the simulated robots and to the phone. It stands in for hardware and nothing else: the
// app never learns of it.
class Bench : public Engine::Tracked {
public:
    // Both 0 to 1. With no loudness the microphone hears the room.
    struct Voice {
        float loudness = 0;
        float pitch = 0.3f;

        float Decibels() const;
        float Hertz() const;
    };

    // Keys are the capital letters at their places on an English keyboard.
    void SetKey(char key, bool held);
    bool IsHeld(char key) const { return _heldKeys.contains(key); }
    void ReleaseAll();

    // In the bench's own units.
    void Point(Engine::PointerAction action, Engine::Vec2 position);

    // Moves what the keys move, and gives what the phone's sensors now read.
    Engine::MotionReading Advance(float seconds);

    HeldPhone& Phone() { return _phone; }
    const Voice& GetVoice() const { return _voice; }
    const std::vector<Simulation::RobotSnapshot>& Robots() const { return _robots; }

    // The robot last connected or clicked, on which keys and buttons act. Null on an empty floor.
    const Simulation::RobotSnapshot* Selected() const;

    // Where the robots' names lie on the floor, and the close-up of the selected one's matrix.
    const FloorPlan& Floor() const { return _floor; }

    // Where the selected robot has lately been, oldest first.
    const std::deque<Engine::Vec2>& Trail() const { return _trail; }

    // How hard the phone would be swung if the key were let go now, 0 to 1.
    float SwingCharge() const { return _swingCharge; }

    // The bench shows the one thing that a phone's own settings are needed for: allowing what was refused for good.
    void ShowPhoneSettings() { _showsPhoneSettings = true; }
    bool ShowsPhoneSettings() const { return _showsPhoneSettings; }
    Engine::Event<> PermissionsAllowed;

    // A page that the app asked the desktop to open, and that no browser could, is told for a few seconds.
    void ShowUnopenedPage() { _unopenedPageSeconds = kUnopenedPageSeconds; }
    bool ShowsUnopenedPage() const { return _unopenedPageSeconds > 0; }

    // The robot's twist, in degrees a second, once Q or E has been held so long, and how far it has turned by then. Z
    // and C twist it evenly, and however short a tap of them is, it turns the robot a small step.
    static float QuickTwistRate(float heldSeconds);
    static float QuickTwistDegrees(float heldSeconds);
    static float FineTwistDegrees(float heldSeconds);
    static constexpr float kFineTwistDegreesPerSecond = 90;
    static constexpr float kFineStepSeconds = 0.05f;

    static bool IsLow(const Simulation::RobotSnapshot& robot);
    static std::string_view BatteryButtonLabel(const Simulation::RobotSnapshot& robot);

private:
    enum class Grip { None, Robot, Loudness, Pitch };

    static constexpr float kUnopenedPageSeconds = 6;

    void Press(Engine::Vec2 position);
    void PressButton(int index, const Simulation::RobotSnapshot& robot);
    void Drag(Engine::Vec2 position);
    void Select(size_t index);
    void FollowRobots();
    void HandleRobot(float seconds);
    void TiltRobot(Engine::Vec2 tilt);
    float Axis(char negative, char positive) const;

    HeldPhone _phone;
    Voice _voice;
    std::vector<Simulation::RobotSnapshot> _robots;
    std::vector<bool> _linked;  // As each robot was when it last changed.
    size_t _selected = 0;
    std::deque<Engine::Vec2> _trail;
    FloorPlan _floor;

    std::set<char> _heldKeys;
    Grip _grip = Grip::None;
    Engine::Vec2 _gripStart;

    // Degrees of roll and pitch, and their change in a second.
    Engine::Vec2 _tilt;
    Engine::Vec2 _tiltRate;
    float _twistRate = 0;
    // Which way the quick twist is held, and for how long.
    float _quickWay = 0;
    float _quickSeconds = 0;
    // What is left of the step of a tap of the fine twist, and its way.
    float _fineStepSeconds = 0;
    float _fineStepWay = 0;
    float _swingCharge = 0;
    bool _showsPhoneSettings = false;
    float _unopenedPageSeconds = 0;
};

}  // namespace Desktop
