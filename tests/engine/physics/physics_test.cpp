/*
 * Moves bodies and colliders through a test world in fixed steps and checks which contacts are
 * reported and what velocities result. Each test loads a scene, changes it between steps, and then
 * reads what the ContactProbe components wrote down. RunSteps brings the simulation forward, and
 * Heard hands over a probe's lines and empties them, so each check covers only what came since the
 * one before. Both 2D and 3D contacts go through the same probe.
 */
#include "engine/physics/physics.h"

#include <limits>

#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what it hears, as "enter Wall".
class ContactProbe final : public Component, public ContactListener2D, public ContactListener3D {
public:
    static void Describe(Schema<ContactProbe>& schema) { schema.Field("pools", &ContactProbe::pools); }

    void WhenTriggerEntered(Collider2D& other) override { Hear("enter", other); }
    void WhenTriggerStays(Collider2D& other) override { Hear("stay", other); }
    void WhenTriggerExited(Collider2D& other) override { Hear("exit", other); }
    void WhenTriggerEntered(Collider3D& other) override { Hear("enter", other); }
    void WhenTriggerExited(Collider3D& other) override { Hear("exit", other); }

    void WhenCollisionEntered(const Collision2D& collision) override {
        // Holds the latest hit only. The normal points from the other collider towards this one,
        // so the two sides of a hit see opposite normals.
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
        Hear("hit", collision.other);
    }

    // Acts like a pooled bullet, switching its object off from inside the callback.
    bool pools = false;
    std::vector<std::string> heard;
    Vec2 normal;
    Vec2 relativeVelocity;

private:
    void Hear(const std::string& what, const Collider& other) {
        // Written down before the object is switched off, so the contact that caused it is still
        // on record.
        heard.push_back(what + " " + other.Owner().Name());
        if (pools) {
            Owner().SetActive(false);
        }
    }
};

REGISTER_COMPONENT(ContactProbe);

MATCHER_P2(IsNear, x, y, "") {
    // Measures the distance between the points, not each axis. A NaN fails the match, since
    // comparing it is false.
    return glm::distance(arg, Vec2(x, y)) < 0.02f;
}

class PhysicsTest : public Testing::WorldTest {
protected:
    void RunSteps(int count = 1) {
        // Frames and steps need not coincide, so this runs whole frames until enough steps have
        // passed; it may overshoot if a frame makes several.
        for (const auto end = Time::StepCount() + count; Time::StepCount() < end;) {
            RunFrames();
        }
    }

    std::vector<std::string> Heard(std::string_view path) { return std::exchange(At<ContactProbe>(path).heard, {}); }
};

TEST_F(PhysicsTest, TriggersAreEnteredStayAndAreExitedButNotByDeactivation) {
    LoadObjects(R"(
- {name: Ship, position: [5, 0], Body2D: {type: Kinematic}, CapsuleCollider2D: {trigger: true, size: [1, 2]},
   ContactProbe: }
- {name: Zone, BoxCollider2D: {trigger: true, size: 2}, ContactProbe: }
- {name: Bodiless, CircleCollider2D: {trigger: true}, layer: Default, position: [-1, 0]})");
    Object& ship = At("Ship");
    // The capsule is 1 wide and the zone reaches to x = 1, so they touch below 1.5: the ship
    // enters at 1.4 and stays at 1.3.
    ship.SetPosition2D({1.4f, 0});
    RunSteps();
    ship.SetPosition2D({1.3f, 0});
    RunSteps();
    ship.SetLayer(Layer::Named("Limbo"));
    RunSteps();
    EXPECT_THAT(Heard("Ship"), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
    // Zone also overlaps Bodiless, but neither has a Body2D, so they report nothing to each other.
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Ship", "stay Ship", "exit Ship"));

    ship.SetLayer({});
    RunSteps();
    // Off and on again between two steps gives a second entry with no exit before it. Destroying
    // the ship gives no exit either.
    ship.SetActive(false);
    ship.SetActive(true);
    RunSteps();
    ship.Destroy();
    RunFrames();
    std::erase(At<ContactProbe>("Zone").heard, "stay Ship");
    RunSteps(2);
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Ship", "enter Ship"));
}

TEST_F(PhysicsTest, APooledBulletStillHitsItsFirstTargetAndNoOther) {
    LoadObjects(R"(
- {name: Bullet, Body2D: {type: Kinematic}, CircleCollider2D: {trigger: true}, ContactProbe: {pools: true}}
- {name: First, CircleCollider2D: {trigger: true}, ContactProbe: }
- {name: Second, CircleCollider2D: {trigger: true}, ContactProbe: })");
    // The bullet overlaps both targets from the first step and switches itself off at First. First
    // must still hear of it, and Second must not, even in later steps.
    RunSteps(3);
    EXPECT_THAT(Heard("First"), ElementsAre("enter Bullet"));
    EXPECT_THAT(Heard("Second"), IsEmpty());
}

TEST_F(PhysicsTest, TheLayerMatrixHoldsWhileItIsEnabled) {
    LoadObjects(R"(
- {name: Rules, LayerMatrix: {meets: [[UI, [Default]]]}}
- {name: Ship, Body2D: {type: Kinematic}, CircleCollider2D: {trigger: true}, ContactProbe: }
- {name: Friend, CircleCollider2D: }
- {name: Foe, layer: UI, CircleCollider2D: })");
    RunSteps(2);
    // While the matrix is enabled, only the layers it lists meet: Default meets UI but not itself.
    EXPECT_THAT(Heard("Ship"), testing::AllOf(Contains("enter Foe"), testing::Not(Contains("enter Friend"))));
    // Ship and Friend have overlapped all along, so the entry comes from the rule being lifted,
    // not from a movement.
    At("Rules").SetActive(false);
    RunSteps();
    EXPECT_THAT(Heard("Ship"), Contains("enter Friend"));
}

TEST_F(PhysicsTest, AFastBallBouncesOffATurnedScaledCapsuleWithoutLosingSpeed) {
    LoadObjects(R"(
- {name: Ball, position: [0.5, 4], Body2D: {velocity: [0, -60]}, CircleCollider2D: {radius: 0.1}, ContactProbe: }
- name: Hub
  rotation: 45
  scale: 0.25
  children: [{name: Brick, CapsuleCollider2D: {size: [1, 0.4]}, ContactProbe: }])");
    // Under the hub's scale of 0.25 this is 2.25 long and 0.1 thick. At its old length of 1 it
    // would reach only 0.125 from the centre, and the ball falling at x = 0.5 would miss it.
    At<CapsuleCollider2D>("Hub/Brick").SetSize({9, 0.4f});
    RunSteps(6);
    EXPECT_THAT(Heard("Ball"), ElementsAre("hit Brick"));
    EXPECT_THAT(At<ContactProbe>("Ball").normal, IsNear(-0.707f, 0.707f));
    // The other's velocity less one's own: 0 - (-60) = 60.
    EXPECT_THAT(At<ContactProbe>("Ball").relativeVelocity, IsNear(0, 60));
    EXPECT_THAT(At<ContactProbe>("Hub/Brick").normal, IsNear(0.707f, -0.707f));
    // The speed along the normal is -60 * 0.707 = -42.4. Taking twice that off along (-0.707,
    // 0.707) turns (0, -60) into (-60, 0).
    EXPECT_THAT(At<Body2D>("Ball").Velocity(), IsNear(-60, 0));
}

// Whatever garbage a game is handed, none of it reaches the solver, and the ball keeps going.
TEST_F(PhysicsTest, AValueThatIsNotFiniteOrBeyondAnyWorldIsIgnored) {
    LoadObjects(R"(
- {name: Ball, position: [0, 3], Body2D: {velocity: [0, -5]}, CircleCollider2D: {radius: 0.5}, ContactProbe: }
- {name: Floor, BoxCollider2D: {size: [50, 1]}})");
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Object& ball = At("Ball");
    // 1e30 is finite, but its square overflows a float, so a test for finiteness alone would let
    // it through.
    for (const float garbage : {kNan, kInfinity, -kInfinity, 1e30f}) {
        ball.SetPosition2D({garbage, 3});
        ball.SetLocalScale(Vec3(garbage));
        ball.SetRotation(Quat(garbage, 0, 0, 1));
        At<Body2D>("Ball").SetVelocity({0, garbage});
        At<CircleCollider2D>("Ball").SetRadius(garbage);
        At<BoxCollider2D>("Floor").SetSize({garbage, 1});
    }
    // Finite, yet of length zero, so it cannot be normalized into a rotation.
    ball.SetRotation(Quat(0, 0, 0, 0));
    EXPECT_TRUE(Logged("ignored a velocity of (0, nan)"));
    RunSeconds(1);
    EXPECT_THAT(Heard("Ball"), ElementsAre("hit Floor"));
    // The ball falls from 3 to 1, where it touches the floor, in 0.4 seconds and is on its way up
    // when the second ends.
    EXPECT_THAT(At<Body2D>("Ball").Velocity(), IsNear(0, 5));
    EXPECT_EQ(ball.Scale(), Vec3(1));
}

TEST_F(PhysicsTest, AGlancingBallBouncesRatherThanSlides) {
    LoadObjects(R"(
- {name: Ball, position: [0, 1.1], Body2D: {velocity: [5, -0.2]}, CircleCollider2D: }
- {name: Floor, BoxCollider2D: {size: [50, 1]}})");
    // Nearing the floor at only 0.2 a second is slow enough for a solver to take it for resting
    // contact, which would leave (5, 0).
    RunSeconds(2);
    EXPECT_THAT(At<Body2D>("Ball").Velocity(), IsNear(5, 0.2f));
}

TEST_F(PhysicsTest, AnIgnoredPairPassesThroughButQueriesStillSeeIt) {
    LoadObjects(R"(
- {name: Ball, position: [0, 2], Body2D: , CircleCollider2D: , ContactProbe: }
- {name: Wall, layer: UI, active: false, BoxCollider2D: {size: [4, 1]}})");
    auto& wall = At<Collider2D>("Wall");
    // Set while the wall is inactive, so it must last through the activation.
    wall.SetIgnored(At<Collider2D>("Ball"));
    At("Wall").SetActive(true);
    At<Body2D>("Ball").SetVelocity({0, -2});
    // At 2 a second the ball goes from y = 2 to 0, the middle of the wall.
    RunSeconds(1);
    EXPECT_THAT(Heard("Ball"), IsEmpty());
    EXPECT_THAT(Use<Physics>().OverlapCircle(At("Ball").Position2D(), 0.5f, LayerMask::Of(Layer::Named("UI"))),
                ElementsAre(&wall));

    // Undone from the other side, as the setting belongs to the pair. The two already overlap, so
    // the next step reports a hit.
    At<Collider2D>("Ball").SetIgnored(wall, false);
    RunSteps();
    EXPECT_THAT(Heard("Ball"), ElementsAre("hit Wall"));
}

TEST_F(PhysicsTest, VolumesAreSweptButJumpsAreNot) {
    LoadObjects(R"(
- {name: Craft, BoxCollider3D: {size: 0.4}, ContactProbe: }
- {name: Gate, position: [0.7, 0, 2], rotation: 45, BoxCollider3D: {size: [1, 1, 0.1]}}
- {name: Beside, position: [0.8, 0, 2], BoxCollider3D: {size: [1, 1, 0.1]}}
- {name: Star, position: [0, 0, 20], SphereCollider3D: })");
    RunSteps();
    // The move from 0 to 5 is swept and finds Gate at 2 on the way. The one from 5 to 50 counts as
    // a jump, so Star at 20 is passed unheard.
    for (const float depth : {5.0f, 50.0f}) {
        At("Craft").SetPosition({0, 0, depth});
        RunSteps();
    }
    // The craft reaches to x = 0.2. Turned by 45 degrees, Gate has a corner at 0.7 - 0.707, just
    // left of 0, while Beside begins at 0.3 and is missed.
    EXPECT_THAT(Heard("Craft"), ElementsAre("enter Gate", "exit Gate"));
    // The query reaches only to z = 19.6, so it finds Star by its surface and not by its centre.
    EXPECT_THAT(Use<Physics>().OverlapSphere({0, 0, 17}, 2.6f), ElementsAre(&At<Collider3D>("Star")));
}

}  // namespace
}  // namespace Engine
