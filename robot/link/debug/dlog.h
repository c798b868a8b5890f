#pragma once

#include <string_view>

#include <fmt/core.h>

// The robot kit's own log, silent until it is given a level. Safe to use from any thread.
namespace Zorvik::Debug::DLog {

enum class LogLevel { LowLevel, Verbose, Warn, Error, Off };

void SetMinLogLevel(LogLevel level);

// Switches the logging of the library Core, and leaves the level alone.
void SetSdkLoggingEnabled(bool enabled);

void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LowLevel(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::LowLevel, format, fmt::make_format_args(args...));
}

template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Verbose, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warn, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace Zorvik::Debug::DLog
