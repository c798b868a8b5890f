#pragma once

#include "engine/scene/component.h"

namespace DriveModes::Golf {

// Recognises one swing at a time of a phone that is held like a putter: tipped, swung back, and swung through.
class GyroSwingDetection final : public Engine::Component {
public:
    enum class SwingState {
        NotStarted,
        LiningUpShot,
        PrimedToHit,
        SwingDetected,
        SwingComplete,
        AvailableToReset,
        Disabled,
    };

    static void Describe(Engine::Schema<GyroSwingDetection>& schema);

    SwingState State() const { return _state; }

    // As last measured, in radians a second.
    float SwingSpeed() const { return _swingSpeed; }

    void SetDetectionEnabled(bool enableSwing) { Enter(enableSwing ? SwingState::NotStarted : SwingState::Disabled); }

    // After a reset the next cycle begins when the phone is upright again, or when it is forced to.
    void ResetSwing() { Enter(SwingState::AvailableToReset); }
    void ForceCompleteSwing();

    // The speeds that give strength 0 and 1. A slower swing is ignored.
    float MinSwingValue = 1;
    float MaxSwingValue = 12;

    Engine::WiredEvent<SwingState> OnStateUpdated;
    Engine::WiredEvent<float /*strength*/> OnSwingDetected;
    Engine::WiredEvent<> OnLiningUpShot;
    Engine::WiredEvent<> OnNotStarted;

private:
    void EachFrame() override;
    void WatchBackSwing(float gravityZ);
    void MeasureSwing();
    void Enter(SwingState state);

    // Tilts from upright at which the putting position begins and ends.
    float _enterUpsideDownAngleDegrees = 30;
    float _exitUpsideDownAngleDegrees = 20;

    // Levels of gravity's z.
    float _hittingBallStart = 0.3f;
    float _hittingBallEnd = -0.3f;
    float _hittingBallSamplePoint = 0;

    SwingState _state = SwingState::Disabled;
    float _lastZSample = 0;
    float _swingSpeed = 0;
};

}  // namespace DriveModes::Golf
