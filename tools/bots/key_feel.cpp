/*
 * Puts a game into a state where a twist key turns something, then measures over real frames how
 * the length of a hold and the angle turned go together. The reader that StartTurning gives is
 * handed to the two measurements: TurnOfAHold fixes the time and gives the turn, HoldToTurn fixes
 * the turn and gives the time. Both run the driver's frames themselves, so the game moves on with
 * each measurement.
 */
#include "tools/bots/key_feel.h"

#include <limits>

#include "desktop/bench/bench.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/brick/breakout_manager.h"
#include "games/shake/manager.h"

namespace Tools {

std::function<float()> StartTurning(Driver& driver, TwistedThing thing) {
    constexpr std::string_view kToGames = "include steps/connect.script\ninclude steps/open_games.script\n";
    if (thing == TwistedThing::Ring) {
        driver.Play(fmt::format("{}include steps/start_brick.script", kToGames));
        const Engine::Ref hub(Engine::World::Current().FindFirst<ZorvikVune::OrbitLap::BreakoutManager>());
        return [hub] { return hub->Owner().Angle(); };
    }
    driver.Play(fmt::format("{}include steps/start_shake.script", kToGames));
    const Engine::Ref game(Engine::World::Current().FindFirst<shakedown::ShakeDownManager>());
    // The level's hint waits for a shake; then the aim shows.
    if (!driver.WaitFor([&] { return game->HintPaused(); })) {
        throw Failure("the first level gave no hint");
    }
    driver.GetDesk().GetBench().SetKey('F', true);
    driver.GetDesk().GetBench().SetKey('F', false);
    // All of these must hold at once: play is not paused, the hint is gone, the curtain is open,
    // and the aim, drawn by the ball's first child, is visible.
    const auto aiming = [&] {
        const auto* ball = game->Ball();
        const auto* aim = ball ? ball->Owner().Child(0).Get<Engine::Renderer>() : nullptr;
        return !game->Paused() && !game->HintPaused() && game->IsCurtainOpen() && aim && aim->IsVisible();
    };
    if (!driver.WaitFor(aiming)) {
        throw Failure("the ball did not wait to be aimed");
    }
    return [game] { return game->Ball()->Owner().Angle(); };
}

namespace {

// Runs the frames, and gives how far the angle turned in them, however many times round.
float TurnIn(Driver& driver, int frames, const std::function<float()>& angle) {
    float turned = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float before = angle();
        driver.RunFrames();
        // Summing frame by frame keeps whole turns: comparing only the first and last angles would
        // lose them.
        turned += Engine::DeltaAngle(before, angle());
    }
    return turned;
}

}  // namespace

// What the game still turns after the key is let go comes a sample or two late.
float TurnOfAHold(Driver& driver, char key, float seconds, const std::function<float()>& angle) {
    constexpr float kSettleSeconds = 0.25f;
    Desktop::Bench& bench = driver.GetDesk().GetBench();
    bench.SetKey(key, true);
    float turned = TurnIn(driver, FramesIn(seconds), angle);
    bench.SetKey(key, false);
    turned += TurnIn(driver, FramesIn(kSettleSeconds), angle);
    return std::abs(turned);
}

float HoldToTurn(Driver& driver, bool quick, float degrees, const std::function<float()>& angle) {
    constexpr float kLongestSeconds = 2;
    Desktop::Bench& bench = driver.GetDesk().GetBench();
    bench.SetKey(quick ? 'Q' : 'Z', true);
    float turned = 0;
    int frames = 0;
    // Only the turn made while the key is down counts here, unlike in TurnOfAHold. For zero
    // degrees the loop runs no frame and the answer is 0 seconds.
    for (; std::abs(turned) < degrees && frames < FramesIn(kLongestSeconds); ++frames) {
        turned += TurnIn(driver, 1, angle);
    }
    bench.SetKey(quick ? 'Q' : 'Z', false);
    // The turn is tested, not the frame count, so a turn completed on the last allowed frame still
    // gives its time.
    return std::abs(turned) < degrees ? std::numeric_limits<float>::infinity()
                                      : static_cast<float>(frames) * Engine::Time::kFrameSeconds;
}

}  // namespace Tools
