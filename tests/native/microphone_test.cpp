/*
 * Checks that the simulated voice reaches a microphone's callback only between Start and Stop,
 * with the right pitch and level. Collect appends each buffer to the vector given as user data,
 * and `listen` empties that vector, steps the clock and calls Update.
 */
#include "native/microphone/microphone.h"

#include <gtest/gtest.h>

#include "native/simulation/simulation.h"

namespace {

void Collect(const int16_t* buffer, uint32_t size, bool, void* samples) {
    auto& heard = *static_cast<std::vector<int16_t>*>(samples);
    heard.insert(heard.end(), buffer, buffer + size);
}

TEST(Microphone, HearsTheVoiceOnlyWhileStarted) {
    Simulation::Reset();
    Simulation::SetVoice(-20, 441);
    std::vector<int16_t> heard;
    ZQMicrophone* microphone = ZQOpenSLMicrophone_Make();
    ZQMicrophone_AddMicrophoneCallback(ZQOpenSLMicrophone_GetConfiguration(microphone), Collect, &heard);
    const auto listen = [&] {
        heard.clear();
        Simulation::Step(0.25);
        ZQOpenSLMicrophone_Update(microphone);
    };

    listen();
    EXPECT_TRUE(heard.empty());

    ZQOpenSLMicrophone_Start(microphone);
    listen();
    ASSERT_EQ(heard.size(), 10u * ZQMicrophone_BufferSize);
    // At 44,100 samples a second, 441 Hz repeats after 100 samples, so samples one period apart
    // must agree.
    constexpr size_t kPeriod = 100;
    double energy = 0;
    for (size_t index = 1000; index < 1000 + kPeriod; ++index) {
        EXPECT_NEAR(heard[index], heard[index + kPeriod], 1);
        energy += std::pow(heard[index] / 32767.0, 2);
    }
    // A sine's mean square is half its squared peak, hence the 2. A peak of 0.1 gives 10 *
    // log10(0.01) = -20.
    EXPECT_NEAR(10 * std::log10(2 * energy / kPeriod), -20, 0.1);

    ZQOpenSLMicrophone_Stop(microphone);
    listen();
    EXPECT_TRUE(heard.empty());
    ZQOpenSLMicrophone_Free(microphone);
}

}  // namespace
