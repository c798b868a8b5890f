#pragma once

#include "robot/commands/command_table.h"
#include "robot/commands/v2/api_and_shell.h"
#include "robot/commands/v2/connection.h"
#include "robot/commands/v2/drive.h"
#include "robot/commands/v2/factory_test.h"
#include "robot/commands/v2/firmware.h"
#include "robot/commands/v2/io.h"
#include "robot/commands/v2/power.h"
#include "robot/commands/v2/sensor.h"
#include "robot/commands/v2/system_info.h"
#include "robot/commands/v2/system_mode.h"
#include "robot/models/second_generation_toy.h"

namespace Zorvik::Commands {

// What the small robot understands.
// clang-format off
using ZorvikVuneCommands = CommandTable<
    SentTo<
        kNoTarget,
        ApiAndShell::PingCommand,
        SystemInfo::GetMainAppVersionCommand,
        SystemInfo::GetBootloaderVersionCommand,
        SystemInfo::GetBoardRevisionCommand,
        SystemInfo::ConfigBlockWriteCommand,
        SystemInfo::GetMacAddressCommand,
        SystemInfo::GetNordicTemperatureCommand,
        SystemInfo::GetModelNumberCommand,
        SystemInfo::GetStatsIdCommand,
        SystemInfo::GetThreeCharacterSkuCommand,
        SystemMode::EnableDesktoyModeCommand,
        SystemMode::GetDesktoyModeCommand,
        Power::EnterDeepSleepCommand,
        Power::SleepCommand,
        Power::GetBatteryVoltageCommand,
        Power::GetBatteryStateCommand,
        Power::EnableBatteryStateChangedNotifyCommand,
        Power::WakeCommand,
        Power::SilentWakeCommand,
        Power::GetBatteryPercentageCommand,
        Power::SetBatteryCalibrationCommand,
        Power::GetBatteryVoltageStateCommand,
        Power::EnableDoubleTapWakeCommand,
        Power::GetDoubleTapWakeEnabledCommand,
        Drive::SetRawMotorsCommand,
        Drive::ResetYawCommand,
        Drive::DriveWithHeadingCommand,
        Drive::SetStabilizationCommand,
        Sensor::SetSensorStreamingMaskCommand,
        Sensor::GetSensorStreamingMaskCommand,
        Sensor::SetExtendedSensorStreamingMaskCommand,
        Sensor::GetExtendedSensorStreamingMaskCommand,
        Sensor::EnableGyroMaxNotifyCommand,
        Sensor::ConfigureCollisionDetectionCommand,
        Sensor::ResetLocatorXAndYCommand,
        Sensor::EnableCollisionDetectedNotifyCommand,
        Sensor::SetLocatorFlagsCommand,
        Connection::SetBluetoothDeviceNameCommand,
        Connection::GetBluetoothDeviceNameCommand,
        Io::SetAllLedsWith16BitMaskCommand,
        Io::StartIdleLedAnimationCommand,
        Firmware::GetPendingUpdateFlagsCommand,
        FactoryTest::GetChassisIdCommand>,
    Messages<
        Power::BatteryStateChangedNotifyCommand,
        Power::SystemAwakeNotifyCommand,
        Power::WillSleepNotifyCommand,
        Power::DidSleepNotifyCommand,
        Sensor::SensorStreamingDataNotifyCommand,
        Sensor::GyroMaxNotifyCommand,
        Sensor::CollisionDetectedNotifyCommand>>;
// clang-format on

}  // namespace Zorvik::Commands

namespace Zorvik::Toys {

// The small robot: one processor, one body light.
class IZorvikVuneToy : public SecondGenerationToy, public Commands::ZorvikVuneCommands {
public:
    using SecondGenerationToy::SecondGenerationToy;

    // Defined in the model's own file, which alone then writes out the model's type information.
    ToyTypes ToyType() const final;
};

}  // namespace Zorvik::Toys
