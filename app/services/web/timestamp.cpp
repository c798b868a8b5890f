/*
 * Turns ISO 8601 texts into instants of 100 ns ticks and back. The parser works strictly from left
 * to right: each step takes its characters off the front of _rest, so the order of the calls is
 * the grammar. Require ends the parse at the first mismatch by throwing with the whole text, which
 * _text keeps for that purpose.
 */
#include "app/services/web/timestamp.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/time.h"

namespace Zorvik::Platform::Warehouse::Timestamp {
namespace {

using namespace std::chrono;

class TimestampParser {
public:
    explicit TimestampParser(std::string_view text) : _text(text), _rest(text) {}

    Instant Parse() {
        Instant instant = Date();
        // A date alone is midnight UTC.
        if (Skip('T') || Skip(' ')) {
            instant += TimeOfDay();
            // Local time is ahead of UTC by the offset, so it is subtracted: 12:00+02:00 is 10:00
            // UTC.
            instant -= Offset();
        }
        Require(_rest.empty());
        return instant;
    }

private:
    sys_days Date() {
        const year y(Number(4, 9999));
        Require(Skip('-'));
        const auto yearAndMonth = y / Number(2, 12);
        Require(Skip('-'));
        const year_month_day date = yearAndMonth / Number(2, 31);
        // Number checks upper bounds alone, so this is what turns away month 0, day 0 and dates
        // such as 30 February.
        Require(date.ok());
        return date;
    }

    Ticks TimeOfDay() {
        Ticks time = hours(Number(2, 23));
        Require(Skip(':'));
        time += minutes(Number(2, 59));
        if (Skip(':')) {
            time += seconds(Number(2, 59));
        }
        if (Skip('.')) {
            Require(AtDigit());
            // The first digit is worth 1,000,000 ticks and the seventh one tick. After that the
            // step is 0, so further digits are consumed but add nothing.
            for (Ticks step = milliseconds(100); AtDigit(); step /= 10) {
                time += step * Number(1, 9);
            }
        }
        return time;
    }

    minutes Offset() {
        if (_rest.empty() || Skip('Z')) {
            return {};
        }
        const bool behind = Skip('-');
        Require(behind || Skip('+'));
        minutes offset = hours(Number(2, 23));
        // "+05:30", "+0530" and "+05" are all accepted, but a colon must be followed by minutes.
        if (Skip(':') || AtDigit()) {
            offset += minutes(Number(2, 59));
        }
        return behind ? -offset : offset;
    }

    // Takes exactly the given count of digits, so "7" fails where "07" is needed.
    int Number(int digits, int highest) {
        int number = 0;
        for (; digits > 0; --digits) {
            Require(AtDigit());
            number = number * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        Require(number <= highest);
        return number;
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Skip(char c) {
        const bool found = _rest.starts_with(c);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Require(bool condition) const {
        if (!condition) {
            throw std::invalid_argument(fmt::format("Invalid timestamp: {}", _text));
        }
    }

    std::string_view _text;
    std::string_view _rest;
};

}  // namespace

std::string ToString(Instant instant) {
    // Rounding down rather than towards zero keeps the time of day from being negative for
    // instants before 1970.
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(instant - midnight);
    // The subseconds are a count of ticks, so seven padded digits give the fraction: 5,110,000
    // ticks print as .5110000.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::string Now() {
    return ToString(floor<Ticks>(Engine::Time::Wall()));
}

Instant Parse(std::string_view text) {
    return text.empty() ? kEarliest : TimestampParser(text).Parse();
}

}  // namespace Zorvik::Platform::Warehouse::Timestamp
