/*
 * Checks what the tunnel shows and plays: its sky, blur, music, combo counter and sprites that
 * face the camera. The drawing tests render into an offscreen context and read back pixels or the
 * state that drawing leaves behind. The others let time run and look at which clip, text or object
 * is active.
 */
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/screen.h"
#include "games/tunnel/view/background_music.h"
#include "games/tunnel/view/combo_text.h"
#include "games/tunnel/view/post_process.h"
#include "games/tunnel/view/tunnel_background.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Games::Rivizaru {
namespace {

using TunnelView = Testing::WorldTest;

TEST_F(TunnelView, TheSkyBlendsToItsNextLookAndShowsThroughTheBlur) {
    LoadObjects(R"(
- name: Sky
  Camera: {backgroundMaterial: games/tunnel/background}
  PostProcessBehaviour: games/tunnel/blur
  TunnelBackground: games/tunnel/background
  TunnelBackgroundSet: {tunnelBackground: ., color0: [1, 0, 0], duration: 0.1}
- name: Next
  active: false
  TunnelBackgroundSet: {tunnelBackground: /Sky, color0: [0, 0, 1], duration: 2}
)");
    // Longer than the first look's blend of 0.1 s, so the sky is fully red when the next look
    // starts. After 0.5 s of that one's 2 s, a quarter has changed: 0.75 red and 0.25 blue.
    RunSeconds(1);
    At("Next").SetActive(true);
    RunSeconds(0.5f);

    // Made before the Graphics, so that it is destroyed after it.
    const Engine::OffscreenContext context(100, 128);
    Engine::Graphics graphics;
    graphics.BeginFrame({100, 128}, Engine::kBlack);
    // The world is drawn from x = 28 on, which puts the pixel at x = 30 just inside its left edge.
    graphics.DrawWorld({{28, 0}, {100, 128}});
    graphics.EndFrame();
    EXPECT_NEAR(graphics.ReadPixel(30, 64).r, 0.75f, 0.02f);
    EXPECT_NEAR(graphics.ReadPixel(30, 64).b, 0.25f, 0.02f);
}

// What the blur says of where it lets the sharp image show holds all of it that shows, at any amount: a frame of
// stripes comes out the same as when it says all of its box. At full speed most of the screen is smear alone.
TEST_F(TunnelView, TheBlurSaysWhereTheSharpImageShowsThroughIt) {
    const glm::ivec2 size(Engine::kScreenSize);
    const Engine::OffscreenContext context(size.x, size.y);
    Engine::Graphics graphics;
    Engine::Material blur = Engine::Material::Find("games/tunnel/blur");
    // Draws the stripes, blurs them and returns the sampled pixels. Both blur values are set on
    // each call, because the two frames being compared share one material and may be drawn in
    // either order.
    const auto draw = [&](float amount, Engine::Vec4 seeThrough) {
        blur.SetFloat("_OffsetLerp", amount);
        blur.SetVector("_SeeThrough", seeThrough);
        Engine::Painter& painter = graphics.BeginFrame(Engine::kScreenSize, Engine::kBlack);
        // Stripes of 12 in every 24, both ways, put sharp edges all over the screen. On a plain
        // picture, a box that cut off part of the sharp image could go unnoticed.
        for (float at = 0; at < Engine::kScreenSize.y; at += 24) {
            painter.DrawBox({{at, 0}, {at + 12, Engine::kScreenSize.y}}, {.color = {1, 1, 1}});
            painter.DrawBox({{0, at}, {Engine::kScreenSize.x, at + 12}}, {.color = {1, 0, 0, 0.5f}});
        }
        painter.DrawPass(blur, Engine::kScreenBox);
        graphics.EndFrame();
        // Every pixel across and up the middle, which cross the edges of the part, and others all over.
        std::vector<Engine::Color> pixels;
        const auto read = [&](int x, int y) { pixels.push_back(graphics.ReadPixel(x, y)); };
        for (int x = 0; x < size.x; ++x) {
            read(x, size.y / 2);
        }
        for (int y = 0; y < size.y; ++y) {
            read(size.x / 2, y);
        }
        // Steps of 14 against stripes of 24 keep shifting, so the samples fall on both stripes and
        // gaps.
        for (int y = 1; y < size.y; y += 14) {
            for (int x = 1; x < size.x; x += 14) {
                read(x, y);
            }
        }
        return pixels;
    };
    for (const float amount : {1.0f, 0.3f, 0.02f}) {
        // Compared exactly: the box may save work but must not change a single sampled pixel. {0,
        // 0, 1, 1} is the whole screen, as fractions.
        EXPECT_EQ(draw(amount, SeenThroughBlur(blur, amount)), draw(amount, {0, 0, 1, 1})) << amount;
    }
    const Engine::Vec4 atFullSpeed = SeenThroughBlur(blur, 1);
    // Width times height of the box, so less than half of the screen shows the sharp image.
    EXPECT_LT((atFullSpeed.z - atFullSpeed.x) * (atFullSpeed.w - atFullSpeed.y), 0.5f);
    EXPECT_EQ(SeenThroughBlur(blur, 0), Engine::Vec4(0, 0, 1, 1));
}

TEST_F(TunnelView, WhatALevelsLookHoldsTakesPartOnlyWhileItIsTheLevelsLook) {
    LoadObjects(R"(
- {name: Sky, TunnelBackground: games/tunnel/background}
- name: Last
  TunnelBackgroundSet: {tunnelBackground: /Sky, enabled: false}
  children: [{name: Fight, active: false}]
)");
    auto& look = At<TunnelBackgroundSet>("Last");
    // The look starts disabled with its child hidden, so the first round is a real change, and the
    // last shows that it can be taken up again.
    for (const bool enabled : {true, false, true}) {
        look.SetEnabled(enabled);
        EXPECT_EQ(At("Last/Fight").IsActive(), enabled);
    }
}

TEST_F(TunnelView, MusicFadesOutBeforeTheLatestClipAskedFor) {
    const auto plays = [](const char* clip) { return Engine::Use<Engine::Audio>().IsPlaying(Engine::AudioClip(clip)); };
    auto& music = BackgroundMusicController::Instance();
    // Asked for in one go. The first clip has to fade out before another is heard, and by then the
    // third request has replaced the second.
    music.Play("Play_Vune_Rivizaru_Final");
    music.Play("Play_UI_Error");
    music.Play("Play_UI_Success");
    // The old clip is still heard at 0.4 s and gone at 0.6 s, so the default fade ends in between.
    RunSeconds(0.4f);
    EXPECT_TRUE(plays("Play_Vune_Rivizaru_Final"));
    RunSeconds(0.2f);
    EXPECT_FALSE(plays("Play_Vune_Rivizaru_Final"));
    EXPECT_TRUE(plays("Play_UI_Success"));

    // A scene's settings make the next change quicker.
    LoadObjects("- {name: Music, BackgroundMusicConfiguration: {fadeVelocity: 10, initialAudio: Play_UI_Error}}");
    // The faster fade must be done in 0.15 s, when the default one was still going after 0.4 s.
    RunSeconds(0.15f);
    EXPECT_TRUE(plays("Play_UI_Error"));
}

TEST_F(TunnelView, AComboShowsForTwoAndAHalfSecondsAfterItsLastKill) {
    LoadObjects(R"(
- name: Combo
  ComboText: {comboText: Count, comboUIText: Count}
  children: [{name: Count, active: false, Text: {}}])");
    auto& combo = At<ComboText>("Combo");
    // The default of -1 tells a counter that was never stored from one reset to 0.
    const auto counter = [] { return Engine::Use<Engine::Preferences>().GetInt("Combo_Counter", -1); };
    combo.AwardKill();
    RunSeconds(2);
    combo.AwardKill();
    // 4 s after the first kill but 2 s after the second, so the text shows only if the second kill
    // restarted the wait. The 0.6 s below take it past 2.5 s.
    RunSeconds(2);
    EXPECT_TRUE(At("Combo/Count").IsActive());
    EXPECT_EQ(At<Engine::Text>("Combo/Count").GetText(), "2");
    EXPECT_EQ(counter(), 2);
    RunSeconds(0.6f);
    EXPECT_FALSE(At("Combo/Count").IsActive());
    EXPECT_EQ(counter(), 0);

    combo.AwardKill();
    EXPECT_EQ(At<Engine::Text>("Combo/Count").GetText(), "1");
}

TEST_F(TunnelView, ASpriteTurnsToFaceItsCameraAsThatDraws) {
    LoadObjects(R"(
- {name: Eye, position: [0, 0, -10], Camera: {}}
- {name: Sign, position: [10, 0, 0], LookAtCamera: {targetCamera: /Eye, lookVector: [0, 0, -1]}})");
    RunFrames(2);
    const Engine::OffscreenContext context(100, 128);
    Engine::Graphics graphics;
    graphics.BeginFrame({100, 128}, Engine::kBlack);
    graphics.DrawWorld({{0, 0}, {100, 128}});
    graphics.EndFrame();
    // Read after DrawWorld, since the turn happens as the camera draws.
    const Engine::Vec3 facing = At("Sign").Rotation() * Engine::Vec3(0, 0, -1);
    // From the sign at (10, 0, 0) to the eye at (0, 0, -10) is (-10, 0, -10). A dot product of 1
    // between unit vectors means that they point the same way.
    EXPECT_NEAR(glm::dot(facing, glm::normalize(Engine::Vec3(-10, 0, -10))), 1, 1e-4f);
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
