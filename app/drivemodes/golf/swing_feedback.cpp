/*
 * Answers a shot with sound, light and vibration. The strength of the putt picks a sound, the
 * progress of the roll sets the colour, and a timer can pulse colour and vibration together until
 * the phone is turned upright. The parts do not know of each other: they listen to the robot mover
 * or are called through operations that data can wire to events.
 */
#include "app/drivemodes/golf/golf_color_control.h"
#include "app/drivemodes/golf/move_zorvik_from_golf_swing.h"
#include "engine/audio/audio.h"
#include "engine/device/motion.h"
#include "engine/scene/world.h"

// What the user hears, feels and sees on the robot during and after a shot.
namespace DriveModes::Golf {

class GolfBallHitSoundPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GolfBallHitSoundPlayer>& schema) {
        schema.Field("golfSwingBotMover", &GolfBallHitSoundPlayer::_golfSwingBotMover);
    }

private:
    void WhenCreated() override { _golfSwingBotMover->OnPutt.Subscribe(this, &GolfBallHitSoundPlayer::Play); }

    // A sound for each quarter of the strength.
    void Play(float strength) {
        constexpr std::array kSounds{"Play_golf_hit_soft", "Play_golf_hit_medium", "Play_golf_hit_hard",
                                     "Play_golf_hit_very_hard"};
        // A strength of 0.5 gives 2, the hard sound. Exactly 1 gives 4, past the end of the array,
        // and the clamp brings it back to 3. OnPutt carries the strength after the exponent, so
        // these are not quarters of the swing speed.
        Engine::PostSound(kSounds[std::clamp(Engine::FloorToInt(strength * 4), 0, 3)], Owner());
    }

    Engine::Ref<MoveZorvikFromGolfSwing> _golfSwingBotMover;
};

// Has no state; it lets data wire an event to the phone's vibration.
class PlayHaptics final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlayHaptics>& schema) { schema.Operation("Invoke", &PlayHaptics::Invoke); }

    void Invoke() { Engine::Use<Engine::Motion>().Vibrate(); }
};

// Fades the robot's colour along the roll.
class ColorZorvikFromBallMovement final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ColorZorvikFromBallMovement>& schema) {
        schema.Field("moveZorvik", &ColorZorvikFromBallMovement::_moveZorvik)
            .Field("golfColorControl", &ColorZorvikFromBallMovement::_golfColorControl)
            .Field("rollStartColor", &ColorZorvikFromBallMovement::_rollStartColor)
            .Field("rollEndColor", &ColorZorvikFromBallMovement::_rollEndColor)
            .Field("rollColorCurve", &ColorZorvikFromBallMovement::_rollColorCurve);
    }

private:
    void FirstFrame() override { _moveZorvik->OnRollUpdated.Subscribe(this, &ColorZorvikFromBallMovement::Show); }

    // Called only as often as the mover updates the roll, so the colour changes in steps and stays
    // at that of the last update when the roll ends.
    void Show(float progress) {
        _golfColorControl->SetColor(Engine::Lerp(_rollStartColor, _rollEndColor, _rollColorCurve.Evaluate(progress)));
    }

    Engine::Ref<MoveZorvikFromGolfSwing> _moveZorvik;
    Engine::Ref<GolfColorControl> _golfColorControl;
    Engine::Color _rollStartColor = Engine::kWhite;
    Engine::Color _rollEndColor = Engine::kBlack;
    Engine::Curve _rollColorCurve;
};

// After a shot, pulses the robot's light and the phone until the phone is right side up again.
class SwingCompleteIndicator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingCompleteIndicator>& schema) {
        schema.Field("cycleDuration", &SwingCompleteIndicator::_cycleDuration)
            .Field("lightDutyCycle", &SwingCompleteIndicator::_lightDutyCycle)
            .Field("offColor", &SwingCompleteIndicator::_offColor)
            .Field("onColor", &SwingCompleteIndicator::_onColor)
            .Field("golfColorControl", &SwingCompleteIndicator::_golfColorControl)
            .Field("onStoppedNotifying", &SwingCompleteIndicator::_onStoppedNotifying)
            .Operation("SetNotifying", &SwingCompleteIndicator::SetNotifying);
    }

    // Starts a fresh cycle either way. Switching off here does not raise onStoppedNotifying; only
    // turning the phone upright does.
    void SetNotifying(bool notifying) {
        _notifying = notifying;
        _notificationTime = 0;
    }

private:
    void EachFrame() override {
        if (!_notifying) {
            return;
        }
        auto& motion = Engine::Use<Engine::Motion>();
        if (motion.Gravity().y < 0) {
            // Cleared before the event, so a listener that starts notifying again is not
            // overruled. The colour is left as last set.
            _notifying = false;
            _onStoppedNotifying.Invoke();
            return;
        }
        _notificationTime += Engine::Time::Delta();
        // Takes off whole cycles and keeps the rest, so the rhythm holds over uneven frames: with
        // a cycle of 1, a time of 2.3 vibrates twice and leaves 0.3. With a cycle of 0 the
        // subtraction would never end the loop, hence the first condition.
        while (_cycleDuration > 0 && _notificationTime > _cycleDuration) {
            motion.Vibrate();
            _notificationTime -= _cycleDuration;
        }
        const float light = _lightDutyCycle.Evaluate(_notificationTime / _cycleDuration);
        _golfColorControl->SetColor(Engine::Lerp(_offColor, _onColor, light));
    }

    float _cycleDuration = 1;
    // Read along the cycle from 0 to 1; its value mixes _offColor at 0 with _onColor at 1.
    Engine::Curve _lightDutyCycle;
    Engine::Color _offColor = Engine::kBlack;
    Engine::Color _onColor = Engine::kWhite;
    Engine::Ref<GolfColorControl> _golfColorControl;
    Engine::WiredEvent<> _onStoppedNotifying;
    bool _notifying = false;
    float _notificationTime = 0;
};

REGISTER_COMPONENT(GolfBallHitSoundPlayer);
REGISTER_COMPONENT(PlayHaptics);
REGISTER_COMPONENT(ColorZorvikFromBallMovement);
REGISTER_COMPONENT(SwingCompleteIndicator);

}  // namespace DriveModes::Golf
