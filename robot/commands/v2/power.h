/*
 * Declares the numbered power commands, the queries with their answers, and the notifications a
 * robot sends about sleep, battery and charger. Queries and messages are tied to their structs by
 * name, and two notifications reuse a query's struct through an alias, so changing that struct
 * changes both. Signals have no struct, since they carry no data. Battery, charger and double-tap
 * settings are switched with Enable commands that take a bool.
 */
#pragma once

#include "robot/commands/command.h"

// Sleep, battery and charger of a second-generation robot.
namespace Zorvik::Commands::Power {

inline constexpr u8 kDeviceId = 0x13;

enum class BatteryStates { Charged, Charging, NotCharging, Ok, Low, Critical, Unknown = 255 };
// Agrees with BatteryStates from 0 to 5 but differs beyond that: 6 and 7 have names here, while
// Unknown there is 255.
enum class BatteryVoltageAndStateStates { Charged, Charging, NotCharging, Ok, Low, Critical, Reserved, Unused };
// Numbered differently from BatteryStates: Critical is 3 here and 5 there, where 3 means Ok. A
// cast between the two would change the meaning.
enum class BatteryVoltageStates { Unknown, Ok, Low, Critical };
enum class ChargerStates { Unknown, NotCharging, Charging, Charged };

// The values are not two independent bits: filtered comes first in the calibrated pair, at 0, but
// last in the uncalibrated pair, at 3.
enum class BatteryVoltageReadingTypes {
    CalibratedAndFiltered,
    CalibratedAndUnfiltered,
    UncalibratedAndUnfiltered,
    UncalibratedAndFiltered,
};

struct GetBatteryVoltageResponseEventArgs {
    // A value of 417 is 4.17 V, whereas GetBatteryVoltageInVolts answers with a float already in
    // volts.
    u16 Voltage;  // Hundredths of a volt.
};

struct GetBatteryStateResponseEventArgs {
    BatteryStates State;
};

struct BatteryStateChangedNotifyEventArgs {
    BatteryVoltageAndStateStates PowerState;
};

struct GetBatteryPercentageResponseEventArgs {
    u8 Percentage;
};

struct GetBatteryVoltageStateResponseEventArgs {
    BatteryVoltageStates State;
};

using BatteryVoltageStateChangeNotifyEventArgs = GetBatteryVoltageStateResponseEventArgs;

struct GetDoubleTapWakeEnabledResponseEventArgs {
    bool IsEnabled;
};

struct GetChargerStateResponseEventArgs {
    ChargerStates ChargerState;
};

using ChargerStateChangedNotifyEventArgs = GetChargerStateResponseEventArgs;

struct GetBatteryAdcReadingResponseEventArgs {
    u32 AdcReading;
};

// The two floats describe a line from ADC reading to volts: with 0.004 volts per bit and an offset
// of 0.2, a reading of 1000 gives 4.2 V.
struct GetBatteryCalibrationSlopeAndInterceptResponseEventArgs {
    bool HasBatteryBeenCalibrated;
    float VoltsPerAdcBit;
    float VoltageOffset;
};

struct GetBatteryVoltageInVoltsResponseEventArgs {
    float Voltage;
};

struct GetBatteryVoltageStateThresholdsResponseEventArgs {
    float CriticalThreshold;
    float LowThreshold;
    float Hysteresis;
};

// The delay is one byte, so 255 seconds is the longest that can be asked for.
ZORVIK_COMMAND(0x00, EnterDeepSleep, u8 secondsUntilDeepSleep);
ZORVIK_COMMAND(0x01, Sleep);
ZORVIK_QUERY(0x03, GetBatteryVoltage);
ZORVIK_QUERY(0x04, GetBatteryState);
ZORVIK_COMMAND(0x05, EnableBatteryStateChangedNotify, bool isEnabled);
ZORVIK_MESSAGE(0x06, BatteryStateChangedNotify);
ZORVIK_COMMAND(0x0C, ForceBatteryRefresh);
// AppToyBoxSingleton sends this through IWakeCommand to a robot it accepts, if waking on
// connection is switched on.
ZORVIK_COMMAND(0x0D, Wake);
ZORVIK_COMMAND(0x0E, SilentWake);
ZORVIK_QUERY(0x10, GetBatteryPercentage);
ZORVIK_SIGNAL(0x11, SystemAwakeNotify);
ZORVIK_COMMAND(0x14, SetBatteryCalibration, u8 dataPointIndex, float voltage);
ZORVIK_QUERY(0x17, GetBatteryVoltageState);
ZORVIK_SIGNAL(0x19, WillSleepNotify);
ZORVIK_SIGNAL(0x1A, DidSleepNotify);
ZORVIK_COMMAND(0x1B, EnableBatteryVoltageStateChangeNotify, bool isEnabled);
ZORVIK_MESSAGE(0x1C, BatteryVoltageStateChangeNotify);
ZORVIK_COMMAND(0x1D, EnableDoubleTapWake, bool isEnabled);
ZORVIK_QUERY(0x1E, GetDoubleTapWakeEnabled);
ZORVIK_QUERY(0x1F, GetChargerState);
ZORVIK_COMMAND(0x20, EnableChargerStateChangedNotify, bool isEnabled);
ZORVIK_MESSAGE(0x21, ChargerStateChangedNotify);
ZORVIK_QUERY(0x22, GetBatteryAdcReading);
ZORVIK_COMMAND(0x23, SetBatteryCalibrationSlopeAndIntercept, float voltsPerAdcBit, float voltageOffset);
ZORVIK_QUERY(0x24, GetBatteryCalibrationSlopeAndIntercept);
ZORVIK_QUERY(0x25, GetBatteryVoltageInVolts, BatteryVoltageReadingTypes readingType);
ZORVIK_QUERY(0x26, GetBatteryVoltageStateThresholds);

}  // namespace Zorvik::Commands::Power
