/*
 * Gives flags a range that can be swapped and turned into grid cells, and makes the empty tile
 * remove itself once placed.
 */
#include "grid/TileBuildings.h"

#include "content/ContentManager.h"
#include "grid/GridManager.h"

void TileFlag::OnSpawnedOnGrid() {
    Tile::OnSpawnedOnGrid();
    SetRange(m_RangeTemplate);
}

void TileFlag::SetRange(const Range* a_Range) {
    m_RangeTemplate = a_Range;
}

// SetRange overwrites the clone's own m_RangeTemplate, so the original range has to be looked up
// by name.
const Range* TileFlag::GetTemplateRange() const {
    const Tile* tileTemplate = ContentManager::Instance().GetTileTemplateByName(GetName());
    return tileTemplate ? tileTemplate->m_RangeTemplate : nullptr;
}

std::vector<GridPosition> TileFlag::GetRangePositions() const {
    std::vector<GridPosition> positions;
    if (m_RangeTemplate) {
        for (const GridPosition offset : m_RangeTemplate->m_IncludedPositions) {
            // A flag at (3, 2) with offset (1, 0) yields (4, 2).
            positions.push_back(m_Position + offset);
        }
    }
    return positions;
}

void TileEmpty::OnPlaced(bool a_FromSaveGameState) {
    Tile::OnPlaced(a_FromSaveGameState);
    GridManager::Instance().DestroyTile(*this, false);
}
