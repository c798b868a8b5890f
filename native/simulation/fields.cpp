/*
 * Looks up one value of a robot's snapshot by name and returns it as text. Field tries the table
 * of plain names first, then the two patterns for command counts and pixels, and throws if nothing
 * fits. The table holds a reader function for each name, mostly made from a member pointer by a
 * template, and the Text overload for the member's type decides how it is written.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "native/simulation/matrix.h"
#include "native/simulation/simulation.h"
#include "native/simulation/text.h"

namespace Simulation {
namespace {

// In the order of LinkState.
constexpr std::string_view kLinkStateNames[] = {"disconnected", "connecting", "connected", "corrupt", "updating"};

std::string Text(bool flag) {
    return flag ? "on" : "off";
}
std::string Text(int number) {
    return std::to_string(number);
}
// Rounds to two decimals: 1.236 becomes 1.24. The sum is done in double, so the digits of a
// float's inexact value do not show.
std::string Text(float number) {
    // Adding zero turns a negative one into the plain one.
    return fmt::format("{}", std::round(number * 100.0) / 100 + 0.0);
}
std::string Text(const std::string& text) {
    return text;
}
std::string Text(Rgb color) {
    return fmt::format("{},{},{}", color.red, color.green, color.blue);
}
std::string Text(LinkState state) {
    // Uses the state as an index, so a new LinkState needs its name at the same place in the list.
    return std::string(kLinkStateNames[static_cast<size_t>(state)]);
}
std::string Text(const std::vector<std::string>& words) {
    return words.empty() ? "none" : fmt::format("{}", fmt::join(words, ","));
}

// Makes an ordinary function for one member, so that the table can hold members of different types
// behind one kind of pointer.
template <auto kMember>
std::string Member(const RobotSnapshot& robot) {
    return Text(robot.*kMember);
}

template <auto kChannel>
std::string Channel(const RobotSnapshot& robot) {
    return Text(robot.light.*kChannel);
}

// Counts pixels that differ from the default colour; a robot without a picture has 0.
std::string LitPixels(const RobotSnapshot& robot) {
    const Picture picture = robot.picture.value_or(Picture());
    return Text(static_cast<int>(picture.size() - std::ranges::count(picture, Rgb())));
}

std::string AllCommands(const RobotSnapshot& robot) {
    int total = 0;
    for (const auto& [ids, count] : robot.commands) {
        total += count;
    }
    return Text(total);
}

struct NamedField {
    std::string_view name;
    std::string (*read)(const RobotSnapshot&);
};

// The names are what callers ask for and may differ from the member: "power" reads `on` and "aim"
// reads `aimLight`. Their order is also that of FieldNames and of the error message.
constexpr NamedField kFields[] = {
    {"link", Member<&RobotSnapshot::link>},
    {"power", Member<&RobotSnapshot::on>},
    {"asleep", Member<&RobotSnapshot::asleep>},
    {"firmware", Member<&RobotSnapshot::firmware>},
    {"battery", Member<&RobotSnapshot::battery>},
    {"faults", Member<&RobotSnapshot::faults>},
    {"x", Member<&RobotSnapshot::x>},
    {"y", Member<&RobotSnapshot::y>},
    {"facing", Member<&RobotSnapshot::facing>},
    {"heading", Member<&RobotSnapshot::heading>},
    {"speed", Member<&RobotSnapshot::speed>},
    {"velocity", Member<&RobotSnapshot::velocity>},
    {"pitch", Member<&RobotSnapshot::pitch>},
    {"roll", Member<&RobotSnapshot::roll>},
    {"stabilization", Member<&RobotSnapshot::stabilization>},
    {"collisions", Member<&RobotSnapshot::collisions>},
    {"light", Member<&RobotSnapshot::light>},
    {"red", Channel<&Rgb::red>},
    {"green", Channel<&Rgb::green>},
    {"blue", Channel<&Rgb::blue>},
    {"aim", Member<&RobotSnapshot::aimLight>},
    {"pixels", LitPixels},
    {"animation", Member<&RobotSnapshot::animation>},
    {"animations", Member<&RobotSnapshot::storedAnimations>},
    {"desktoy", Member<&RobotSnapshot::deskToy>},
    {"streams", Member<&RobotSnapshot::streams>},
    {"commands", AllCommands},
};

// The two numbers of a field like "pixel:3/4".
std::optional<std::pair<int, int>> Indices(std::string_view field, std::string_view prefix, int base) {
    if (!field.starts_with(prefix)) {
        return std::nullopt;
    }
    const auto pieces = Split(field.substr(prefix.size()), '/');
    const auto first = ParseNumber<uint8_t>(pieces.front(), base);
    const auto second = ParseNumber<uint8_t>(pieces.back(), base);
    // With a single number, front and back are the same piece and both parse, so the count has to
    // be checked too. It also refuses "1/2/3", where only the middle piece would go unread.
    if (pieces.size() != 2 || !first || !second) {
        return std::nullopt;
    }
    return std::pair(*first, *second);
}

}  // namespace

std::string Field(const RobotSnapshot& robot, std::string_view field) {
    if (const auto named = std::ranges::find(kFields, field, &NamedField::name); named != std::end(kFields)) {
        return named->read(robot);
    }
    if (const auto ids = Indices(field, "commands:", 16)) {
        // The device id takes the high byte and the command id the low one, both read as
        // hexadecimal: "commands:1A/2F" looks up 0x1A2F. A command that was not counted gives 0
        // rather than an error.
        const auto counted = robot.commands.find(static_cast<uint16_t>(ids->first << 8 | ids->second));
        return Text(counted == robot.commands.end() ? 0 : counted->second);
    }
    // The larger index decides whether both lie inside the matrix. A pixel outside it falls
    // through to the exception.
    if (const auto at = Indices(field, "pixel:", 10); at && std::max(at->first, at->second) < Matrix::kSide) {
        // Pixels are stored row by row, so row 3, column 4 is at 3 * kSide + 4. Without a picture
        // the default colour is returned.
        return Text(robot.picture.value_or(Picture())[at->first * Matrix::kSide + at->second]);
    }
    throw std::invalid_argument(
        fmt::format("a robot has no field '{}'; it has {}, commands:DID/CID and pixel:ROW/COLUMN", field,
                    fmt::join(FieldNames(), ", ")));
}

// Lists the plain names only; the two patterns are not among them.
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const NamedField& field : kFields) {
        names.emplace_back(field.name);
    }
    return names;
}

}  // namespace Simulation
