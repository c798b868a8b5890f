#pragma once

#include "robot/commands/command_table.h"
#include "robot/commands/v2/api_and_shell.h"
#include "robot/commands/v2/connection.h"
#include "robot/commands/v2/display.h"
#include "robot/commands/v2/drive.h"
#include "robot/commands/v2/io.h"
#include "robot/commands/v2/power.h"
#include "robot/commands/v2/sensor.h"
#include "robot/commands/v2/system_info.h"
#include "robot/models/frame_player_commands.h"
#include "robot/models/second_generation_toy.h"
#include "robot/models/toy_targets.h"

namespace Zorvik::Commands {

// What the one-processor matrix robot understands.
// clang-format off
using ZorvikJexoPlusCommands = CommandTable<
    SentTo<
        Toys::ZorvikJexoPlusTargets::Primary,
        ApiAndShell::PingCommand,
        SystemInfo::GetMainAppVersionCommand,
        SystemInfo::GetBootloaderVersionCommand,
        SystemInfo::GetBoardRevisionCommand,
        SystemInfo::GetStatsIdCommand,
        SystemInfo::SetSkuCommand,
        SystemInfo::GetSkuCommand,
        SystemInfo::GetUidCommand,
        Power::EnterDeepSleepCommand,
        Power::SleepCommand,
        Power::ForceBatteryRefreshCommand,
        Power::WakeCommand,
        Power::GetBatteryPercentageCommand,
        Power::GetBatteryVoltageStateCommand,
        Power::EnableBatteryVoltageStateChangeNotifyCommand,
        Power::GetChargerStateCommand,
        Power::EnableChargerStateChangedNotifyCommand,
        Power::GetBatteryAdcReadingCommand,
        Power::SetBatteryCalibrationSlopeAndInterceptCommand,
        Power::GetBatteryCalibrationSlopeAndInterceptCommand,
        Power::GetBatteryVoltageInVoltsCommand,
        Power::GetBatteryVoltageStateThresholdsCommand,
        Display::SetDisplayColorCommand,
        Display::ClearDisplayCommand,
        Display::SetAnimationIdAndLoopingCommand,
        Display::GetAnimationCompleteStatusCommand,
        Display::EnableAnimationCompleteAsyncsCommand,
        Drive::SetRawMotorsCommand,
        Drive::ResetYawCommand,
        Drive::DriveWithHeadingCommand,
        Drive::GetActiveControlSystemIdCommand,
        Drive::DriveDistanceAtYawNormalizedCommand,
        Drive::DriveTimeAtYawNormalizedCommand,
        Drive::StopWithDefaultDecelerationAndStabilizationCommand,
        Sensor::SetSensorStreamingMaskCommand,
        Sensor::GetSensorStreamingMaskCommand,
        Sensor::SetExtendedSensorStreamingMaskCommand,
        Sensor::GetExtendedSensorStreamingMaskCommand,
        Sensor::EnableGyroMaxNotifyCommand,
        Sensor::ResetLocatorXAndYCommand,
        Sensor::GetBotToBotInfraredReadingsCommand,
        Sensor::StartRobotToRobotInfraredBroadcastingCommand,
        Sensor::StartRobotToRobotInfraredFollowingCommand,
        Sensor::StopRobotToRobotInfraredBroadcastingCommand,
        Sensor::GetAmbientLightSensorValueCommand,
        Sensor::StopRobotToRobotInfraredFollowingCommand,
        Sensor::StartRobotToRobotInfraredEvadingCommand,
        Sensor::StopRobotToRobotInfraredEvadingCommand,
        Connection::SetBluetoothDeviceNameCommand,
        Connection::GetBluetoothDeviceNameCommand,
        Connection::ForceBleDisconnectCommand,
        Io::SetAllLedsWith16BitMaskCommand,
        Io::SetAllLedsWith32BitMaskCommand,
        Io::SetAllLedsWith64BitMaskCommand,
        Io::SetAllLedsWith8BitMaskCommand>,
    FramePlayerCommands<Toys::ZorvikJexoPlusTargets::Primary>,
    Messages<
        Power::SystemAwakeNotifyCommand,
        Power::WillSleepNotifyCommand,
        Power::DidSleepNotifyCommand,
        Power::BatteryVoltageStateChangeNotifyCommand,
        Power::ChargerStateChangedNotifyCommand,
        Display::AnimationCompleteAsyncCommand,
        Drive::ReachedEndDriveForTimeAsyncCommand,
        Drive::ReachedEndDriveToDistanceAsyncCommand,
        Sensor::SensorStreamingDataNotifyCommand,
        Sensor::GyroMaxNotifyCommand,
        Sensor::RobotToRobotInfraredMessageReceivedNotifyCommand>>;
// clang-format on

}  // namespace Zorvik::Commands

namespace Zorvik::Toys {

// The one-processor matrix robot: six lights and a display.
class IZorvikJexoPlusToy : public MatrixToy, public Commands::ZorvikJexoPlusCommands {
public:
    using MatrixToy::MatrixToy;

    // Defined in the model's own file, which alone then writes out the model's type information.
    ToyTypes ToyType() const final;
};

}  // namespace Zorvik::Toys
