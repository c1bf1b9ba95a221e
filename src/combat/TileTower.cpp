#include "combat/TileTower.h"

#include "core/StatsManager.h"

const Range* TileTower::GetTypeRange() const {
    const TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    return stats ? stats->m_Range : nullptr;
}
