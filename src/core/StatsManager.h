#pragma once

#include "core/Stats.h"
#include "core/TowerType.h"
#include "core/Tribe.h"
#include "core/TribeBuff.h"
#include "platform/Singleton.h"

// Owns the run's Stats. A run starts from the template's record; tearing the run down destroys
// the manager, so the next run starts from the template again.
class StatsManager : public platform::Singleton<StatsManager> {
public:
    PLATFORM_OBJECT(StatsManager)

    // Starts from the built-in start values; the loaded content replaces the template's.
    StatsManager();

    Stats m_Stats;

    // The start values a run plays when the content gives none (see StatsManager.cpp).
    static Stats GetDefaultStartStats();

    // The first entry of that type; null when there is none. Valid until m_TowerStats changes.
    TowerStats* GetTowerStatsByTowerType(TowerType a_Type);
    const TowerStats* GetTowerStatsByTowerType(TowerType a_Type) const;
    // The first buff of exactly that tribe; null when there is none. Valid until a buff is added.
    const TribeBuff* GetTribeBuffByTribe(Tribe a_Tribe) const;
    // A buff of a tribe already buffed adds its damage to that entry; otherwise a copy is kept,
    // so the reward's own record never changes.
    void AddTribeBuff(const TribeBuff& a_TribeBuff);
    // The content's values of each tower type replace the run's; types without content keep
    // theirs.
    void UseTowerStats(const std::vector<TowerStats>& a_TowerStats);
};
