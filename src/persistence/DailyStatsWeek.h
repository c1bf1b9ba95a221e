#pragma once

#include <array>
#include <cstdint>

#include "persistence/StatsSaveData.h"

// What the daily statistics show for the last seven UTC days.
struct DailyStatsWeek {
    static constexpr int kNumDays = 7;

    // The best score of today and of each of the six days before, today first; 0 for a day
    // without a daily result.
    std::array<int, kNumDays> m_BestScores{};
    // The highest of those, at least 1, so the bars can be scaled by it.
    int m_BarScale = 1;
    // Their sum divided by 7, rounded down.
    int m_WeeklyAverage = 0;
    int m_NumDailyPlayed = 0;
    int m_BestDailyScore = 0;

    friend bool operator==(const DailyStatsWeek&, const DailyStatsWeek&) = default;
};

// The week that ends with the UTC day whose midnight is a_Today.
DailyStatsWeek SummariseDailyWeek(const StatsSaveData& a_Stats, std::int64_t a_Today);
