/*
 * Gives the web client a logger whose level methods all go through Emit, which compares the
 * message's level with LogLevel and has PrefixFor build the text in front. The fields are public
 * and read at each call, so a change applies from the next message on.
 */
#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace Zorvik::Platform {

// The web client's own log, silent until its level is lowered.
class Logger {
public:
    // The numeric order is the filter: with LogLevel at Warn (4), Error (5) passes and Info (3)
    // does not. New levels must keep to it.
    enum class Level { All = INT_MIN, Trace = 1, Debug, Info, Warn, Error, Fatal, Off = INT_MAX };

    void Trace(std::string_view message) const { Emit(Level::Trace, message); }
    void Debug(std::string_view message) const { Emit(Level::Debug, message); }
    void Info(std::string_view message) const { Emit(Level::Info, message); }
    void Warn(std::string_view message) const { Emit(Level::Warn, message); }
    void Error(std::string_view message) const { Emit(Level::Error, message); }
    void Fatal(std::string_view message) const { Emit(Level::Fatal, message); }

    void Emit(Level level, std::string_view message) const;
    std::string PrefixFor(Level level) const;

    Level LogLevel = Level::Off;
    std::string Prefix = "Platform Plugin";
    std::string PrefixColor = "#FF00FF";
    std::string TraceColor = "fuchsia";
    std::string DebugColor = "green";
    std::string InfoColor = "white";
    std::string WarnColor = "yellow";
    std::string ErrorColor = "red";
    std::string FatalColor = "orange";
};

// The one that the web client writes to.
Logger& Log();

}  // namespace Zorvik::Platform
