/*
 * Checks how objects move in the tube's own coordinates, where a position is a distance along the
 * tube, an angle in radians and a radius from the axis. The tests load a bare tube with a few
 * named objects, run steps or seconds, and compare the state read back with values worked out by
 * hand. One motion step comes to 0.02 s, which the expected numbers and tolerances rest on.
 */
#include "app/shell/utilities/game_utils.h"
#include "games/tunnel/events.h"
#include "games/tunnel/motion/movers.h"
#include "tests/games/tunnel/tube_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using TunnelMotion = TubeTest;

TEST(TunnelAngles, AreAsNearFromEitherSideOfZero) {
    // Across zero the gap is 0.1 + 6.283 - 6.2 = 0.183, not 6.1. The delta carries a sign,
    // negative when the short way goes down through zero.
    EXPECT_NEAR(ArcMath::AngleDistance(6.2f, 0.1f), 0.183f, 0.001f);
    EXPECT_NEAR(ArcMath::SmallestDelta(0.1f, 6.2f), -0.183f, 0.001f);
    EXPECT_NEAR(WrapAngle(-0.5f), 5.7831855f, 1e-5f);
}

TEST_F(TunnelMotion, ObjectsPassTheAxisBounceOffTheWallAndShowOneStepBehind) {
    LoadTube("\n- {name: Ball, TunnelObject: {currentTunnel: /TestTunnel, elasticity: 0.5}}");
    TunnelObject& ball = Body("Ball");

    ball.SetPosition({5, 0, 0.1f});
    ball.SetVelocity({50, 0, -15});
    // In one step the radius goes 0.1 - 15 * 0.02 = -0.2. A radius can't be negative, so it
    // becomes 0.2 on the opposite side, at angle pi, with the radial speed turned outward.
    ball.Step(1);
    EXPECT_NEAR(ball.Position().radius, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(ball.Position().angle, Engine::kPi);
    EXPECT_EQ(ball.Velocity().radius, 15);
    // The object's shown place is still the one before the step: radius 0.1 on x and distance 5 on
    // z.
    EXPECT_EQ(At("Ball").Position(), Engine::Vec3(0.1f, 0, 5));

    // Outward at 0.3 a step the radius would reach 0.2 + 0.9 = 1.1, so it is held at the wall's 1
    // and the speed turns round, halved by the elasticity.
    ball.Step(3);
    EXPECT_FLOAT_EQ(ball.Position().position, 9);
    EXPECT_EQ(ball.Position().radius, 1);
    EXPECT_EQ(ball.Velocity().radius, -7.5f);
    EXPECT_TRUE(ball.TunnelContact());
}

TEST_F(TunnelMotion, GravityDoesNotDoubleOnReactivationAndAPauseStoresNoPushes) {
    LoadTube(R"(
- {name: Stone, TunnelObject: {currentTunnel: /TestTunnel}, TunnelGravity: {}, Accelerate: {acceleration: [4, 0, 0]}})");
    At("Stone").SetActive(false);
    At("Stone").SetActive(true);
    At("Stone").GetScene()->SetPaused(true);
    RunSeconds(2);
    At("Stone").GetScene()->SetPaused(false);
    RunSeconds(1);
    // The tolerances are about one step's worth of each pull, 10 * 0.02 and 4 * 0.02. Two paused
    // seconds stored up would miss by far more.
    EXPECT_NEAR(Body("Stone").Velocity().radius, 10, 0.21f);
    EXPECT_NEAR(Body("Stone").Velocity().position, 4, 0.09f);
}

TEST_F(TunnelMotion, AnObjectHiddenBeforeASecondManagerStartsIsListedOnce) {
    world.UnloadScene(LoadTube("").Name());
    RunFrames(2);
    ASSERT_FALSE(TunnelObjectManager::Exists());

    Engine::Object& object = Engine::CreateObject("Early");
    object.Add<TunnelObject>();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(TunnelObjectManager::Instance()->TunnelObjects().size(), 1u);
}

TEST_F(TunnelMotion, FollowersKeepTheirPlacesByThePlayer) {
    LoadTube(R"(
- name: Escort
  TunnelObject: {currentTunnel: /TestTunnel, position: [7, 0, 0]}
  MaintainDistanceFromPlayer:
- name: Herald
  TunnelObject: {currentTunnel: /TestTunnel, position: [0, 2, 0]}
  AnimateToRelativeDistance: {delay: 0.2, duration: 0.5, hold: 9, targetPosition: [20, 1, 0], flags: PositionRadius}
- name: Rover
  TunnelObject: {currentTunnel: /TestTunnel}
  RandomMovement: {target: /Player, minDistanceFromTarget: 30, maxDistanceFromTarget: 40})");
    Body("Player").SetPosition({100, 0, 1});
    // The herald's move ends after 0.2 + 0.5 s and holds for 9, so it is at rest here. Its flags
    // leave out the angle, which stays 2.
    RunSeconds(1.5f);
    EXPECT_EQ(Body("Escort").Position().position, 107);
    EXPECT_EQ(Body("Herald").Position(), (TunnelPosition{120, 2, 1}));
    EXPECT_NEAR(Body("Rover").Position().position, 135, 5);
}

TEST_F(TunnelMotion, HelpersTakeThePlayersSpeedOnceLeadDriftBackAndStopDeadWhenHit) {
    LoadTube(R"(
- name: Chaser
  TunnelObject: {currentTunnel: /TestTunnel, position: [5, 1, 0.5], velocity: [0, 0.5, 0]}
  MatchPlayerSpeed: {enabled: false}
  ResetSpeedOnHit:
- name: Shadow
  TunnelObject: {currentTunnel: /TestTunnel}
  LeadObject: {targetObject: /Chaser, offset: [2, 7, 0.25]}
- name: Ring
  TunnelObject: {currentTunnel: /TestTunnel, position: [100, 0, 0]}
  BackgroundRing:)");
    Body("Player").SetVelocity({20, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Body("Chaser").Velocity(), (TunnelPosition{0, 0.5f, 0}));

    At<MatchPlayerSpeed>("Chaser").SetEnabled(true);
    // The chaser was enabled while the player did 20, so this later change must not reach it.
    Body("Player").SetVelocity({30, 0, 0});
    const float ring = Body("Ring").Position().position;
    RunFrames(10);
    EXPECT_EQ(Body("Chaser").Velocity(), (TunnelPosition{20, 0.5f, 0}));
    EXPECT_EQ(Body("Ring").Position().position, ring - 5);

    GameUtils::Broadcast(Events::kBulletDealtDamage);
    RunFrames(3);
    EXPECT_EQ(Body("Chaser").Velocity(), TunnelPosition{});
    const TunnelPosition chaser = Body("Chaser").Position();
    const TunnelPosition shadow = Body("Shadow").Position();
    // The offset is added to each coordinate: radius 0.5 + 0.25. Its angle of 7 is more than a
    // full turn, so both sides are wrapped before they are compared.
    EXPECT_EQ(std::pair(shadow.position, shadow.radius), std::pair(chaser.position + 2, 0.75f));
    EXPECT_NEAR(WrapAngle(shadow.angle), WrapAngle(chaser.angle + 7), 1e-4f);
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
