#include "engine/audio/audio.h"
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "games/tunnel/view/background_music.h"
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
    RunSeconds(1);
    At("Next").SetActive(true);
    RunSeconds(0.5f);

    const Engine::OffscreenContext context(100, 128);
    Engine::Graphics graphics;
    graphics.BeginFrame({100, 128}, Engine::kBlack);
    graphics.DrawWorld({{28, 0}, {100, 128}});
    graphics.EndFrame();
    EXPECT_NEAR(graphics.ReadPixel(30, 64).r, 0.75f, 0.02f);
    EXPECT_NEAR(graphics.ReadPixel(30, 64).b, 0.25f, 0.02f);
}

TEST_F(TunnelView, MusicFadesOutBeforeTheLatestClipAskedFor) {
    const auto plays = [](const char* clip) { return Engine::Use<Engine::Audio>().IsPlaying(Engine::AudioClip(clip)); };
    auto& music = BackgroundMusicController::Instance();
    music.Play("Play_Vune_Rivizaru_Final");
    music.Play("Play_UI_Error");
    music.Play("Play_UI_Success");
    RunSeconds(0.4f);
    EXPECT_TRUE(plays("Play_Vune_Rivizaru_Final"));
    RunSeconds(0.2f);
    EXPECT_FALSE(plays("Play_Vune_Rivizaru_Final"));
    EXPECT_TRUE(plays("Play_UI_Success"));
}

}  // namespace
}  // namespace ZorvikVune::Games::Rivizaru
