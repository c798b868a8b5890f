/*
 * Turns requests from the app into operations on the native library, and the library's messages
 * into robots and events. A scan collects reports in lists by name prefix; ReadyToy picks one, and
 * Connect makes the native object and the robot and enters the robot in both maps. From then on
 * HandleSistr takes in each state change, and ActOnState raises the matching event or removes the
 * robot. ReadyToy depends on an earlier LookForToys, which makes the lists it searches.
 */
#include "robot/link/toys/toy_box.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "robot/link/bridge/native_bridge_adapter.h"
#include "robot/link/debug/dlog.h"
#include "robot/link/utilities/zorvik_utilities.h"
#include "robot/models/toy_factory.h"

namespace Zorvik::Toys {

using namespace Sistrs;
using Utilities::ZorvikUtilities::PrefixFromName;
namespace DLog = Debug::DLog;

ToyBox& ToyBox::Instance() {
    struct Holder final : Engine::System {
        ToyBox box{std::make_shared<Bridge::NativeBridgeAdapter>()};
    };
    return Engine::Use<Holder>().box;
}

ToyBox::ToyBox(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter) : _nativeBridgeAdapter(std::move(adapter)) {
    _nativeBridgeAdapter->ReceivedSistr.Subscribe(this, &ToyBox::HandleSistr);
}

ToyBox::~ToyBox() {
    Reset();
}

// A snapshot in name order, so the caller may connect or put away robots while walking through it.
std::vector<ToyPtr> ToyBox::Toys() const {
    std::vector<ToyPtr> toys;
    for (const auto& [name, toy] : _toysByName) {
        toys.push_back(toy);
    }
    return toys;
}

// Handle 0 stands for no robot; operations that concern scanning as a whole are sent to it.
void ToyBox::SetFilter(const Filters::IToyFilter& filter) {
    _nativeBridgeAdapter->SendBridgeOperation(0, SistrName::SetFilter, filter.GetDataDictionary());
}

void ToyBox::LookForToys(const Filters::IToyFilter& filter, float timeoutSeconds) {
    const SistrData pairs = filter.GetDataDictionary();
    // Reports of an earlier search are gone from here on, so ReadyToy finds only robots reported
    // since.
    _discoveryInfosByPrefix.clear();

    std::vector<SistrObjType> scans;
    if (const std::string* prefixes = FindValue(pairs, SistrArg::FilterPrefixes)) {
        for (const std::string& prefix : Engine::Split(*prefixes, ',')) {
            // try_emplace makes the empty list that marks a prefix as looked for. A prefix that
            // comes twice ends the search here, before any operation has been sent.
            if (!_discoveryInfosByPrefix.try_emplace(prefix).second) {
                Engine::Log::Error("Aborting search, already looking for toys with prefix {}", prefix);
                return;
            }
            const auto scan = prefix == ToyPrefix::ZorvikPrefix ? SistrObjType::Classic : SistrObjType::Discover;
            // Each kind of scan starts once, however many prefixes call for it: "ZORVIK-,ZV-,ZJ-"
            // gives one Classic and one Discover.
            if (std::find(scans.begin(), scans.end(), scan) == scans.end()) {
                scans.push_back(scan);
            }
        }
    } else {
        scans.push_back(SistrObjType::Discover);
    }

    const SistrData timeout = {{SistrArg::Timeout, fmt::format("{:.7g}", timeoutSeconds)}};
    for (const SistrObjType scan : scans) {
        if (scan == SistrObjType::Classic) {
            StartClassicScan(timeout);
        } else {
            // The filter goes out ahead of the scan that is to run under it.
            SetFilter(filter);
            _nativeBridgeAdapter->SendBridgeOperation(0, SistrName::LookForToys, timeout);
        }
    }
}

// The classic scan runs on a native object of its own. Its handle is kept because Connect needs it
// to destroy that object.
void ToyBox::StartClassicScan(const SistrData& timeout) {
    _classicDiscoveryObject = CreateNativeObject(SistrObjType::Classic);
    if (_classicDiscoveryObject == 0) {
        Engine::Log::Error("Aborting search, error creating native discovery object");
        return;
    }
    _nativeBridgeAdapter->SendBridgeOperation(_classicDiscoveryObject, SistrName::ClassicScanStart, timeout);
}

void ToyBox::StopLookingForToys() {
    _nativeBridgeAdapter->SendBridgeOperation(0, SistrName::StopLookForToys);
}

void ToyBox::ClassicScanStop() {
    _nativeBridgeAdapter->SendBridgeOperation(0, SistrName::ClassicScanStop);
}

void ToyBox::GetPairedClassicDevices() {
    _nativeBridgeAdapter->SendBridgeOperation(0, SistrName::GetPairedClassicToys);
}

// Folds every failure into handle 0, which is what the callers test for.
NativeHandle ToyBox::CreateNativeObject(SistrObjType type) {
    NativeHandle handle = 0;
    const int result = _nativeBridgeAdapter->CreateNativeObject(handle, type);
    if (result < 0) {
        DLog::Error("Failed to create a native object. Error Code = {}", result);
        return 0;
    }
    return handle;
}

bool ToyBox::ReadyToy(const std::string& toyName) {
    const std::string prefix = PrefixFromName(toyName);
    const auto list = _discoveryInfosByPrefix.find(prefix);
    if (list == _discoveryInfosByPrefix.end()) {
        Engine::Log::Error("No discovery infos have been found for toy prefix {}", prefix);
        return false;
    }
    const auto& infos = list->second;
    // Names must match exactly, although the prefix ignores case: "zv-1a2b" finds the list for
    // "ZV-" but not a report named "ZV-1A2B". Of several reports of one robot, the first is taken.
    const auto info = std::find_if(infos.begin(), infos.end(), [&](const auto& each) { return each.name == toyName; });
    return info != infos.end() && Connect(*info);
}

// Takes a copy, since it drops the list that holds the report.
bool ToyBox::Connect(ToyDiscoveryInfo info) {
    // Comes before any change to the scan, so that a failure here leaves the reports and the
    // running search as they were.
    const NativeHandle handle = CreateNativeObject(SistrObjType::Toy);
    if (handle == 0) {
        return false;
    }
    const std::string prefix = PrefixFromName(info.name);
    if (prefix == ToyPrefix::ZorvikPrefix) {
        _nativeBridgeAdapter->DestroyNativeToy(_classicDiscoveryObject);
    }
    // Without its list the prefix is no longer looked for, and HandleToyFound turns away reports
    // that still come in.
    _discoveryInfosByPrefix.erase(prefix);
    StopLookingForToys();

    const ToyPtr toy = ToyFactory::CreateToy(_nativeBridgeAdapter, handle, info.name, info.discoveryString);
    if (!toy) {
        DLog::Error("Failed to find or create the toy object.");
        _nativeBridgeAdapter->DestroyNativeToy(handle);
        return false;
    }
    // Both maps are filled before the connect operation is sent, so that a state change finds its
    // robot however soon it comes. An older robot of the same name loses its name entry here but
    // stays listed under its own handle.
    _toysByName[info.name] = toy;
    _toysByNativeObject[handle] = toy;
    _nativeBridgeAdapter->SendBridgeOperation(handle, SistrName::Connect,
                                              {{SistrArg::DiscoveryString, info.discoveryString}});
    return true;
}

// Only asks for the disconnect. The maps stay as they are until the library reports Disconnected
// and HandleToyDisconnected removes the robot.
void ToyBox::PutAwayToy(IToy& toy) {
    toy.PutAway();
    _nativeBridgeAdapter->SendBridgeOperation(toy.NativeToy(), SistrName::Disconnect);
}

void ToyBox::Reset() {
    // Walks the map by handle, since it also holds a robot whose name entry a later one has taken
    // over.
    for (const auto& [handle, toy] : _toysByNativeObject) {
        Release(*toy);
    }
    _toysByNativeObject.clear();
    _toysByName.clear();
}

// The order matters: after Cleanup the robot's handle reads 0, and the native object could no
// longer be named.
void ToyBox::Release(IToy& toy) {
    _nativeBridgeAdapter->DestroyNativeToy(toy.NativeToy());
    toy.Cleanup();
}

void ToyBox::HandleSistr(const ReceivedSistrEventArgs& args) {
    const std::string& name = args.Sistr.Name;
    if (name == SistrName::ToyFound || name == SistrName::ClassicToyFound) {
        HandleToyFound(args.Sistr);
    } else if (name == SistrName::GetPairedClassicToys) {
        HandleGetPairedToys(args.Sistr);
    } else if (name == SistrName::ToyChangedState) {
        HandleToyChangedState(args.SistrObject, args.Sistr);
    }
}

void ToyBox::HandleToyFound(const ParsedSistr& sistr) {
    const std::string* ds = sistr.Find(SistrArg::DiscoveryString);
    if (!ds) {
        Engine::Log::Error("Received discovery sistr with incorrect formatting: ");
        return;
    }
    const std::string name = _nativeBridgeAdapter->NameFromDiscoveryString(*ds);
    if (name.empty()) {
        return;
    }
    const std::string prefix = PrefixFromName(name);
    const int rssi = prefix == ToyPrefix::ZorvikPrefix ? 0 : _nativeBridgeAdapter->RssiFromDiscoveryString(*ds);
    const auto list = _discoveryInfosByPrefix.find(prefix);
    if (list == _discoveryInfosByPrefix.end()) {
        Engine::Log::Warning("Toy {} was reported as found after search was stopped", name);
        return;
    }
    // Stored before the event is raised, so that a subscriber can pass the name to ReadyToy from
    // within its handler. That call erases this list, which is why the event carries copies.
    list->second.push_back({name, rssi, *ds});
    ToyFound.Raise({name, *ds, rssi});
}

void ToyBox::HandleGetPairedToys(const ParsedSistr& sistr) {
    for (const auto& [key, value] : sistr.DataDictionary) {
        Engine::Log::Info("[ToyBox] HandleGetPairedToys {}", value);
    }
    const std::string* names = sistr.Find(SistrArg::PairedNames);
    // The event is raised even when the message has no names, with an empty list, so that whoever
    // asked gets an answer.
    ToysPairedReceived.Raise({names ? Engine::Split(*names, ',') : std::vector<std::string>()});
}

void ToyBox::HandleToyChangedState(NativeHandle handle, const ParsedSistr& sistr) {
    const auto found = _toysByNativeObject.find(handle);
    // A copy of the shared pointer, not a reference into the map: it keeps the robot alive while
    // HandleToyDisconnected erases its entries and then still uses it.
    const ToyPtr toy = found == _toysByNativeObject.end() ? nullptr : found->second;
    const std::string* text = sistr.Find(SistrArg::State);
    if (!text) {
        DLog::Error("ToyBox+HandleToyChangedState sistr did not have state data");
        return;
    }
    DLog::Error("HandleToyChangedState {}'s state changed to {}", toy ? toy->Name() : "unknown toy", *text);
    // The state arrives as a decimal number in text: "2" becomes Connected.
    const auto number = Engine::ParseNumber<int>(*text);
    if (!number) {
        DLog::Error("ToyBox+HandleToyChangedState error parsing sistr state");
        return;
    }
    const auto state = static_cast<ToyStates>(*number);
    if (!toy) {
        DLog::Warn("ToyBox+HandleToyChangedState Received state change {} for untracked toy", Engine::EnumName(state));
        return;
    }
    toy->SetState(state);
    ActOnState(toy);
}

// Goes by the state that the robot holds after SetState. Of the states handled here, only
// Disconnected takes the robot out of the maps; after a failure it stays registered.
void ToyBox::ActOnState(const ToyPtr& toy) {
    const ToyStates state = toy->State();
    if (state == ToyStates::Disconnected) {
        HandleToyDisconnected(toy);
    } else if (state == ToyStates::Connected && !ToyReady.HasSubscribers()) {
        DLog::Error("Toy connected, but there are no listeners to ToyReady.");
    } else if (state == ToyStates::Connected) {
        // The robot is told before the subscribers are, so they receive one that has already had
        // this call.
        toy->ToyReady();
        ToyReady.Raise({toy});
    } else if (state == ToyStates::FailedConnect && ToyFailedToConnect.HasSubscribers()) {
        DLog::Error("ToyBox+HandleToyChangedState Toy Failed To Connect");
        ToyFailedToConnect.Raise({toy});
    } else if (state == ToyStates::MainAppCorrupt && ToyCorrupt.HasSubscribers()) {
        DLog::Warn("ToyBox+HandleToyChangedState ToyState.MainAppCorrupt");
        ToyCorrupt.Raise({toy});
    } else if (state == ToyStates::FailedConnectInCharger && ToyFailedToConnectInCharger.HasSubscribers()) {
        DLog::Error("ToyBox+HandleToyChangedState Toy Failed To Connect In Charger");
        ToyFailedToConnectInCharger.Raise({toy});
    }
}

void ToyBox::HandleToyDisconnected(const ToyPtr& toy) {
    DLog::Warn("ToyBox+HandleToyChangedState ToyState.Disconnected");
    // Has to precede Release, which leaves the robot with handle 0 and so without the key of this
    // entry.
    _toysByNativeObject.erase(toy->NativeToy());
    // By identity and not by name: after a failed attempt the name belongs to the robot of the next one.
    std::erase_if(_toysByName, [&toy](const auto& entry) { return entry.second == toy; });
    Release(*toy);
    // Raised last, when the robot is in neither map, so a subscriber may start a new connection
    // under the same name.
    ToyPutAway.Raise({toy, !toy->IntentionalDisconnect()});
}

}  // namespace Zorvik::Toys
