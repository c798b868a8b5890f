/*
 * Drops messages below the logger's level and hands the rest to the engine log behind a coloured
 * prefix. Whatever its own level, a message that passes is written with the engine's Info call, so
 * the level shows in the prefix alone.
 */
#include "app/services/web/logger.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Zorvik::Platform {

ENUM_NAMES(Logger::Level, All, Trace, Debug, Info, Warn, Error, Fatal, Off);

void Logger::Emit(Level level, std::string_view message) const {
    if (level >= LogLevel) {
        Engine::Log::Info("{}{}", PrefixFor(level), message);
    }
}

std::string Logger::PrefixFor(Level level) const {
    const std::array colors = {&TraceColor, &DebugColor, &InfoColor, &WarnColor, &ErrorColor, &FatalColor};
    const std::string name = Engine::EnumName(level);
    const bool hasColor = level >= Level::Trace && level <= Level::Fatal;
    // Trace is 1 and Fatal is 6, so Warn (4) takes entry 3, WarnColor. All and Off would index
    // outside the array, so they use their name as the colour.
    const std::string& color = hasColor ? *colors[static_cast<size_t>(level) - 1] : name;
    return fmt::format("[<color={}>{}</color>: <color={}>{}</color>]: ", PrefixColor, Prefix, color,
                       Engine::ToUpper(name));
}

Logger& Log() {
    static Logger logger;
    return logger;
}

}  // namespace Zorvik::Platform
