/*
 * Plays a text script against the app by turning its lines into calls on the Driver, the desktop
 * bench and the simulation. PlayScriptFile reads the text and PlayScript splits it; PlayLine looks
 * up a line's first word, first among the built-in commands and then among those added by
 * AddScriptCommand, and the handler takes the words after it. Handlers consume the words as they
 * read them, so the order of reading is the grammar of the command. A problem is thrown as an
 * exception, which PlayScript wraps with the file, the line number and the driver's report, and
 * which ends the script.
 */
#include "tools/driver/script.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/text.h"
#include "engine/device/opener.h"
#include "engine/device/permissions.h"
#include "tools/driver/driver.h"
#include "tools/driver/monkey.h"
#include "tools/driver/sight.h"
#include "tools/driver/words.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// One line being played.
struct Line : Words {
    // Both are references, so a Line must not outlive the PlayScript call that builds it. The file
    // is kept for the sake of include, which looks beside it.
    Driver& driver;
    const fs::path& file;
};

template <class Enum>
Enum Named(const std::string& word) {
    // The default value only selects the NamesOf overload for this enum. The value is then looked
    // up by the listed spelling, not by the script's, since the script may differ in case.
    const Engine::EnumNames& names = NamesOf(Enum());
    for (const std::string& name : names.Names()) {
        if (Engine::EqualsIgnoringCase(name, word)) {
            return static_cast<Enum>(*names.ValueOf(name));
        }
    }
    throw Failure(fmt::format("expected one of {}, not '{}'", fmt::join(names.Names(), ", "), word));
}

void Drag(Line& line) {
    const Engine::Vec2 from = line.Place();
    const Engine::Vec2 to = line.Place();
    line.driver.Drag(from, to, line.Number());
}

// A letter is a key of the bench, held for the given time.
void Key(Line& line) {
    const std::string name = Engine::ToUpper(line.Word());
    // More than one letter means a named key of the app, with ESC and ESCAPE both standing for
    // Back. This branch reads no time, so "key esc 2" fails in PlayLine for its extra word.
    if (name.size() > 1) {
        line.driver.PressKey(name == "ESC" || name == "ESCAPE" ? Engine::Key::Back : Named<Engine::Key>(name));
        return;
    }
    Desktop::Bench& bench = line.driver.GetDesk().GetBench();
    bench.SetKey(name[0], true);
    line.driver.Wait(line.IsEmpty() ? Engine::Time::kFrameSeconds : line.Number());
    bench.SetKey(name[0], false);
}

void Until(Line& line) {
    // The number has to be taken before Rest, which empties the line. "until Level 3" therefore
    // waits up to 3 seconds for "Level", while a quoted "Level 3" is the only word left and stays
    // whole.
    const float seconds = line.TrailingNumber().value_or(Driver::kPatienceSeconds);
    line.driver.Until(line.Rest(), seconds);
}

void Absent(Line& line) {
    // Unlike until, the time is 0 when the line gives none.
    const float seconds = line.TrailingNumber().value_or(0);
    line.driver.UntilAbsent(line.Rest(), seconds);
}

void Include(Line& line) {
    const fs::path name = line.Rest();
    // The folder of the including script comes first, then the shared journeys. For a script read
    // from "-" the parent path is empty, so the name is tried relative to the current folder.
    const fs::path beside = line.file.parent_path() / name;
    PlayScriptFile(line.driver,
                   fs::exists(beside) ? beside : Desktop::DataFolder().parent_path() / "tests/journeys" / name);
}

// With a size, the desk as a window of that many pixels shows it, the bench below the phone in a tall one.
void Screenshot(Line& line) {
    // The size is tried before the scale, and a last word that is no size stays in place for
    // TrailingNumber. "desk.png 420x1150" takes the window branch and "desk.png 2" the scale one.
    if (const auto window = line.TrailingSize()) {
        line.driver.ScreenshotWindow(line.Rest(), *window);
        return;
    }
    const float scale = line.TrailingNumber().value_or(Driver::kScreenshotScale);
    line.driver.Screenshot(line.Rest(), scale);
}

// What the speaker plays while the time passes, as a WAVE file.
void Record(Line& line) {
    const float seconds = line.Number();
    const fs::path file = line.Rest();
    Engine::Audio& audio = Engine::Use<Engine::Audio>();
    // The capture has to be started before the wait, as the sound is made while the driver lets
    // the time pass. The file name is read earlier still, so a line without one fails before any
    // time is spent.
    audio.StartCapture(seconds);
    line.driver.Wait(seconds);
    if (!audio.TakeCapture().WriteWave(file)) {
        throw Failure(fmt::format("cannot write {}", file.string()));
    }
}

void Robot(Line& line) {
    const std::string name = line.Word();
    if (line.Accept("tilt")) {
        const Engine::Vec2 angles = line.Place();
        Simulation::Tilt(name, angles.x, angles.y);
    } else if (line.Accept("twist")) {
        Simulation::Twist(name, line.Number());
    } else if (line.Accept("shake")) {
        Simulation::Shake(name);
    } else if (line.Accept("battery")) {
        Simulation::SetBattery(name, Engine::RoundToInt(line.Number()));
    } else if (line.Accept("firmware")) {
        Simulation::SetFirmware(name, line.Word());
    } else if (line.Accept("fault")) {
        Simulation::SetFault(name, line.Word());
    } else {
        // Without one of the words above, the next one must be on or off; Switch throws for the
        // rest, so a misspelt action is reported there.
        Simulation::Switch(name, line.Switch());
    }
}

void Phone(Line& line) {
    Desktop::HeldPhone& phone = line.driver.GetDesk().GetBench().Phone();
    if (line.Accept("tilt")) {
        const Engine::Vec2 angles = line.Place();
        phone.Tilt(angles.x, angles.y);
    } else if (line.Accept("swing")) {
        phone.Swing(line.Number());
    } else {
        throw Failure("expected tilt or swing");
    }
}

void Voice(Line& line) {
    if (line.Accept("off")) {
        Simulation::ClearVoice();
        return;
    }
    // Read ahead of the call, because two Number() calls among its arguments could run in either
    // order and swap the values.
    const float decibels = line.Number();
    Simulation::SetVoice(decibels, line.Number());
}

void Permission(Line& line) {
    const std::string name = line.Word();
    Engine::Use<Engine::Permissions>().SetAnswer(name, Named<Engine::PermissionAnswer>(line.Word()));
}

void Monkey(Line& line) {
    const float seconds = line.Number();
    // The fault is optional, and an empty text stands for none given.
    const std::string lastingFault = line.IsEmpty() ? "" : line.Word();
    for (const auto& [place, spent] : RunMonkey(line.driver, seconds, lastingFault)) {
        fmt::print("{:8.1f} s in {}\n", spent, place);
    }
}

// `wanted` is a text or a number, or a bound such as ">0" or "!off".
bool Fits(const std::string& field, const std::string& actual, std::string_view wanted, float tolerance) {
    // The rest is judged as usual and the answer turned round, so "!off" fits "on", and "!5" with
    // a tolerance of 1 fits 7 but not 5.5.
    if (wanted.starts_with('!')) {
        return !Fits(field, actual, wanted.substr(1), tolerance);
    }
    const bool isBound = wanted.starts_with('<') || wanted.starts_with('>');
    const auto have = Engine::ParseNumber<float>(actual);
    const auto want = Engine::ParseNumber<float>(wanted.substr(isBound ? 1 : 0));
    // Unless both sides are numbers the texts must be equal, case included. A bound such as ">0"
    // therefore never fits a field that reads "off".
    if (!have || !want) {
        return actual == wanted;
    }
    if (isBound) {
        return wanted.starts_with('<') ? *have < *want : *have > *want;
    }
    // Directions wrap round: 359 and 1 are close, yet their plain difference is 358, which would
    // fail a small tolerance.
    const bool isAngle = field == "heading" || field == "facing";
    return std::abs(isAngle ? Engine::DeltaAngle(*have, *want) : *have - *want) <= tolerance;
}

void ExpectRobot(Line& line, float seconds) {
    const std::string name = line.Word();
    const std::string field = line.Word();
    const std::string wanted = line.Word();
    const float tolerance = line.IsEmpty() ? 0 : line.Number();
    // Takes a new snapshot at each call, so that the wait sees the robot change. The failure's
    // message calls it once more and gives the value at that moment.
    const auto actual = [&] { return Simulation::Field(Simulation::Snapshot(name), field); };
    if (!line.driver.WaitFor([&] { return Fits(field, actual(), wanted, tolerance); }, seconds)) {
        throw Failure(fmt::format("the {} of {} is {}, not {}", field, name, actual(), wanted));
    }
}

void ExpectOpened(Line& line, float seconds) {
    const std::string part = line.Rest();
    const auto& opened = Engine::Use<Engine::Opener>().Opened();
    const auto fits = [&] {
        // Apart from "nothing", only the last thing opened is compared, and a part of it is
        // enough. The check for empty must come first, since back() needs an element.
        return part == "nothing" ? opened.empty() : !opened.empty() && Engine::Contains(opened.back(), part);
    };
    if (!line.driver.WaitFor(fits, seconds)) {
        throw Failure(fmt::format("what was opened is [{}]", fmt::join(opened, ", ")));
    }
}

void Expect(Line& line, float seconds) {
    if (line.Accept("robot")) {
        ExpectRobot(line, seconds);
    } else if (line.Accept("opened")) {
        ExpectOpened(line, seconds);
    } else {
        throw Failure("expected robot or opened");
    }
}

// The handlers are plain function pointers, so the lambdas here cannot capture; they reach
// everything through the Line. "expect" and "await" share one handler and differ only in how long
// they let the condition take to come true.
const std::map<std::string, void (*)(Line&)> kCommands = {
    {"tap", [](Line& line) { line.driver.Tap(line.Rest()); }},
    {"press", [](Line& line) { line.driver.Press(line.Place()); }},
    {"move", [](Line& line) { line.driver.Move(line.Place()); }},
    {"release", [](Line& line) { line.driver.Release(); }},
    {"drag", Drag},
    {"key", Key},
    {"type", [](Line& line) { line.driver.Type(line.Rest()); }},
    {"wait", [](Line& line) { line.driver.Wait(line.Number()); }},
    {"until", Until},
    {"absent", Absent},
    {"background", [](Line& line) { line.driver.GetDesk().SetInBackground(true); }},
    {"foreground", [](Line& line) { line.driver.GetDesk().SetInBackground(false); }},
    {"restart", [](Line& line) { line.driver.Restart(); }},
    {"include", Include},
    {"screenshot", Screenshot},
    {"record", Record},
    {"dump", [](Line&) { fmt::print("{}\n", Sight::Dump()); }},
    {"robot", Robot},
    {"bluetooth", [](Line& line) { Simulation::SetBluetooth(Simulation::BluetoothNamed(line.Word())); }},
    {"phone", Phone},
    {"voice", Voice},
    {"permission", Permission},
    {"monkey", Monkey},
    {"expect", [](Line& line) { Expect(line, 0); }},
    {"await", [](Line& line) { Expect(line, 6 * Driver::kPatienceSeconds); }},
};

// A static inside a function is made at the first call, so commands can be added even while other
// globals are still being initialised.
std::map<std::string, ScriptCommand>& AddedCommands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}

void PlayLine(Line line) {
    if (line.IsEmpty()) {
        return;
    }
    const std::string name = line.Word();
    // Built-in commands are looked up first, so an added command of the same name is never
    // reached.
    if (const auto command = kCommands.find(name); command != kCommands.end()) {
        command->second(line);
    } else if (const auto added = AddedCommands().find(name); added != AddedCommands().end()) {
        added->second(line.driver, line);
    } else {
        throw Failure(fmt::format("there is no command '{}'", name));
    }
    // Checked after the command has run: a surplus word fails the line, but what the command did
    // has already happened. Added commands must take all their words too.
    line.ExpectEnd();
}

// A failure that has been given its line and its report.
class LineFailure : public Failure {
    using Failure::Failure;
};

}  // namespace

// Adding a name again replaces the earlier command.
void AddScriptCommand(std::string name, ScriptCommand command) {
    AddedCommands().insert_or_assign(std::move(name), std::move(command));
}

void PlayScript(Driver& driver, std::string_view text, const fs::path& name) {
    int number = 0;
    for (const std::string& line : Engine::Split(text, '\n')) {
        const std::string place = fmt::format("{}:{}: {}", name.string(), ++number, Engine::Trim(line));
        try {
            // The words are split inside the try, so that a quote left open is reported with its
            // line as well. Blank lines and comments give no words, and PlayLine returns at once,
            // but they still count in the numbering.
            PlayLine({Words(line), driver, name});
        } catch (const LineFailure& inner) {
            // Has to be caught before the general case, which would match it too. A failure in an
            // included script already carries its report, so each including line only puts its own
            // place on top: "a:3: include b", then "b:2: tap Play", then "failed: ..." and the
            // report once.
            throw LineFailure(fmt::format("{}\n{}", place, inner.what()));
        } catch (const std::exception& fault) {
            throw LineFailure(fmt::format("{}\nfailed: {}\n{}", place, fault.what(), driver.Report()));
        }
    }
}

void PlayScriptFile(Driver& driver, const fs::path& file) {
    std::ifstream stream(file == "-" ? "/dev/stdin" : file);
    if (!stream) {
        throw Failure(fmt::format("{} cannot be read", file.string()));
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit of `text`, but str() is still an empty
    // string, which plays as a script with no commands.
    text << stream.rdbuf();
    PlayScript(driver, text.str(), file);
}

}  // namespace Tools
