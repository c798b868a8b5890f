/*
 * Checks how cameras map the world to the screen, which renderers count as visible, and how
 * particle emitters play, pause and die out. The camera tests place objects and ask at once, with
 * no frame in between, so the answers must follow from the current state. The particle test runs
 * frames, since its counts depend on time. The expected pixels belong to a screen of 720 by 1280
 * with its centre at (360, 640).
 */
#include "engine/render/camera.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/shape_renderer.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using CameraTest = Testing::WorldTest;
using ParticleTest = Testing::WorldTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    LoadObjects(R"(
- {name: Flat, position: [1, 0, -10], Camera: {size: 5}}
- {name: Deep, rotation: 90, Camera: {orthographic: false, fieldOfView: 90}}
)");
    // A size of 5 is half the height, so Flat has 640 / 5 = 128 pixels to a unit, and x = 0 lies
    // at 360 - 128 = 232. For Deep, 90 degrees give a half height equal to the depth: 64 pixels to
    // a unit at depth 10. The third number is the depth, which ScreenToWorld needs for the way
    // back.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"Flat", {1, 5, 0}, {360, 1280, 10}},
        {"Flat", {0, 0, -10}, {232, 640, 0}},
        {"Deep", {-4, 0, 4}, {360, 1280, 4}},
        {"Deep", {0, 1, 10}, {424, 640, 10}},
    };
    for (const auto& [name, point, screen] : cases) {
        EXPECT_LT(glm::distance(At<Camera>(name).WorldToScreen(point), screen), 0.01f) << name;
        EXPECT_LT(glm::distance(At<Camera>(name).ScreenToWorld(screen), point), 0.01f) << name;
    }
}

// Also in perspective, and past the screen's edges.
TEST_F(CameraTest, GivesTheScreensBoundsOfWhatARendererDraws) {
    LoadObjects(R"(
- {name: Flat, Camera: {size: 5}}
- {name: Deep, rotation: 90, Camera: {orthographic: false, fieldOfView: 90}}
- {name: Dot, scale: [2, 2, 1], ShapeRenderer: Circle}
)");
    // The dot has a radius of 1, or 128 pixels for Flat. At y = 5 its bounds run to 1408, past the
    // edge at 1280, as they are not clipped.
    const std::tuple<const char*, Vec3, Box> cases[] = {
        {"Flat", {1, 0, 0}, {{360, 512}, {616, 768}}},
        {"Flat", {0, 5, 0}, {{232, 1152}, {488, 1408}}},
        {"Deep", {0, 1, 10}, {{360, 576}, {488, 704}}},
    };
    for (const auto& [name, place, screen] : cases) {
        At("Dot").SetPosition(place);
        const Box bounds = At<Camera>(name).ScreenBoundsOf(At<Renderer>("Dot"));
        EXPECT_LT(glm::distance(bounds.min, screen.min) + glm::distance(bounds.max, screen.max), 0.1f)
            << name << " " << bounds.min.x << " " << bounds.min.y << " " << bounds.max.x << " " << bounds.max.y;
    }
}

TEST_F(CameraTest, VisibilityFollowsPlaceLayerAndStateWithoutDrawing) {
    LoadObjects(R"(
- {name: Flat, Camera: {size: 5, layers: {except: [UI]}}}
- {name: Deep, active: false, Camera: {orthographic: false, far: 50}}
- {name: Dot, scale: [2, 2, 0], ShapeRenderer: Circle}
)");
    Object& dot = At("Dot");
    const auto isVisibleAt = [&](Vec3 position) {
        dot.SetPosition(position);
        return At<Renderer>("Dot").IsVisible();
    };
    // The view ends at y = 5. With its radius of 1 the dot begins at 5.1 here and at 4.9 in the
    // next check, where being behind the flat camera does not hide it.
    EXPECT_FALSE(isVisibleAt({0, 6.1f, 0}));
    EXPECT_TRUE(isVisibleAt({0, 5.9f, -3}));
    EXPECT_FLOAT_EQ(At<Renderer>("Dot").Bounds().min.y, 4.9f);
    for (const char* layer : {"UI", "Limbo"}) {
        dot.SetLayer(Layer::Named(layer));
        EXPECT_FALSE(isVisibleAt({0, 0, 0})) << layer;
    }
    dot.SetLayer({});

    // Flat must be off, or it would still see the dot at (0, 0, -1).
    At("Flat").SetActive(false);
    At("Deep").SetActive(true);
    EXPECT_FALSE(isVisibleAt({0, 0, -1}));
    EXPECT_FALSE(isVisibleAt({0, 0, 51}));
    // Outside the view at depth 10 but inside it at 40, because a perspective view widens with
    // depth.
    EXPECT_FALSE(isVisibleAt({10, 0, 10}));
    EXPECT_TRUE(isVisibleAt({10, 0, 40}));
    dot.SetActive(false);
    EXPECT_FALSE(isVisibleAt({10, 0, 40}));
}

TEST_F(ParticleTest, APlayAskedWhileInactiveWaitsAndAPauseHoldsTheWholeFamily) {
    LoadObjects(R"(
- name: Burst
  active: false
  ParticleEmitter: {burst: 5, lifetime: 0.2}
  children:
    - {name: Smoke, ParticleEmitter: {rate: 20, duration: 0.5, lifetime: 1}}
)");
    auto& burst = At<ParticleEmitter>("Burst");
    // Asked before the object is active, so the request has to be kept until then.
    burst.Play();
    At("Burst").SetActive(true);
    EXPECT_TRUE(burst.IsAlive());
    RunFrames();
    EXPECT_EQ(burst.ParticleCount(), 5);

    burst.Pause();
    RunSeconds(3);
    // Goes on from the pause instead of bursting anew. The 3 seconds are far longer than the
    // lifetime of 0.2, so all five would be gone had time passed for them.
    burst.Play();
    RunFrames();
    EXPECT_EQ(burst.ParticleCount(), 5);

    RunSeconds(0.7f);
    EXPECT_EQ(burst.ParticleCount(), 0);
    // 20 a second for 0.5 seconds makes 10, none yet 1 second old. The parent counts as alive
    // while its child has particles.
    EXPECT_NEAR(At<ParticleEmitter>("Burst/Smoke").ParticleCount(), 10, 1);
    EXPECT_TRUE(burst.IsAlive());
    // The last smoke appears at about 0.5 and is gone by 1.5; about 1.7 seconds have now been
    // played.
    RunSeconds(1);
    EXPECT_FALSE(burst.IsAlive());
}

}  // namespace
}  // namespace Engine
