/*
 * Formats log lines and hands them to the engine's log in pieces. The level is shared between
 * threads and therefore atomic.
 */
#include "robot/link/debug/dlog.h"

#include <array>
#include <atomic>
#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "robot/link/bridge/native_bridge.h"

namespace Zorvik::Debug::DLog {
namespace {

constexpr std::size_t kChunkSize = 1000;  // Characters, not bytes.
// Indexed by LogLevel, so the order must match it.
constexpr std::array kLevelNames = {"LOWL", "VERB", "WARN", "ERRR", "OFF"};

std::atomic<LogLevel> minLogLevel = LogLevel::Off;

// The system's clock, since the engine's belongs to the main thread.
std::string UtcTimeOfDay() {
    using namespace std::chrono;
    // Whole seconds since UTC midnight: 90061 seconds after the epoch give 01:01:01.
    const auto now = floor<seconds>(system_clock::now());
    const hh_mm_ss time(now - floor<days>(now));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Where the piece that begins at `start` ends: after so many characters, and never inside one.
std::size_t PieceEnd(std::string_view text, std::size_t start) {
    std::size_t end = start;
    // The count rises where a character begins, and its further bytes are passed over. The loop
    // breaks at the start of character 1001, so 2500 characters give pieces of 1000, 1000 and 500.
    for (std::size_t characters = 0; end < text.size(); ++end) {
        if (Engine::BeginsCharacter(text[end]) && characters++ == kChunkSize) {
            break;
        }
    }
    return end;
}

}  // namespace

void SetMinLogLevel(LogLevel level) {
    minLogLevel = level;
}

void SetSdkLoggingEnabled(bool enabled) {
    Bridge::NativeBridge::EnableLogging(enabled);
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested before the formatting, so a silenced line costs little. Off is the highest level, and
    // as a minimum it drops the four below it.
    if (level < minLogLevel) {
        return;
    }
    const std::string line = fmt::format("{} [QDL:{}] {}\n", UtcTimeOfDay(),
                                         kLevelNames.at(static_cast<std::size_t>(level)), fmt::vformat(format, args));
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        end = PieceEnd(line, start);
        // The engine sees Info whatever the level; the real one stands in the text.
        Engine::Log::Write(Engine::Log::Level::Info, std::string_view(line).substr(start, end - start));
    }
}

}  // namespace Zorvik::Debug::DLog
