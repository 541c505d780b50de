/*
 * Registers named timers in the prefs and moves the fixture's clock around them. A timer is two
 * stored values, its start in ticks and its duration in seconds, and elapsed time, remaining time
 * and availability follow from these and the clock.
 */
#include "game/data/data_fixture.h"
#include "game/data/items_by_time.h"
#include "game/data/prefs_codec.h"

#include <climits>

namespace hk {

using ItemsByTimeTest = DataFixture;

TEST_F(ItemsByTimeTest, RunsFromItsFirstWholeSecondToItsLast)
{
    // A start between two whole seconds shows that the stored ticks keep the fraction and that
    // seconds are counted from the start itself.
    const DateTime start = clock->Now().AddSeconds(0.75);
    clock->Set(start);
    ItemsByTime::registerTimeForItem("storePack", 600);
    EXPECT_EQ(PrefsCodec::GetLong("storePackByTimeStart"), start.Ticks());
    EXPECT_EQ(Prefs().GetInt("storePackByTimeDuration"), 600);

    // Elapsed time is cut to whole seconds and is 0 before the start. Half a second in, 600 remain
    // and the item is not yet available; it is at 600 seconds with 0 left, but not at 601.
    const std::tuple<double, int, bool> cases[] = {
        {-3600, 600, false}, {0.5, 600, false}, {1, 599, true}, {600, 0, true}, {601, -1, false}};
    for (const auto& [later, remaining, running] : cases) {
        clock->Set(start.AddSeconds(later));
        EXPECT_EQ(ItemsByTime::getRamainingTimeForItem("storePack"), remaining) << later;
        EXPECT_EQ(ItemsByTime::isItemAvailable("storePack"), running) << later;
    }
}

TEST_F(ItemsByTimeTest, MovesItsStartAndItsEnd)
{
    ItemsByTime::registerTimeForItem("idle", 7200);
    ItemsByTime::accelerateTimeForItem("idle", 3600);
    ItemsByTime::decelerateTimeForItem("idle", 600);
    EXPECT_EQ(ItemsByTime::getTimeForItem("idle"), 3000);

    ItemsByTime::increaseTimeForItem("idle", 50);
    ItemsByTime::decreaseTimeForItem("idle", 20);
    // The start now lies 3600 - 600 = 3000 seconds back and the duration is 7200 + 50 - 20 = 7230,
    // so the end is 4230 seconds ahead.
    EXPECT_EQ(ItemsByTime::getCompletitionTimeForItem("idle"), clock->Now().AddSeconds(4230).Ticks());
}

TEST_F(ItemsByTimeTest, AMissingOrDamagedTimerIsLongOver)
{
    EXPECT_EQ(ItemsByTime::getTimeForItem("gift"), INT_MAX);
    EXPECT_EQ(ItemsByTime::getRamainingTimeForItem("gift"), -INT_MAX);
    EXPECT_FALSE(ItemsByTime::isItemAvailable("gift"));

    // With these extremes, plain subtraction would overflow, and the timer could appear to be
    // running.
    PrefsCodec::SetLong("giftByTimeStart", INT64_MIN);
    Prefs().SetInt("giftByTimeDuration", INT_MIN);
    EXPECT_EQ(ItemsByTime::getTimeForItem("gift"), INT_MAX);
    EXPECT_LT(ItemsByTime::getRamainingTimeForItem("gift"), 0);
}

} // namespace hk
