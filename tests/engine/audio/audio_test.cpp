/*
 * Posts named sound events, plays audio sources and feeds a microphone, then asks the audio system
 * what is still playing as time runs on. The fixture supplies a small catalog before any sound is
 * posted, and the tests share its names: a plain beep, a loop, two pieces of music, a stop event
 * and an alias. Posting returns an id by which one playing sound can be followed, while a query by
 * name covers the event.
 */
#include "engine/audio/audio.h"

#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_catalog.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public Testing::WorldTest {
protected:
    AudioTest() {
        world.Data().AddDocument("test.sounds.yaml", R"(
            Test_Beep: {pitch: 440}
            Test_Hum: {loop: true}
            Test_Theme: {music: true}
            Test_Boss: {music: true}
            Test_Stop_Hum: {stop: [Test_Hum]}
            Test_Again: Test_Beep)");
    }

    Audio& GetAudio() { return world.Use<Audio>(); }
};

TEST_F(AudioTest, ALoopPlaysOnceUntilItIsStoppedByIdOrByEvent) {
    const PlayingId hum = PostSound("Test_Hum");
    // Names ignore case, and posting a loop that already plays gives back its id rather than
    // starting a second one.
    EXPECT_EQ(PostSound("TEST_HUM"), hum);
    RunSeconds(5);
    EXPECT_TRUE(GetAudio().IsPlaying(hum));
    GetAudio().Stop(hum);
    EXPECT_FALSE(GetAudio().IsPlaying(hum));

    EXPECT_NE(PostSound("Test_Hum"), hum);
    PostSound("Test_Stop_Hum");
    EXPECT_FALSE(GetAudio().IsPlaying("Test_Hum"));
    // Counts each post, including the one that only found the loop already playing.
    EXPECT_EQ(GetAudio().TimesPosted("Test_Hum"), 3);
}

TEST_F(AudioTest, MusicReplacesMusicAndLeavesOtherSounds) {
    for (const char* event : {"Test_Hum", "Test_Theme", "Test_Boss"}) {
        PostSound(event);
    }
    EXPECT_FALSE(GetAudio().IsPlaying("Test_Theme"));
    EXPECT_TRUE(GetAudio().IsPlaying("Test_Boss"));
    PostSound("STOP_MUSIC");
    EXPECT_FALSE(GetAudio().IsPlaying("Test_Boss"));
    EXPECT_TRUE(GetAudio().IsPlaying("Test_Hum"));
}

TEST_F(AudioTest, OnlyALoopEndsWithItsObject) {
    Object& object = CreateObject("Ship");
    // Test_Again is an alias of Test_Beep, so this sound is no loop: it outlasts its object and
    // ends by itself.
    const PlayingId beep = PostSound("Test_Again", object);
    const PlayingId hum = PostSound("Test_Hum", object);
    object.Destroy();
    RunFrames();
    EXPECT_TRUE(GetAudio().IsPlaying(beep));
    EXPECT_FALSE(GetAudio().IsPlaying(hum));
    RunSeconds(2);
    EXPECT_FALSE(GetAudio().IsPlaying(beep));
}

TEST_F(AudioTest, ASourcePlaysWhileItIsEnabled) {
    LoadObjects("[{name: Radio, AudioSource: {clip: Test_Beep, loop: true, playWhenEnabled: true}}]");
    // Longer than the beep lasts, so it plays on only because the source loops it; the event
    // itself does not.
    RunSeconds(3);
    EXPECT_TRUE(At<AudioSource>("Radio").IsPlaying());
    At("Radio").SetActive(false);
    EXPECT_FALSE(GetAudio().IsPlaying("Test_Beep"));
}

// The ramp's samples count up by one, so each tells the place in the recording that it came from.
TEST_F(AudioTest, ASourcePlaysBackWhatTheMicrophoneRecordsRoundAndRound) {
    constexpr int kRate = 600;  // Ten samples a frame.
    Microphone& microphone = world.Use<Microphone>();
    const auto recording = microphone.StartRecording(1, kRate);
    // The recording is a ring of 600 samples and the ramp has 700 values, so the last 100
    // overwrite the start: places 0 to 99 end up holding 600 to 699.
    std::vector<std::int16_t> ramp(kRate + 100);
    std::iota(ramp.begin(), ramp.end(), std::int16_t{0});
    microphone.Hear(std::span(ramp).first(50));
    EXPECT_EQ(microphone.Position(), 50u);

    AudioSource& source = CreateObject("Speaker").Add<AudioSource>();
    source.SetClip(recording);
    source.SetLoop(true);
    source.Play();
    microphone.Hear(std::span(ramp).subspan(50));
    EXPECT_EQ(microphone.Position(), 100u) << "past the end it goes round";

    const auto heard = [&source] {
        std::array<float, 4> played{};
        source.GetOutputData(played);
        std::array<int, 4> samples{};
        // Samples of 16 bits are played as fractions of 32768, so scaling back and rounding
        // recovers the numbers of the ramp.
        std::ranges::transform(played, samples.begin(), [](float sample) { return std::lround(sample * 32768); });
        return samples;
    };
    RunFrames(3);
    // Three frames play 30 samples from the start of the ring, and the output data is the last
    // four of them: places 26 to 29, which hold 626 to 629. A further second is one full turn of
    // 600 and ends at the same place.
    EXPECT_THAT(heard(), testing::ElementsAre(626, 627, 628, 629));
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(heard(), testing::ElementsAre(626, 627, 628, 629));

    microphone.EndRecording();
    // Were it still recording, these 700 samples would move the position from 100 to 200.
    microphone.Hear(ramp);
    EXPECT_EQ(recording->Position(), 100u) << "an ended recording hears nothing";
    source.ClearClip();
    EXPECT_THAT(heard(), testing::Each(0));
}

TEST_F(AudioTest, UnknownAndRepeatedNamesAreErrors) {
    EXPECT_EQ(PostSound(""), 0u);
    // Checked before the misspelt post, whose own message contains the same words.
    EXPECT_FALSE(Logged("no sound event"));
    EXPECT_EQ(PostSound("Test_Typo"), 0u);
    EXPECT_TRUE(Logged("no sound event 'Test_Typo'"));
    EXPECT_THAT([] { ReadData<SoundEvent>(DataNode::Parse("\nTest_Typo", "ship.yaml")); },
                ThrowsMessage<DataError>(HasSubstr("ship.yaml:2")));

    // Differs from the fixture's Test_Beep only in case and comes from another document, yet
    // counts as the same name.
    world.Data().AddDocument("twice.sounds.yaml", "test_beep: {pitch: 880}");
    EXPECT_THAT([&] { SoundCatalog{world.Data()}; }, ThrowsMessage<DataError>(HasSubstr("already a sound event")));
}

}  // namespace
}  // namespace Engine
