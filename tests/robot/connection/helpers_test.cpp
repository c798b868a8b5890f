/*
 * Exercises the small helpers around a robot connection: countdowns, a scene loader, a microphone
 * adapter and a ring buffer. The fixture tests build a countdown or load an object from text, let
 * simulated time pass with RunFrames or RunSeconds, and then compare what their callbacks have
 * gathered in local variables. The buffer test needs no simulated world and is a plain TEST.
 */
#include "robot/connection/helpers/circular_buffer.h"
#include "robot/connection/helpers/countdown_action.h"
#include "robot/connection/helpers/load_scene_behaviour.h"
#include "robot/connection/microphone/native_microphone_adapter.h"
#include "tests/support/robot_test.h"

namespace ZorvikRam::Helpers {
namespace {

class ConnectionHelpers : public Testing::RobotTest, public Engine::Tracked {};

TEST_F(ConnectionHelpers, ACountdownFiresByItsType) {
    // Doubles as the bound of the loop below, so a countdown still silent after 100 frames leaves
    // frames equal to it.
    constexpr int kNever = 100;
    // A length of 0 keeps a Realtime countdown from firing, while Min2FrameTimeScaled fires on its
    // second frame. At a time scale of 0 Realtime still runs out but TimeScaled stands still.
    const struct {
        TimeType type;
        float seconds;
        float timeScale;
        int frames;
    } cases[] = {
        {TimeType::Realtime, 0.49f, 0, 30},          {TimeType::Realtime, 0, 1, kNever},
        {TimeType::TimeScaled, 0.49f, 0, kNever},    {TimeType::Min2FrameTimeScaled, 0, 1, 2},
        {TimeType::Min2FrameRealtime, 0.49f, 1, 25},  // Each frame counts as a physics step.
    };
    for (const auto& each : cases) {
        bool fired = false;
        Engine::Time::SetScale(each.timeScale);
        CountdownAction countdown(each.type, each.seconds, [&] { fired = true; });
        countdown.Start();
        int frames = 0;
        for (; !fired && frames < kNever; ++frames) {
            RunFrames();
        }
        EXPECT_EQ(frames, each.frames) << Engine::EnumName(each.type) << " " << each.seconds;
    }
}

TEST_F(ConnectionHelpers, ACountdownRestartsFromItsOwnActionAndEndsWithItself) {
    int fired = 0;
    auto countdown = std::make_unique<CountdownAction>(TimeType::Realtime, 1);
    // The action is set after construction because it calls back into countdown, which must
    // already hold the object by then.
    countdown->SetAction([&] {
        ++fired;
        countdown->Start();
    });
    countdown->Start();
    RunSeconds(0.5f);
    // Starting again at 0.5 s moves the end to 1.5 s. The action then restarts the countdown,
    // which fires again at 2.5 s, within the 2.7 s run so far.
    countdown->Start();
    RunSeconds(2.2f);
    EXPECT_EQ(fired, 2);

    countdown.reset();
    // The third firing would have been due at 3.5 s, so two more seconds would show it if the
    // destroyed countdown still ran.
    RunSeconds(2);
    EXPECT_EQ(fired, 2);
}

TEST_F(ConnectionHelpers, ASceneIsLoadedOnceHoweverOftenItIsAskedFor) {
    AddScene("Extra", "- {name: Thing}");
    LoadObjects("- {name: Loader, LoadSceneBehaviour: {sceneName: Extra}}");
    auto& loader = At<LoadSceneBehaviour>("Loader");
    int loads = 0;
    loader.SceneLoaded.Subscribe(this, [&] { ++loads; });
    for (int i = 0; i < 10; ++i) {
        loader.LoadScene();
        RunFrames();
    }
    EXPECT_TRUE(loader.IsSceneLoaded());
    EXPECT_EQ(loads, 1);
}

TEST_F(ConnectionHelpers, TheMicrophoneDeliversOnlyWhileRecording) {
    LoadObjects("- {name: Microphone, NativeMicrophoneAdapterBehaviour: {}}");
    auto& adapter = At<ZorvikMicrophone::NativeMicrophoneAdapterBehaviour>("Microphone");
    std::vector<std::int16_t> samples;
    adapter.MicrophoneCallbackReceived.Subscribe(
        this, [&](const auto& args) { samples.insert(samples.end(), args.Buffer.begin(), args.Buffer.end()); });
    // The voice sounds before recording starts, so the empty result below comes from not recording
    // and not from silence.
    Simulation::SetVoice(-6, 1000);
    RunSeconds(0.5f);
    EXPECT_TRUE(samples.empty());

    adapter.StartRecording();
    RunSeconds(1);
    adapter.StopRecording();
    RunSeconds(1);
    // One recorded second gives about 44100 samples. Delivery during the second after
    // StopRecording would roughly double that.
    EXPECT_NEAR(samples.size(), 44100, 2048);
    EXPECT_GT(std::ranges::max(samples), 10000);
}

TEST(CircularBuffer, OverwritesItsOldestEntry) {
    CircularBuffer<int> buffer(3);
    // With room for 3, adding 4 pushes out 1 and leaves 2 as the oldest. Removing it leaves 3 and
    // 4, so index 2 is within the capacity but past the last entry, and throws.
    for (const int entry : {1, 2, 3, 4}) {
        buffer.Add(entry);
    }
    EXPECT_EQ(buffer.Oldest(), 2);
    buffer.RemoveOldest();
    std::vector<int> entries;
    for (const int entry : buffer) {
        entries.push_back(entry);
    }
    EXPECT_THAT(entries, testing::ElementsAre(3, 4));
    EXPECT_THROW(buffer[2], std::out_of_range);
}

}  // namespace
}  // namespace ZorvikRam::Helpers
