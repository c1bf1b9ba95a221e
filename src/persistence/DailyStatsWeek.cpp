/*
 * Condenses the stored daily results into the seven-day summary the statistics show, only reading
 * the record it is given.
 */
#include "persistence/DailyStatsWeek.h"

#include <algorithm>
#include <numeric>

#include "persistence/Ticks.h"

DailyStatsWeek SummariseDailyWeek(const StatsSaveData& a_Stats, std::int64_t a_Today) {
    DailyStatsWeek week;
    for (int day = 0; day < DailyStatsWeek::kNumDays; ++day) {
        // Steps back whole days from midnight to midnight; a day without an entry keeps the 0 it
        // was initialised with.
        if (const DailyStats* found = a_Stats.FindDay(a_Today - day * ticks::kTicksPerDay)) {
            week.m_BestScores[day] = found->m_ScoreBest;
        }
    }
    week.m_BarScale =
        std::max(1, *std::max_element(week.m_BestScores.begin(), week.m_BestScores.end()));
    // The 0LL start makes the sum long long, so seven large scores cannot overflow. Days not
    // played count too: 70 today and six empty days average 10.
    const long long sum = std::accumulate(week.m_BestScores.begin(), week.m_BestScores.end(), 0LL);
    week.m_WeeklyAverage = static_cast<int>(sum / DailyStatsWeek::kNumDays);
    week.m_NumDailyPlayed = a_Stats.m_StatsNumDailyPlayed;
    week.m_BestDailyScore = a_Stats.m_StatsBestDailyScore;
    return week;
}
