#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "robot/link/toys/toy_events.h"
#include "robot/link/toys/toy_filters.h"

namespace Zorvik::Bridge {
class INativeBridgeAdapter;
}

namespace Zorvik::Sistrs {
struct ReceivedSistrEventArgs;
enum class SistrObjType;
}  // namespace Zorvik::Sistrs

namespace Zorvik::Toys {

// One report of a scan. A robot that is reported again is listed again.
struct ToyDiscoveryInfo {
    std::string name;
    int rssi = 0;  // dBm; 0 over classic Bluetooth.
    std::string discoveryString;
};

// The registry: scans, connects, and keeps the robots that are connected or on their way to it.
class IToyBox {
public:
    using DiscoveryInfos = std::map<std::string, std::vector<ToyDiscoveryInfo>>;

    virtual ~IToyBox() = default;

    // These two are live. A prefix is looked for as long as it has a list.
    virtual const DiscoveryInfos& DiscoveryInfosByPrefix() const = 0;
    virtual const std::map<std::string, ToyPtr>& ToysByName() const = 0;
    virtual std::vector<ToyPtr> Toys() const = 0;

    virtual void SetFilter(const Filters::IToyFilter& filter) = 0;
    virtual void LookForToys(const Filters::IToyFilter& filter, float timeoutSeconds) = 0;
    virtual void StopLookingForToys() = 0;
    virtual void ClassicScanStop() = 0;
    virtual void GetPairedClassicDevices() = 0;

    // Starts to connect a robot that the scan has reported. If true, one of the events tells how it ends. False, with
    // nothing left behind, when the library cannot make the robot's native object or no model takes its name: a robot
    // with no native object could send nothing, and a native object with no robot would never be destroyed.
    virtual bool ReadyToy(const std::string& toyName) = 0;

    // The robot stays registered until ToyPutAway.
    virtual void PutAwayToy(IToy& toy) = 0;

    // Drops every robot at once, and raises nothing.
    virtual void Reset() = 0;

    Engine::Event<const Events::ToyFoundEventArgs&> ToyFound;
    Engine::Event<const Events::ToyReadyEventArgs&> ToyReady;
    Engine::Event<const Events::ToyPutAwayEventArgs&> ToyPutAway;
    Engine::Event<const Events::ToyCorruptEventArgs&> ToyCorrupt;
    Engine::Event<const Events::ToyFailedToConnectEventArgs&> ToyFailedToConnect;
    Engine::Event<const Events::ToyFailedToConnectEventArgs&> ToyFailedToConnectInCharger;
    Engine::Event<const Events::ToysPairedReceivedEventArgs&> ToysPairedReceived;
};

class ToyBox final : public IToyBox, public Engine::Tracked {
public:
    // The app's one registry. The first use starts the link.
    static ToyBox& Instance();

    explicit ToyBox(std::shared_ptr<Bridge::INativeBridgeAdapter> adapter);
    ~ToyBox() override;

    const DiscoveryInfos& DiscoveryInfosByPrefix() const override { return _discoveryInfosByPrefix; }
    const std::map<std::string, ToyPtr>& ToysByName() const override { return _toysByName; }
    std::vector<ToyPtr> Toys() const override;

    void SetFilter(const Filters::IToyFilter& filter) override;
    void LookForToys(const Filters::IToyFilter& filter, float timeoutSeconds) override;
    void StopLookingForToys() override;
    void ClassicScanStop() override;
    void GetPairedClassicDevices() override;
    bool ReadyToy(const std::string& toyName) override;
    void PutAwayToy(IToy& toy) override;
    void Reset() override;

private:
    void StartClassicScan(const Sistrs::SistrData& timeout);
    NativeHandle CreateNativeObject(Sistrs::SistrObjType type);
    bool Connect(ToyDiscoveryInfo info);
    void Release(IToy& toy);

    void HandleSistr(const Sistrs::ReceivedSistrEventArgs& args);
    void HandleToyFound(const Sistrs::ParsedSistr& sistr);
    void HandleGetPairedToys(const Sistrs::ParsedSistr& sistr);
    void HandleToyChangedState(NativeHandle handle, const Sistrs::ParsedSistr& sistr);
    void ActOnState(const ToyPtr& toy);
    void HandleToyDisconnected(const ToyPtr& toy);

    std::shared_ptr<Bridge::INativeBridgeAdapter> _nativeBridgeAdapter;
    DiscoveryInfos _discoveryInfosByPrefix;
    std::map<NativeHandle, ToyPtr> _toysByNativeObject;
    std::map<std::string, ToyPtr> _toysByName;
    NativeHandle _classicDiscoveryObject = 0;
};

}  // namespace Zorvik::Toys
