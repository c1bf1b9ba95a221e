#include <algorithm>

#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"
#include "persistence/Ticks.h"

void InventoryManager::SaveDailyModeScore(int a_Score) {
    if (a_Score <= m_SaveData.m_DailyModeScore) {
        return;
    }
    m_SaveData.m_DailyModeScore = a_Score;
    SaveGameData();
}

void InventoryManager::SaveDailyModeStats(int a_Score, int a_Wave) {
    const std::int64_t today = ticks::UtcDateTicksAt(GenerationManager::Now());
    std::vector<DailyStats>& days = m_StatsSaveData.m_StatsDaily;
    const auto entry = std::find_if(days.begin(), days.end(), [today](const DailyStats& a_Day) {
        return a_Day.m_SavedDate == today;
    });
    if (entry != days.end()) {
        if (a_Score > entry->m_ScoreBest) {
            entry->m_ScoreBest = a_Score;
            entry->m_Wave = a_Wave;
        }
    } else {
        days.insert(days.begin(), DailyStats{a_Score, a_Score, a_Wave, today});
        ++m_StatsSaveData.m_StatsNumDailyPlayed;
    }
    if (days.size() > kNumDailyStatsKept) {
        days.resize(kNumDailyStatsKept);
    }
    m_StatsSaveData.m_StatsBestDailyScore =
        std::max(m_StatsSaveData.m_StatsBestDailyScore, a_Score);
    SaveStatsData();
}

const DailyStats* InventoryManager::GetDailyModeStats(std::int64_t a_Date) const {
    for (const DailyStats& day : m_StatsSaveData.m_StatsDaily) {
        if (day.m_SavedDate == a_Date) {
            return &day;
        }
    }
    return nullptr;
}
