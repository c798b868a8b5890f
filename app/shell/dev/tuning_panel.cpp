/*
 * Builds the tuning pop-up with one row per value. An opener passes its two lists to the panel,
 * which is created from a template and gets a row for each entry. A reporter row follows its
 * event, while a tunable row reads its number once and writes it back when it is destroyed, which
 * is why closing the panel applies the numbers.
 */
#include "app/shell/dev/tuning_panel.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"

namespace ZorvikVune::DevUtilities {

using Panel = DevSensorStreamingTuningBehaviour;

// A row to type a value in. Numbers are shown and read with a point, whatever the device's language.
class FloatTunableViewBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FloatTunableViewBehaviour>& schema) {
        schema.Field("inputField", &FloatTunableViewBehaviour::_inputField)
            .Field("label", &FloatTunableViewBehaviour::_label);
    }

    void Initialize(Engine::Ref<IFloatTunable> tunable) {
        _tunable = tunable;
        _label->SetText(tunable->TunableFloatDescription());
        _inputField->SetText(fmt::to_string(tunable->TunableFloat()));
    }

private:
    // Whatever the field holds is written back, edited or not. Text that does not parse, or that
    // parses to infinity or NaN, leaves the tunable as it was: "2.5" sets 2.5, while "abc" sets
    // nothing.
    void WhenDestroyed() override {
        const auto value = Engine::ParseNumber<float>(Engine::Trim(_inputField->GetText()));
        if (_tunable && value && std::isfinite(*value)) {
            _tunable->SetTunableFloat(*value);
        }
    }

    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<IFloatTunable> _tunable;
};

// A row that shows one reporter's latest value after its description.
class FloatValueReporterViewBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FloatValueReporterViewBehaviour>& schema) {
        schema.Field("label", &FloatValueReporterViewBehaviour::_label);
    }

    void Initialize(IFloatValueReporter& reporter) {
        // The description is read once, here, and kept in the handler. The label is first written
        // when an event arrives: a value of 1.5 under the name "Speed" reads "Speed: 1.5".
        reporter.CurrentFloatValueUpdated.Subscribe(this, [this, name = reporter.FloatDescription()](float value) {
            _label->SetText(fmt::format("{}: {}", name, value));
        });
    }

private:
    Engine::Ref<Engine::Text> _label;
};

// Lists a screen's tunables and reporters. Nothing opens the panel: a developer wires `Open` to a button for the while.
class DevOpenSensorStreamingTuningBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DevOpenSensorStreamingTuningBehaviour>& schema) {
        schema.Field("floatTunables", &DevOpenSensorStreamingTuningBehaviour::_floatTunables)
            .Field("floatReporters", &DevOpenSensorStreamingTuningBehaviour::_floatReporters)
            .Operation("Open", &DevOpenSensorStreamingTuningBehaviour::Open);
    }

    void Open() { Panel::SpawnDevSensorStreamingTuningUI(_floatTunables, _floatReporters); }

private:
    Tunables _floatTunables;
    Reporters _floatReporters;
};

REGISTER_COMPONENT(DevSensorStreamingTuningBehaviour);
REGISTER_COMPONENT(FloatTunableViewBehaviour);
REGISTER_COMPONENT(FloatValueReporterViewBehaviour);
REGISTER_COMPONENT(DevOpenSensorStreamingTuningBehaviour);

void Panel::Describe(Engine::Schema<Panel>& schema) {
    schema.Field("floatTunableViewPrefab", &Panel::_floatTunableViewPrefab)
        .Field("floatReporterViewPrefab", &Panel::_floatReporterViewPrefab)
        .Field("layoutGroup", &Panel::_layoutGroup)
        .Operation("Destroy", &Panel::Close);
}

void Panel::SpawnDevSensorStreamingTuningUI(const Tunables& tunables, const Reporters& reporters) {
    // One panel at a time: the lists of a second call are dropped, not added to the open panel.
    if (_showing) {
        return;
    }
    auto& panel = Engine::Instantiate(Engine::World::Current().Template("app/shell/dev/tuning_panel")).Require<Panel>();
    _showing = panel;
    for (const auto& reporter : reporters) {
        Engine::Object& view = Engine::Instantiate(*panel._floatReporterViewPrefab, panel._layoutGroup.Get());
        view.Require<FloatValueReporterViewBehaviour>().Initialize(*reporter);
    }
    for (const auto& tunable : tunables) {
        Engine::Object& view = Engine::Instantiate(*panel._floatTunableViewPrefab, panel._layoutGroup.Get());
        view.Require<FloatTunableViewBehaviour>().Initialize(tunable);
    }
}

void Panel::Close() {
    // Cleared before the owner is destroyed, so the next spawn does not depend on when the
    // destruction takes effect.
    _showing = nullptr;
    Owner().Destroy();
}

}  // namespace ZorvikVune::DevUtilities
