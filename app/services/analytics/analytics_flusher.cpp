/*
 * Publishes one collector, shared by all instances, on demand: each created instance offers its
 * `_analyticsBuffer` while the static reference is still unset, and the static Flush publishes
 * through it or, without one, merely logs.
 */
#include "app/services/analytics/analytics_flusher.h"

#include "app/services/debugging.h"
#include "app/services/warehouse/collector.h"

namespace ZorvikVune::Platform {

REGISTER_COMPONENT(AnalyticsBufferFlusher);

void AnalyticsBufferFlusher::Describe(Engine::Schema<AnalyticsBufferFlusher>& schema) {
    schema.Field("analyticsBuffer", &AnalyticsBufferFlusher::_analyticsBuffer);
}

void AnalyticsBufferFlusher::Flush() {
    Debugging::Log(LogColor::cyan, "FLUSH!");
    if (_collector) {
        _collector->Publish();
    }
}

void AnalyticsBufferFlusher::WhenCreated() {
    if (!_collector) {
        _collector = _analyticsBuffer;
    }
}

}  // namespace ZorvikVune::Platform
