#include "games/tunnel/player/steering_probes.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT(TiltToText);
REGISTER_COMPONENT(TestRivizaru);

void TiltToText::Describe(Engine::Schema<TiltToText>& schema) {
    schema.Field("tilt", &TiltToText::_tilt).Field("text", &TiltToText::_text);
}

void TestRivizaru::Describe(Engine::Schema<TestRivizaru>& schema) {
    schema.Field("activeToy", &TestRivizaru::_activeToy);
}

void TestRivizaru::WhenCreated() {
    _orientation.Sampled.Subscribe(
        this, [](Engine::Quat rotation) { Engine::Log::Info("Degrees: {}", Engine::ToEuler(rotation).x); });
}

}  // namespace ZorvikVune::Games::Rivizaru
