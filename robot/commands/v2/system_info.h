/*
 * Declares the queries that identify a robot, such as its versions, board, model, addresses and
 * SKU, with a struct for each answer. Queries find their structs by name, and the bootloader
 * version and the three-character SKU share another query's struct through an alias. SetSku is the
 * one command that sends a value.
 */
#pragma once

#include "robot/commands/command.h"

// What a second-generation robot is.
namespace Zorvik::Commands::SystemInfo {

inline constexpr u8 kDeviceId = 0x11;

// Success is 0, so a code tested as a boolean would read the wrong way round.
enum class ConfigBlockWriteCodes { CbSuccess, CbBusy, CbFsError };

struct GetMainAppVersionResponseEventArgs {
    u16 Major;
    u16 Minor;
    u16 Revision;
};

using GetBootloaderVersionResponseEventArgs = GetMainAppVersionResponseEventArgs;

struct GetBoardRevisionResponseEventArgs {
    u8 Revision;
};

struct ConfigBlockWriteResponseEventArgs {
    ConfigBlockWriteCodes ErrorCode;
};

struct GetMacAddressResponseEventArgs {
    std::string MacAddress;
};

struct GetNordicTemperatureResponseEventArgs {
    ListOf<i32, 2> Temperature;
};

struct GetModelNumberResponseEventArgs {
    u8 Model;
};

struct GetStatsIdResponseEventArgs {
    u16 StatsId;
};

struct GetSkuResponseEventArgs {
    std::string Sku;
};

using GetThreeCharacterSkuResponseEventArgs = GetSkuResponseEventArgs;

struct GetUidResponseEventArgs {
    // The limit of 9999 bytes is an upper bound, not the length of an identifier, so read the
    // length from the list.
    ListOf<u8, 9999> Uid;
};

ZORVIK_QUERY(0x00, GetMainAppVersion);
ZORVIK_QUERY(0x01, GetBootloaderVersion);
ZORVIK_QUERY(0x03, GetBoardRevision);
ZORVIK_QUERY(0x04, ConfigBlockWrite);
ZORVIK_QUERY(0x06, GetMacAddress);
ZORVIK_QUERY(0x0E, GetNordicTemperature);
ZORVIK_QUERY(0x12, GetModelNumber);
ZORVIK_QUERY(0x13, GetStatsId);
ZORVIK_QUERY(0x28, GetThreeCharacterSku);
ZORVIK_COMMAND(0x37, SetSku, std::string_view sku);
ZORVIK_QUERY(0x38, GetSku);
ZORVIK_QUERY(0x47, GetUid);

}  // namespace Zorvik::Commands::SystemInfo
