#pragma once

#include "app/shell/dev/tunables.h"
#include "engine/scene/component.h"

namespace ZorvikVune::DevUtilities {

using Tunables = std::vector<Engine::Ref<IFloatTunable>>;
using Reporters = std::vector<Engine::Ref<IFloatValueReporter>>;

// A developer's pop-up that shows live values and takes new tuning values, which apply when it closes.
class DevSensorStreamingTuningBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DevSensorStreamingTuningBehaviour>& schema);

    // Does nothing while the panel is showing.
    static void SpawnDevSensorStreamingTuningUI(const Tunables& tunables, const Reporters& reporters);

    // Data calls it as `Destroy`.
    void Close();

private:
    static inline Engine::Ref<DevSensorStreamingTuningBehaviour> _showing;

    Engine::Ref<Engine::Object> _floatTunableViewPrefab;
    Engine::Ref<Engine::Object> _floatReporterViewPrefab;
    Engine::Ref<Engine::Object> _layoutGroup;
};

}  // namespace ZorvikVune::DevUtilities
