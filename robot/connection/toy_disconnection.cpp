#include "robot/connection/toy_disconnection.h"

#include "robot/commands/v1/core.h"
#include "robot/commands/v2/power.h"
#include "robot/link/toys/toy_box.h"

namespace ZorvikRam::Connection {

namespace Core = Zorvik::Commands::Core;
namespace Power = Zorvik::Commands::Power;
using namespace Zorvik::Toys;

ToyDisconnection::ToyDisconnection(ToyPtr toy, SleepOnDisconnectBehaviour behaviour) : _toy(std::move(toy)) {
    ToyBox::Instance().ToyPutAway.Subscribe(this, &ToyDisconnection::HandleToyPutAway);
    if (!_toy) {
        Finish();
    } else if (behaviour == SleepOnDisconnectBehaviour::SoftSleep) {
        SoftSleep();
    } else if (behaviour == SleepOnDisconnectBehaviour::DeepSleep) {
        DeepSleep();
    } else {
        Disconnect();
    }
}

void ToyDisconnection::Disconnect() {
    Engine::Log::Info("Disconnecting {}", ToyName());
    RetryLater(&ToyDisconnection::Disconnect);
    if (IsRegistered()) {
        ToyBox::Instance().PutAwayToy(*_toy);
    } else {
        Engine::Log::Info("Couldn't find {} for diconnection, assuming disconnected", ToyName());
        Finish();
    }
}

void ToyDisconnection::SoftSleep() {
    auto* secondGeneration = _toy->As<Power::ISleepCommand>();
    auto* firstGeneration = _toy->As<Core::ISleepCommand>();
    if (--_sleepAttempts < 0 || !(secondGeneration || firstGeneration) || !IsRegistered()) {
        Engine::Log::Info("Soft sleep failed on {}", ToyName());
        Disconnect();
        return;
    }
    Engine::Log::Info("Putting {} to sleep.", ToyName());
    ListenForSleepReply();
    RetryLater(&ToyDisconnection::SoftSleep);
    if (secondGeneration) {
        secondGeneration->Sleep();
    } else {
        firstGeneration->Sleep(Core::IntervalOptions::None);
    }
}

// There is no retry: a robot that enters deep sleep leaves the connection by itself. A second-generation robot hangs
// up soon after it acknowledges, so the disconnection is asked for at the acknowledgement: otherwise the registry
// would take the drop for an accident, and the app would try to reconnect a robot that the user put away.
void ToyDisconnection::DeepSleep() {
    _deepSleep = true;
    auto* secondGeneration = _toy->As<Power::IEnterDeepSleepCommand>();
    auto* firstGeneration = _toy->As<Core::ISleepCommand>();
    if (secondGeneration) {
        secondGeneration->EnterDeepSleep(0);
    } else if (firstGeneration) {
        firstGeneration->Sleep(Core::IntervalOptions::DeepSleep);
    }
    if (!(secondGeneration || firstGeneration) || !ListenForSleepReply()) {
        Engine::Log::Info("Deep sleep failed on {}", ToyName());
        Disconnect();
    }
}

void ToyDisconnection::RetryLater(void (ToyDisconnection::*step)()) {
    _timeout.SetAction([this, step] { (this->*step)(); });
    _timeout.Start();
}

bool ToyDisconnection::IsRegistered() const {
    const auto& registered = ToyBox::Instance().ToysByName();
    return std::ranges::any_of(registered, [&](const auto& entry) { return entry.second == _toy; });
}

Engine::Event<IToy&>* ToyDisconnection::SleepReply() const {
    if (auto* response = dynamic_cast<Power::IEnterDeepSleepResponse*>(_toy.get()); response && _deepSleep) {
        return &response->EnterDeepSleepResponseHandler;
    }
    if (auto* response = dynamic_cast<Power::ISleepResponse*>(_toy.get())) {
        return &response->SleepResponseHandler;
    }
    auto* response = dynamic_cast<Core::ISleepResponse*>(_toy.get());
    return response ? &response->SleepResponseHandler : nullptr;
}

bool ToyDisconnection::ListenForSleepReply() {
    StopListeningForSleepReply();
    auto* reply = SleepReply();
    if (reply) {
        reply->Subscribe(this, &ToyDisconnection::HandleAsleep);
    }
    return reply != nullptr;
}

void ToyDisconnection::StopListeningForSleepReply() {
    if (auto* reply = SleepReply()) {
        reply->UnsubscribeAll(this);
    }
}

void ToyDisconnection::HandleAsleep() {
    Engine::Log::Info("{} is asleep", ToyName());
    StopListeningForSleepReply();
    Disconnect();
}

void ToyDisconnection::HandleToyPutAway(const Events::ToyPutAwayEventArgs& args) {
    if (args.Toy == _toy) {
        Engine::Log::Info("{} disconnected", ToyName());
        Finish();
    }
}

void ToyDisconnection::Finish() {
    _isFinished = true;
    _timeout.Stop();
    StopListeningForSleepReply();
    ToyBox::Instance().ToyPutAway.UnsubscribeAll(this);
    Finished.Raise();
}

}  // namespace ZorvikRam::Connection
