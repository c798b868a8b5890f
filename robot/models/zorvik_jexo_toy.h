#pragma once

#include "robot/commands/command_table.h"
#include "robot/commands/v2/api_and_shell.h"
#include "robot/commands/v2/connection.h"
#include "robot/commands/v2/drive.h"
#include "robot/commands/v2/firmware.h"
#include "robot/commands/v2/io.h"
#include "robot/commands/v2/power.h"
#include "robot/commands/v2/sensor.h"
#include "robot/commands/v2/system_info.h"
#include "robot/models/frame_player_commands.h"
#include "robot/models/second_generation_toy.h"
#include "robot/models/toy_targets.h"

namespace Zorvik::Commands {

// What the two-processor matrix robot understands.
// clang-format off
using ZorvikJexoCommands = CommandTable<
    SentToAny<
        ApiAndShell::PingCommand,
        SystemInfo::GetMainAppVersionCommand,
        SystemInfo::GetBootloaderVersionCommand>,
    SentTo<
        Toys::ZorvikJexoTargets::Primary,
        SystemInfo::GetBoardRevisionCommand,
        SystemInfo::GetMacAddressCommand,
        SystemInfo::GetNordicTemperatureCommand,
        SystemInfo::GetStatsIdCommand,
        SystemInfo::SetSkuCommand,
        SystemInfo::GetSkuCommand,
        Power::EnterDeepSleepCommand,
        Power::SleepCommand,
        Power::GetBatteryVoltageCommand,
        Power::WakeCommand,
        Power::SetBatteryCalibrationCommand,
        Power::GetBatteryVoltageStateCommand,
        Power::EnableBatteryVoltageStateChangeNotifyCommand,
        Power::GetChargerStateCommand,
        Power::EnableChargerStateChangedNotifyCommand,
        Connection::SetBluetoothDeviceNameCommand,
        Connection::GetBluetoothDeviceNameCommand,
        Io::SetLedCommand,
        Io::SetAllLedsWith8BitMaskCommand,
        Firmware::GetPendingUpdateFlagsCommand>,
    SentTo<
        Toys::ZorvikJexoTargets::Secondary,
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
        Sensor::SetLocatorFlagsCommand,
        Sensor::GetBotToBotInfraredReadingsCommand,
        Sensor::MagnetometerCalibrateToNorthCommand,
        Sensor::StartRobotToRobotInfraredBroadcastingCommand,
        Sensor::StartRobotToRobotInfraredFollowingCommand,
        Sensor::StopRobotToRobotInfraredBroadcastingCommand,
        Sensor::SendRobotToRobotInfraredMessageCommand,
        Sensor::ListenForRobotToRobotInfraredMessageCommand,
        Sensor::GetAmbientLightSensorValueCommand,
        Sensor::StopRobotToRobotInfraredFollowingCommand,
        Sensor::StartRobotToRobotInfraredEvadingCommand,
        Sensor::StopRobotToRobotInfraredEvadingCommand>,
    FramePlayerCommands<Toys::ZorvikJexoTargets::Secondary>,
    Messages<
        Power::WillSleepNotifyCommand,
        Power::DidSleepNotifyCommand,
        Power::BatteryVoltageStateChangeNotifyCommand,
        Power::ChargerStateChangedNotifyCommand,
        Sensor::SensorStreamingDataNotifyCommand,
        Sensor::GyroMaxNotifyCommand,
        Sensor::CollisionDetectedNotifyCommand,
        Sensor::MagnetometerNorthYawNotifyCommand,
        Sensor::RobotToRobotInfraredMessageReceivedNotifyCommand>>;
// clang-format on

}  // namespace Zorvik::Commands

namespace Zorvik::Toys {

// The two-processor matrix robot: one sees to the radio, power and lights, the other to driving, sensors and matrix.
class IZorvikJexoToy : public MatrixToy, public Commands::ZorvikJexoCommands {
public:
    using MatrixToy::MatrixToy;

    // Defined in the model's own file, which alone then writes out the model's type information.
    ToyTypes ToyType() const final;
};

}  // namespace Zorvik::Toys
