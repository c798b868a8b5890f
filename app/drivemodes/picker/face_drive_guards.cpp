/*
 * Two components take the app out of a drive mode that doesn't suit the robot, by setting triggers
 * on the animator that holds the modes' states. They cover the two orders in which a mismatch can
 * come about: one acts when a state is entered and looks at the robot, the other acts when the
 * active robot changes and looks at the state entered last. Neither polls, so each depends on the
 * subscription it makes when it starts.
 */
#include "app/uikit/animator_state_broadcaster.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/interaction/active_toy_criteria.h"

namespace DriveModes {

using UiTrellon::AnimatorStateBroadcasterBehaviour;
using Zorvik::Toys::ToyPtr;
using Zorvik::Toys::ToyTypes;

// Leaves a mode that only one model supports as soon as it is entered with another.
class FaceDriveConnectionCheck final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceDriveConnectionCheck>& schema) {
        schema.Field("driveModesLogic", &FaceDriveConnectionCheck::_driveModesLogic)
            .Field("restrictToyType", &FaceDriveConnectionCheck::_restrictToyType)
            .Field("driveModeStateToCheck", &FaceDriveConnectionCheck::_driveModeStateToCheck)
            .Field("exitTrigger", &FaceDriveConnectionCheck::_exitTrigger);
    }

private:
    void WhenRead() const override {
        if (_driveModesLogic) {
            _driveModesLogic->RequireState(_driveModeStateToCheck);
            _driveModesLogic->RequireParameter(_exitTrigger);
        }
    }

    void FirstFrame() override {
        _driveModesLogic->AnimatorEnteredState.Subscribe(this, &FaceDriveConnectionCheck::HandleEnteredState);
    }

    void HandleEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
        const ToyPtr toy = ZorvikRam::Connection::AppToyBoxSingleton::FirstToy();
        // Without a toy no trigger is set, and the mode stays open.
        if (args.State.Name == _driveModeStateToCheck && toy && toy->ToyType() != _restrictToyType) {
            _driveModesLogic->SetTrigger(_exitTrigger);
        }
    }

    Engine::Ref<AnimatorStateBroadcasterBehaviour> _driveModesLogic;
    // This is the one type that may stay, not a type to shut out.
    ToyTypes _restrictToyType = ToyTypes::Invalid;
    Engine::DataName _driveModeStateToCheck;
    Engine::DataName _exitTrigger;
};

// Goes back to the joystick when, in the face mode, any other robot than the small one becomes active.
class KickUnsupportedToysFromFaceDriveBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KickUnsupportedToysFromFaceDriveBehaviour>& schema) {
        schema.Field("animatorStateBroadcaster", &KickUnsupportedToysFromFaceDriveBehaviour::_animatorStateBroadcaster)
            .Field("activeToyCriteria", &KickUnsupportedToysFromFaceDriveBehaviour::_activeToyCriteria);
    }

private:
    void WhenCreated() override {
        _activeToyCriteria->ActiveToyChanged.Subscribe(this, [this](const ToyPtr&, const ToyPtr& toy) {
            // There may be no last state, so the pointer is tested before its name is read.
            const auto& state = _animatorStateBroadcaster->LastStateEntered();
            // Only the end of the name is compared, and case counts, so a new state whose name
            // ends in "Face" falls under this rule too.
            if (toy && toy->ToyType() != ToyTypes::ZorvikVune && state && state->Name.Name().ends_with("Face")) {
                // The trigger's name is fixed here and not a field, so renaming it in the animator
                // means changing this line.
                _animatorStateBroadcaster->SetTrigger("joystick");
            }
        });
    }

    Engine::Ref<AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
};

REGISTER_COMPONENT(FaceDriveConnectionCheck);
REGISTER_COMPONENT(KickUnsupportedToysFromFaceDriveBehaviour);

}  // namespace DriveModes
