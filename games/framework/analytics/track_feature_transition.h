#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/uikit/animator_state_broadcaster.h"

namespace ZorvikVune::Platform {

// Reports each move of the user from one feature of the app to another. It follows the states of the `stateTracker`,
// and is told of the drive modes.
class TrackFeatureTransition final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TrackFeatureTransition>& schema);

    // Null if there is none. A second one destroys itself.
    static TrackFeatureTransition* Instance();

    // Staying in a feature is not reported.
    void TransitionToFeature(const std::string& feature);

    void TransitionToJoystickDrive() { TransitionToFeature("DriveJoystick"); }
    void TransitionToTiltDrive() { TransitionToFeature("DriveTilt"); }
    void TransitionToSlingshotDrive() { TransitionToFeature("DriveSlingshot"); }
    void TransitionToFaceDrive() { TransitionToFeature("DriveFace"); }
    void TransitionToScreamDrive() { TransitionToFeature("DriveScream"); }
    void TransitionToKickDrive() { TransitionToFeature("DriveKick"); }

private:
    void WhenCreated() override;
    void WhenBackgroundChanged(bool inBackground) override;
    void OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args);
    void TransitionToGameFeature(std::string_view prefix);

    // A state of the tracker, with the index of its feature in the table.
    using FeatureState = std::pair<UiTrellon::SerializableStateReference, size_t>;

    Engine::Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _stateTracker;
    std::vector<FeatureState> _featureStates;
    std::string _previousFeature;
};

}  // namespace ZorvikVune::Platform
