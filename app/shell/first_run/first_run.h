#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace ZorvikVune::AppStart {

class IAgeOfConsentChecker;

// The steps that a user goes through once. Each is remembered under its name.
enum class FtueStep { LegalForGDPR, AgeGate, GolfTutorial, BlockDriveTutorial };
ENUM_NAMES(FtueStep, LegalForGDPR, AgeGate, GolfTutorial, BlockDriveTutorial);

// Reads and marks one step.
class FtueStepProgressBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FtueStepProgressBehaviour>& schema);

    bool IsFtueStepComplete() const;
    void SetFtueStepCompleted();
    void SetFtueStepIncomplete();

private:
    FtueStep _ftueStep = FtueStep::LegalForGDPR;
};

// Raises its event, when asked to, if a step is done.
class InvokeEventIfFtueStepCompleted final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InvokeEventIfFtueStepCompleted>& schema);

    void InvokeEventIfFtueStepCompelted();

private:
    Engine::Ref<FtueStepProgressBehaviour> _ftueStepProgress;
    Engine::WiredEvent<> _eventToInvoke;
};

// The age screen. Only whether the user is of age is kept, never the age.
class FtueAgeSelect final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FtueAgeSelect>& schema);

    static bool IsUserOfAge();
    static void SetIsUserOfAge(bool isOfAge);

    int Age() const { return _age; }
    void SetAge(int age);
    void ChangedAge(float sliderValue) { SetAge(Engine::TruncateToInt(sliderValue)); }

    // For a minor this ends the step; a user of age still has the e-mail screen ahead.
    void ConfirmAge();

private:
    void FirstFrame() override;

    Engine::Ref<Engine::Text> _ageLabel;
    Engine::Ref<Engine::Slider> _ageSlider;
    Engine::Ref<IAgeOfConsentChecker> _ageOfConsentChecker;
    Engine::Ref<FtueStepProgressBehaviour> _ftueStepProgress;
    int _age = 33;
};

}  // namespace ZorvikVune::AppStart
