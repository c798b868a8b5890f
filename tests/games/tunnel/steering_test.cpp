/*
 * Checks steering from queued input to the rider's target angle, and the tutorial that teaches the
 * twist. Input goes to whichever control the ControlManager holds as active, and the tutorial
 * reports its stages through callbacks whose order the test records.
 */
#include "engine/device/input.h"
#include "games/tunnel/flow/twist_tutorial.h"
#include "games/tunnel/player/tunnel_controls.h"
#include "tests/games/tunnel/tube_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using TunnelSteering = TubeTest;

TEST_F(TunnelSteering, OnlyTheActiveControlSteers) {
    LoadTube(R"(
- {name: Touch, TouchControl: {}}
- {name: Keys, KeyboardControl: {startingOrientation: 1}}
- {name: Rider, TunnelObject: {currentTunnel: /TestTunnel}, ControlledObject: {}, ControlManagerInitializer: {controls: [/Touch]}})");
    auto& input = Engine::Use<Engine::Input>();
    input.QueuePointer(Engine::PointerAction::Press, 0, {100, 600});
    input.QueueKey(Engine::Key::Right, true);
    RunFrames(30);
    // Half a turn per second for 30 frames gives -pi / 2, which wraps to 1.5 pi. The key held down
    // meanwhile adds nothing.
    EXPECT_NEAR(Body("Rider").TargetAngle(), 1.5f * Engine::kPi, 0.01f);

    ControlManager::Instance()->SetActiveControl(At<TunnelControl>("Keys"));
    input.QueueKey(Engine::Key::Left, true);
    RunFrames(30);
    // The keyboard starts from its own orientation of 1, not from where the touch left the rider.
    EXPECT_NEAR(Body("Rider").TargetAngle(), 1 + 0.5f * Engine::kPi, 0.01f);
    EXPECT_EQ(ControlManager::Instance()->Controls().size(), 2u);
}

TEST_F(TunnelSteering, TheTutorialClosesInWaitsForTheGoalAndParts) {
    LoadObjects(R"(
- {name: View, Camera: {}}
- name: Hub
  children:
    - {name: Ball, active: false, tag: Ball, position: [0, 2], Body2D: {type: Kinematic}, CircleCollider2D: {}}
- {name: Goal, active: false, TutorialGoal: {}, CircleCollider2D: {trigger: true}, ShapeRenderer: Circle}
- name: Tutorial
  TwistTutorial: {tutorialGoal: /Goal, tutorialPlayer: /Hub/Ball, scaleIn: [[0, 1], [1, 0]], scaleOut: linear}
)");
    auto& tutorial = At<TwistTutorial>("Tutorial");
    std::string story;
    const auto note = [&](const char* word) { return [&story, word] { story += word; }; };

    tutorial.Enter({&tutorial, note("in ")}, At<Engine::Camera>("View"), {&tutorial, note("goal ")});
    RunSeconds(2);
    EXPECT_EQ(story, "in ");
    // The goal is placed opposite the ball, which is at y = 2.
    EXPECT_EQ(At("Goal").Position().y, -2);

    // Turning the hub swings its child, the ball, onto the goal. The few frames let the trigger
    // notice it before the exit begins.
    At("Hub").SetLocalAngle(180);
    RunFrames(5);
    tutorial.Exit({&tutorial, note("out")});
    RunSeconds(1);
    EXPECT_EQ(story, "in goal out");
    EXPECT_NEAR(At("Hub/Ball").LocalPosition().y, 21.33f, 0.01f);
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
