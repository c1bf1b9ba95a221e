/*
 * Decides how road tiles meet across a shared side. Two facing sides that are both open are
 * connected, exactly one open side is a broken connection, and two closed sides are neither. The
 * placement checks apply the broken test to the neighbours of a tile, while the two checks for
 * sets of tiles follow connected neighbours to see whether a set would join different lanes or
 * close one lane into a loop. The tile under test is used through its own m_Position, so it need
 * not stand on the grid yet.
 */
#include <algorithm>

#include "grid/GridManager.h"
#include "grid/TilePath.h"

namespace {

// Whether a_Tile is a road open towards the neighbour cell in a_Direction.
bool IsOpenTowards(const Tile& a_Tile, GridPosition a_Direction) {
    const auto* road = dynamic_cast<const TilePath*>(&a_Tile);
    return road && road->IsOpenTowards(a_Direction);
}

}  // namespace

bool GridManager::GetArePathTilesConnected(const TilePath& a_TileA, const TilePath& a_TileB) {
    // The difference must equal one of the sides, so the same cell, a diagonal or a more distant
    // tile gives false. For A at (2, 2) and B at (3, 2) the direction is (1, 0): A must be open
    // towards (1, 0) and B towards (-1, 0).
    const GridPosition direction = a_TileB.m_Position - a_TileA.m_Position;
    for (const GridPosition side : Direction::kSides) {
        if (direction == side) {
            return a_TileA.IsOpenTowards(side) && a_TileB.IsOpenTowards(-side);
        }
    }
    return false;
}

std::vector<TilePath*> GridManager::GetAdjacentConnectedPathTiles(const TilePath& a_Tile) const {
    std::vector<TilePath*> joined;
    for (const GridPosition side : Direction::kSides) {
        if (!a_Tile.IsOpenTowards(side)) {
            continue;
        }
        // An empty cell and a tile that is not a road both come out of the cast as null.
        auto* neighbour = dynamic_cast<TilePath*>(GetTileByPosition(a_Tile.m_Position + side));
        if (neighbour && GetArePathTilesConnected(a_Tile, *neighbour)) {
            joined.push_back(neighbour);
        }
    }
    return joined;
}

bool GridManager::GetAreTileConnectionsBroken(const Tile& a_TileA, const Tile& a_TileB) {
    const GridPosition direction = a_TileB.m_Position - a_TileA.m_Position;
    for (const GridPosition side : Direction::kSides) {
        if (direction == side) {
            // Exactly one of the two facing sides open; a non-road tile is closed all round.
            return IsOpenTowards(a_TileA, side) != IsOpenTowards(a_TileB, -side);
        }
    }
    return false;
}

// Treats the target cell as having no road, so an open side facing it is enough to count as
// broken.
bool GridManager::GetAreTileConnectionsBroken(GridPosition a_TargetPosition, const Tile& a_Tile) {
    const GridPosition direction = a_TargetPosition - a_Tile.m_Position;
    for (const GridPosition side : Direction::kSides) {
        if (direction == side) {
            return IsOpenTowards(a_Tile, side);
        }
    }
    return false;
}

// Unlike CanTileConnectAtPosition, this has no exclusions and no exemption for tiles that can
// block paths.
bool GridManager::BreaksConnectionsAround(const Tile& a_Tile) const {
    for (const GridPosition side : Direction::kSides) {
        const Tile* placed = GetTileByPosition(a_Tile.m_Position + side);
        if (placed && GetAreTileConnectionsBroken(*placed, a_Tile)) {
            return true;
        }
    }
    return false;
}

bool GridManager::CanTileConnectAtPosition(const Tile& a_Tile,
                                           const std::vector<const Tile*>& a_TilesToExclude) const {
    // Such a tile may close off a neighbouring road, so its surroundings are not looked at.
    if (a_Tile.m_CanBlockPaths) {
        return true;
    }
    for (const GridPosition side : Direction::kSides) {
        const GridPosition cell = a_Tile.m_Position + side;
        // Exclusion goes by cell, not by object: whatever stands at an excluded position is
        // ignored.
        const bool excluded =
            std::any_of(a_TilesToExclude.begin(), a_TilesToExclude.end(),
                        [cell](const Tile* a_Excluded) { return a_Excluded->m_Position == cell; });
        if (excluded) {
            continue;
        }
        const Tile* placed = GetTileByPosition(cell);
        if (placed && GetAreTileConnectionsBroken(a_Tile, *placed)) {
            return false;
        }
    }
    return true;
}

bool GridManager::AreTilesConnectingPaths(const std::vector<Tile*>& a_Tiles) const {
    // A neighbour without a lane leaves the memory empty.
    const Path* rememberedPath = nullptr;
    for (const Tile* tile : a_Tiles) {
        const auto* road = dynamic_cast<const TilePath*>(tile);
        if (!road) {
            continue;
        }
        for (const TilePath* neighbour : GetAdjacentConnectedPathTiles(*road)) {
            const Path* path = neighbour->m_Path.Get();
            // The first lane found is kept across the whole set, so two tiles that don't touch
            // each other still count when they border different lanes. Neighbours with lanes none,
            // A, A, B give true at B.
            if (!rememberedPath) {
                rememberedPath = path;
            } else if (path && path != rememberedPath) {
                return true;
            }
        }
    }
    return false;
}

bool GridManager::AreTilesLoopingPath(const std::vector<Tile*>& a_Tiles) const {
    for (const Path* path : GetPaths()) {
        // With a single tile, start and end are the same, and one touch would pass for a loop.
        if (path->m_PathTiles.size() < 2) {
            continue;
        }
        const TilePath* first = path->m_PathTiles.front().Get();
        const TilePath* last = path->m_PathTiles.back().Get();
        bool touchesStart = false;
        bool touchesEnd = false;
        for (const Tile* tile : a_Tiles) {
            const auto* road = dynamic_cast<const TilePath*>(tile);
            if (!road) {
                continue;
            }
            for (const TilePath* neighbour : GetAdjacentConnectedPathTiles(*road)) {
                // The flags gather over the whole set: one tile may touch the start and another
                // the end.
                touchesStart = touchesStart || (first && neighbour == first);
                touchesEnd = touchesEnd || (last && neighbour == last);
            }
        }
        if (touchesStart && touchesEnd) {
            return true;
        }
    }
    return false;
}
