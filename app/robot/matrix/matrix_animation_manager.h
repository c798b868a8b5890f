#pragma once

#include "app/robot/matrix/matrix_animation_text.h"
#include "app/uikit/singleton.h"
#include "robot/connection/lights/toy_led_setter.h"

namespace _Vune::Scripts::JexoMatrixAnimations {

// The app's animations on the two-processor matrix robot. With any other robot, or none, there is nothing to do.
class IJexoJavascriptMatrixAnimationManager {
public:
    virtual ~IJexoJavascriptMatrixAnimationManager() = default;

    // Raised once for each call of SaveMatrixAnimationsToRobot, however that ends. May be null.
    virtual Engine::WiredEvent<>* GetAnimationsFinishedSavingOrNotApplicableEvent() = 0;
    virtual void SaveMatrixAnimationsToRobot() = 0;
    virtual void SetRestoreUserColorAfterAnimation(bool restore) = 0;

    // These three are refused until the animations have been saved.
    virtual void PlayOneOffAnimation(const std::string& animationName) = 0;
    virtual void PlayLoopingAnimation(const std::string& animationName) = 0;
    virtual void PlayAnimationNTimes(const std::string& animationName, int times) = 0;

    virtual void StopAnimation() = 0;
    virtual void RestoreUserColor() = 0;
};

// Keeps the animations, saves them to the active robot, and plays them by name.
class JexoJavascriptMatrixAnimationManagerBehaviour final
    : public ZorvikVune::SingletonBehaviour<JexoJavascriptMatrixAnimationManagerBehaviour>,
      public IJexoJavascriptMatrixAnimationManager {
public:
    static void Describe(Engine::Schema<JexoJavascriptMatrixAnimationManagerBehaviour>& schema);

    bool CanControlCurrentToy() const { return _toy != nullptr; }

    Engine::WiredEvent<>* GetAnimationsFinishedSavingOrNotApplicableEvent() override {
        return &_animationsFinishedSavingOrNotApplicable;
    }
    void SaveMatrixAnimationsToRobot() override;
    void SetRestoreUserColorAfterAnimation(bool restore) override { _restoreUserColorAfterAnimation = restore; }
    void PlayOneOffAnimation(const std::string& animationName) override { PlayAnimationNTimes(animationName, 0); }
    void PlayLoopingAnimation(const std::string& animationName) override;
    void PlayAnimationNTimes(const std::string& animationName, int times) override;
    void StopAnimation() override;
    void RestoreUserColor() override;

private:
    void WhenCreated() override;
    void Follow(const Zorvik::Toys::ToyPtr& toy);
    void Play(const std::string& animationName, bool loop);
    void HandleFrameSaved();
    void HandleAnimationComplete();
    Engine::Routine TimeOutUpload();
    void FinishUpload();
    ZorvikRam::ToyInteraction::ToyLedSetter* LedSetter() const;

    // An animation's place in this list is its slot on the robot.
    std::vector<MatrixAnimationFile> _javascriptFiles;
    Engine::Ref<ZorvikRam::ToyInteraction::ToyLedSetterProviderContainerBehaviour> _toyLedSetterProvider;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
    Engine::WiredEvent<> _animationsFinishedSavingOrNotApplicable;

    // The active robot, if it is of the right model.
    Zorvik::Toys::ToyPtr _toy;
    bool _saved = false;
    size_t _frameReplies = 0;
    double _uploadStartTime = 0;
    Engine::RoutineHandle _uploadTimeout;
    bool _restoreUserColorAfterAnimation = false;
    int _remainingIterations = 0;
    std::string _lastAnimationPlayed;
    // The setter's count of colours asked when an animation was last asked for: if it has moved on, a colour is what
    // the display was asked for last.
    std::uint64_t _colorsAskedAtPlay = 0;
    // That colour, when the robot went with it showing. The loops that are played again once the animations are back
    // on the robot must not cover it.
    std::optional<Engine::Color> _colorShownWhenLost;
};

// Stands for the manager in a scene, so that data there can refer to it. Without a manager it does nothing.
class JexoJavascriptMatrixAnimationManagerContainerBehaviour final : public Engine::Component,
                                                                     public IJexoJavascriptMatrixAnimationManager {
public:
    static void Describe(Engine::Schema<JexoJavascriptMatrixAnimationManagerContainerBehaviour>& schema);

    Engine::WiredEvent<>* GetAnimationsFinishedSavingOrNotApplicableEvent() override;
    void SaveMatrixAnimationsToRobot() override;
    void SetRestoreUserColorAfterAnimation(bool restore) override;
    void PlayOneOffAnimation(const std::string& animationName) override;
    void PlayLoopingAnimation(const std::string& animationName) override;
    void PlayAnimationNTimes(const std::string& animationName, int times) override;
    void StopAnimation() override;
    void RestoreUserColor() override;
};

}  // namespace _Vune::Scripts::JexoMatrixAnimations
