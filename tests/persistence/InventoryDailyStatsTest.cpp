/*
 * Checks how daily results are kept: one entry per UTC day, newest first, at most seven of them,
 * with the number of days played and the best score counted apart. The tests move the clock with
 * SetTime and save results through the inventory. They then read the stored entries, the week's
 * summary or the state after a restart. Where it matters that nothing is written, they reset
 * m_Writes and count again.
 */
#include <optional>
#include <utility>
#include <vector>

#include "InventoryFixture.h"

namespace persistence_test {
namespace {

class InventoryDailyStatsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Inventory().OnCreated();
    }

    // Day 0 is 1 March 2025. Adding hours to the result gives a time within that day.
    static sys_days Day(int a_Day) { return sys_days{2025y / March / 1} + days{a_Day}; }
    static std::int64_t DateTicks(int a_Day) { return ticks::UtcDateTicksAt(Day(a_Day)); }
    // Keeps the stored order, so comparing the result checks the sorting as well as the content.
    static std::vector<std::int64_t> StoredDates() {
        std::vector<std::int64_t> dates;
        for (const DailyStats& day : Inventory().m_StatsSaveData.m_StatsDaily) {
            dates.push_back(day.m_SavedDate);
        }
        return dates;
    }
};

// The time of day is cut off: 23:59 on day 3 gives the same ticks as its midnight, and
// neighbouring days lie exactly one day of ticks apart.
TEST_F(InventoryDailyStatsTest, DatesAreUtcMidnights) {
    EXPECT_EQ(ticks::UtcDateTicksAt(sys_days{1970y / January / 1}), ticks::kTicksToUnixEpoch);
    EXPECT_EQ(ticks::UtcDateTicksAt(Day(3) + 23h + 59min), DateTicks(3));
    EXPECT_EQ(DateTicks(4) - DateTicks(3), ticks::kTicksPerDay);
    // 1 January 2001 is 730 485 days after 1 January of the year 1.
    EXPECT_EQ(ticks::UtcDateTicksAt(sys_days{2001y / January / 1} + 5h),
              730485 * ticks::kTicksPerDay);
}

// Three runs of one day share an entry: 300 stays as the first score, 500 becomes the best, and 18
// is the wave of that best run. The last run reached wave 25 with only 400 points and changes
// nothing. The day counts once as played.
TEST_F(InventoryDailyStatsTest, FirstAndBestScoreOfADay) {
    SetTime(Day(0) + 8h);
    Inventory().SaveDailyModeStats(300, 12);
    SetTime(Day(0) + 20h);
    Inventory().SaveDailyModeStats(500, 18);
    Inventory().SaveDailyModeStats(400, 25);

    ASSERT_EQ(Inventory().m_StatsSaveData.m_StatsDaily.size(), 1u);
    const std::optional<DailyStats> today = Inventory().GetDailyModeStats(DateTicks(0));
    ASSERT_TRUE(today);
    EXPECT_EQ(*today, (DailyStats{300, 500, 18, DateTicks(0)}));
    EXPECT_FALSE(Inventory().GetDailyModeStats(DateTicks(1)));
    EXPECT_EQ(Inventory().m_StatsSaveData.m_StatsNumDailyPlayed, 1);
    EXPECT_EQ(Inventory().m_StatsSaveData.m_StatsBestDailyScore, 500);
    EXPECT_EQ(Restart().m_StatsSaveData.m_StatsDaily, std::vector{*today});
}

// The second try equals the best of 300 with a higher wave. A tie is no improvement, so the wave
// stays 12 and nothing is written.
TEST_F(InventoryDailyStatsTest, AWorseRunOfTheSameDayWritesNothing) {
    SetTime(Day(0) + 8h);
    Inventory().SaveDailyModeStats(300, 12);
    // Reset after the first result, whose own writes must not count.
    m_Writes = 0;
    Inventory().SaveDailyModeStats(200, 30);
    Inventory().SaveDailyModeStats(300, 30);
    EXPECT_EQ(m_Writes, 0);
    EXPECT_EQ(Inventory().GetDailyModeStats(DateTicks(0)),
              (DailyStats{300, 300, 12, DateTicks(0)}));
}

TEST_F(InventoryDailyStatsTest, WeekShowsTodayAndTheSixDaysBefore) {
    // Days 0, 2, 3 and 9 played; asked on day 9, only days 3 to 9 are in the week.
    const std::pair<int, int> played[] = {{0, 700}, {2, 90}, {3, 40}, {9, 12}};
    for (const auto& [day, score] : played) {
        SetTime(Day(day) + 10h);
        Inventory().SaveDailyModeStats(score, 20);
    }
    SetTime(Day(9) + 23h);
    DailyStatsWeek expected;
    // Index 0 is today and index 6 is six days back, so day 9 gives 12 and day 3 gives 40. Day 2
    // lies just outside.
    expected.m_BestScores = {12, 0, 0, 0, 0, 0, 40};
    expected.m_BarScale = 40;
    // The sum is divided by all seven days, played or not: (12 + 40) / 7 = 7.4, cut to 7.
    expected.m_WeeklyAverage = 7;
    // These two cover all days played, so the 700 of day 0 counts although it is outside the week.
    expected.m_NumDailyPlayed = 4;
    expected.m_BestDailyScore = 700;
    EXPECT_EQ(Inventory().GetDailyStatsWeek(), expected);

    // A week without results still scales the bars by 1.
    SetTime(Day(30));
    // Only the week's own figures are cleared. The 4 days played and the best score of 700 are
    // expected to stay.
    expected.m_BestScores = {};
    expected.m_BarScale = 1;
    expected.m_WeeklyAverage = 0;
    EXPECT_EQ(Inventory().GetDailyStatsWeek(), expected);
}

// The scores are out of order on purpose: entries must be kept by date, not by score. Day 7 pushes
// out day 0, although its 70 beats most of the days that stay.
TEST_F(InventoryDailyStatsTest, OnlyTheSevenNewestDaysAreKept) {
    const int scores[] = {70, 20, 90, 40, 10, 60, 30, 50};
    for (int day = 0; day < 7; ++day) {
        SetTime(Day(day) + 12h);
        Inventory().SaveDailyModeStats(scores[day], day);
    }
    EXPECT_EQ(StoredDates(),
              (std::vector<std::int64_t>{DateTicks(6), DateTicks(5), DateTicks(4), DateTicks(3),
                                         DateTicks(2), DateTicks(1), DateTicks(0)}));

    // A new day pushes the oldest out; the played days still count it, and its best score stays.
    SetTime(Day(7) + 1h);
    Inventory().SaveDailyModeStats(scores[7], 7);
    EXPECT_EQ(StoredDates(),
              (std::vector<std::int64_t>{DateTicks(7), DateTicks(6), DateTicks(5), DateTicks(4),
                                         DateTicks(3), DateTicks(2), DateTicks(1)}));
    EXPECT_FALSE(Inventory().GetDailyModeStats(DateTicks(0)));
    EXPECT_EQ(Inventory().m_StatsSaveData.m_StatsNumDailyPlayed, 8);
    EXPECT_EQ(Inventory().m_StatsSaveData.m_StatsBestDailyScore, 90);

    // A file holding more days than a week is cut back with the next result.
    Inventory().m_StatsSaveData.m_StatsDaily.resize(9);
    // The 5 is below the 50 already saved for this day, so the cut back to seven does not depend
    // on a new best.
    Inventory().SaveDailyModeStats(5, 1);
    EXPECT_EQ(Inventory().m_StatsSaveData.m_StatsDaily.size(), 7u);
    EXPECT_EQ(Restart().m_StatsSaveData.m_StatsDaily.size(), 7u);
}

// Of three calls only the first raises the score. The lower 150 and the repeated 200 must not
// write, which leaves a single write.
TEST_F(InventoryDailyStatsTest, DailyScoreOnlyRises) {
    m_Writes = 0;
    Inventory().SaveDailyModeScore(200);
    Inventory().SaveDailyModeScore(150);
    Inventory().SaveDailyModeScore(200);
    EXPECT_EQ(Inventory().m_SaveData.m_DailyModeScore, 200);
    EXPECT_EQ(m_Writes, 1);
    EXPECT_EQ(Restart().m_SaveData.m_DailyModeScore, 200);
}

}  // namespace
}  // namespace persistence_test
