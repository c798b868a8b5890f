/*
 * Checks the bullets, guns, boss, colours and spawners of the tunnel game in small scenes written
 * as YAML text. The fixture registers a bullet under the name that the guns refer to, and LoadTube
 * loads each test's objects together with a tunnel and a player. After some simulated time the
 * tests read bullet speeds, score, damage, colours or which objects are left. A test that loads
 * several scenes unloads each one and runs two frames before going on, so that no bullets carry
 * over.
 */
#include "app/shell/utilities/game_utils.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "games/tunnel/bullets/boss.h"
#include "games/tunnel/bullets/bullet_pattern.h"
#include "games/tunnel/bullets/color_pads.h"
#include "games/tunnel/bullets/colored_object.h"
#include "games/tunnel/events.h"
#include "games/tunnel/player/player.h"
#include "tests/games/tunnel/tube_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using testing::ElementsAre;

class TunnelBullets : public TubeTest {
protected:
    TunnelBullets() {
        // The boss test relies on these numbers: one collected bullet gives 2 points and does 6
        // damage to the boss.
        world.Data().AddDocument("shot.template.yaml", R"(
TunnelObject:
TunnelBullet: {damageOnImpact: 6, scoreOnCollect: 2}
SphereCollider3D: {radius: 0.2}
ShapeRenderer: Circle
ColorChangeResponder:
ColoredObject:
AnimateToBossOnCollect: {animTime: 0.2}
DamageBossAfterAnimating:
DestroyOnDismissBullets:
)");
    }

    // Gives one entry for each bullet in the world, so its size also serves as the number of
    // bullets.
    std::vector<float> AngularSpeeds() {
        std::vector<float> speeds;
        for (const Bullet* bullet : world.FindAll<Bullet>()) {
            speeds.push_back(bullet->Owner().Require<TunnelObject>().Velocity().angle);
        }
        return speeds;
    }
};

TEST_F(TunnelBullets, PatternsFanSweepAndEndAsTheyShould) {
    // The pattern texts are left open because the scene below adds the remaining fields and the
    // closing brace. Five bullets from -1 to 1 lie 0.5 apart. A duration of -1 has no end, so 3.5
    // seconds at one burst a second give four. The sweep gains 1.9 in 1.9 seconds, so it fires 0.4
    // at the start and 1.4 a second later, and is over before a third shot.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"BulletBurst: {duration: 0.5, bulletsPerBurst: 5, minSpread: [0, -1], maxSpread: [0, 1]",
         {-1, -0.5f, 0, 0.5f, 1}},
        {"BulletBurst: {duration: -1, bulletsPerBurst: 1, minSpread: [0, 2], maxSpread: [0, 9]", {2, 2, 2, 2}},
        {"BasicSweep: {duration: 1.9, startVelocity: [0, 0.4], endVelocity: [0, 2.3]", {0.4f, 1.4f}},
    };
    for (const auto& [pattern, speeds] : cases) {
        const std::string scene = LoadTube(R"(
- name: Gun
  TunnelObject: {currentTunnel: /TestTunnel, position: [50, 0, 0.5]}
  )" + pattern + R"(, fireRate: 1, parentObject: ., bulletPrefab: "template:shot"})")
                                      .Name();
        RunSeconds(1);
        // A pattern must not start before Fire is called.
        EXPECT_THAT(AngularSpeeds(), ElementsAre()) << pattern;

        At<BulletPattern>("Gun").Fire();
        RunSeconds(3.5f);
        EXPECT_THAT(AngularSpeeds(), testing::Pointwise(testing::FloatNear(0.005f), speeds)) << pattern;
        world.UnloadScene(scene);
        RunFrames(2);
    }
}

// The boss shoots colour 1 straight down the player's lane, and a pad further on gives the player that colour.
TEST_F(TunnelBullets, CollectedBulletsDriveABossThroughItsStages) {
    // The pad's arc of 1 begins at 6.2 and runs over the full turn at about 6.28, so it takes in
    // angle 0, the player's lane. Calm needs no damage and is the first stage to run, although it
    // is listed last.
    LoadTube(R"(
- {name: Pad, TunnelObject: {currentTunnel: /TestTunnel}, ColorPad: {startDistance: 3, startAngle: 6.2, arc: 1, length: 1}}
- name: Boss
  TunnelObject: {currentTunnel: /TestTunnel, position: [10, 0, 1]}
  ColoredObject:
  TunnelBoss: {stages: [Angry, Calm]}
  children:
    - {name: Angry, BossStage: {minDamageForStage: 0.5, backgroundMusic: Play_Vune_Rivizaru_Final}}
    - name: Calm
      BossStage: {minDamageForStage: 0}
      BulletColorFromConfiguration: 1
      BulletBurst: {parentObject: .., bulletPrefab: "template:shot", duration: 0.5, fireRate: 1, bulletsPerBurst: 1, minSpread: [-10]}
      RandomPattern: {patternList: [.], delayBetweenPatterns: 2})",
             ", currentBoss: /Boss");
    EXPECT_FALSE(At("Boss/Angry").IsActive());
    RunSeconds(3.5f);
    Engine::Object& missed = world.FindFirst<Bullet>()->Owner();
    EXPECT_EQ(missed.Require<Engine::Renderer>().MaterialColor().g, 0);
    // The bullet has gone past a player who does not wear its colour yet, so it earns nothing.
    EXPECT_EQ(At<Player>("Player").Score(), 0);

    // Puts the player where the pad begins, to take on colour 1 before the next bullet comes.
    Body("Player").SetPosition({3, 0, 1});
    RunSeconds(3);
    EXPECT_EQ(At<ColoredObject>("Player").MyColor(), 1);
    EXPECT_EQ(At<Player>("Player").Score(), 2);
    // One bullet's 6 is well above the 0.5 that Angry asks for, so that stage takes over. It has
    // no gun, and so no bullets are left.
    EXPECT_EQ(At<Boss>("Boss").Damage(), 6);
    EXPECT_TRUE(At("Boss/Angry").IsActive());
    EXPECT_THAT(AngularSpeeds(), ElementsAre());
    EXPECT_TRUE(Engine::Use<Engine::Audio>().IsPlaying(Engine::SoundEvent("Play_Vune_Rivizaru_Final")));

    RunSeconds(4);
    EXPECT_EQ(At<ColoredObject>("Boss").MyColor(), 1);
}

TEST_F(TunnelBullets, OnlyOtherColoursHurtAndNotTwiceInASecond) {
    LoadTube(R"(
- {name: Own, TunnelBullet: {}, ColoredObject: 0}
- {name: Other, TunnelBullet: 2, ColoredObject: 1, children: [{name: Plain, TunnelBullet: 1}]}
- {name: Stray, DestroyOnDismissBullets: {}}
- {name: Loose, TunnelObject: {currentTunnel: /TestTunnel, position: [9, 0, 0.5], velocity: [0, 0, 2]}, DismissBulletsListener: {}})");
    auto& player = At<Player>("Player");
    EXPECT_EQ(player.BaseDamageFromCollision(At("Own")), 0);
    RunFrames();
    EXPECT_TRUE(world.FindByName("Stray"));

    // The second hit comes half a second after the first and must not count, so the health left is
    // the result of one hit.
    for (int hit = 0; hit < 2; ++hit) {
        player.ReceiveDamage(player.BaseDamageFromCollision(At("Other")));
        RunSeconds(0.5f);
    }
    EXPECT_EQ(player.Health(), 2);
    // Being hurt dismisses the bullets, while the harmless contact above left this one alone.
    EXPECT_FALSE(world.FindByName("Stray"));
    // It starts at radius 0.5 and moves outward at 2 a second, so one second takes it to about 2.5
    // if nothing holds it back.
    EXPECT_GT(Body("Loose").Position().radius, 2);
}

TEST_F(TunnelBullets, AColouredObjectCanWearAMaterialForEachColour) {
    LoadTube(R"(
- {name: Short, ShapeRenderer: Circle, ColoredObject: 0, ColorChangeMaterialResponder: {materials: [games/tunnel/blur]}}
- name: Full
  ShapeRenderer: Circle
  ColoredObject: 1
  ColorChangeMaterialResponder: {materials: [games/tunnel/background, games/tunnel/blur]})");
    RunFrames();
    // A list that is too short is only logged. Colour 0 still finds its material, since the colour
    // is the index into the list.
    EXPECT_TRUE(Logged("m_aMaterials.Length != ColorList.Length"));
    EXPECT_EQ(At<Engine::Renderer>("Short").GetMaterial(), Engine::Material::Find("games/tunnel/blur"));
    EXPECT_EQ(At<Engine::Renderer>("Full").GetMaterial(), Engine::Material::Find("games/tunnel/blur"));
    At<ColoredObject>("Full").SetMyColor(0);
    // No frame has run since the change, so the material must follow the colour at once.
    EXPECT_EQ(At<Engine::Renderer>("Full").GetMaterial(), Engine::Material::Find("games/tunnel/background"));
}

TEST_F(TunnelBullets, GunsFireOnTheirCuesAndGoWhenTheirTimeComes) {
    // A fragment shared by the three guns. In the format string below, {0} stands for it, and the
    // doubled braces come out as single ones.
    const std::string gun = R"(TunnelObject: {currentTunnel: /TestTunnel, position: [50, 0, 0.5]},
   BasicSweep: {duration: 0.5, parentObject: ., bulletPrefab: "template:shot"})";
    LoadTube(fmt::format(R"(
- {{name: Opener, {0}, FireOnStart: {{pattern: .}}, DestroyWhenPatternComplete: {{}}}}
- {{name: Bomb, {0}, TunnelGravity: {{}}, FireOnTunnelCollision: {{bulletPattern: .}}, DestroyAfterTime: 2}}
- {{name: Avenger, {0}, FireWhenBulletsCleared: {{pattern: .}}, DestroyOnGameOver: {{}}}})",
                         gun));
    RunSeconds(0.2f);
    // Only Opener fires at the start; the other two wait for their cues.
    EXPECT_EQ(AngularSpeeds().size(), 1u);
    RunSeconds(1);
    // Bomb has fallen to the wall and fired the second bullet. Opener is gone with its pattern
    // complete, but its bullet flies on.
    EXPECT_EQ(AngularSpeeds().size(), 2u);
    EXPECT_FALSE(world.FindByName("Opener"));
    EXPECT_TRUE(world.FindByName("Bomb"));

    GameUtils::Broadcast(Events::kClearBullets);
    RunSeconds(1);
    // The two old bullets were cleared, and that is the cue for Avenger to fire the one counted
    // here. Bomb's two seconds have run out in the meantime.
    EXPECT_EQ(AngularSpeeds().size(), 1u);
    EXPECT_FALSE(world.FindByName("Bomb"));

    GameUtils::Broadcast(Events::kGameOver);
    RunFrames();
    EXPECT_FALSE(world.FindByName("Avenger"));
}

TEST_F(TunnelBullets, SpawnersLayBulletsAndPadsAheadOfThePlayerThatEndWithTheScene) {
    world.Data().AddDocument("pad.template.yaml", "{TunnelObject: {}, ColorPad: {arc: 1, length: 1}}");
    const std::string scene = LoadTube(R"(
- name: Spawners
  BasicSpawner: {spawnable: "template:shot", targetTunnel: /TestTunnel, playerObject: /Player, objectsPerSecond: 2}
  ColorPadGenerator: {colorPadPrefab: "template:pad", targetTunnel: /TestTunnel, targetPlayer: /Player})")
                                  .Name();
    RunSeconds(2.3f);
    // 2.3 seconds at two a second make 4.6, so four whole intervals have passed.
    EXPECT_EQ(AngularSpeeds().size(), 4u);
    // The scene sets no distance ahead, so the 5 here and the 50 for the pads come from the
    // spawners' defaults.
    EXPECT_EQ(world.FindFirst<Bullet>()->Owner().Position().z, 5);
    ASSERT_EQ(world.FindAll<ColorPad>().size(), 2u);
    EXPECT_EQ(world.FindFirst<ColorPad>()->Owner().Position().z, 50);

    // The spawned copies are not written in the scene, yet they must go with it.
    world.UnloadScene(scene);
    RunFrames(2);
    EXPECT_THAT(AngularSpeeds(), ElementsAre());
    EXPECT_THAT(world.FindAll<ColorPad>(), ElementsAre());
}

TEST_F(TunnelBullets, LeavingTheTubeGivesBackTheSleepTimeOutThatItFound) {
    auto& device = Engine::Use<Engine::Device>();
    // A timeout of 30 has to come back, and a device that was already set never to sleep has to
    // stay that way.
    for (const int timeout : {30, +Engine::Device::kNeverSleep}) {
        device.SetSleepTimeout(timeout);
        const std::string scene = LoadTube("").Name();
        EXPECT_EQ(device.SleepTimeout(), Engine::Device::kNeverSleep);
        world.UnloadScene(scene);
        RunFrames(2);
        EXPECT_EQ(device.SleepTimeout(), timeout);
    }
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
