/*
 * Runs the app's search for robots and keeps the list of connected ones. ToyBox reports sightings,
 * connections and losses; the handlers here filter them through the current strategy, the allowed
 * models and the single pending name, then raise this class's own events. The pending name is the
 * hinge: a robot that becomes ready is accepted only if it bears that name, and while it is set no
 * other sighting starts a connection. Two countdowns guard the search, one for an attempt that
 * hangs and one for silence, and the second is started only while nothing is pending.
 */
#include "robot/connection/app_toy_box_singleton.h"

#include "robot/commands/v2/power.h"
#include "robot/connection/cached_toy_info_singleton.h"
#include "robot/connection/helpers/instance_slot.h"
#include "robot/connection/strategies/connection_strategy.h"
#include "robot/link/debug/dlog.h"
#include "robot/link/toys/toy_box.h"
#include "robot/link/utilities/zorvik_utilities.h"

namespace ZorvikRam::Connection {

namespace Log = Engine::Log;
using namespace Zorvik::Toys;
using Zorvik::Utilities::ZorvikUtilities::TypeFromName;
using Slot = Helpers::InstanceSlot<AppToyBoxSingleton>;

REGISTER_COMPONENT(AppToyBoxSingleton);

void AppToyBoxSingleton::Describe(Engine::Schema<AppToyBoxSingleton>& schema) {
    // Early, so that nothing loaded along with the manager asks for it first and so makes a second one.
    schema.Rank(-20)
        .Field("allowedToyTypes", &AppToyBoxSingleton::_allowedToyTypes)
        .Field("maxConnectedToys", &AppToyBoxSingleton::_maxConnectedToys)
        .Field("awakenToyOnConnect", &AppToyBoxSingleton::_awakenToyOnConnect)
        .Field("blockUnexpectedConnections", &AppToyBoxSingleton::_blockUnexpectedConnections)
        .Operation("PutAwayAll", &AppToyBoxSingleton::PutAwayAll);
}

Engine::Ref<AppToyBoxSingleton> AppToyBoxSingleton::Instance() {
    return Slot::GetOrCreate("ToySearch");
}

// Goes through Instance, so asking for the first robot can itself create the manager.
ToyPtr AppToyBoxSingleton::FirstToy() {
    const auto manager = Instance();
    return manager && !manager->Toys().empty() ? manager->Toys().front() : nullptr;
}

void AppToyBoxSingleton::WhenCreated() {
    // A second copy leaves before it registers or subscribes, so ToyBox events aren't handled
    // twice.
    if (Slot::Get()) {
        Log::Error("Multiple copies of ToySearchSingleton are in the project. Deleting the one on {}", Owner().Name());
        Destroy();
        return;
    }
    Slot::Register(*this);
    _failedConnectionTimeout.SetScope(this);
    _noToysFoundTimeout.SetScope(this);
    // Set once, since it depends on nothing that changes; the other countdown gets a new action
    // for each attempt, with its name and time.
    _noToysFoundTimeout.SetAction([this] {
        Log::Info("AppToyBoxSingleton failed to find toys.");
        NoToysFound.Raise();
    });

    ToyBox& toyBox = ToyBox::Instance();
    toyBox.ToyFound.Subscribe(this, &AppToyBoxSingleton::HandleToyFound);
    toyBox.ToyReady.Subscribe(this, &AppToyBoxSingleton::HandleToyReady);
    toyBox.ToyPutAway.Subscribe(this, &AppToyBoxSingleton::HandleToyPutAway);
    toyBox.ToyFailedToConnect.Subscribe(this,
                                        [this](const auto& args) { HandleFailedConnection(args.Toy->Name(), false); });
    toyBox.ToyFailedToConnectInCharger.Subscribe(
        this, [this](const auto& args) { HandleFailedConnection(args.Toy->Name(), true); });
    toyBox.ToyCorrupt.Subscribe(this, &AppToyBoxSingleton::HandleToyCorrupt);
    toyBox.ToysPairedReceived.Subscribe(this, [this](const auto& args) { ToysPairedReceived.Raise(args); });
}

void AppToyBoxSingleton::WhenDestroyed() {
    if (Slot::Retire(*this)) {
        Log::Info("App is shutting down.");
    }
}

bool AppToyBoxSingleton::IsToyConnected(std::string_view name) const {
    return std::ranges::any_of(_connectedToys, [&](const ToyPtr& toy) { return toy->Name() == name; });
}

// An empty list allows no model at all.
bool AppToyBoxSingleton::IsToyTypeAllowed(ToyTypes type) const {
    return std::ranges::count(_allowedToyTypes, type) > 0;
}

void AppToyBoxSingleton::StartLooking(AbstractToyConnectionStrategy* strategy) {
    if (IsLookingForToys()) {
        Log::Error(
            "Attempted to start looking for toys when already looking for toys! \nCall StopLookingForToys first.");
        return;
    }
    if (!strategy) {
        Log::Error("Attempted to start looking for toys with a null connection strategy");
        return;
    }
    // Must come before the calls below: having a strategy is what makes IsLookingForToys true, and
    // the silence countdown reads its time from it.
    _toyConnectionStrategy = strategy;
    // Also stops the time-out of an attempt left over from before this search.
    SetPendingToyConnection({});
    _discoveredToys.clear();

    using namespace ToyPrefix;
    // Broader than the allowed list, because HandleToyFound drops models that aren't allowed. If
    // the classic model is allowed, only its prefix is looked for, even when others are allowed
    // too.
    std::vector<std::string> prefixes{ZorvikVunePrefix, DwixPlusPrefix, ZorvikJexoPrefix, ZorvikJexoPlusPrefix};
    if (IsToyTypeAllowed(ToyTypes::Zorvik)) {
        prefixes = {ZorvikPrefix};
    }
    ToyBox::Instance().LookForToys(Filters::NamePrefixToyFilter(std::move(prefixes)), strategy->TotalSearchTime());
    strategy->StartedLookingForToys();
    RestartNoToysFoundTimeout();
    Log::Info("Start looking for toys");
}

void AppToyBoxSingleton::StopLooking() {
    if (!IsLookingForToys()) {
        return;
    }
    Log::Info("<color=fuchsia>Stop looking for toys</color>");
    // The same test as in StartLooking, so the kind of scan that was chosen there is the one
    // stopped here.
    if (IsToyTypeAllowed(ToyTypes::Zorvik)) {
        ToyBox::Instance().ClassicScanStop();
    } else {
        ToyBox::Instance().StopLookingForToys();
    }
    _toyConnectionStrategy->StoppedLookingForToys();
    _noToysFoundTimeout.Stop();
}

// Counts distinct names: a robot sighted five times adds 1 to its model.
void AppToyBoxSingleton::ReportToyDiscoveryResults() {
    DiscoveryCounts counts;
    for (const auto& [type, names] : _discoveredToys) {
        counts.emplace_back(ToString(type), static_cast<int>(names.size()));
    }
    ReportToyDiscoveryCounts.Raise(counts);
}

void AppToyBoxSingleton::GetPairedClassicDevices() {
    ToyBox::Instance().GetPairedClassicDevices();
}

void AppToyBoxSingleton::ConnectToToyByName(std::string name) {
    // Set before ReadyToy, because HandleToyReady turns away a robot whose name isn't pending.
    SetPendingToyConnection(name);
    _noToysFoundTimeout.Stop();
    if (!ToyBox::Instance().ReadyToy(name)) {
        Log::Warning("AppToyBoxSingleton.ConnectToToyByName - Could not initiate a connection by name.");
        HandleFailedConnection(name, false);
    }
}

// An empty name ends the attempt, but _lastAttemptedName keeps the last real one.
void AppToyBoxSingleton::SetPendingToyConnection(std::string name) {
    _pendingToyConnection = name;
    if (name.empty()) {
        _failedConnectionTimeout.Stop();
        return;
    }
    _lastAttemptedName = name;
    // Outside a search there is no strategy to give a time, so 0 is used and no time-out is
    // started.
    const float seconds = IsLookingForToys() ? _toyConnectionStrategy->IndividualConnectionTime() : 0;
    if (seconds > 0) {
        // The strategy may be gone by then.
        _failedConnectionTimeout.SetAction([this, name, seconds] {
            Zorvik::Debug::DLog::LowLevel("[AppToyBoxSingleton] _failedConnectionTimeout elapsed ({} seconds)",
                                          seconds);
            // Raised while the name is still pending. The failure is told next, which clears the
            // name, and hanging up comes last.
            ConnectionAttemptTimedOut.Raise();
            HandleFailedConnection(name, false);
            HangUpOn(name);
        });
        _failedConnectionTimeout.SetTimeSeconds(seconds);
        _failedConnectionTimeout.Start();
    }
}

// An attempt given up on goes on below unless it is hung up on, and the robot stays busy with it.
void AppToyBoxSingleton::HangUpOn(const std::string& name) {
    const auto& toys = ToyBox::Instance().ToysByName();
    if (const auto toy = toys.find(name); toy != toys.end() && !IsToyConnected(name)) {
        // Marked before the robot is put away, so that a report arriving during that call would
        // already find the mark.
        _hungUpOn.insert(name);
        ToyBox::Instance().PutAwayToy(*toy->second);
    }
}

void AppToyBoxSingleton::SetMaxConnectedToys(int count) {
    // A count of 0 or less becomes 1. With four robots connected and a count of 2, the two oldest
    // are put away.
    count = std::max(count, 1);
    while (ToyCount() > count) {
        PutAway(_connectedToys.front(), SleepOnDisconnectBehaviour::SoftSleep);
    }
    _maxConnectedToys = count;
}

// The owner is held with the veto, so that MakeRoomFor can pass over it once the owner is gone.
void AppToyBoxSingleton::AddMaxToysExceeded(Engine::Tracked& owner, Veto veto) {
    _maxToysExceeded.push_back({owner, std::move(veto)});
}

// Removes one entry, the earliest, so an owner that was added twice still has a veto afterwards.
void AppToyBoxSingleton::RemoveMaxToysExceeded(const Engine::Tracked& owner) {
    const auto found = std::ranges::find_if(_maxToysExceeded, [&](const auto& each) { return each.owner == &owner; });
    if (found != _maxToysExceeded.end()) {
        _maxToysExceeded.erase(found);
    }
}

// Works on a robot that isn't in the list as well. The pointer is taken by value because callers
// pass an element of the very list it is erased from.
void AppToyBoxSingleton::PutAway(ToyPtr toy, SleepOnDisconnectBehaviour behaviour) {
    const bool wasConnected = std::erase(_connectedToys, toy) > 0;
    Log::Info("AppToyBoxSingleton.PutAway called on a toy that {} in the connected toys list.",
              wasConnected ? "was " : "wasn't");
    _disconnectingToys.push_back(std::make_unique<ToyDisconnection>(toy, behaviour));
    // Forgets the stored information too, if there is a cache and a robot.
    if (const auto cache = CachedToyInfoSingleton::Instance(); cache && toy) {
        cache->Remove(*toy);
    }
}

void AppToyBoxSingleton::PutAwayAll() {
    // Ends because PutAway erases the robot from the list at once, without waiting for the
    // disconnection.
    while (!_connectedToys.empty()) {
        PutAway(_connectedToys.back(), SleepOnDisconnectBehaviour::SoftSleep);
    }
}

void AppToyBoxSingleton::Reset() {
    Log::Info("AppToyBoxSingleton.Reset");
    ToyBox::Instance().Reset();
    // Walks a copy, because HandleToyPutAway erases from the list.
    for (const ToyPtr& toy : std::vector(_connectedToys)) {
        HandleToyPutAway({toy, true});
    }
}

void AppToyBoxSingleton::HandleToyFound(const Events::ToyFoundEventArgs& args) {
    const std::string& name = args.ToyName;
    Log::Info("AppToyBoxSingleton.ToyBox_ToyFound: {} | {} | {}", name, args.DiscoveryString, args.Rssi);
    const ToyTypes type = TypeFromName(name);
    // Noted before any filter, so the counts include models that aren't allowed and robots that
    // are never connected.
    NoteDiscovery(type, name);
    if (!IsLookingForToys() || !IsToyTypeAllowed(type)) {
        return;
    }
    // While an attempt is pending the strategy isn't even asked, and the restart in the other
    // branch does nothing.
    if (_pendingToyConnection.empty() &&
        _toyConnectionStrategy->IsToyConnectionAllowed(name, type, args.DiscoveryString, args.Rssi)) {
        Log::Info("About to connect to toy {}.", name);
        SetPendingToyConnection(name);
        _noToysFoundTimeout.Stop();
        ToyBox::Instance().ReadyToy(name);  // A refusal ends in the attempt's time-out.
    } else {
        RestartNoToysFoundTimeout();
    }
}

// The name is compared first, then the list is checked. ToyReady is raised inside AcceptOrRefuse,
// so its listeners still see the pending name; clearing it afterwards stops the time-out.
void AppToyBoxSingleton::HandleToyReady(const Events::ToyReadyEventArgs& args) {
    if (args.Toy->Name() != _pendingToyConnection) {
        HandleUnexpectedToy(*args.Toy);
        return;
    }
    if (std::ranges::count(_connectedToys, args.Toy) > 0) {
        Log::Error("Toy {} connected twice without being removed from the toy connection list.", args.Toy->Name());
    } else {
        AcceptOrRefuse(args);
    }
    SetPendingToyConnection({});
    _hasEverBeenConnected = true;
}

// With blocking off, the robot is only logged: it doesn't join the list and ToyReady isn't raised
// for it.
void AppToyBoxSingleton::HandleUnexpectedToy(IToy& toy) {
    if (_blockUnexpectedConnections) {
        Log::Warning("Blocked unexpected toy connection: {} while PendingConnection was set to {}", toy.Name(),
                     _pendingToyConnection);
        ToyBox::Instance().PutAwayToy(toy);
    } else {
        Log::Warning("Unexpected toy {} connected", toy.Name());
    }
}

void AppToyBoxSingleton::AcceptOrRefuse(const Events::ToyReadyEventArgs& args) {
    IToy& toy = *args.Toy;
    // With a limit of 4, a fifth robot gets in only if no veto objects; the oldest leaves, making
    // 3, and the newcomer makes 4 again.
    if (ToyCount() >= _maxConnectedToys && !MakeRoomFor(toy)) {
        ToyBox::Instance().PutAwayToy(toy);
        Log::Info("Toy Connection Refused: {}", toy.Name());
        return;
    }
    // Robots without the wake command are skipped.
    if (auto* command = toy.As<Zorvik::Commands::Power::IWakeCommand>(); command && _awakenToyOnConnect) {
        command->Wake();
    }
    // Listed before the event, so listeners find the robot in Toys().
    _connectedToys.push_back(args.Toy);
    Log::Info("Toy Connected: {}", toy.Name());
    ToyReady.Raise(args);
}

bool AppToyBoxSingleton::MakeRoomFor(IToy& toy) {
    bool allowed = true;
    // A copy, so that a veto may add or remove entries while it runs.
    for (const auto& [owner, veto] : std::vector(_maxToysExceeded)) {
        // An owner that is gone counts as consent. The &= doesn't short-circuit, so later vetoes
        // are still called after one has refused.
        allowed &= !owner || veto(toy);
    }
    // Counted again after the vetoes: if one of them has put a robot away itself, there is room
    // already and no other is sent off.
    if (allowed && ToyCount() == _maxConnectedToys && !_connectedToys.empty()) {
        using enum ToyDisconnection::SleepOnDisconnectBehaviour;
        const ToyPtr oldest = _connectedToys.front();
        // The classic model is let go without being put to sleep; others get a soft sleep.
        PutAway(oldest, oldest->ToyType() == ToyTypes::Zorvik ? DontSleep : SoftSleep);
    }
    return allowed;
}

void AppToyBoxSingleton::HandleToyPutAway(const Events::ToyPutAwayEventArgs& args) {
    const bool wasConnected = std::erase(_connectedToys, args.Toy) > 0;
    // Drops those kept from the previous report, before the ones ending now are moved in.
    _endingDisconnections.clear();
    for (auto& disconnection : _disconnectingToys) {
        if (disconnection->IsFinished() || disconnection->Toy() == args.Toy) {
            _endingDisconnections.push_back(std::move(disconnection));
        }
    }
    // Moving a unique_ptr out leaves null behind, so erasing the nulls removes exactly the entries
    // moved above.
    const bool wasDisconnecting = std::erase(_disconnectingToys, nullptr) > 0;
    Log::Info("{} {} disconnected - wasInConnectedToysList: {}, wasInDisconnectingToysList: {}", args.Toy->Name(),
              args.Accidental ? "accidentally" : "intentionally", wasConnected ? "True" : "False",
              wasDisconnecting ? "True" : "False");
    // An attempt that was hung up on has already been told as a failure.
    if (_hungUpOn.erase(args.Toy->Name()) > 0 && !wasConnected && !wasDisconnecting) {
        return;
    }
    ToyPutAway.Raise(args);
}

void AppToyBoxSingleton::HandleToyCorrupt(const Events::ToyCorruptEventArgs& args) {
    ToyFirmwareCorrupt.Raise(args);
    // Has an effect only during a search with no attempt pending.
    RestartNoToysFoundTimeout();
}

// The name is taken by value, because clearing the pending name would empty a reference to it
// before the event below is raised. Does nothing outside a search.
void AppToyBoxSingleton::HandleFailedConnection(std::string name, bool inCharger) {
    if (!IsLookingForToys()) {
        return;
    }
    if (name == _pendingToyConnection) {
        Log::Info("Failed to connect to toy {}", name);
        SetPendingToyConnection({});
    } else {
        Log::Error("Toy {} failed to connect without being set as a pending toy", name);
    }
    ToyFailedToConnect.Raise(name, TypeFromName(name), inCharger);
    RestartNoToysFoundTimeout();
}

// New models go to the end, which keeps the order of first sighting; the set of names absorbs
// repeats.
void AppToyBoxSingleton::NoteDiscovery(ToyTypes type, const std::string& name) {
    const auto model = std::ranges::find(_discoveredToys, type, &DiscoveredToys::type);
    if (model == _discoveredToys.end()) {
        _discoveredToys.push_back({type, {name}});
    } else {
        model->names.insert(name);
    }
}

// Starts the countdown afresh, so with a time of 5 seconds, sightings of allowed models every 2
// seconds keep NoToysFound from being raised. A NoSignalTime of 0 means it isn't started.
void AppToyBoxSingleton::RestartNoToysFoundTimeout() {
    if (IsLookingForToys() && _pendingToyConnection.empty() && _toyConnectionStrategy->NoSignalTime() > 0) {
        _noToysFoundTimeout.SetTimeSeconds(_toyConnectionStrategy->NoSignalTime());
        _noToysFoundTimeout.Start();
    }
}

}  // namespace ZorvikRam::Connection
