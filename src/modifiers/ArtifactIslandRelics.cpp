/*
 * Reacts to a tile placement by raising new ground or paying a resource, depending on where the
 * tile stands. The relics keep no state between calls: each asks GridManager for the island's
 * present shape and the tile's surroundings. Payments go through the inherited Gain, so they show
 * no floating message.
 */
#include "modifiers/ArtifactIslandRelics.h"

#include <algorithm>
#include <optional>

#include "combat/TileTower.h"
#include "content/IEnumerableExtensions.h"
#include "grid/GridManager.h"

void ArtifactExtendIslandOnTilePlacement::OnTilePlaced(Tile& /*a_Tile*/) {
    GridManager& grid = GridManager::Instance();
    const std::vector<GridPosition> edge = grid.GetIsleEdge();
    // A negative index means there was no edge cell to pick, and nothing is raised.
    if (const int index = IEnumerableExtensions::GetRandomIndex(edge); index >= 0) {
        grid.CreateGround(edge[static_cast<std::size_t>(index)], true);
    }
}

void ArtifactExtendIslandOnTowerPlacement::OnTilePlaced(Tile& a_Tile) {
    if (!dynamic_cast<TileTower*>(&a_Tile)) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    for (const GridPosition cell : GridManager::GetAdjacentPositions(a_Tile.m_Position, true)) {
        // Cells that already have ground are skipped, so only the gaps around the tower are
        // filled.
        if (!grid.GetGroundPieceByPosition(cell)) {
            grid.CreateGround(cell, true);
        }
    }
}

void ArtifactResourceOnAdjacentTilePlacement::OnTilePlaced(Tile& a_Tile) {
    GridManager& grid = GridManager::Instance();
    const std::vector<Tile*> neighbours =
        grid.GetAdjacentTilesOfType<Tile>(a_Tile.m_Position, false);
    // Each matching path pays separately: with an amount of 2 and two paths beside the tile, the
    // gain is 4.
    for (const Path* path : grid.GetPaths()) {
        for (const Tile* neighbour : neighbours) {
            if (path->m_Position == neighbour->m_Position) {
                Gain(m_Resource, m_Amount);
            }
        }
    }
}

ArtifactResourceOnEdgeTilePlacement::ArtifactResourceOnEdgeTilePlacement(const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_ResourcePerTile(a_Record.m_ResourcePerTile) {}

void ArtifactResourceOnEdgeTilePlacement::OnBeforeTilePlaced(Tile& a_Tile) {
    const std::vector<GridPosition> cliff = GridManager::Instance().GetIsleCliff();
    if (std::find(cliff.begin(), cliff.end(), a_Tile.m_Position) != cliff.end()) {
        Gain(m_ResourcePerTile.m_Resource, m_ResourcePerTile.m_Amount);
    }
}
