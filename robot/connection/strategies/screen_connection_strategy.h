#pragma once

#include "robot/connection/strategies/connection_strategy.h"
#include "robot/connection/strategies/connection_ui_view_controller.h"

namespace ZorvikRam::Connection {

class AppToyBoxSingleton;

// What the strategies of the connection screen share: a view, and a flow that ends on what the manager reports.
class ScreenConnectionStrategy : public AbstractToyConnectionStrategy {
public:
    static void Describe(Engine::Schema<ScreenConnectionStrategy>& schema);

    // For the screen's opening and closing. Disabling destroys the view's object.
    virtual void EnableConnecting();
    void DisableConnecting();

    IConnectionUiViewController* GetToyConnectionStatusDisplayable() override {
        return _connectionUiViewController.Get();
    }

    // Back to NotStarted, from which a new search can begin.
    void ClearConnectionState() override;

protected:
    using ToyTypes = Zorvik::Toys::ToyTypes;

    virtual void Listen(AppToyBoxSingleton& manager);
    virtual void MarkConnectionFinished(ConnectionResult result, const std::string& name, ToyTypes type) = 0;

    void StartClock() { _connectionAttemptStartTime = Engine::Time::RealNow(); }
    void Connect(const std::string& name);
    static void EndSearch();

    // Reports the outcome, and starts the count of time-outs afresh.
    void Report(ToyTypes type, ConnectionResult result, int attempts);

    int ConnectionTimedOutCount() const { return _connectionTimedOutCount; }
    void ResetTimedOutCount() { _connectionTimedOutCount = 0; }

private:
    void StopListening();

    Engine::Ref<AbstractConnectionUiViewControllerBehaviour> _connectionUiViewController;
    Engine::WiredEvent<> _onStartedConnecting;
    int _connectionTimedOutCount = 0;
    double _connectionAttemptStartTime = 0;
};

}  // namespace ZorvikRam::Connection
