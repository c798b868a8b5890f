#include "app/drivemodes/voice/vox_audio.h"
#include "robot/connection/interaction/joystick_drive_command.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace DriveModes {

using namespace ZorvikRam::ToyInteraction;

// While the stick is held, rolls its way as fast as the user is loud, in the colour of the pitch. It records only while
// it is enabled.
class VoxDriveCommand final : public AbstractJoystickDriveCommand {
public:
    static void Describe(Engine::Schema<VoxDriveCommand>& schema) {
        schema.Base<AbstractJoystickDriveCommand>()
            .Field("audioProcessor", &VoxDriveCommand::_audioProcessor)
            .Field("microphone", &VoxDriveCommand::_microphone)
            .Field("ledSetterProvider", &VoxDriveCommand::_ledSetterProvider)
            .Field("minDriveSpeed", &VoxDriveCommand::_minDriveSpeed);
    }

private:
    static constexpr float kLightOffMagnitude = 0.01f;
    static constexpr float kAudioSpeedPower = 2;

    void Enable() override {
        AbstractJoystickDriveCommand::Enable();
        if (_audioProcessor) {
            _microphone->StartRecording();
        }
    }

    void Disable() override {
        AbstractJoystickDriveCommand::Disable();
        if (ToyLedSetter* setter = LedSetter()) {
            setter->RestoreUserColor(ActiveRobot().get());
        }
        if (_audioProcessor && _microphone) {
            _microphone->StopRecording();
        }
    }

    void HandlePositionChanged() override {
        if (!_audioProcessor) {
            StopRoll();
            return;
        }
        const VoiceAnalysis& voice = _audioProcessor->Analysis();
        const Engine::Color color = voice.FrequencyColor();
        if (Joystick().Magnitude() < kLightOffMagnitude) {
            ShowColor(Engine::kBlack);
        } else if (color != _lastColor && color != Engine::kBlack) {
            ShowColor(color);
        }
        if (const std::uint8_t speed = SpeedFor(voice); speed > 0) {
            Roll(Joystick().HeadingDegrees(), speed);
        } else {
            StopRoll();
        }
    }

    void HandleInputEnded() override {
        StopRoll();
        ShowColor(Engine::kBlack);
    }

    std::uint8_t SpeedFor(const VoiceAnalysis& voice) const {
        const float loudness = std::pow(voice.NormalizedSignalStrength, kAudioSpeedPower);
        return voice.RmsAmplitude > 0 ? static_cast<std::uint8_t>(Engine::Lerp(_minDriveSpeed, 255, loudness)) : 0;
    }

    void ShowColor(Engine::Color color) {
        _lastColor = color;
        if (ToyLedSetter* setter = LedSetter()) {
            setter->SetColor(color);
        }
    }

    ToyLedSetter* LedSetter() const { return _ledSetterProvider ? _ledSetterProvider->GetToyLedSetter() : nullptr; }

    Engine::Ref<VoxAudioProcessor> _audioProcessor;
    Engine::Ref<ZorvikMicrophone::NativeMicrophoneAdapterBehaviour> _microphone;
    Engine::Ref<ToyLedSetterProviderContainerBehaviour> _ledSetterProvider;
    std::uint8_t _minDriveSpeed = 80;
    Engine::Color _lastColor = Engine::kBlack;
};

REGISTER_COMPONENT(VoxDriveCommand);

}  // namespace DriveModes
