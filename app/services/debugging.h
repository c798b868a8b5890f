/*
 * Wraps text in a colour tag and writes it through Engine::Log at a chosen level. The format
 * variants build the text first and pass it to the plain functions, which get the tag from
 * Colored, so the markup is made in one place. LogException goes straight to the log without a
 * colour.
 */
#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace ZorvikVune {

// Named as the console's markup names them.
enum class LogColor {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    orange,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};
// Colored takes the tag's name from here, so a colour that is added to the enum has to be added to
// this list too.
ENUM_NAMES(LogColor, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta, maroon,
           navy, olive, orange, purple, red, silver, teal, white, yellow);

// Lines of the console that are marked with a colour. Plain ones are written with Engine::Log.
namespace Debugging {

// Colored(LogColor::red, "Lost") gives "<color=red>Lost</color>". The text goes in as it stands.
inline std::string Colored(LogColor color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", Engine::EnumName(color), text);
}

// Within this namespace Log is this function, so the engine's logger is named in full.
inline void Log(LogColor color, std::string_view text) {
    Engine::Log::Write(Engine::Log::Level::Info, Colored(color, text));
}

inline void LogWarning(LogColor color, std::string_view text) {
    Engine::Log::Write(Engine::Log::Level::Warning, Colored(color, text));
}

inline void LogError(LogColor color, std::string_view text) {
    Engine::Log::Write(Engine::Log::Level::Error, Colored(color, text));
}

// The format string is checked against the arguments at compile time. make_format_args keeps
// references to the arguments, which outlive the vformat call that reads them.
template <class... Args>
void LogFormat(LogColor color, fmt::format_string<Args...> format, Args&&... args) {
    Log(color, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarningFormat(LogColor color, fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(color, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogErrorFormat(LogColor color, fmt::format_string<Args...> format, Args&&... args) {
    LogError(color, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Takes the message alone; the type of the exception does not reach the log.
inline void LogException(const std::exception& exception) {
    Engine::Log::Write(Engine::Log::Level::Exception, exception.what());
}

}  // namespace Debugging
}  // namespace ZorvikVune
