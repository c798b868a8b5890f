#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "native/simulation/robot.h"

namespace Simulation {

using Milliseconds = std::chrono::milliseconds;

// Something of the phone's that reaches the robots. The world calls it with its lock held.
class Radio {
public:
    virtual ~Radio() = default;

    virtual void Tick() = 0;
    // The next call to the app that has come due, or none. The world makes it after letting go of its lock.
    virtual std::function<void()> TakeDueCall() = 0;
    // The robots are about to be replaced.
    virtual void ForgetRobots() = 0;
};

struct Voice {
    float decibels = 0;
    float hertz = 0;
};

// The floor, its robots and the clock, which the link library, the microphone library and the bench share. Everything
// here, and in the radios, is guarded by the one lock; only Step, StartClock and StopClock take it themselves.
class World {
public:
    static constexpr Milliseconds kTick{5};

    static World& Instance();
    World();

    std::vector<Robot> robots;
    Bluetooth bluetooth = Bluetooth::On;
    bool IsBluetoothOn() const { return bluetooth == Bluetooth::On; }
    std::optional<Voice> voice;

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(_mutex); }

    template <class Kind>
    Kind& Attach() {
        return static_cast<Kind&>(*_radios.emplace_back(std::make_unique<Kind>(*this)));
    }

    // The robots of these setups where a reset puts them; throws a RobotSetupError for the first one that is refused.
    static std::vector<Robot> Place(const std::vector<RobotSetup>& setups);
    void Reset(const std::vector<RobotSetup>& setups);
    // Everything that reaches a robot that may be standing still finds it here, which wakes it.
    Robot* Find(std::string_view name);
    // The places in the list of the robots that may have changed since the last call, or all of them after a reset.
    std::vector<size_t> TakeChanged();
    Milliseconds Now() const { return _now; }
    bool RunsInRealTime() const { return _realTime; }

    void Step(double seconds);
    void StartClock();
    void StopClock();

private:
    struct Stillness {
        bool stirring = true;
        bool changed = false;
        bool pushed = false;  // In this tick.
        size_t square = 0;
    };

    void Tick();
    void NoteChange(size_t index);
    void Wake(size_t index);
    void WakeThoseInReach();
    void LetSettle();
    static size_t SquareOf(glm::vec2 position);

    std::mutex _mutex;
    // A robot that nothing moves and no link holds stands still, and costs a tick nothing until it is woken: by Find,
    // or by a robot that rolls up to it. Those awake by their places in the list, in order; those still, by the square
    // of the floor that they stand on.
    std::vector<size_t> _stirring;
    std::vector<std::vector<size_t>> _stillBySquare;
    std::vector<Stillness> _stillness;
    std::vector<size_t> _changed;
    bool _allChanged = true;
    std::unordered_map<std::string_view, size_t> _byName;
    std::vector<std::unique_ptr<Radio>> _radios;
    Milliseconds _now{0};
    double _secondsOwed = 0;
    bool _realTime = false;
    std::jthread _clock;  // Last, so that it stops before the rest goes.
};

}  // namespace Simulation
