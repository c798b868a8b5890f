/*
 * Drives the app with random acts until its time is up. Run draws an act from a table weighted by
 * mood, performs it, then lets frames pass, and Check is called ahead of each of those frames.
 * Check hands the elapsed time to the watchdog and books it to the place the watchdog names; those
 * seconds steer the next choice of mood, and a change of place cuts most moods short. Time is
 * counted in frames and every choice comes from one seeded generator, so an extra or missing draw
 * changes all that follows. What is broken along the way is put right at a set time, and once more
 * at the end.
 */
#include "tools/driver/monkey.h"

#include <numeric>
#include <random>

#include "app/shell/permissions/permission_bridges.h"
#include "engine/core/text.h"
#include "engine/device/permissions.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_query.h"
#include "tools/driver/driver.h"
#include "tools/driver/watchdog.h"

namespace Tools {
namespace {

using Engine::Key;
using Engine::PointerAction;
using Engine::Vec2;

// Pass asks for a check ahead of each frame, but one is made only once this much app time has gone
// by.
constexpr float kCheckSeconds = 0.25f;
constexpr float kLookScale = 0.2f;
constexpr int kSecondFingerId = 0;

// Between the bars at the top and the bottom of a screen, where a finger seldom leaves it.
const Engine::Box kPlayArea{{0, 220}, {Engine::kScreenWidth, 1000}};

constexpr std::array kTypedTexts = {"a", "7", "-1e99", " ", "kim@example.org", "@@..", "{}%s\"", "é中😀", "\xff\xc3"};
constexpr std::array kKeys = {Key::Enter, Key::Space, Key::Tab,  Key::Backspace, Key::Delete, Key::Left,
                              Key::Right, Key::Up,    Key::Down, Key::Home,      Key::End};

// Every screen leads to these scenes, and the way back from them is long. A tap that ends there counts as so many more.
const std::map<std::string, int> kDetours = {{"RobotChoice", 15}, {"Settings", 5}};

// Apart from the app's random numbers, which it must not disturb.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _generator(seed) {}

    // Both ends can come up, as Bits reaches from 0 to kLargest. A chance of 0 still never
    // succeeds, because Chance compares with less than.
    float Between(float from, float to) { return Engine::Lerp(from, to, static_cast<float>(Bits()) / kLargest); }
    bool Chance(float probability) { return Between(0, 1) < probability; }
    Vec2 Within(const Engine::Box& box) { return {Between(box.min.x, box.max.x), Between(box.min.y, box.max.y)}; }

    template <class List>
    auto Pick(const List& list) {
        // The list must not be empty, or this divides by zero; callers with a list from the screen
        // test it first. The element is returned as a copy.
        return list[Bits() % list.size()];
    }

    // Of a list that is not empty.
    template <class List, class Weight>
    auto Pick(const List& list, Weight weightOf) {
        // Picks in one pass: each element replaces the pick so far with a chance of its weight
        // over the total up to it. With weights 1 and 3, the first is taken for certain, then the
        // second takes over in 3 of 4 draws, as a number from 0 to 4 is at most 3.
        float total = 0;
        auto picked = std::begin(list);
        for (auto each = picked; each != std::end(list); ++each) {
            const float weight = weightOf(*each);
            total += weight;
            // A weight of zero is never taken and draws no number. If all weights are zero, the
            // first element stays picked.
            picked = weight > 0 && Between(0, total) <= weight ? each : picked;
        }
        return *picked;
    }

private:
    // Serves as both mask and divisor. A float holds every whole number up to this one exactly, so
    // the conversion in Between does not round.
    static constexpr std::uint32_t kLargest = (1 << 24) - 1;

    std::uint32_t Bits() { return _generator() & kLargest; }

    std::mt19937_64 _generator;
};

// Acts in spells. Exploring, it prefers what it has tapped least, which takes it all over the app; it stays to play
// where it has spent little time; it mostly lets a connection be made; and now and then it is frantic, and acts before
// the app has answered the last act.
class Monkey {
public:
    // Now reads the driver, so _driver has to stay declared ahead of _checked and _end. The frames
    // already run are added to the seed, so that a later run with the same driver does not repeat
    // an earlier one's choices.
    Monkey(Driver& driver, float seconds, std::string lastingFault)
        : _driver(driver),
          _dice(driver.Seed() + driver.FramesRun()),
          _checked(Now()),
          _end(Now() + seconds),
          _lastingFault(std::move(lastingFault)) {}

    std::map<std::string, float> Run();

private:
    // The order matters: a mood is the index into weightByMood, and so the column in kActs.
    enum Mood { Exploring, Playing, Patient, Frantic };

    struct Act {
        void (Monkey::*perform)();
        // Weights count only against others of the same mood. The patient column adds up to 100.6,
        // so MoveRobot with 80 comes up about four times in five, and a 0 rules an act out.
        std::array<float, 4> weightByMood;
    };

    static const std::vector<Act> kActs;

    // App time, not the clock on the wall: a slow machine takes longer over a run but does the
    // same in it.
    double Now() const { return static_cast<double>(_driver.FramesRun()) / Engine::Time::kFramesPerSecond; }
    void ChooseMood();
    void Pass(float seconds);
    void Check();
    static bool IsIn(std::string_view scene);
    void MendLater();
    void Mend();
    void Restart();

    void TapSomething();
    void TapAnywhere();
    void Drag();
    void SecondFinger();
    void GoBack();
    void UseKeyboard();
    void MoveRobot();
    void MovePhone();
    void Shout();
    void BreakRobot();
    void BreakPhone();
    void Leave();
    void Look();

    Vec2 AnyPlace() { return _dice.Within(_mood == Playing ? kPlayArea : Engine::kScreenBox); }
    std::string AnyRobot();

    template <class... Args>
    static void Note(fmt::format_string<Args...> format, Args&&... args) {
        Engine::Log::Info("monkey: {}", fmt::format(format, std::forward<Args>(args)...));
    }

    Driver& _driver;
    Dice _dice;
    Watchdog _watchdog;
    double _checked;
    double _end;
    std::string _lastingFault;
    Mood _mood = Exploring;
    // Zero is always past, so Run chooses a mood before its first act.
    double _moodEnd = 0;
    // Empty while no mending is due.
    std::optional<double> _mendTime;
    Vec2 _secondFinger;
    bool _secondFingerIsDown = false;
    std::map<std::string, float> _secondsByPlace;
    // Counted by debug name, so things that share a name share a count. Check adds to it for
    // detours.
    std::map<std::string, int> _tapsByThing;
    std::string _lastTapped;
};

// clang-format off
const std::vector<Monkey::Act> Monkey::kActs = {
    //                      exploring  playing  patient  frantic
    {&Monkey::TapSomething, {100,      10,      0,       100}},
    {&Monkey::TapAnywhere,  {4,        8,       0,       15}},
    {&Monkey::Drag,         {4,        30,      0,       10}},
    {&Monkey::SecondFinger, {1,        2,       0,       15}},
    {&Monkey::GoBack,       {4,        0.2f,    0,       8}},
    {&Monkey::UseKeyboard,  {4,        1,       4,       4}},
    {&Monkey::MoveRobot,    {3,        40,      80,      5}},
    {&Monkey::MovePhone,    {1,        10,      10,      2}},
    {&Monkey::Shout,        {1,        4,       1,       1}},
    {&Monkey::BreakRobot,   {0.8f,     0.6f,    2,       1}},
    {&Monkey::BreakPhone,   {0.3f,     0.2f,    0.5f,    0.3f}},
    {&Monkey::Leave,        {0.8f,     0.5f,    2,       1}},
    {&Monkey::Look,         {1,        1,       1,       1}},
    {&Monkey::Restart,      {0.05f,    0.05f,   0.1f,    0.05f}},
};
// clang-format on

std::map<std::string, float> Monkey::Run() {
    // ChooseMood asks for the watchdog's place before Pass has made a check, so one is made here,
    // with no time to book.
    _watchdog.Check(0);
    for (const Simulation::RobotSnapshot& robot : Simulation::Snapshots()) {
        if (!_lastingFault.empty()) {
            Simulation::SetFault(robot.name, _lastingFault);
        }
    }
    // The end is tested only between acts, so the last act and its pause run to their finish and
    // may go past it.
    while (Now() < _end) {
        if (Now() >= _moodEnd) {
            ChooseMood();
        }
        if (_mendTime && Now() >= *_mendTime) {
            Mend();
        }
        (this->*_dice.Pick(kActs, [&](const Act& act) { return act.weightByMood[_mood]; }).perform)();
        // A pause of zero runs no frame, and the next act then falls in the same frame.
        Pass(_dice.Between(0, _mood == Frantic ? 0.1f : 1.2f));
        if (Engine::World::Current().IsQuitRequested()) {
            Restart();
        }
    }
    // Done whether or not mending is due, so that nothing broken late in the run is left behind. A
    // lasting fault stays on.
    Mend();
    return _secondsByPlace;
}

void Monkey::ChooseMood() {
    const float total = std::accumulate(_secondsByPlace.begin(), _secondsByPlace.end(), 0.0f,
                                        [](float sum, const auto& place) { return sum + place.second; });
    // True if the time here is at most the average over all places. With 10, 20 and 60 seconds,
    // the total is 90: 10 * 3 is within it, 60 * 3 is not. A place not seen before is entered with
    // zero and so counts as neglected.
    const bool isNeglected = _secondsByPlace[_watchdog.Place()] * static_cast<float>(_secondsByPlace.size()) <= total;
    // Only a place with a space in its name can start a spell of play.
    const bool isForPlay = _watchdog.Place().find(' ') != std::string::npos;
    if (isForPlay && _dice.Chance(isNeglected ? 0.8f : 0.1f)) {
        _mood = Playing;
        _moodEnd = Now() + _dice.Between(3, 40);
    } else if (IsIn("Connection") && _dice.Chance(0.7f)) {
        _mood = Patient;
        _moodEnd = Now() + _dice.Between(2, 8);
    } else {
        _mood = _dice.Chance(0.1f) ? Frantic : Exploring;
        _moodEnd = Now() + _dice.Between(0, 2);
    }
}

void Monkey::Pass(float seconds) {
    // The check comes before the frame, so what the last frame did is seen by the next Pass.
    for (const double end = Now() + seconds; Now() < end; _driver.RunFrames()) {
        Check();
    }
}

void Monkey::Check() {
    const auto seconds = static_cast<float>(Now() - _checked);
    if (seconds < kCheckSeconds) {
        return;
    }
    _checked = Now();
    const std::string before = _watchdog.Place();
    _watchdog.Check(seconds);
    // The whole interval goes to the place found now, even if the app came there partway through.
    _secondsByPlace[_watchdog.Place()] += seconds;
    if (_watchdog.Place() != before) {
        Note("in {}", _watchdog.Place());
        // An end of zero makes Run choose anew for the new place, but a frantic spell runs its
        // full time.
        _moodEnd = _mood == Frantic ? _moodEnd : 0;
        for (const auto& [scene, taps] : kDetours) {
            // Charges the thing that TapSomething chose last, once on arrival. One tap and a
            // detour of 15 make 16, and its weight falls from 1/2 to 1/17. The scene left behind
            // can only be told from the name kept in before.
            _tapsByThing[_lastTapped] += IsIn(scene) && !Engine::Contains(before, scene) ? taps : 0;
        }
    }
}

bool Monkey::IsIn(std::string_view scene) {
    return Engine::World::Current().FindScene(scene) != nullptr;
}

// Firmware stays as it is, for the app to update.
void Monkey::Mend() {
    Note("mend everything");
    // Cleared so that the next breakage sets a time of its own.
    _mendTime.reset();
    Simulation::SetBluetooth(Simulation::Bluetooth::On);
    Engine::Use<Engine::Device>().Profile().permissions.clear();
    for (const Simulation::RobotSnapshot& robot : Simulation::Snapshots()) {
        Simulation::SetFault(robot.name, "none");
        if (!_lastingFault.empty()) {
            // Set after "none", so that the lasting fault is the one that stands.
            Simulation::SetFault(robot.name, _lastingFault);
        }
        Simulation::SetBattery(robot.name, 100);
        Simulation::Switch(robot.name, true);
    }
}

void Monkey::Restart() {
    Note("restart");
    _driver.Restart();
    // Otherwise the next SecondFinger would send a release for a press made before the restart.
    // _mendTime is kept, so what was broken is still mended on time.
    _secondFingerIsDown = false;
    _driver.RunFrames();
}

void Monkey::TapSomething() {
    auto things = Engine::TappableThings();
    std::erase_if(things, [&](auto& thing) { return _mood == Playing && !kPlayArea.Contains(thing.box.Center()); });
    if (things.empty()) {
        return;
    }
    const auto taps = [&](const Engine::ScreenItem& thing) -> int& { return _tapsByThing[thing.object->DebugName()]; };
    // Untouched things weigh 1, those tapped three times 1/4: none is ever ruled out.
    const Engine::ScreenItem thing = _dice.Pick(things, [&](auto& each) { return 1.0f / (1.0f + taps(each)); });
    ++taps(thing);
    // Noted before the tap, since Check blames this name if the place changes.
    Note("tap {}", _lastTapped = thing.object->DebugName());
    _driver.TapAt(_dice.Within(thing.box));
}

void Monkey::TapAnywhere() {
    const Vec2 place = AnyPlace();
    Note("tap {:.0f} {:.0f}", place.x, place.y);
    _driver.TapAt(place);
}

// Sometimes the finger stays down, through whatever comes next.
void Monkey::Drag() {
    const auto things = Engine::TappableThings();
    const Vec2 from = things.empty() || _dice.Chance(0.5f) ? AnyPlace() : _dice.Pick(things).box.Center();
    const Vec2 to = _dice.Within(Engine::kScreenBox);
    const int frames = _dice.Pick(std::array{1, 4, 10, 30});
    const bool letsGo = _dice.Chance(0.7f);
    Note("drag {:.0f} {:.0f} to {:.0f} {:.0f}{}", from.x, from.y, to.x, to.y, letsGo ? "" : " and hold");
    _driver.Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last step land exactly on the target. With 4 frames the finger
        // moves by quarters; with 1 it jumps all the way.
        _driver.Move(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    if (letsGo) {
        _driver.Release();
    }
}

// It goes down or comes up in the same frame as the next act begins, if that follows at once.
void Monkey::SecondFinger() {
    const auto things = Engine::TappableThings();
    _secondFingerIsDown = !_secondFingerIsDown;
    if (_secondFingerIsDown) {
        // Drawn only on the way down, so the release comes where the press was.
        _secondFinger = things.empty() || _mood == Playing ? AnyPlace() : _dice.Pick(things).box.Center();
    }
    Note("second finger {} at {:.0f} {:.0f}", _secondFingerIsDown ? "down" : "up", _secondFinger.x, _secondFinger.y);
    Engine::Use<Engine::Input>().QueuePointer(_secondFingerIsDown ? PointerAction::Press : PointerAction::Release,
                                              kSecondFingerId, _secondFinger);
}

void Monkey::GoBack() {
    Note("back key");
    _driver.PressKey(Key::Back);
}

void Monkey::UseKeyboard() {
    Note("keyboard");
    // Typed without asking whether a field is there to take it.
    _driver.Type(_dice.Pick(kTypedTexts));
    _driver.PressKey(_dice.Pick(kKeys));
}

// Nearly always one that the app has to do with.
std::string Monkey::AnyRobot() {
    // With one robot linked and four disconnected, the linked one is picked 50 times in 54. There
    // has to be at least one robot.
    const auto interest = [](auto& robot) { return robot.link == Simulation::LinkState::Disconnected ? 1.0f : 50.0f; };
    return _dice.Pick(Simulation::Snapshots(), interest).name;
}

void Monkey::MoveRobot() {
    const std::string robot = AnyRobot();
    const float reach = _dice.Pick(std::array{0.0f, 20.0f, 45.0f, 180.0f});
    const Vec2 tilt = _dice.Within({Vec2(-reach), Vec2(reach)});
    const float twist = _dice.Chance(0.4f) ? 0 : _dice.Between(-400, 400);
    const bool shakes = _dice.Chance(0.3f);
    Note("{} tilt {:.0f} {:.0f}, twist {:.0f}{}", robot, tilt.x, tilt.y, twist, shakes ? ", shake" : "");
    Simulation::Tilt(robot, tilt.x, tilt.y);
    Simulation::Twist(robot, twist);
    if (shakes) {
        Simulation::Shake(robot);
    }
}

void Monkey::MovePhone() {
    Desktop::HeldPhone& phone = _driver.GetDesk().GetBench().Phone();
    const Vec2 tilt = _dice.Chance(0.3f) ? Vec2(90, 0) : _dice.Within({Vec2(-90), Vec2(90)});
    const float swing = _dice.Chance(0.4f) ? _dice.Between(1, 20) : 0;
    Note("phone tilt {:.0f} {:.0f}, swing {:.0f}", tilt.x, tilt.y, swing);
    phone.Tilt(tilt.x, tilt.y);
    if (swing > 0) {
        phone.Swing(swing);
    }
}

void Monkey::Shout() {
    const float decibels = _dice.Between(-70, 0);
    Note("voice {:.0f} dB", decibels);
    Simulation::SetVoice(decibels, _dice.Between(50, 4000));
}

void Monkey::BreakRobot() {
    const std::string robot = AnyRobot();
    // "off" is listed twice, to come up in half the draws from this list.
    const std::string harm = _dice.Chance(0.5f) ? _dice.Pick(Simulation::FaultNames())
                                                : _dice.Pick(std::array{"off", "off", "old", "low", "critical"});
    Note("{} {}", robot, harm);
    if (harm == "off") {
        Simulation::Switch(robot, false);
    } else if (harm == "old") {
        Simulation::SetFirmware(robot, harm);
    } else if (harm == "low" || harm == "critical") {
        Simulation::SetBattery(robot, harm == "low" ? 15 : 3);
    } else {
        Simulation::SetFault(robot, harm);
    }
    MendLater();
}

void Monkey::BreakPhone() {
    using Engine::PermissionAnswer;
    using Permissions::Permission;
    if (_dice.Chance(0.5f)) {
        Note("bluetooth off");
        Simulation::SetBluetooth(Simulation::Bluetooth::Off);
    } else {
        const std::string_view name = AndroidName(_dice.Pick(std::array{
            Permission::Location, Permission::Microphone, Permission::BluetoothScan, Permission::BluetoothConnect}));
        Note("refuse {}", name);
        Engine::Use<Engine::Permissions>().SetAnswer(
            name, _dice.Chance(0.5f) ? PermissionAnswer::Refuse : PermissionAnswer::RefuseForGood);
    }
    MendLater();
}

void Monkey::MendLater() {
    // A time already set is kept, so further breakages cannot put off the mending: broken at 100
    // with a delay of 10, it is due at 110 even if more breaks at 105. The delay is drawn either
    // way.
    _mendTime = _mendTime.value_or(Now() + _dice.Pick(std::array{0.5, 3.0, 10.0, 40.0}));
}

// For another app, or only for another window.
void Monkey::Leave() {
    Desktop::Desk& desk = _driver.GetDesk();
    // With zero, the app leaves and returns without a frame in between.
    const float seconds = _dice.Pick(std::array{0.0f, 0.1f, 1.0f, 4.0f});
    if (_dice.Chance(0.25f)) {
        Note("out of focus for {} s", seconds);
        desk.SetFocused(false);
        Pass(seconds);
        desk.SetFocused(true);
    } else {
        Note("in the background for {} s", seconds);
        desk.SetInBackground(true);
        // Checks go on while the app is away, and the time is booked as usual. Run waits for the
        // return, so no mending or new mood comes in between.
        Pass(seconds);
        desk.SetInBackground(false);
    }
}

// Nothing is drawn otherwise.
void Monkey::Look() {
    _driver.Draw(kLookScale);
}

}  // namespace

std::map<std::string, float> RunMonkey(Driver& driver, float seconds, const std::string& lastingFault) {
    // What the monkey leaves half done, or types at random, is not what a person stops to read.
    const bool checked = driver.ChecksLayout();
    driver.SetLayoutChecked(false);
    auto spent = Monkey(driver, seconds, lastingFault).Run();
    // Puts back what the caller had, so a driver that did not check layouts before does not start
    // to now.
    driver.SetLayoutChecked(checked);
    return spent;
}

}  // namespace Tools
