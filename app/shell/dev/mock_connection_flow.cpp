/*
 * Runs a timed script that drives the connection screen for a developer. On the first frame it
 * hands itself to the view, then raises state events with pauses between them, and calls the view
 * directly for firmware progress. The script takes about 10 seconds, or about 23.5 with the
 * firmware part.
 */
#include "robot/connection/strategies/connection_strategy.h"
#include "robot/connection/strategies/connection_ui_view_controller.h"

namespace ZorvikVune::DevUtilities {

using namespace ZorvikRam::Connection;

// Plays the connection screen's sequence without a robot. It only raises events: its state never changes.
class MockConnectionFlowBehaviour final : public AbstractToyConnectionStrategy {
public:
    static void Describe(Engine::Schema<MockConnectionFlowBehaviour>& schema) {
        schema.Base<AbstractToyConnectionStrategy>()
            .Field("mockFirmwareUpdate", &MockConnectionFlowBehaviour::_mockFirmwareUpdate)
            .Field("connectionUiViewController", &MockConnectionFlowBehaviour::_view);
    }

    bool IsToyConnectionAllowed(const std::string&, Zorvik::Toys::ToyTypes, const std::string&, int) override {
        return false;
    }

    IConnectionUiViewController* GetToyConnectionStatusDisplayable() override { return _view.Get(); }
    void ClearConnectionState() override {}

private:
    static constexpr float kStateSeconds = 5;
    static constexpr int kProgressSteps = 20;
    static constexpr float kProgressStepSeconds = 0.5f;

    void FirstFrame() override {
        // The view gets this strategy before the routine can raise an event.
        _view->Initialize(*this);
        StartRoutine(Play());
    }

    Engine::Routine Play() {
        using enum ConnectionState;
        // Each raise names the state left and then the state entered. Nothing here stores a state,
        // so the pairs must be kept in sequence by hand.
        ConnectionStateChanged.Raise(NotStarted, LookingForToys);
        co_await Engine::Seconds(kStateSeconds);
        ConnectionStateChanged.Raise(LookingForToys, ConnectingToToys);
        ConnectingToToy.Raise("QX-Bogus Toy");
        co_await Engine::Seconds(kStateSeconds);
        if (_mockFirmwareUpdate) {
            // Awaited, so Finished is raised only after the progress has run its course.
            co_await PlayFirmwareUpdate();
        }
        ConnectionStateChanged.Raise(ConnectingToToys, Finished);
    }

    Engine::Routine PlayFirmwareUpdate() {
        _view->StartFirmwareProgress();
        // Both ends are included: 21 updates from 0 to 1, about 10.5 seconds in all. The cast
        // matters, as step 5 gives 0.25 where integer division would give 0.
        for (int step = 0; step <= kProgressSteps; ++step) {
            _view->UpdateFirmwareProgress(static_cast<float>(step) / kProgressSteps);
            co_await Engine::Seconds(kProgressStepSeconds);
        }
        _view->FirmwareCompleted();
        co_await Engine::Seconds(2);
        _view->ToyConnected();
        co_await Engine::Seconds(1);
    }

    bool _mockFirmwareUpdate = false;
    Engine::Ref<AbstractConnectionUiViewControllerBehaviour> _view;
};

REGISTER_COMPONENT(MockConnectionFlowBehaviour);

}  // namespace ZorvikVune::DevUtilities
