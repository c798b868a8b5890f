#include "engine/core/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/tracked.h"

namespace Engine::Log {
namespace {

std::recursive_mutex sinkMutex;
Sink currentSink;
std::atomic<bool> logEnabled = true;

void WriteToStandardError(Level level, std::string_view text) {
    constexpr std::array kLabels = {"info", "warning", "error", "exception"};
    fmt::print(stderr, "[{}] {}\n", kLabels.at(static_cast<size_t>(level)), text);
}

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void SetEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsEnabled() {
    return logEnabled;
}

void Write(Level level, std::string_view text) {
    if (!logEnabled && level != Level::Exception) {
        return;
    }
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, text);
    } else {
        WriteToStandardError(level, text);
    }
}

void CaughtException(const Tracked* source) {
    const std::string text = CurrentExceptionText();
    Write(Level::Exception, source ? source->DebugName() + ": " + text : text);
}

}  // namespace Engine::Log
