/*
 * Drives a SecondTimer by hand on a FixedClock: time moves only when a test advances it, so the
 * waits and the beats fired come out as exact numbers.
 */
#include "term/second_timer.h"

#include "support/fixed_clock.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TermSecondTimer, BeforeStart_NeverFiresAndSleepsASecond)
{
    testing::FixedClock clock;
    SecondTimer timer{clock};
    clock.advance(5'000);
    timer.fireDue();
    EXPECT_EQ(timer.msUntilBeat(), 1000);
}

TEST(TermSecondTimer, FiresOncePerWholeSecondThatWentBy)
{
    testing::FixedClock clock;
    SecondTimer timer{clock};
    int beats = 0;
    timer.start([&beats] { ++beats; });

    clock.advance(400);
    EXPECT_EQ(timer.msUntilBeat(), 600);
    timer.fireDue();
    EXPECT_EQ(beats, 0);

    clock.advance(600);
    EXPECT_EQ(timer.msUntilBeat(), 0);
    timer.fireDue();
    EXPECT_EQ(beats, 1);

    // A slow command held the loop for 2.5 s: both missed beats are caught up.
    clock.advance(2'500);
    // 2500 ms hold two whole seconds, so beats goes from 1 to 3, and the 500 ms left over already
    // count towards the next one.
    timer.fireDue();
    EXPECT_EQ(beats, 3);
    EXPECT_EQ(timer.msUntilBeat(), 500);
}

TEST(TermSecondTimer, ClockSetBack_RestartsTheBeatInsteadOfWaiting)
{
    testing::FixedClock clock;
    SecondTimer timer{clock};
    int beats = 0;
    timer.start([&beats] { ++beats; });
    // An hour back: one beat comes at once and a full second is counted from the new time.
    clock.advance(-3'600'000);
    timer.fireDue();
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(timer.msUntilBeat(), 1000);
}

} // namespace
} // namespace qm
