/*
 * Wires the connection flow to events that scene data can fill in. A common base subscribes two
 * virtual handlers to the strategy, and each of the two components overrides the one it needs and
 * invokes its wired events from there.
 */
#include "robot/connection/strategies/connection_strategy_provider.h"

namespace ZorvikRam::Connection {

// Follows the provider's strategy from its first frame until it is disabled.
class ConnectionFlowListener : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConnectionFlowListener>& schema) {
        schema.Field("toyConnectionStrategyProvider", &ConnectionFlowListener::_toyConnectionStrategyProvider);
    }

private:
    // Empty, so that a subclass overrides only what it answers. The base subscribes these by
    // member pointer, and the call still reaches the override because they are virtual.
    virtual void HandleStateChanged(ConnectionState /*exited*/, ConnectionState /*entered*/) {}
    virtual void HandleFinished(const ConnectionFinishedEventArgs& /*args*/) {}

    void FirstFrame() override {
        // Kept, so that WhenDisabled unsubscribes from this same object, whatever the provider
        // returns later. Changes made before this point are not replayed: a strategy that is
        // already in the awaited state invokes nothing until it changes.
        _strategy = _toyConnectionStrategyProvider->ToyConnectionStrategy();
        _strategy->ConnectionStateChanged.Subscribe(this, &ConnectionFlowListener::HandleStateChanged);
        _strategy->ConnectionFinished.Subscribe(this, &ConnectionFlowListener::HandleFinished);
    }

    void WhenDisabled() override {
        // Empty if the component is disabled before its first frame.
        if (_strategy) {
            _strategy->ConnectionStateChanged.UnsubscribeAll(this);
            _strategy->ConnectionFinished.UnsubscribeAll(this);
        }
    }

    Engine::Ref<ToyConnectionStrategyProviderBehaviour> _toyConnectionStrategyProvider;
    Engine::Ref<AbstractToyConnectionStrategy> _strategy;
};

// Lets data answer the flow's entering and leaving of one state.
class OnConnectionFlowStateChangedEvent final : public ConnectionFlowListener {
public:
    static void Describe(Engine::Schema<OnConnectionFlowStateChangedEvent>& schema) {
        schema.Base<ConnectionFlowListener>()
            .Field("state", &OnConnectionFlowStateChangedEvent::_state)
            .Field("onStateEntered", &OnConnectionFlowStateChangedEvent::_onStateEntered)
            .Field("onStateExited", &OnConnectionFlowStateChangedEvent::_onStateExited);
    }

private:
    void HandleStateChanged(ConnectionState exited, ConnectionState entered) override {
        // The strategy raises only real changes, so one change cannot both enter and leave the
        // state. With LookingForToys here, NotStarted to LookingForToys invokes the first event,
        // LookingForToys to ConnectingToToys the second, and ConnectingToToys to Finished neither.
        if (entered == _state) {
            _onStateEntered.Invoke();
        } else if (exited == _state) {
            _onStateExited.Invoke();
        }
    }

    // If data sets no other state, the flow's first step out of NotStarted invokes _onStateExited.
    ConnectionState _state = ConnectionState::NotStarted;
    Engine::WiredEvent<> _onStateEntered;
    Engine::WiredEvent<> _onStateExited;
};

// Lets data answer a flow that has failed.
class OnConnectionFlowFailedConnectionEvent final : public ConnectionFlowListener {
public:
    static void Describe(Engine::Schema<OnConnectionFlowFailedConnectionEvent>& schema) {
        schema.Base<ConnectionFlowListener>()
            .Field("onConnectionFailed", &OnConnectionFlowFailedConnectionEvent::_onConnectionFailed)
            .Field("onConnectionFailedInCharger", &OnConnectionFlowFailedConnectionEvent::_onConnectionFailedInCharger);
    }

private:
    void HandleFinished(const ConnectionFinishedEventArgs& args) override {
        // Exactly one event answers a failure, the charger having its own. Connected,
        // FirmwareCorrupt and Invalid invoke nothing.
        if (args.Result == ConnectionResult::FailedInCharger) {
            _onConnectionFailedInCharger.Invoke();
        } else if (args.Result == ConnectionResult::Failed) {
            _onConnectionFailed.Invoke();
        }
    }

    Engine::WiredEvent<> _onConnectionFailed;
    Engine::WiredEvent<> _onConnectionFailedInCharger;
};

REGISTER_COMPONENT(OnConnectionFlowStateChangedEvent);
REGISTER_COMPONENT(OnConnectionFlowFailedConnectionEvent);

}  // namespace ZorvikRam::Connection
