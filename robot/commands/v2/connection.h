#pragma once

#include "robot/commands/command.h"

// The Bluetooth name and link of a second-generation robot.
namespace Zorvik::Commands::Connection {

inline constexpr u8 kDeviceId = 0x19;

struct GetBluetoothDeviceNameResponseEventArgs {
    std::string Name;
};

ZORVIK_COMMAND(0x03, SetBluetoothDeviceName, std::string_view name);
ZORVIK_QUERY(0x04, GetBluetoothDeviceName);
ZORVIK_COMMAND(0x1D, ForceBleDisconnect);

}  // namespace Zorvik::Commands::Connection
