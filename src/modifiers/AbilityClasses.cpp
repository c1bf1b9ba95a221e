#include "modifiers/AbilityClasses.h"

#include <algorithm>

#include "combat/Enemy.h"
#include "combat/WaveManager.h"
#include "content/IEnumerableExtensions.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace {

std::vector<TilePath*> GetRoadsBeside(const GridManager& a_Grid, GridPosition a_Cell) {
    return a_Grid.GetAdjacentTilesOfType<TilePath>(a_Cell, false);
}

void DropIn(Tile& a_Tile, int a_Index) {
    using Ability = AbilityCreateTemporaryTiles;
    const platform::Vec3 rest = a_Tile.GetPosition();
    a_Tile.SetPosition({rest.x, rest.y + Ability::kDropHeight, rest.z});
    Tile* tile = &a_Tile;
    // Owned by the tile: a tile gone before its turn to drop is left alone.
    platform::Sequence(tile)
        .Wait(static_cast<float>(a_Index) * Ability::kDropStagger)
        .Call([tile, rest] {
            platform::Tween::MoveTo(*tile, rest, Ability::kDropSeconds)
                .SetEase(platform::Ease::OutBounce)
                .Start();
        })
        .Start();
}

}  // namespace

void AbilityCreateTemporaryTiles::OnActivated() {
    if (!m_TileToSpawn) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    std::vector<GridPosition> candidates;
    for (const Ground* ground : grid.m_Grounds.GetAll()) {
        const GridPosition cell = ground->m_Position;
        if (!grid.GetTileByPosition(cell) && !grid.GetPickupByPosition(cell) &&
            !GetRoadsBeside(grid, cell).empty()) {
            candidates.push_back(cell);
        }
    }
    int dropped = 0;
    for (const GridPosition cell : candidates) {
        Tile& tile = grid.CreateTile(*m_TileToSpawn, cell);
        const std::vector<TilePath*> roads = GetRoadsBeside(grid, cell);
        if (std::any_of(roads.begin(), roads.end(), [&tile](const TilePath* a_Road) {
                return GridManager::GetAreTileConnectionsBroken(tile, *a_Road);
            })) {
            grid.DiscardTile(tile);
            continue;
        }
        tile.OnSpawnedOnGrid();
        m_SpawnedTiles.emplace_back(&tile);
        grid.PlaceTileOnGrid(tile, true, false, true);
        // A relic may have taken the tile straight off again.
        if (grid.IsTilePlaced(tile)) {
            DropIn(tile, dropped++);
        }
    }
}

void AbilityCreateTemporaryTiles::DestroySpawnedTiles() {
    GridManager& grid = GridManager::Instance();
    // A tile bombed, replaced or destroyed meanwhile is not ours to destroy again: its handle is
    // empty, or it no longer stands on the island.
    for (auto spawned = m_SpawnedTiles.rbegin(); spawned != m_SpawnedTiles.rend(); ++spawned) {
        if (Tile* tile = spawned->Get(); tile && grid.IsTilePlaced(*tile)) {
            grid.DestroyTile(*tile, false);
        }
    }
    m_SpawnedTiles.clear();
}

void AbilityKillRandomEnemies::OnActivated() {
    WaveManager& waves = WaveManager::Instance();
    const int kills = std::min(m_Amount, static_cast<int>(waves.GetEnemies().size()));
    for (int kill = 0; kill < kills; ++kill) {
        // Asked again each time: a kill's hooks may have spawned enemies or removed some.
        const std::vector<Enemy*> live = waves.GetEnemies();
        Enemy* enemy = IEnumerableExtensions::GetRandomElement(live);
        if (!enemy) {
            return;
        }
        waves.DestroyEnemy(*enemy, true);
    }
}
