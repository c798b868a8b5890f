#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {
class Tracked;
}

// The console. Safe to use from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

using Sink = std::function<void(Level, std::string_view)>;

// Sends the lines somewhere else than to standard error, and returns the sink that had them.
Sink SetSink(Sink sink);

// Has the lines for as long as it lives.
class ScopedSink {
public:
    explicit ScopedSink(Sink sink) : _former(SetSink(std::move(sink))) {}
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;
    ~ScopedSink() { SetSink(std::move(_former)); }

private:
    Sink _former;
};

// Switches off everything but caught exceptions.
void SetEnabled(bool enabled);
bool IsEnabled();

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Reports the exception being handled, as one that left the code of `source`, which may be null.
void CaughtException(const Tracked* source);

// Runs code of `source` so that an exception is reported and goes no further.
template <class Function>
void Guarded(const Tracked* source, Function&& function) {
    try {
        function();
    } catch (...) {
        CaughtException(source);
    }
}

}  // namespace Engine::Log
