/*
 * Finds a day's entry in the daily statistics by comparing ticks exactly, so a time later in the
 * same day finds nothing; the returned pointer leads into m_StatsDaily itself.
 */
#include "persistence/StatsSaveData.h"

#include <algorithm>

namespace {

template <class Days>
auto FindFirstDay(Days& a_Days, std::int64_t a_Date) -> decltype(a_Days.data()) {
    const auto found =
        std::find_if(a_Days.begin(), a_Days.end(),
                     [a_Date](const DailyStats& a_Day) { return a_Day.m_SavedDate == a_Date; });
    return found == a_Days.end() ? nullptr : &*found;
}

}  // namespace

const DailyStats* StatsSaveData::FindDay(std::int64_t a_Date) const {
    return FindFirstDay(m_StatsDaily, a_Date);
}

DailyStats* StatsSaveData::FindDay(std::int64_t a_Date) {
    return FindFirstDay(m_StatsDaily, a_Date);
}
