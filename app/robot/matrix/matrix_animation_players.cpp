// Components by which a scene shows something on a matrix robot.

#include "app/robot/matrix/matrix_animation_manager.h"
#include "robot/commands/v2/display.h"

namespace _Vune::Scripts::JexoMatrixAnimations {

using Container = JexoJavascriptMatrixAnimationManagerContainerBehaviour;

// Loops one of the app's animations while it is enabled, and again after each upload.
class LoopJexoAnimationWhileActiveBehaviour final : public Engine::Component {
    using Self = LoopJexoAnimationWhileActiveBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("animationToLoop", &Self::_animationToLoop)
            .Field("matrixAnimationManager", &Self::_matrixAnimationManager);
    }

private:
    // Tries at once as well as after the event: if the animations are already on the robot no
    // event may be due, and if they are not, Play refuses this first try and the event brings the
    // next. Without a manager there is no event, and Loop does nothing.
    void WhenEnabled() override {
        if (auto* saved = _matrixAnimationManager->GetAnimationsFinishedSavingOrNotApplicableEvent()) {
            saved->Subscribe(this, &Self::Loop);
        }
        Loop();
    }

    void WhenDisabled() override {
        // The reference can be empty by the time this is disabled, and then there is nothing left
        // to stop.
        if (!_matrixAnimationManager) {
            return;
        }
        if (auto* saved = _matrixAnimationManager->GetAnimationsFinishedSavingOrNotApplicableEvent()) {
            saved->UnsubscribeAll(this);
        }
        // Meant for animations played after this one, which then give way to the user's colour
        // when they end. StopAnimation restores the colour itself, whatever the flag says.
        _matrixAnimationManager->SetRestoreUserColorAfterAnimation(true);
        _matrixAnimationManager->StopAnimation();
    }

    void Loop() {
        // Otherwise the completion of an animation that this loop replaces could bring the user's
        // colour over it.
        _matrixAnimationManager->SetRestoreUserColorAfterAnimation(false);
        _matrixAnimationManager->PlayLoopingAnimation(_animationToLoop);
    }

    std::string _animationToLoop;
    Engine::Ref<Container> _matrixAnimationManager;
};

// Plays one of the app's animations so many times when it is asked to.
class PlayAnimationNTimesBehaviour final : public Engine::Component {
    using Self = PlayAnimationNTimesBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("animationName", &Self::_animationName)
            .Field("numTimes", &Self::_numTimes)
            .Field("matrixAnimationManager", &Self::_matrixAnimationManager)
            .Operation("PlayAnimationNTimes", &Self::PlayAnimationNTimes);
    }

    void PlayAnimationNTimes() { _matrixAnimationManager->PlayAnimationNTimes(_animationName, _numTimes); }

private:
    std::string _animationName;
    // Left at 0 it still plays once, as the manager looks at the count only when an animation
    // completes.
    int _numTimes = 0;
    Engine::Ref<Container> _matrixAnimationManager;
};

// Loops one of the one-processor robot's built-in animations while it is enabled.
class LoopJexoPlusAnimationWhileActiveBehaviour final : public Engine::Component {
    using Self = LoopJexoPlusAnimationWhileActiveBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("animationIdToLoop", &Self::_animationIdToLoop).Field("activeToy", &Self::_activeToy);
    }

private:
    // Sent once, to the robot that is active at this moment; the robot does the looping by itself.
    void WhenEnabled() override {
        if (auto* display = ActiveToyAs<Zorvik::Commands::Display::ISetAnimationIdAndLoopingCommand>()) {
            display->SetAnimationIdAndLooping(_animationIdToLoop, true);
        }
    }

    // Looks the robot up again, so the display cleared is that of the robot active now.
    void WhenDisabled() override {
        if (auto* display = ActiveToyAs<Zorvik::Commands::Display::IClearDisplayCommand>()) {
            display->ClearDisplay();
        }
    }

    // Null if there is no active robot or if its class does not offer the command, so the callers
    // need no test of the model.
    template <class Command>
    Command* ActiveToyAs() const {
        return _activeToy ? dynamic_cast<Command*>(_activeToy->ActiveToy().get()) : nullptr;
    }

    std::uint32_t _animationIdToLoop = 0;
    Engine::Ref<ZorvikRam::ToyInteraction::IndexedActiveToyCriteria> _activeToy;
};

REGISTER_COMPONENT(LoopJexoAnimationWhileActiveBehaviour);
REGISTER_COMPONENT(PlayAnimationNTimesBehaviour);
REGISTER_COMPONENT(LoopJexoPlusAnimationWhileActiveBehaviour);

}  // namespace _Vune::Scripts::JexoMatrixAnimations
