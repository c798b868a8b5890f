/*
 * Logs an analytics event when the user moves from one feature of the app to another. The state
 * tracker's animator reports each state it enters; a lookup built in WhenCreated maps that state
 * to an entry of kFeatures, and the entry's name, completed by the current game's key where
 * needed, goes to TransitionToFeature. That method remembers the last feature, so that each event
 * names both ends of the move. One instance serves the whole app.
 */
#include "games/framework/analytics/track_feature_transition.h"

#include "app/services/analytics/analytics_flusher.h"
#include "app/services/app_version.h"
#include "engine/device/analytics.h"
#include "engine/scene/world.h"
#include "games/framework/game_manager.h"

namespace ZorvikVune::Platform {
namespace {

// Groups the animator states that count as one feature, so moving between them logs nothing: going
// from "Aim" to "Aim_Forced" stays within "Aim".
struct Feature {
    std::string_view name;
    std::vector<std::string_view> states;

    // The name is then a prefix, to the key of the current game's name.
    bool isOfGame = false;
};

const std::vector<Feature> kFeatures{
    {"Connect", {"Connect_Forced", "Connect_Drive", "Connect_Start", "Connect_Pause"}},
    {"NoBotsFound", {"Connect_Forced_NoBots", "Connect_Drive_NoBots", "Connect_Start_NoBots", "Connect_Pause_NoBots"}},
    {"Aim", {"Aim", "Aim_Forced"}},
    {"SettingsBasic", {"Settings_Drive", "Settings_Start", "Settings_Pause"}},
    {"SettingsAdvanced", {"Settings_Drive_Advanced", "Settings_Start_Advanced", "Settings_Pause_Advanced"}},
    {"DriveSelection", {"Modes"}},
    {"GameSelection", {"Menu_Drive", "Menu_Start"}},
    {"GameStart_", {"Start"}, true},
    {"GamePaused_", {"Pause"}, true},
    {"GamePlay_", {"Play"}, true},
};

Engine::Ref<TrackFeatureTransition> instance;

}  // namespace

REGISTER_COMPONENT(TrackFeatureTransition);

void TrackFeatureTransition::Describe(Engine::Schema<TrackFeatureTransition>& schema) {
    schema.Field("stateTracker", &TrackFeatureTransition::_stateTracker)
        .Operation("TransitionToJoystickDrive", &TrackFeatureTransition::TransitionToJoystickDrive)
        .Operation("TransitionToTiltDrive", &TrackFeatureTransition::TransitionToTiltDrive)
        .Operation("TransitionToSlingshotDrive", &TrackFeatureTransition::TransitionToSlingshotDrive)
        .Operation("TransitionToFaceDrive", &TrackFeatureTransition::TransitionToFaceDrive)
        .Operation("TransitionToScreamDrive", &TrackFeatureTransition::TransitionToScreamDrive)
        .Operation("TransitionToKickDrive", &TrackFeatureTransition::TransitionToKickDrive);
}

// Null until a tracker has been created.
TrackFeatureTransition* TrackFeatureTransition::Instance() {
    return instance.Get();
}

void TrackFeatureTransition::TransitionToFeature(const std::string& feature) {
    // Entering the current feature again is not a transition.
    if (feature.empty() || feature == _previousFeature) {
        return;
    }
    Engine::Log::Info("<color=cyan>Feature Transition:  {}</color>", feature);
    Engine::Use<Engine::Analytics>().LogEvent(
        "Transition", {{"ModeName", feature},
                       {"PreviousMode", _previousFeature},
                       {"AppVersion", AssetManagement::AppVersion::CurrentVersion().ToString()}});
    // Updated only after the event, which still needs the old value as PreviousMode.
    _previousFeature = feature;
}

void TrackFeatureTransition::WhenCreated() {
    // A duplicate leaves before it subscribes; otherwise each state would be handled twice.
    if (instance) {
        Engine::Log::Error("Duplicate TrackFeatureTransition found on {}", Owner().Name());
        Destroy();
        return;
    }
    instance = this;
    _stateTracker->AnimatorEnteredState.Subscribe(this, &TrackFeatureTransition::OnEnteredState);
    _featureStates.clear();
    for (size_t feature = 0; feature < kFeatures.size(); ++feature) {
        for (std::string_view state : kFeatures[feature].states) {
            // Pairs the tracker's state with an index into kFeatures, so OnEnteredState can
            // compare states directly instead of looking up names.
            _featureStates.emplace_back(_stateTracker->State(state), feature);
        }
    }
}

void TrackFeatureTransition::WhenBackgroundChanged(bool inBackground) {
    if (inBackground) {
        // Logged before the flush, so that this event is included. It also becomes the previous
        // feature, so entering the same feature afterwards is logged again.
        TransitionToFeature("AppBackgrounded");
        AnalyticsBufferFlusher::Flush();
    }
}

void TrackFeatureTransition::OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
    const auto entered = std::ranges::find(_featureStates, args.State, &FeatureState::first);
    // States outside the table are passed over, and the previous feature stands.
    if (entered == _featureStates.end()) {
        return;
    }
    const Feature& feature = kFeatures[entered->second];
    if (feature.isOfGame) {
        TransitionToGameFeature(feature.name);
    } else {
        TransitionToFeature(std::string(feature.name));
    }
}

void TrackFeatureTransition::TransitionToGameFeature(std::string_view prefix) {
    const auto* hud = Engine::World::Current().FindFirst<GameManagement::GameManager>();
    // Without a manager or a current game there is no key to complete the name, so nothing is
    // logged as a transition and the previous feature is kept.
    if (const GameManagement::Game* game = hud ? hud->CurrentGame() : nullptr) {
        // Each game thus has features of its own: a key of "Foo" turns "GamePlay_" into
        // "GamePlay_Foo".
        TransitionToFeature(std::string(prefix) + game->DisplayNameKey);
    } else {
        Engine::Log::Error("Failed to log entry into game feature because no game is active");
    }
}

}  // namespace ZorvikVune::Platform
