/*
 * Matches a tile pattern against the tiles placed on the grid, comparing by name. A pattern is
 * first turned with GetRotatedTiles, then laid on the grid at an origin; CompareBlueprintTiles
 * demands a complete match there, while GetMostCellsBuilt searches orientations and origins for
 * the best partial one. Nothing here changes the grid or the blueprint.
 */
#include "grid/Blueprint.h"

#include <algorithm>

#include "grid/GridManager.h"

namespace {

// The placed tile on the pattern cell when it is the cell's tile, else null.
Tile* GetMatchingTile(const BlueprintTile& a_Cell, GridPosition a_Origin) {
    Tile* placed = GridManager::Instance().GetTileByPosition(a_Origin + a_Cell.m_RelativePosition);
    return placed && a_Cell.m_Tile && placed->GetName() == a_Cell.m_Tile->GetName() ? placed
                                                                                    : nullptr;
}

}  // namespace

GridPosition Blueprint::RotatePosition(GridPosition a_Position, int a_Rotations) {
    // The double modulo brings negative counts into 0 to 3 as well: -1 becomes 3, and 5 becomes 1.
    switch (((a_Rotations % 4) + 4) % 4) {
        case 1:
            // The cell (2, 1) goes to (-1, 2) after one turn, (-2, -1) after two and (1, -2) after
            // three.
            return {-a_Position.y, a_Position.x};
        case 2:
            return {-a_Position.x, -a_Position.y};
        case 3:
            return {a_Position.y, -a_Position.x};
        default:
            return a_Position;
    }
}

std::vector<BlueprintTile> Blueprint::GetRotatedTiles(int a_Rotations) const {
    std::vector<BlueprintTile> tiles = m_BlueprintTiles;
    for (BlueprintTile& tile : tiles) {
        tile.m_RelativePosition = RotatePosition(tile.m_RelativePosition, a_Rotations);
    }
    return tiles;
}

std::vector<BlueprintTile> Blueprint::GetAllBlueprintTilesOfType(
    const Tile& a_Tile, const std::vector<BlueprintTile>& a_RotatedTiles) {
    std::vector<BlueprintTile> tiles;
    for (const BlueprintTile& tile : a_RotatedTiles) {
        if (tile.m_Tile && tile.m_Tile->GetName() == a_Tile.GetName()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

std::optional<std::vector<Tile*>> Blueprint::CompareBlueprintTiles(
    const std::vector<BlueprintTile>& a_BlueprintTiles, GridPosition a_OffsetPosition) {
    std::vector<Tile*> tiles;
    for (const BlueprintTile& cell : a_BlueprintTiles) {
        Tile* placed = GetMatchingTile(cell, a_OffsetPosition);
        if (!placed) {
            // One failed cell discards the tiles gathered so far. An empty pattern never gets here
            // and yields an empty list, which counts as a match.
            return std::nullopt;
        }
        tiles.push_back(placed);
    }
    return tiles;
}

int Blueprint::GetMostCellsBuilt() const {
    int most = 0;
    for (int rotations = 0; rotations < 4; ++rotations) {
        const std::vector<BlueprintTile> turned = GetRotatedTiles(rotations);
        for (const Tile* placed : GridManager::Instance().m_Tiles.GetAll()) {
            for (const BlueprintTile& anchor : GetAllBlueprintTilesOfType(*placed, turned)) {
                // Assumes the placed tile is this cell: a tile on (5, 3) matched to cell (2, 1)
                // puts the origin on (3, 2).
                const GridPosition origin = placed->m_Position - anchor.m_RelativePosition;
                const auto built = std::count_if(turned.begin(), turned.end(),
                                                 [origin](const BlueprintTile& a_Cell) {
                                                     return GetMatchingTile(a_Cell, origin);
                                                 });
                most = std::max(most, static_cast<int>(built));
            }
        }
    }
    return most;
}
