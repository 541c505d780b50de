/*
 * Checks when routines and delayed calls resume and what ends them, by counting on probes or
 * noting in their diary while frames of fixed length pass. A routine runs to its first wait as
 * soon as it is started, so the counts begin at 1.
 */
#include "engine/stage.h"

namespace hk {
namespace {

using Routines = Stage;

Routine Count(Ref<Probe> probe, Wait wait)
{
    while (true) {
        ++probe->number;
        co_await wait;
    }
}

Routine Act(Ref<Probe> probe, std::function<void()> act)
{
    co_await NextFrame();
    // The act may end this very routine; the code up to the next wait still runs, and only the
    // line after that wait must not.
    act();
    probe->Note("ran on");
    co_await NextFrame();
    probe->Note("outlived its end");
}

TEST_F(Routines, WaitsFollowTheirOwnClocks)
{
    Probe& scaled = NewProbe("scaled");
    Probe& zero = NewProbe("zero");
    Probe& real = NewProbe("real");
    Probe& frame = NewProbe("frame");
    scaled.StartRoutine(Count(scaled, Seconds(0.1F)));
    zero.StartRoutine(Count(zero, Seconds(0)));
    real.StartRoutine(Count(real, RealSeconds(0.1F)));
    frame.StartRoutine(Count(frame, NextFrame()));
    const auto counts = [&] { return std::array{scaled.number, zero.number, real.number, frame.number}; };
    EXPECT_EQ(counts(), (std::array{1, 1, 1, 1}));
    Frames(12);
    EXPECT_EQ(counts(), (std::array{3, 13, 3, 13}));
    Time::SetScale(0);
    Frames(12);
    // At scale 0 even a wait of zero seconds stays pending, while real time and frames go on: 3 +
    // 2 and 13 + 12.
    EXPECT_EQ(counts(), (std::array{3, 13, 5, 25}));
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait)
{
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) { probe.GetNode().SetActive(false); },
        [](Probe& probe) { probe.GetNode().Destroy(); },
        [](Probe& probe) { probe.Remove(); },
    };
    for (const auto& end : endings) {
        Probe& probe = NewProbe("a");
        const RoutineHandle handle = probe.StartRoutine(Act(probe, [&] { end(probe); }));
        Frames(3);
        const Lines diary = Diary();
        EXPECT_EQ(std::count(diary.begin(), diary.end(), "a ran on"), 1);
        EXPECT_EQ(std::count(diary.begin(), diary.end(), "a outlived its end"), 0);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, AParentResumesInTheStepInWhichItsChildEnds)
{
    // The probe is a parameter, not a capture, because captures live in the lambda and not in the
    // coroutine.
    const auto parent = [](Ref<Probe> probe) -> Routine {
        co_await Act(probe, [] {});
        ++probe->number;
    };
    Probe& probe = NewProbe("a");
    probe.StartRoutine(parent(probe));
    // Disabling the component does not stop its routines. The child waits twice, so the parent
    // counts in the second frame.
    probe.SetEnabled(false);
    Frames();
    EXPECT_EQ(probe.number, 0);
    Frames();
    EXPECT_EQ(probe.number, 1);
}

TEST_F(Routines, DelayedCallsOutliveDeactivationAndStopByNameOrWithTheirOwner)
{
    Probe& probe = NewProbe("a");
    int calls = 0;
    probe.CallRepeating("Tick", 0, 0.1F, [&] { ++calls; });
    probe.CallLater("Never", 0.1F, [&] { calls += 100; });
    probe.CancelCalls("Never");
    probe.StopAllRoutines();
    probe.GetNode().SetActive(false);
    Frames(15);
    // The calls fall at about 0, 0.1 and 0.2 seconds; the cancelled one would have added 100.
    EXPECT_EQ(calls, 3);
    probe.GetNode().Destroy();
    Frames(15);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace hk
