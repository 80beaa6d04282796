/*
 * Feeds a timer hand-picked time steps and checks when it rings, what it keeps of the excess and
 * how it treats its listeners. No real clock is involved, so each sum is exact.
 */
#include "runtime/GameTimer.h"

#include "support/EngineTest.h"

namespace Zentoria {
namespace {

TEST(GameTimer, FiresOnlyOnceStrictlyPastItsAlarm) {
    GameTimer timer;
    int rings = 0;
    timer.ElapsedTime(5.0f);
    EXPECT_EQ(std::tuple(timer.Time(), timer.RemainTime(), timer.ElapsedRate()), std::tuple(0.0f, 0.0f, -1.0f));

    timer.StartTimer(1.0f, [&] { ++rings; });
    timer.ElapsedTime(0.25f);
    EXPECT_EQ(std::tuple(timer.RemainTime(), timer.ElapsedRate()), std::tuple(0.75f, 0.25f));
    // 0.25 + 0.75 lands exactly on the alarm and must not ring. The next step passes it, and the
    // time is then held at 1.0.
    timer.ElapsedTime(0.75f);
    EXPECT_EQ(rings, 0);
    timer.ElapsedTime(0.5f);
    timer.ElapsedTime(0.5f);
    EXPECT_EQ(std::tuple(rings, timer.Time(), timer.TimeOver()), std::tuple(1, 1.0f, true));

    // A negative alarm is stored as -1 and never rings.
    timer.StartTimer(-3.0f);
    timer.ElapsedTime(9.0f);
    EXPECT_EQ(std::tuple(rings, timer.AlarmTime(), timer.TimeOver()), std::tuple(1, -1.0f, false));
}

TEST(GameTimer, ARepeatingOneFiresOnceATickAndKeepsTheExcess) {
    GameTimer timer;
    int rings = 0;
    timer.SetRepeat(true);
    timer.StartTimer(1.0f, [&] { ++rings; });
    // 2.5 passes the alarm twice but rings once. The 1.5 that is left rings on the next tick,
    // however short.
    timer.ElapsedTime(2.5f);
    EXPECT_EQ(std::tuple(rings, timer.Time()), std::tuple(1, 1.5f));
    timer.ElapsedTime(0.01f);
    EXPECT_EQ(rings, 2);

    timer.SetRemainTime(7.0f);
    timer.SetRemainTime(-1.0f);
    EXPECT_EQ(timer.Time(), 0.0f);
}

TEST(GameTimer, ListenersAccumulateAndMayRearmOrDestroyTheirTimer) {
    auto timer = std::make_unique<GameTimer>();
    std::string heard;
    const Callback<> note = [&] { heard += 'n'; };
    // The ring under way goes on through the reset, so both notes still sound. Later '!' sounds
    // although the listener before it has destroyed the timer.
    timer->StartTimer(1.0f, [&] {
        timer->ResetTimer(true);
        timer->StartTimer(2.0f, [&] { timer.reset(); });
        timer->AddAlarmListener([&] { heard += '!'; });
    });
    // Each start adds the note again; the removal takes away one of the three.
    for (int start = 0; start < 3; ++start) {
        timer->StartTimer(1.0f, note);
    }
    timer->RemoveAlarmListener(note);

    timer->ElapsedTime(1.5f);
    // The 0.5 beyond the first alarm is not carried into the new one.
    EXPECT_EQ(timer->RemainTime(), 2.0f);
    timer->ElapsedTime(2.5f);
    EXPECT_EQ(heard, "nn!");
}

}  // namespace
}  // namespace Zentoria
