#pragma once

#include <cstdint>
#include <vector>

#include "platform/Json.h"

// One UTC day of daily runs.
struct DailyStats {
    int m_ScoreFirst = 0;
    int m_ScoreBest = 0;
    // The wave the best run of the day reached.
    int m_Wave = 0;
    // The day, as the ticks of its UTC midnight.
    std::int64_t m_SavedDate = 0;

    PLATFORM_JSON_FIELDS(DailyStats, m_ScoreFirst, m_ScoreBest, m_Wave, m_SavedDate)
    friend bool operator==(const DailyStats&, const DailyStats&) = default;
};

// The daily statistics, kept in "Stats.json".
struct StatsSaveData {
    // Newest day first, at most a week of days.
    std::vector<DailyStats> m_StatsDaily;
    int m_StatsBestDailyScore = 0;
    // Different days with a daily result, also those that fell out of the week.
    int m_StatsNumDailyPlayed = 0;

    // The first entry of the UTC day whose midnight is a_Date; null when there is none.
    const DailyStats* FindDay(std::int64_t a_Date) const;
    DailyStats* FindDay(std::int64_t a_Date);

    PLATFORM_JSON_FIELDS(StatsSaveData, m_StatsDaily, m_StatsBestDailyScore, m_StatsNumDailyPlayed)
    friend bool operator==(const StatsSaveData&, const StatsSaveData&) = default;
};
