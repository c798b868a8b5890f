/*
 * Posts the records that wait in the Batch once the flush interval has passed, and records the
 * start of the session. The first frame adds a transition and only then fires the session event,
 * so that the session's record carries the mode which the transition began. EachFrame counts from
 * the last Publish, which data can call too.
 */
#include "app/services/warehouse/collector.h"

#include "app/services/warehouse/batch.h"
#include "app/services/warehouse/events.h"
#include "app/services/web/logger.h"

namespace Zorvik::Platform::Warehouse {
namespace {

// A component is enabled as it is added, so this one has to know its mode from the start.
struct InitialTransition final : TransitionBehaviour {
    InitialTransition() : TransitionBehaviour("Initialize") {}
};

}  // namespace

REGISTER_COMPONENT(Collector);

void Collector::Describe(Engine::Schema<Collector>& schema) {
    schema.Field("endpoint", &Collector::_endpoint)
        .Field("handler", &Collector::_handler)
        .Field("topology", &Collector::Topology)
        .Field("signupsService", &Collector::_signupsService)
        .Field("flushInterval", &Collector::_flushIntervalSeconds)
        .Operation("Publish", &Collector::Publish);
}

void Collector::Publish() {
    // Set even if the batch is empty, as EachFrame would otherwise publish again on every frame
    // after the interval.
    _lastPublished = Engine::Time::Wall();
    if (!Batch::Instance().IsDirty()) {
        return;
    }
    // Taken out before the address is looked at, so records do not pile up when no warehouse is
    // set.
    const JSON::Node records = Batch::Instance().Snapshot();
    if (const std::string root = Topology->Warehouse(); !root.empty()) {
        HTTP::Post(RequestUrl(root, _endpoint), records, _handler);
    }
}

void Collector::WhenEnabled() {
    if (!_signupsService) {
        Log().Trace("Auto-populating Singups client in metrics collector");
        _signupsService = Owner().Add<Signups::SignupsService>();
    }
}

void Collector::FirstFrame() {
    Owner().Add<InitialTransition>();
    Owner().Add<SessionBehaviour>().Fire();
}

void Collector::EachFrame() {
    // Whole seconds are compared: with an interval of 30, 30.9 seconds count as 30 and wait, and
    // 31 publish.
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(Engine::Time::Wall() - _lastPublished);
    if (elapsed.count() > _flushIntervalSeconds) {
        Log().Trace("Collector countdown timer expired.");
        Publish();
    }
}

}  // namespace Zorvik::Platform::Warehouse
