/*
 * Sends the library a question about Bluetooth and turns its later answer into an event. The
 * answer comes back through NativeBridge::ReceivedSistr, where a listener made at the first
 * request picks it out and raises OnBluetoothStatusUpdated.
 */
#include "robot/link/bluetooth_status_provider.h"

#include "robot/link/bridge/native_bridge.h"
#include "robot/link/debug/dlog.h"

namespace Zorvik::BluetoothStatusProvider {
namespace {

using namespace Sistrs;
using Status = BluetoothStatusEventArgs::BluetoothStatusValue;

class AnswerListener final : public Engine::Tracked {
public:
    AnswerListener() { Bridge::NativeBridge::ReceivedSistr.Subscribe(this, &AnswerListener::HandleSistr); }

private:
    void HandleSistr(const ReceivedSistrEventArgs& args) {
        const std::string* state = args.Sistr.Find(SistrArg::State);
        // Other control strings pass here as well, so the name must match and a state must be
        // present.
        if (args.Sistr.Name != SistrName::GetBluetoothState || !state) {
            return;
        }
        Debug::DLog::Verbose("Result: {}", *state);
        // A word other than these three raises nothing.
        if (*state == SistrValue::On) {
            OnBluetoothStatusUpdated.Raise({Status::On});
        } else if (*state == SistrValue::Off) {
            OnBluetoothStatusUpdated.Raise({Status::Off});
        } else if (*state == SistrValue::NotSupported) {
            OnBluetoothStatusUpdated.Raise({Status::NotSupported});
        }
    }
};

}  // namespace

void RequestBluetoothStatus() {
    Debug::DLog::Verbose("Requesting Bluetooth Status");
    // Static, so that repeated requests share one subscription and an answer is not raised twice.
    static AnswerListener listener;
    Bridge::NativeBridge::SendSistr(0,
                                    SistrFactory::MakeSistr(SistrType::BridgeOperation, SistrName::GetBluetoothState));
}

}  // namespace Zorvik::BluetoothStatusProvider
