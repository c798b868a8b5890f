/*
 * Describes device 0x00: records for the replies, then the rows that form its commands. The rows
 * pick up kDeviceId and the records by name, so both must stand above them. Two records have a
 * Read of their own because their replies hold a byte that no field takes; the others are read
 * field by field.
 */
#pragma once

#include "robot/commands/command.h"

// Versions, Bluetooth identity, power and sleep of a first-generation robot.
namespace Zorvik::Commands::Core {

inline constexpr u8 kDeviceId = 0x00;

enum class IntervalOptions { None = 0, DeepSleep = 0xFFFF };
enum class PowerStates { Unknown, Charging, Ok, Low, Critical };
enum class ChargerStates { Out, In, Unknown };

struct GetVersionsResponseEventArgs {
    u8 RecordVersion;
    u8 ModelNumber;
    u8 MainAppVersionMajor;
    u8 MainAppVersionMinor;
    u8 BootloaderVersion;
    u8 MervashVersion;
    u8 OverlayVersion;

    static GetVersionsResponseEventArgs Read(PayloadReader& reply) {
        const u8 recordVersion = reply.Next();
        const u8 modelNumber = reply.Next();
        reply.Skip(1);
        // Braces evaluate from left to right, so the five reads follow the order of the members.
        return {recordVersion, modelNumber, reply.Next(), reply.Next(), reply.Next(), reply.Next(), reply.Next()};
    }
};

struct GetPowerStateResponseEventArgs {
    PowerStates State;
    u16 Voltage;  // Hundredths of a volt.
    u16 NumberOfCharges;
    u16 TimeSinceLastCharge;

    static GetPowerStateResponseEventArgs Read(PayloadReader& reply) {
        reply.Skip(1);
        return {reply.Next(), reply.Next(), reply.Next(), reply.Next()};
    }
};

struct GetBluetoothInfoResponseEventArgs {
    std::string Name;
    std::string Address;
};

struct GetChargerStateResponseEventArgs {
    ChargerStates State;
};

struct GetFactoryConfigBlockCrcResponseEventArgs {
    u32 Crc;
};

inline void PackSleep(PayloadWriter& payload, IntervalOptions interval) {
    // Write would send an enum as one byte, so the cast is what keeps both bytes of the interval:
    // DeepSleep goes out as FF FF 00 00 00.
    payload.Write(static_cast<u16>(interval), u8{0}, u16{0});
}

ZORVIK_COMMAND(0x01, Ping);
ZORVIK_QUERY(0x02, GetVersions);
ZORVIK_COMMAND(0x10, SetBluetoothName, std::string_view name);
ZORVIK_QUERY(0x11, GetBluetoothInfo);
ZORVIK_QUERY(0x20, GetPowerState);
ZORVIK_COMMAND(0x21, EnableBatteryStateChangedNotify, bool isEnabled);
ZORVIK_PACKED_COMMAND(0x22, Sleep, PackSleep);
ZORVIK_COMMAND(0x25, SetInactivityTimeout, u16 timeout);
ZORVIK_QUERY(0x26, GetChargerState);
ZORVIK_QUERY(0x27, GetFactoryConfigBlockCrc);
ZORVIK_COMMAND(0x30, JumpToBootloader);

}  // namespace Zorvik::Commands::Core
