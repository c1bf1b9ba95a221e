/*
 * Answers which cells and tiles of the island touch, are free or match a type, without changing
 * the grid. The cell queries build on one another: candidates come from the ground list or from
 * the caller, the free test drops occupied ones, and the non-blocking filter then drops those that
 * would break a neighbouring tile's connections. Results are new vectors in the order the search
 * meets the items, so a caller picking by index depends on that order. The template queries at the
 * end read ContentManager instead of the placed tiles.
 */
#include <algorithm>
#include <typeinfo>
#include <unordered_set>

#include "combat/TileTower.h"
#include "content/ContentManager.h"
#include "grid/GridManager.h"

// Lists the cells around a position whether or not they hold ground or a tile; callers do that
// filtering. From (2,3) without diagonals the result is (2,4), (3,3), (2,2), (1,3).
std::vector<GridPosition> GridManager::GetAdjacentPositions(GridPosition a_Position,
                                                            bool a_IncludeDiagonals) {
    std::vector<GridPosition> cells;
    const std::size_t count =
        a_IncludeDiagonals ? Direction::kSidesAndDiagonals.size() : Direction::kSides.size();
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing the eight-entry array is right for both counts only because its first four
        // entries are the same sides, in the same order, as kSides.
        cells.push_back(a_Position + Direction::kSidesAndDiagonals[i]);
    }
    return cells;
}

// Cells without ground are left out, so at the island's edge the result is shorter than the number
// of directions and an index does not tell the direction.
std::vector<Ground*> GridManager::GetAdjacentGroundPieces(GridPosition a_Position,
                                                          bool a_IncludeDiagonals) const {
    std::vector<Ground*> grounds;
    for (const GridPosition cell : GetAdjacentPositions(a_Position, a_IncludeDiagonals)) {
        if (Ground* ground = GetGroundPieceByPosition(cell)) {
            grounds.push_back(ground);
        }
    }
    return grounds;
}

// Uses the tile itself as the only sample, so the search follows tiles of its own class.
std::vector<Tile*> GridManager::GetConnectedTilesOfSameTypes(Tile& a_Tile) const {
    return GetConnectedTilesOfSameTypes(a_Tile, {&a_Tile});
}

// Flood fill over the four sides, where a tile belongs if it has the same class as at least one
// non-null sample. If a_Tile matches no sample, the search stops at once and the result is empty.
// In a row A A B A, starting at the first A finds only the second: B is not expanded, so the last
// A is out of reach.
std::vector<Tile*> GridManager::GetConnectedTilesOfSameTypes(
    Tile& a_Tile, const std::vector<const Tile*>& a_TilesOfType) const {
    const auto isOfType = [&a_TilesOfType](const Tile& a_Candidate) {
        return std::any_of(a_TilesOfType.begin(), a_TilesOfType.end(), [&](const Tile* a_Type) {
            return a_Type && a_Type->HasSameClassAs(a_Candidate);
        });
    };
    std::vector<Tile*> stack{&a_Tile};
    std::vector<Tile*> result;
    while (!stack.empty()) {
        Tile* tile = stack.back();
        stack.pop_back();
        // A tile can be pushed by several neighbours before it is popped. Testing against the
        // result here keeps it from being listed twice and ends the search on loops of tiles.
        if (!tile || std::find(result.begin(), result.end(), tile) != result.end()) {
            continue;
        }
        if (isOfType(*tile)) {
            result.push_back(tile);
            for (Tile* neighbour : GetAdjacentTilesOfType<Tile>(tile->m_Position, false)) {
                stack.push_back(neighbour);
            }
        }
    }
    // The start tile had to be in the result during the search so that its neighbours would not
    // add it again; callers get only the others.
    std::erase(result, &a_Tile);
    return result;
}

// The cells may themselves be occupied or lack ground: tiles at (0,0) and (1,0) give eight cells,
// including both of their own. The set only filters repeats, while the vector keeps the order in
// which cells were first met.
std::vector<GridPosition> GridManager::GetAllPositionsNextToExistingTiles() const {
    std::vector<GridPosition> cells;
    std::unordered_set<GridPosition> seen;
    for (const Tile* tile : m_Tiles.GetAll()) {
        for (const GridPosition cell : GetAdjacentPositions(tile->m_Position, false)) {
            if (seen.insert(cell).second) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

bool GridManager::IsTileGroupPositionNextToExistingTiles(const TileGroup& a_TileGroup) const {
    // Same answer as searching GetAllPositionsNextToExistingTiles, without building it.
    for (const Tile* tile : a_TileGroup.GetTiles()) {
        for (const GridPosition side : Direction::kSides) {
            if (GetTileByPosition(tile->m_Position + side)) {
                return true;
            }
        }
    }
    return false;
}

// The flags make pickups and slots count as obstacles: true means a cell holding one is not free,
// false means it is ignored. A placed tile or absent ground rules a cell out whatever the flags
// say.
bool GridManager::IsPositionFreeAndOnGround(GridPosition a_Position, bool a_IncludePickups,
                                            bool a_IncludeSlots) const {
    return GetGroundPieceByPosition(a_Position) && !GetTileByPosition(a_Position) &&
           !(a_IncludeSlots && GetSlotAtPosition(a_Position)) &&
           !(a_IncludePickups && GetPickupByPosition(a_Position));
}

std::vector<GridPosition> GridManager::GetAllFreePositions(bool a_IncludePickups,
                                                           bool a_IncludeSlots) const {
    std::vector<GridPosition> cells;
    // Walking the ground list makes the ground test of IsPositionFreeAndOnGround unnecessary; the
    // remaining conditions must stay the same as there.
    for (const Ground* ground : m_Grounds.GetAll()) {
        const GridPosition cell = ground->m_Position;
        if (!GetTileByPosition(cell) && !(a_IncludePickups && GetPickupByPosition(cell)) &&
            !(a_IncludeSlots && GetSlotAtPosition(cell))) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Keeps the order of the given list, and a free cell listed twice comes back twice.
std::vector<GridPosition> GridManager::GetAllFreePositionsFromList(
    const std::vector<GridPosition>& a_Positions, bool a_IncludePickups,
    bool a_IncludeSlots) const {
    std::vector<GridPosition> cells;
    for (const GridPosition cell : a_Positions) {
        if (IsPositionFreeAndOnGround(cell, a_IncludePickups, a_IncludeSlots)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<GridPosition> GridManager::GetFreePositionsFromList(
    const std::vector<GridPosition>& a_Positions) const {
    return GetAllFreePositionsFromList(a_Positions, true, true);
}

std::vector<GridPosition> GridManager::GetFreeNonBlockingPositionsFromList(
    const std::vector<GridPosition>& a_Positions, bool a_IncludePickups,
    bool a_IncludeSlots) const {
    std::vector<GridPosition> cells =
        GetAllFreePositionsFromList(a_Positions, a_IncludePickups, a_IncludeSlots);
    // A free cell is dropped as soon as one tile on its four sides would have its connections
    // broken by something standing there. Sides without a tile cannot object, so a cell with no
    // neighbouring tiles stays.
    std::erase_if(cells, [this](GridPosition a_Cell) {
        for (const GridPosition side : Direction::kSides) {
            const Tile* neighbour = GetTileByPosition(a_Cell + side);
            if (neighbour && GetAreTileConnectionsBroken(a_Cell, *neighbour)) {
                return true;
            }
        }
        return false;
    });
    return cells;
}

std::vector<GridPosition> GridManager::GetAllFreeNonBlockingPositions(bool a_IncludePickups,
                                                                      bool a_IncludeSlots) const {
    return GetFreeNonBlockingPositionsFromList(
        GetAllFreePositions(a_IncludePickups, a_IncludeSlots), true, true);
}

// A cell counts only if all eight cells around it are free and on ground too, so cells at the edge
// of the island never qualify.
std::vector<GridPosition> GridManager::GetAllIsolatedFreePositions() const {
    std::vector<GridPosition> cells;
    for (const GridPosition cell : GetAllFreePositions(true, true)) {
        const std::vector<GridPosition> around = GetAdjacentPositions(cell, true);
        if (std::all_of(around.begin(), around.end(), [this](GridPosition a_Neighbour) {
                return IsPositionFreeAndOnGround(a_Neighbour, true, true);
            })) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Each tower is tested once, so a type repeated in the list does not repeat towers, and an empty
// list matches none.
std::vector<TileTower*> GridManager::GetTowersOfType(
    const std::vector<TowerType>& a_TowerTypes) const {
    std::vector<TileTower*> towers;
    for (TileTower* tower : GetTilesOfType<TileTower>()) {
        if (std::find(a_TowerTypes.begin(), a_TowerTypes.end(), tower->m_Type) !=
            a_TowerTypes.end()) {
            towers.push_back(tower);
        }
    }
    return towers;
}

std::vector<const TileGroup*> GridManager::GetRunTileGroupTemplates() {
    std::vector<const TileGroup*> groups;
    for (const TileGroup* group : ContentManager::Instance().m_TileGroupTemplates) {
        if (group) {
            groups.push_back(group);
        }
    }
    return groups;
}

// Returns tiles inside the templates, not placed ones. The first tile met for each tower type
// stands for that type, so groups holding types A, B, A give two entries, and template order
// decides which tile is returned.
std::vector<const Tile*> GridManager::GetAvailableTowers() const {
    std::vector<const Tile*> towers;
    std::vector<TowerType> met;
    for (const TileGroup* group : GetRunTileGroupTemplates()) {
        for (const TileGroup::TilePlacement& placement : group->m_Tiles) {
            const Tile* tile = placement.m_Tile;
            if (tile && tile->m_Class == Tile::Class::TileTower &&
                std::find(met.begin(), met.end(), tile->m_TowerType) == met.end()) {
                met.push_back(tile->m_TowerType);
                towers.push_back(tile);
            }
        }
    }
    return towers;
}
