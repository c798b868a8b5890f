#include "desktop/bench/bench.h"

#include <algorithm>
#include <array>
#include <utility>

#include "desktop/bench/layout.h"
#include "engine/core/text.h"

namespace Desktop {
namespace {

using namespace BenchLayout;
using Engine::PointerAction;
using Simulation::LinkState;
using Simulation::RobotSnapshot;

// A tilt key starts gently, for fine aim, and speeds up while it is held to about the pace of a hand.
constexpr float kMaxTiltDegrees = 32;
constexpr float kFineTiltDegreesPerSecond = 45;
constexpr float kTopTiltDegreesPerSecond = 180;
constexpr float kTiltSpeedUpSeconds = 0.5f;
// Q and E twist like a wrist: the rate at so many seconds of holding, in between and after the last as straight lines.
// They start gently and stay at a pace that a hold can be timed to, 24 degrees more for each tenth of a second, for
// the first quarter turn; held on, they speed up to a quick flick, and are half way round within a second.
struct TwistStep {
    float seconds;
    float degreesPerSecond;
};
constexpr std::array kQuickTwist{TwistStep{0, 0}, TwistStep{0.25f, 240}, TwistStep{0.5f, 240}, TwistStep{0.75f, 720}};
// Z and C turn evenly, for a fine aim, and every press of them, however short, first turns a step at this rate.
constexpr float kFineStepDegreesPerSecond = 125;
constexpr float kDragDegreesPerUnit = 0.25f;

constexpr float kPhoneTiltDegrees = 35;
constexpr float kSwingChargeSeconds = 1.5f;
constexpr float kSoftestSwingRadiansPerSecond = 2;
constexpr float kHardestSwingRadiansPerSecond = 12.5f;

constexpr int kLowBatteryPercent = 20;
constexpr int kCriticalBatteryPercent = 5;

constexpr float kTrailSpacing = 14;
constexpr size_t kTrailLength = 28;

struct BatteryStep {
    std::string_view label;
    int percent;
};

// The battery button goes round: low, critical, full.
BatteryStep NextBatteryStep(const RobotSnapshot& robot) {
    if (robot.battery <= kCriticalBatteryPercent) {
        return {"Recharge", 100};
    }
    return Bench::IsLow(robot) ? BatteryStep{"Flat battery", 3} : BatteryStep{"Low battery", 15};
}

float AlongSlider(const Box& slider, Vec2 position) {
    return Engine::InverseLerp(slider.min.x, slider.max.x, position.x);
}

// Goes the way held at no less than the fine rate, and speeds up from there; stops or turns at once.
float SpeedUp(float rate, float way, float change) {
    if (way == 0) {
        return 0;
    }
    const float sofar = rate * way > 0 ? std::abs(rate) : 0;
    return way * std::min(std::max(sofar + change, kFineTiltDegreesPerSecond), kTopTiltDegreesPerSecond);
}

}  // namespace

float Bench::Voice::Decibels() const {
    return Engine::Lerp(-45, -3, loudness);
}

float Bench::Voice::Hertz() const {
    constexpr float kLowestHertz = 100;
    constexpr float kOctaves = 5;
    return kLowestHertz * std::exp2(pitch * kOctaves);
}

float Bench::QuickTwistRate(float heldSeconds) {
    const auto next =
        std::ranges::find_if(kQuickTwist, [&](const TwistStep& step) { return step.seconds > heldSeconds; });
    if (next == kQuickTwist.end()) {
        return kQuickTwist.back().degreesPerSecond;
    }
    const TwistStep& last = *(next - 1);
    return Engine::Lerp(last.degreesPerSecond, next->degreesPerSecond,
                        (heldSeconds - last.seconds) / (next->seconds - last.seconds));
}

float Bench::FineTwistDegrees(float heldSeconds) {
    return kFineStepDegreesPerSecond * kFineStepSeconds +
           kFineTwistDegreesPerSecond * std::max(heldSeconds - kFineStepSeconds, 0.0f);
}

// Each straight piece of the curve turns by its mean rate.
float Bench::QuickTwistDegrees(float heldSeconds) {
    float degrees = 0;
    for (size_t i = 0; i + 1 < kQuickTwist.size() && kQuickTwist[i].seconds < heldSeconds; ++i) {
        const float end = std::min(heldSeconds, kQuickTwist[i + 1].seconds);
        degrees += (kQuickTwist[i].degreesPerSecond + QuickTwistRate(end)) / 2 * (end - kQuickTwist[i].seconds);
    }
    return degrees + kQuickTwist.back().degreesPerSecond * std::max(0.0f, heldSeconds - kQuickTwist.back().seconds);
}

bool Bench::IsLow(const RobotSnapshot& robot) {
    return robot.battery <= kLowBatteryPercent;
}

std::string_view Bench::BatteryButtonLabel(const RobotSnapshot& robot) {
    return NextBatteryStep(robot).label;
}

void Bench::SetKey(char key, bool held) {
    if (held ? !_heldKeys.insert(key).second : _heldKeys.erase(key) == 0) {
        return;
    }
    if ((key == 'Z' || key == 'C') && held) {
        _fineStepSeconds = kFineStepSeconds;
        _fineStepWay = key == 'Z' ? 1 : -1;
    }
    if (key == 'F' && held && Selected()) {
        Simulation::Shake(Selected()->name);
    } else if (key == 'G' && held) {
        _phone.WindUp();
    } else if (key == 'G') {
        const float charge = std::exchange(_swingCharge, 0);
        _phone.Swing(Engine::Lerp(kSoftestSwingRadiansPerSecond, kHardestSwingRadiansPerSecond, charge));
    } else if (Engine::Contains("IJKLU", {&key, 1})) {
        _phone.Tilt(IsHeld('U') ? HeldPhone::kUprightPitch : Axis('K', 'I') * kPhoneTiltDegrees,
                    Axis('J', 'L') * kPhoneTiltDegrees);
    }
}

void Bench::ReleaseAll() {
    while (!_heldKeys.empty()) {
        SetKey(*_heldKeys.begin(), false);
    }
    Point(PointerAction::Cancel, {});
}

void Bench::Point(PointerAction action, Vec2 position) {
    if (action == PointerAction::Press) {
        Press(position);
    }
    if (action == PointerAction::Press || action == PointerAction::Move) {
        Drag(position);
    } else if (std::exchange(_grip, Grip::None) == Grip::Robot) {
        TiltRobot({});
    }
}

void Bench::Press(Vec2 position) {
    if (_showsPhoneSettings && kAllowButton.Contains(position)) {
        _showsPhoneSettings = false;
        PermissionsAllowed.Raise();
    } else if (kFloor.Contains(position) && Selected()) {
        for (size_t i = 0; i < _robots.size(); ++i) {
            if (glm::distance(PlaceOf(_robots[i]), position) < 1.4f * kRobotRadius) {
                Select(i);
            }
        }
        _floor.Update(_robots, {}, _selected);
        _grip = Grip::Robot;
        _gripStart = position;
    } else if (kLoudnessSlider.Contains(position)) {
        _grip = Grip::Loudness;
    } else if (kPitchSlider.Contains(position)) {
        _grip = Grip::Pitch;
    }
    for (int i = 0; i < 3; ++i) {
        if (Third(kButtons, i).Contains(position) && Selected()) {
            PressButton(i, *Selected());
        }
    }
}

void Bench::PressButton(int index, const RobotSnapshot& robot) {
    if (index == 0) {
        Simulation::Switch(robot.name, !robot.on);
    } else if (index == 1) {
        Simulation::SetFirmware(robot.name, "old");
    } else {
        Simulation::SetBattery(robot.name, NextBatteryStep(robot).percent);
    }
}

void Bench::Drag(Vec2 position) {
    if (_grip == Grip::None) {
        return;
    }
    if (_grip == Grip::Robot) {
        TiltRobot((position - _gripStart) * kDragDegreesPerUnit);
        return;
    }
    if (_grip == Grip::Loudness) {
        constexpr float kOffZone = 0.06f;
        const float loudness = AlongSlider(kLoudnessSlider, position);
        _voice.loudness = loudness < kOffZone ? 0 : loudness;
    } else {
        _voice.pitch = AlongSlider(kPitchSlider, position);
    }
    if (_voice.loudness > 0) {
        Simulation::SetVoice(_voice.Decibels(), _voice.Hertz());
    } else {
        Simulation::ClearVoice();
    }
}

Engine::MotionReading Bench::Advance(float seconds) {
    FollowRobots();
    if (Selected()) {
        HandleRobot(seconds);
    }
    if (IsHeld('G')) {
        _swingCharge = Engine::Clamp01(_swingCharge + seconds / kSwingChargeSeconds);
    }
    _unopenedPageSeconds = std::max(0.0f, _unopenedPageSeconds - seconds);
    return _phone.Advance(seconds);
}

const RobotSnapshot* Bench::Selected() const {
    return _selected < _robots.size() ? &_robots[_selected] : nullptr;
}

void Bench::Select(size_t index) {
    if (index == _selected) {
        return;
    }
    TiltRobot({});
    if (std::exchange(_twistRate, 0) != 0) {
        Simulation::Twist(Selected()->name, 0);
    }
    _selected = index;
    _trail.clear();
}

void Bench::FollowRobots() {
    const std::vector<size_t> changed = Simulation::Refresh(_robots);
    _linked.resize(_robots.size());
    for (const size_t index : changed) {
        const bool linked = _robots[index].link != LinkState::Disconnected;
        if (linked && !_linked[index]) {
            Select(index);
        }
        _linked[index] = linked;
    }
    _floor.Update(_robots, changed, _selected);
    if (!Selected()) {
        return;
    }
    const Vec2 place = PlaceOf(*Selected());
    if (_trail.empty() || glm::distance(_trail.back(), place) >= kTrailSpacing) {
        _trail.push_back(place);
    }
    if (_trail.size() > kTrailLength) {
        _trail.pop_front();
    }
}

// A robot in a game stays as the keys have left it, as a hand would hold it; one that stabilises rights itself.
void Bench::HandleRobot(float seconds) {
    const Vec2 way(Axis('A', 'D'), Axis('S', 'W'));
    const float tiltChange = (kTopTiltDegreesPerSecond - kFineTiltDegreesPerSecond) * seconds / kTiltSpeedUpSeconds;
    _tiltRate = {SpeedUp(_tiltRate.x, way.x, tiltChange), SpeedUp(_tiltRate.y, way.y, tiltChange)};
    if (way != Vec2(0)) {
        TiltRobot(_tilt + _tiltRate * seconds);
    } else if (Selected()->stabilization && _grip != Grip::Robot) {
        TiltRobot({});
    }

    // A quick twist starts again from a standstill when it turns the other way.
    const float twist = Axis('E', 'Q');
    const bool sameWay = twist == std::exchange(_quickWay, twist);
    _quickSeconds = twist != 0 && sameWay ? _quickSeconds + seconds : seconds;
    const float fine =
        _fineStepSeconds > 0 ? _fineStepWay * kFineStepDegreesPerSecond : Axis('C', 'Z') * kFineTwistDegreesPerSecond;
    _fineStepSeconds -= seconds;
    const float twistRate = twist != 0 ? twist * QuickTwistRate(_quickSeconds) : fine;
    if (std::exchange(_twistRate, twistRate) != twistRate) {
        Simulation::Twist(Selected()->name, twistRate);
    }
}

void Bench::TiltRobot(Vec2 tilt) {
    tilt = glm::clamp(tilt, -kMaxTiltDegrees, kMaxTiltDegrees);
    if (std::exchange(_tilt, tilt) != tilt) {
        Simulation::Tilt(Selected()->name, tilt.y, tilt.x);
    }
}

float Bench::Axis(char negative, char positive) const {
    return static_cast<float>(IsHeld(positive) - IsHeld(negative));
}

}  // namespace Desktop
