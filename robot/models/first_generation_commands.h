#pragma once

#include "robot/commands/command_table.h"
#include "robot/commands/v1/async.h"
#include "robot/commands/v1/bootloader.h"
#include "robot/commands/v1/core.h"
#include "robot/commands/v1/zorvik.h"

namespace Zorvik::Commands {

// What both first-generation models understand.
// clang-format off
using FirstGenerationCommands = CommandTable<
    SentTo<
        kNoTarget,
        Core::PingCommand,
        Core::GetVersionsCommand,
        Core::SetBluetoothNameCommand,
        Core::GetBluetoothInfoCommand,
        Core::GetPowerStateCommand,
        Core::EnableBatteryStateChangedNotifyCommand,
        Core::SleepCommand,
        Core::SetInactivityTimeoutCommand,
        Core::GetChargerStateCommand,
        Core::JumpToBootloaderCommand,
        Bootloader::BeginReflashCommand,
        Bootloader::HereIsPageCommand,
        Bootloader::JumpToMainCommand,
        Zorvik::SetHeadingCommand,
        Zorvik::SetStabilizationCommand,
        Zorvik::SetRotationRateCommand,
        Zorvik::GetChassisIdCommand,
        Zorvik::SelfLevelCommand,
        Zorvik::SetDataStreamingCommand,
        Zorvik::ConfigureCollisionDetectionCommand,
        Zorvik::ConfigureLocatorCommand,
        Zorvik::GetTemperatureCommand,
        Zorvik::SetMainLedCommand,
        Zorvik::SetBackLedBrightnessCommand,
        Zorvik::RollCommand,
        Zorvik::BoostCommand,
        Zorvik::SetRawMotorsCommand,
        Zorvik::SetMotionTimeoutCommand,
        Zorvik::SetPersistentOptionsCommand,
        Zorvik::GetPersistentOptionsCommand,
        Zorvik::SetTemporaryOptionsCommand,
        Zorvik::GetTemporaryOptionsCommand>,
    Messages<
        Async::BatteryStateChangedNotifyCommand,
        Async::SensorStreamingDataNotifyCommand,
        Async::ConfigBlockContentsNotifyCommand,
        Async::WillSleepNotifyCommand,
        Async::CollisionDetectedNotifyCommand,
        Async::GyroMaxNotifyCommand,
        Async::DidSleepNotifyCommand>>;
// clang-format on

}  // namespace Zorvik::Commands
