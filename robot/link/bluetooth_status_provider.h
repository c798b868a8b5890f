#pragma once

#include "engine/core/event.h"

namespace Zorvik {

struct BluetoothStatusEventArgs {
    enum class BluetoothStatusValue { On, Off, NotSupported };

    BluetoothStatusValue BluetoothStatus = BluetoothStatusValue::On;
};

// Asks whether the phone's Bluetooth is on.
namespace BluetoothStatusProvider {

// The answer comes in a later frame, or never if the link is stopped.
void RequestBluetoothStatus();

inline Engine::Event<const BluetoothStatusEventArgs&> OnBluetoothStatusUpdated;

}  // namespace BluetoothStatusProvider
}  // namespace Zorvik
