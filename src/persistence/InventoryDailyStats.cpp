/*
 * Records daily-mode results and reads them back by UTC day. The best score goes into the progress
 * record and the per-day entries into the statistics record, each saved on its own and only when
 * something changed.
 */
#include <algorithm>

#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"
#include "persistence/Ticks.h"
#include "platform/WallClock.h"

void InventoryManager::SaveDailyModeScore(int a_Score) {
    if (a_Score <= m_SaveData.m_DailyModeScore) {
        return;
    }
    m_SaveData.m_DailyModeScore = a_Score;
    SaveGameData();
}

void InventoryManager::SaveDailyModeStats(int a_Score, int a_Wave) {
    const std::int64_t today = ticks::UtcDateTicksAt(platform::WallClock::Now());
    // Compared with the record at the end, so a run that improves nothing causes no write.
    const StatsSaveData before = m_StatsSaveData;
    std::vector<DailyStats>& days = m_StatsSaveData.m_StatsDaily;
    if (DailyStats* entry = m_StatsSaveData.FindDay(today)) {
        // Score and wave change together: a lower score that reached a later wave leaves both as
        // they were.
        if (a_Score > entry->m_ScoreBest) {
            entry->m_ScoreBest = a_Score;
            entry->m_Wave = a_Wave;
        }
    } else {
        // New days go in at the front, so the resize below drops entries from the back.
        days.insert(days.begin(), DailyStats{a_Score, a_Score, a_Wave, today});
        ++m_StatsSaveData.m_StatsNumDailyPlayed;
    }
    if (days.size() > kNumDailyStatsKept) {
        days.resize(kNumDailyStatsKept);
    }
    // Kept apart from the entries, so the best score outlives the days that are cut.
    m_StatsSaveData.m_StatsBestDailyScore =
        std::max(m_StatsSaveData.m_StatsBestDailyScore, a_Score);
    if (!(m_StatsSaveData == before)) {
        SaveStatsData();
    }
}

std::optional<DailyStats> InventoryManager::GetDailyModeStats(std::int64_t a_Date) const {
    const DailyStats* day = m_StatsSaveData.FindDay(a_Date);
    return day ? std::optional<DailyStats>(*day) : std::nullopt;
}

DailyStatsWeek InventoryManager::GetDailyStatsWeek() const {
    return SummariseDailyWeek(m_StatsSaveData, ticks::UtcDateTicksAt(platform::WallClock::Now()));
}
