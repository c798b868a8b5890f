#pragma once

#include "app/drivemodes/golf/golf_drive_command.h"
#include "app/drivemodes/golf/gyro_swing_detection.h"

namespace DriveModes::Golf {

// Turns each swing into a straight roll, the faster and longer the stronger the swing was.
class MoveZorvikFromGolfSwing final : public Engine::Component {
public:
    struct SwingMoveTuple {
        static void Describe(Engine::Schema<SwingMoveTuple>& schema);

        float RollSpeed = 0;     // A fraction of full speed.
        float RollDuration = 0;  // Seconds.
    };

    // A model's weakest and strongest roll.
    struct RollRange {
        static void Describe(Engine::Schema<RollRange>& schema);

        SwingMoveTuple Min;
        SwingMoveTuple Max;
    };

    static void Describe(Engine::Schema<MoveZorvikFromGolfSwing>& schema);

    // That of the first connected robot's model; null if there is none.
    RollRange* CurrentRollRange();
    bool RollComplete() const { return !_isRolling; }

    float SwingExponent = 1;

    // The strength is that after the exponent.
    Engine::Event<float /*strength*/, float /*speed*/, float /*seconds*/> OnRollCommandIssued;
    Engine::WiredEvent<float /*strength*/> OnPutt;
    Engine::WiredEvent<float /*progress*/> OnRollUpdated;
    Engine::WiredEvent<> OnRollComplete;

private:
    void FirstFrame() override;
    void WhenDisabled() override;
    void HandleSwing(float strength);
    Engine::Routine Roll(float speed, float seconds);

    std::map<Zorvik::Toys::ToyTypes, RollRange> _rollRanges;
    Engine::Ref<GyroSwingDetection> _swingDetection;
    Engine::Curve _speedCurve;
    float _rollUpdateDelay = 0.1f;
    Engine::Ref<GolfDriveCommand> _golfDriveCommand;

    Engine::RoutineHandle _roll;
    bool _isRolling = false;
};

}  // namespace DriveModes::Golf
