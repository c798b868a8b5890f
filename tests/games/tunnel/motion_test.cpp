#include "games/framework/pause.h"
#include "tests/games/tunnel/tube_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using TunnelMotion = TubeTest;

TEST(TunnelAngles, AreAsNearFromEitherSideOfZero) {
    EXPECT_NEAR(ArcMath::AngleDistance(6.2f, 0.1f), 0.183f, 0.001f);
    EXPECT_NEAR(ArcMath::SmallestDelta(0.1f, 6.2f), -0.183f, 0.001f);
    EXPECT_NEAR(WrapAngle(-0.5f), 5.7831855f, 1e-5f);
}

TEST_F(TunnelMotion, ObjectsPassTheAxisBounceOffTheWallAndShowOneStepBehind) {
    LoadTube("\n- {name: Ball, TunnelObject: {currentTunnel: /TestTunnel, elasticity: 0.5}}");
    TunnelObject& ball = Body("Ball");

    ball.SetPosition({5, 0, 0.1f});
    ball.SetVelocity({50, 0, -15});
    ball.Step(1);
    EXPECT_NEAR(ball.Position().radius, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(ball.Position().angle, Engine::kPi);
    EXPECT_EQ(ball.Velocity().radius, 15);
    EXPECT_EQ(At("Ball").Position(), Engine::Vec3(0.1f, 0, 5));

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
    Pause::isPaused = true;
    RunSeconds(2);
    Pause::isPaused = false;
    RunSeconds(1);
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
    RunSeconds(1.5f);
    EXPECT_EQ(Body("Escort").Position().position, 107);
    EXPECT_EQ(Body("Herald").Position(), (TunnelPosition{120, 2, 1}));
    EXPECT_NEAR(Body("Rover").Position().position, 135, 5);
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
