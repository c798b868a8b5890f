/*
 * Checks when routines resume, what ends them and where their exceptions go. Each test starts
 * routines on one host probe and runs frames; the routines add the frame they resumed in to a
 * shared list, which is then compared with the frames expected. Delayed calls are checked through
 * the probe's journal instead.
 */
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

class Routines : public ProbeTest {
protected:
    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    Probe& host = CreateObject("Host").Add<Probe>();
    std::vector<std::int64_t> frames;
};

using testing::ElementsAre;

TEST_F(Routines, WaitsEndInTheFirstFramePastTheirTime) {
    host.StartRoutine(NoteAfter(Seconds(0)));
    host.StartRoutine(NoteAfter(PhysicsStep()));
    host.StartRoutine(NoteAfter(Until([] { return Time::FrameCount() >= 4; })));
    host.StartRoutine(NoteAfter(RealSeconds(0.1f)));
    host.StartRoutine(NoteAfter(Seconds(0.11f)));
    RunFrames(10);
    // A wait ends in the first frame at or past its time: 0.1 s ends in frame 6, while 0.11 s, a
    // little over six frames of a sixtieth, has to wait for frame 7.
    EXPECT_THAT(frames, ElementsAre(1, 2, 4, 6, 7));
}

TEST_F(Routines, OnlyScaledWaitsStandStillWithTheClock) {
    Time::SetScale(0);
    host.StartRoutine(NoteAfter(Seconds(0.05f)));
    host.StartRoutine(NoteAfter(RealSeconds(0.1f)));
    RunFrames(20);
    EXPECT_THAT(frames, ElementsAre(6));
}

TEST_F(Routines, DeactivationEndsThemAndDisablingDoesNot) {
    host.StartRoutine(NoteAfter(NextFrame()));
    const RoutineHandle late = host.StartRoutine(NoteAfter(Seconds(1)));
    host.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(late.IsRunning());
    host.Owner().SetActive(false);
    host.Owner().SetActive(true);
    // Runs well past the one second the late routine was waiting for, so a routine that came back
    // with its object would add a second entry.
    RunSeconds(2);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Routines, OneThatStopsItselfGoesOnToItsNextWait) {
    RoutineHandle handle;
    // The lambda is a named local because a coroutine reaches its captures through the lambda
    // object, which must live until the last resume. The string is a parameter, so it lives in the
    // coroutine itself and must still be readable after Stop.
    const auto body = [&](std::string kept) -> Routine {
        co_await NoteAfter(NextFrame());
        handle.Stop();
        host.Note(kept);
        co_await NoteAfter(NextFrame());
    };
    handle = host.StartRoutine(body("an argument too long to be held inline"));
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_EQ(Journal().back(), "Host.an argument too long to be held inline");
}

TEST_F(Routines, AnExceptionLeavesThroughTheRoutinesThatAwait) {
    const auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    const auto outer = [&]() -> Routine {
        co_await inner();
        frames.push_back(-1);
    };
    host.StartRoutine(outer());
    RunFrames(2);
    EXPECT_THAT(frames, ElementsAre());
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("Persistent/Host:Probe: broken"));
}

TEST_F(Routines, DelayedCallsOutlastDeactivationAndCanBeCancelled) {
    host.Owner().SetActive(false);
    Journal();
    host.CallLater(0, &Probe::Ping);
    host.CallLater(0.5f, &Probe::Ping, 0.5f);
    RunSeconds(1.2f);
    host.CancelCalls(&Probe::Ping);
    RunSeconds(1);
    // One ping comes from the call without delay and two from the repeating one, at 0.5 s and 1 s.
    // It is cancelled at 1.2 s, before the ping due at 1.5 s.
    EXPECT_THAT(Journal(), ElementsAre("Host.ping", "Host.ping", "Host.ping"));
}

}  // namespace
}  // namespace Engine
