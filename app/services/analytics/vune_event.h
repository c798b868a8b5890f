#pragma once

#include <string>

#include "app/services/warehouse/event_behaviour.h"
#include "engine/device/analytics.h"

namespace ZorvikVune::Platform {

// An event that goes to product analytics, with the app's version, and not to the warehouse. A subclass gives
// EventName and DoRecord.
class VuneEventBehaviour : public Zorvik::Platform::Warehouse::EventBehaviour {
public:
    // Collects an event's properties, each both as JSON and as text.
    class AnayliticsJsonObject {
    public:
        explicit AnayliticsJsonObject(Zorvik::Platform::JSON::Object& json) : _json(json) {}

        // Takes a bool, a number, a text or nothing.
        void Set(const std::string& key, const Zorvik::Platform::JSON::Node& value = {});

        const Engine::AnalyticsProperties& Properties() const { return _properties; }

    private:
        Zorvik::Platform::JSON::Object& _json;
        Engine::AnalyticsProperties _properties;
    };

    void Fire() override;

protected:
    virtual void DoRecord(AnayliticsJsonObject& json) = 0;

private:
    void Record(Zorvik::Platform::JSON::Object& json) final;
};

}  // namespace ZorvikVune::Platform
