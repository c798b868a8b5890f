/*
 * Declares the kinds of analytics event. Each gives the name under which the batch groups its
 * records, and a Record that adds its own members. A transition fires by itself when it is
 * enabled, while the others wait for a call of Fire.
 */
#pragma once

#include <string>

#include "app/services/warehouse/event_behaviour.h"
#include "app/services/warehouse/profiler.h"

namespace Zorvik::Platform::Warehouse {

// Begins a new mode each time it is enabled.
class TransitionBehaviour : public EventBehaviour {
public:
    static void Describe(Engine::Schema<TransitionBehaviour>& schema);

    // The name may be left out, for data to fill the field in. A subclass added by code passes it
    // here, since the event fires as soon as it is enabled.
    explicit TransitionBehaviour(std::string modeName = {}) : _modeName(std::move(modeName)) {}

    std::string EventName() const override { return "Transition"; }

private:
    void WhenEnabled() override { Fire(); }
    void Record(JSON::Object& json) override;

    std::string _modeName;
};

// Describes the app and the device.
class SessionBehaviour final : public EventBehaviour {
public:
    std::string EventName() const override { return "Session"; }

private:
    void Record(JSON::Object& json) override;
};

class ConnectBehaviour final : public EventBehaviour {
public:
    static void Describe(Engine::Schema<ConnectBehaviour>& schema);

    std::string EventName() const override { return "Connect"; }

private:
    void Record(JSON::Object& json) override;

    Engine::Ref<ProfilerBehaviour> _profiler;
};

class DisconnectBehaviour final : public EventBehaviour {
public:
    static void Describe(Engine::Schema<DisconnectBehaviour>& schema);

    std::string EventName() const override { return "Disconnect"; }

    // This and the reason are read when the event fires, so both have to be set before that.
    bool Error = false;
    std::string Reason;

private:
    void Record(JSON::Object& json) override;
};

// The least that an event has to be.
class ExampleEvent final : public EventBehaviour {
public:
    std::string EventName() const override { return "FooBar"; }

private:
    // Adds nothing, so the record holds just the mode, ID, timestamp and session that ToJson sets.
    void Record(JSON::Object&) override {}
};

}  // namespace Zorvik::Platform::Warehouse
