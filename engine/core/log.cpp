/*
 * Sends log lines to the current sink, or to standard error if none is set. Write strips the
 * colour tags and then calls the sink under a lock, so lines from several threads come one at a
 * time.
 */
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

// Recursive, so that a sink may itself write a line on the same thread without a deadlock.
std::recursive_mutex sinkMutex;
Sink currentSink;
std::atomic<bool> logEnabled = true;

void WriteToStandardError(Level level, std::string_view text) {
    constexpr std::array kLabels = {"info", "warning", "error", "exception"};
    fmt::print(stderr, "[{}] {}\n", kLabels.at(static_cast<size_t>(level)), text);
}

// Lines may carry colour tags for a console that shows them; the log gives the words alone.
std::string WithoutColourTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const size_t tag = text.find('<');
        plain += text.substr(0, tag);
        if (tag == std::string_view::npos) {
            break;
        }
        text.remove_prefix(tag);
        const size_t end = text.find('>');
        const bool colour =
            end != std::string_view::npos && (text.starts_with("<color=") || text.starts_with("</color>"));
        // A "<" that opens no colour tag is kept and passed over alone: "<color=red>a < b</color>"
        // comes out as "a < b".
        const size_t taken = colour ? end + 1 : 1;
        if (!colour) {
            plain += '<';
        }
        text.remove_prefix(taken);
    }
    return plain;
}

// Throws the current exception again to learn its type, so it must be called while one is being
// handled; otherwise the bare throw ends the program.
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
    // The former sink goes back to the caller, which is how ScopedSink can restore it.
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
    const std::string plain = WithoutColourTags(text);
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, plain);
    } else {
        WriteToStandardError(level, plain);
    }
}

void CaughtException(const Tracked* source) {
    const std::string text = CurrentExceptionText();
    Write(Level::Exception, source ? source->DebugName() + ": " + text : text);
}

}  // namespace Engine::Log
