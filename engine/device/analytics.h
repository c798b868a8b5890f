#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/system.h"

namespace Engine {

using AnalyticsProperties = std::map<std::string, std::string>;

// Properties that are counts. The record writes them as numbers, where it writes the others as texts.
using AnalyticsCounts = std::map<std::string, long long>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsProperties properties;
    AnalyticsCounts counts;
};

// Product analytics. Events go to analytics.jsonl in the profile folder, a line each, and nowhere else.
class Analytics final : public System {
public:
    void Initialize(std::string apiKey) { _apiKey = std::move(apiKey); }
    const std::string& ApiKey() const { return _apiKey; }

    // Whether events are also told to the console.
    void SetLogging(bool logging) { _logging = logging; }

    // With this on, the record leaves out the device's id.
    void SetChildPrivacy(bool childPrivacy) { _childPrivacy = childPrivacy; }

    // Random, and kept for as long as the profile is.
    std::string DeviceId();

    void LogEvent(std::string name, AnalyticsProperties properties = {}, AnalyticsCounts counts = {});

    // The latest events of this run that have the name, oldest first, with their counts among the properties in
    // decimal digits.
    std::vector<AnalyticsProperties> Recent(std::string_view name) const;

private:
    std::string ToLine(const AnalyticsEvent& event);

    std::string _apiKey;
    bool _logging = false;
    bool _childPrivacy = false;
    bool _failing = false;
    std::vector<AnalyticsEvent> _recent;
};

}  // namespace Engine
