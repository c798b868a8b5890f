#pragma once

#include "robot/connection/helpers/countdown_action.h"
#include "robot/link/toys/toy_events.h"

namespace ZorvikRam::Connection {

// The putting away of one robot: to sleep if so asked, then disconnected. It starts as it is made, and repeats each
// request until the registry reports the robot gone.
class ToyDisconnection final : public Engine::Tracked {
public:
    enum class SleepOnDisconnectBehaviour { DontSleep, SoftSleep, DeepSleep };

    ToyDisconnection(Zorvik::Toys::ToyPtr toy, SleepOnDisconnectBehaviour behaviour);

    const Zorvik::Toys::ToyPtr& Toy() const { return _toy; }
    std::string ToyName() const { return _toy ? _toy->Name() : "NULL"; }
    bool IsFinished() const { return _isFinished; }

    Engine::Event<> Finished;

private:
    static constexpr float kTimeoutSeconds = 7.5f;

    void Disconnect();
    void SoftSleep();
    void DeepSleep();
    void RetryLater(void (ToyDisconnection::*step)());
    bool IsRegistered() const;
    Engine::Event<Zorvik::Toys::IToy&>* SleepReply() const;
    bool ListenForSleepReply();
    void StopListeningForSleepReply();
    void HandleAsleep();
    void HandleToyPutAway(const Zorvik::Toys::Events::ToyPutAwayEventArgs& args);
    void Finish();

    Zorvik::Toys::ToyPtr _toy;
    int _sleepAttempts = 5;
    Helpers::CountdownAction _timeout{Helpers::TimeType::Realtime, kTimeoutSeconds};
    bool _isFinished = false;

    // Whether the reply that ends the sleeping is the deep sleep's own acknowledgement.
    bool _deepSleep = false;
};

using SleepOnDisconnectBehaviour = ToyDisconnection::SleepOnDisconnectBehaviour;
ENUM_NAMES(SleepOnDisconnectBehaviour, DontSleep, SoftSleep, DeepSleep);

}  // namespace ZorvikRam::Connection
