#include "combat/TileTower.h"

#include "core/StatsManager.h"

void TileTower::OnCreated(TileGroup* a_TileGroup) {
    Tile::OnCreated(a_TileGroup);
    m_CurrentRange = GetTypeRange();
}

const Range* TileTower::GetTypeRange() const {
    const TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    return stats ? stats->m_Range : nullptr;
}
