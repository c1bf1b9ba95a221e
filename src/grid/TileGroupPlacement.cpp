/*
 * Answers whether a held group may go down on the current board and what that would cost in bombs
 * and bridges. Costs are tallied in one pass over the tiles, then compared with the stock, and the
 * connection and guild rules follow. Nothing is spent or changed here; the counts travel back in
 * the result, on failure too.
 */
#include <algorithm>

#include "combat/TileTower.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/Ground.h"
#include "grid/Tile.h"
#include "grid/TileBuildings.h"
#include "grid/TileGroup.h"
#include "modifiers/Guild.h"

// The checks run in a fixed order and the first that fails decides the error, so the message
// the player reads is always the same for the same board.
TileGroup::PlacementResult TileGroup::CanTileGroupBePlaced() const {
    const GridManager& grid = GridManager::Instance();
    const ResourceManager& resources = ResourceManager::Instance();
    const Guild& guild = GridManager::GetRunGuild();
    const std::vector<Tile*> tiles = GetTiles();
    PlacementResult result;
    // Returns a copy of the result as filled so far, so a DestroyCrystal failure carries counts
    // only for the tiles visited before it.
    const auto fail = [&result](PlacementError a_Error) {
        result.m_CanBePlaced = false;
        result.m_Error = a_Error;
        return result;
    };

    if (grid.AreTilesLoopingPath(tiles) || grid.AreTilesConnectingPaths(tiles)) {
        return fail(PlacementError::ConnectingPaths);
    }
    std::vector<const Tile*> excluded;
    for (const Tile* tile : tiles) {
        if (const Tile* placed = grid.GetTileByPosition(tile->m_Position)) {
            if (!grid.IsTileDestructible(*placed)) {
                return fail(PlacementError::DestroyCrystal);
            }
            if (!tile->m_CanBePlacedWithoutBommbs) {
                result.m_NumBombsNeeded += 1;
                // Tiles to be bombed are left out of the connection check below, since they will
                // no longer stand there.
                excluded.push_back(placed);
            }
        }
        if (!tile->m_CanPlaceOutside && !grid.GetGroundPieceByPosition(tile->m_Position)) {
            result.m_NumBridgesNeeded += 1;
        }
    }
    // Covering two tiles that each need a bomb with one bomb in stock fails here, as 1 < 2.
    if (resources.GetResource(Resource::Bombs) < result.m_NumBombsNeeded) {
        return fail(PlacementError::OnTopOfExistingTile);
    }
    // Under a guild that may cut off paths, a blocked path is only noted: the result then has
    // m_CanBePlaced true together with BlockingPath, so the error alone does not mean refusal.
    PlacementError remembered = PlacementError::None;
    for (const Tile* tile : tiles) {
        if (!grid.CanTileConnectAtPosition(*tile, excluded)) {
            if (!guild.m_CanCutOffPaths) {
                return fail(PlacementError::BlockingPath);
            }
            remembered = PlacementError::BlockingPath;
        }
    }
    if (resources.GetResource(Resource::Bridges) < result.m_NumBridgesNeeded) {
        return fail(PlacementError::NotOnGround);
    }
    // One flag in the group exempts the whole group, not just the flag's own cell.
    const bool flagExempt = ContainsTileOfType<TileFlag>() &&
                            StatsManager::Instance().m_Stats.m_CanPlaceFlagsWithoutAdjacency;
    if (guild.m_MustPlaceAdjacentToExisiting &&
        !grid.IsTileGroupPositionNextToExistingTiles(*this) && !flagExempt) {
        return fail(PlacementError::NotAdjacentToExisting);
    }
    if (!guild.m_CanPlaceTowersAdjacentToEachOther) {
        for (const Tile* tile : tiles) {
            if (dynamic_cast<const TileTower*>(tile) &&
                !grid.GetAdjacentTilesOfType<TileTower>(tile->m_Position, false).empty()) {
                return fail(PlacementError::AdjacentToOtherTowers);
            }
        }
    }
    result.m_CanBePlaced = true;
    result.m_Error = remembered;
    return result;
}
