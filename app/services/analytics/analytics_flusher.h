#pragma once

#include "engine/scene/component.h"

namespace Zorvik::Platform::Warehouse {
class Collector;
}

namespace ZorvikVune::Platform {

// Lets any code have the warehouse's batch posted now. The first of these to be created names the collector.
class AnalyticsBufferFlusher final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnalyticsBufferFlusher>& schema);

    static void Flush();

private:
    void WhenCreated() override;

    static inline Engine::Ref<Zorvik::Platform::Warehouse::Collector> _collector;

    Engine::Ref<Zorvik::Platform::Warehouse::Collector> _analyticsBuffer;
};

}  // namespace ZorvikVune::Platform
