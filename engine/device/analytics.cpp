/*
 * Keeps the latest events in memory and appends each one to a file as a line of JSON. LogEvent
 * stores the event first, then has ToLine write it out from there, so an event stays in Recent
 * even when the file cannot be written. The device's id is made on first need and kept in the
 * preferences.
 */
#include "engine/device/analytics.h"

#include <ranges>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/device/device.h"
#include "engine/device/guid.h"
#include "engine/device/json_value.h"
#include "engine/device/preferences.h"
#include "engine/device/record_file.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr size_t kRecentCount = 256;
constexpr std::string_view kDeviceIdKey = "AnalyticsDeviceId";

}  // namespace

std::string Analytics::DeviceId() {
    auto& preferences = Use<Preferences>();
    if (!preferences.Has(kDeviceIdKey)) {
        preferences.SetString(kDeviceIdKey, NewGuid());
    }
    return preferences.GetString(kDeviceIdKey);
}

void Analytics::LogEvent(std::string name, AnalyticsProperties properties, AnalyticsCounts counts) {
    // At 256 events the oldest makes room, so the list stays in order of time and never grows past
    // that.
    if (_recent.size() == kRecentCount) {
        _recent.erase(_recent.begin());
    }
    _recent.push_back({std::move(name), std::move(properties), std::move(counts)});
    if (_logging) {
        Log::Info("Analytics event {}", _recent.back().name);
    }
    const std::filesystem::path record = Use<Device>().ProfileFolder() / "analytics.jsonl";
    std::error_code error;
    const bool written = AppendToRecord(record, ToLine(_recent.back()), error);
    // A full disk is reported at each failed write, unlike the warning below.
    if (!written && Storage::MeansFull(error)) {
        Use<Storage>().ReportFull("the analytics record");
    }
    // Once for as long as it fails.
    if (!written && !_failing) {
        Log::Warning("Could not write to the analytics record {}: {}", record.string(), error.message());
    }
    // A write that succeeds clears this, so a later failure is warned of again.
    _failing = !written;
}

std::vector<AnalyticsProperties> Analytics::Recent(std::string_view name) const {
    std::vector<AnalyticsProperties> found;
    for (const AnalyticsEvent& event : _recent) {
        if (event.name == name) {
            AnalyticsProperties& properties = found.emplace_back(event.properties);
            for (const auto& [key, count] : event.counts) {
                // A count replaces a property with the same key, just as it does in ToLine.
                properties[key] = std::to_string(count);
            }
        }
    }
    return found;
}

std::string Analytics::ToLine(const AnalyticsEvent& event) {
    // Whole members, sorted by key. Keying them by name keeps a key that is both a property and a
    // count from appearing twice in the object; the count wins.
    std::map<std::string, std::string> members;
    for (const auto& [key, value] : event.properties) {
        members[key] = JsonQuoted(key) + ':' + JsonQuoted(value);
    }
    for (const auto& [key, count] : event.counts) {
        members[key] = JsonQuoted(key) + ':' + std::to_string(count);
    }
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Wall()));
    // With child privacy on, DeviceId is not called at all, so writing a line does not create an
    // id either.
    const std::string device = _childPrivacy ? "" : fmt::format(R"("device":{},)", JsonQuoted(DeviceId()));
    // Doubled braces stand for single ones. The device part brings its own comma, so the line
    // stays valid JSON without it.
    return fmt::format(R"({{"time":"{:%FT%TZ}",{}"event":{},"properties":{{{}}}}})"
                       "\n",
                       time, device, JsonQuoted(event.name), fmt::join(std::views::values(members), ","));
}

}  // namespace Engine
