/*
 * Applies rewards that add, remove or replace things on the island: pickups, tiles, traps, ground,
 * slots and blueprints. Each Collect books the reward, gathers candidate positions or objects from
 * the grid, and then makes its changes one at a time. Tiles and blueprints due for removal are
 * held through handles, since one change to the grid can take other objects with it. The rewards
 * that remove or replace tiles share one candidate search, and those that place new tiles share
 * one placement routine.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "content/IEnumerableExtensions.h"
#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "modifiers/RewardClasses.h"
#include "platform/Rounding.h"

namespace {

// The placed tiles of exactly the template's class, in list order. A tile that cannot be
// destroyed (a crystal's) is never a candidate for removal or replacement.
std::vector<platform::Handle<Tile>> GetDestructibleTilesOfClass(
    const Tile& a_Template, const std::vector<GridPosition>* a_OnlyOn = nullptr) {
    const GridManager& grid = GridManager::Instance();
    std::vector<platform::Handle<Tile>> tiles;
    for (Tile* tile : grid.m_Tiles.GetAll()) {
        if (tile->m_Class != a_Template.m_Class || !grid.IsTileDestructible(*tile)) {
            continue;
        }
        // A null a_OnlyOn means no limit by position, while an empty list matches no tile.
        if (a_OnlyOn &&
            std::find(a_OnlyOn->begin(), a_OnlyOn->end(), tile->m_Position) == a_OnlyOn->end()) {
            continue;
        }
        tiles.emplace_back(tile);
    }
    return tiles;
}

// Last to first, as the grid's own removals go; a tile an earlier removal took along is skipped.
void DestroyFromLast(const std::vector<platform::Handle<Tile>>& a_Tiles) {
    GridManager& grid = GridManager::Instance();
    for (auto tile = a_Tiles.rbegin(); tile != a_Tiles.rend(); ++tile) {
        if (Tile* alive = tile->Get()) {
            grid.DestroyTile(*alive, false);
        }
    }
}

// A new tile on the grid, raising the hooks a tile placed by the player raises.
Tile& PlaceNewTile(const Tile& a_Template, GridPosition a_Position) {
    GridManager& grid = GridManager::Instance();
    Tile& tile = grid.CreateTile(a_Template, a_Position);
    tile.OnSpawnedOnGrid();
    grid.PlaceTileOnGrid(tile, true, false, true);
    return tile;
}

}  // namespace

void RewardActionCreatePickups::Collect() {
    Reward::Collect();
    GridManager& grid = GridManager::Instance();
    for (int i = 0; i < m_Amount; ++i) {
        // Read again on each round because the pickup just created may have changed which cells
        // are free.
        const std::vector<GridPosition> free = grid.GetAllFreePositions(true, true);
        if (free.empty()) {
            return;
        }
        const Pickup* pickup = IEnumerableExtensions::GetRandomElement(m_PickupTemplates);
        const GridPosition position = IEnumerableExtensions::GetRandomElement(free);
        if (pickup) {
            grid.CreatePickup(*pickup, position);
        }
    }
}

void RewardActionCreateTile::Collect() {
    Reward::Collect();
    if (!m_TileTemplate) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    std::vector<GridPosition> positions = grid.GetAllFreeNonBlockingPositions(true, true);
    const int count = std::min(m_Amount, static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i) {
        GridPosition position;
        if (m_IsOffIsle) {
            // (0, 0) is a real sea cell here; only an empty result means nothing was found.
            const std::optional<GridPosition> offIsle = grid.FindRandomPositionOffIsle();
            // The failed attempt is not repeated, so fewer than count tiles may be made.
            if (!offIsle) {
                continue;
            }
            position = *offIsle;
            // The sea cell gets its ground before the tile is placed on it, and the bounds are
            // brought up to date after each such cell.
            grid.CreateGround(position, true);
            grid.CalculateGroundBounds();
        } else {
            // Drawing takes the cell out of the list, so no two tiles get the same one.
            position = IEnumerableExtensions::DrawRandomElement(positions);
        }
        // Placement hooks may destroy the tile at once, so it is held by a handle and checked
        // before the call.
        const platform::Handle<Tile> tile(&PlaceNewTile(*m_TileTemplate, position));
        if (tile) {
            tile->OnGridChanged();
        }
    }
}

void RewardActionCreateTraps::Collect() {
    Reward::Collect();
    if (!m_TrapTemplate) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    std::vector<GridPosition> candidates;
    for (TilePath* road : grid.GetTilesOfType<TilePath>()) {
        // Roads that already carry a trap are left out, as are those that cannot be destroyed.
        if (grid.IsTileDestructible(*road) && !grid.GetTrapByPosition(road->m_Position)) {
            candidates.push_back(road->m_Position);
        }
    }
    const int count = std::min(m_Amount, static_cast<int>(candidates.size()));
    for (int i = 0; i < count; ++i) {
        grid.CreateTrap(*m_TrapTemplate, IEnumerableExtensions::DrawRandomElement(candidates));
    }
}

void RewardActionExtendIsle::Collect() {
    Reward::Collect();
    GridManager& grid = GridManager::Instance();
    // The edge list is made once, before the first cell is added, so the isle grows by that edge
    // and no further.
    for (const GridPosition position : grid.GetIsleEdge()) {
        grid.CreateGround(position, true);
    }
    grid.CalculateGroundBounds();
}

void RewardActionGrowGround::Collect() {
    Reward::Collect();
    GridManager& grid = GridManager::Instance();
    // Single precision, halves to even: 2.5 cells grow 2, 1.5 grow 2.
    const float cells = m_Percentage * static_cast<float>(grid.m_Grounds.size());
    // A quarter of 10 cells is 2.5 and grows 2; a quarter of 14 is 3.5 and grows 4. The edge
    // length then caps this.
    const int toGrow = platform::RoundHalfToEven(cells);
    std::vector<GridPosition> edge = grid.GetIsleEdge();
    const int count = std::min(toGrow, static_cast<int>(edge.size()));
    for (int i = 0; i < count; ++i) {
        grid.CreateGround(IEnumerableExtensions::DrawRandomElement(edge), true);
    }
    grid.CalculateGroundBounds();
}

void RewardActionRemoveTilesOfType::Collect() {
    Reward::Collect();
    if (!m_TilesOfType) {
        return;
    }
    std::vector<platform::Handle<Tile>> tiles = GetDestructibleTilesOfClass(*m_TilesOfType);
    if (m_UsePercentage) {
        const int count = static_cast<int>(tiles.size());
        // The kept share is rounded down, so the removed share is rounded up: with m_Percentage at
        // 0.25, 10 tiles keep floor(7.5) = 7 and lose 3. The clamp covers percentages below 0 or
        // above 1.
        const float kept = std::floor((1.0f - m_Percentage) * static_cast<float>(count));
        const int keep = std::clamp(static_cast<int>(kept), 0, count);
        for (int i = 0; i < keep; ++i) {
            // The drawn tiles leave the list and so survive; what remains in it is destroyed.
            IEnumerableExtensions::DrawRandomElement(tiles);
        }
    }
    DestroyFromLast(tiles);
    GridManager::Instance().ApplyOnGridChangedOnAllTiles();
}

void RewardActionRemoveTilesOfTypeOnEdge::Collect() {
    Reward::Collect();
    if (!m_TilesOfType) {
        return;
    }
    const std::vector<GridPosition> cliff = GridManager::Instance().GetIsleCliff();
    DestroyFromLast(GetDestructibleTilesOfClass(*m_TilesOfType, &cliff));
}

void RewardActionReplaceAllTiles::Collect() {
    Reward::Collect();
    if (!m_ToReplace || !m_ReplaceWith) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    const std::vector<platform::Handle<Tile>> tiles = GetDestructibleTilesOfClass(*m_ToReplace);
    for (auto old = tiles.rbegin(); old != tiles.rend(); ++old) {
        Tile* replaced = old->Get();
        if (!replaced) {
            continue;
        }
        // The position is read from the old tile, so this has to come before that tile is
        // destroyed.
        const platform::Handle<Tile> tile(&PlaceNewTile(*m_ReplaceWith, replaced->m_Position));
        // The new tile's hooks may have taken the old one already.
        if (Tile* stillThere = old->Get()) {
            grid.DestroyTile(*stillThere, false);
        }
        if (tile) {
            // By now the old tile is gone, so the new one reacts to the grid without it.
            tile->OnGridChanged();
        }
    }
}

void RewardActionSellBlueprints::Collect() {
    Reward::Collect();
    GridManager& grid = GridManager::Instance();
    // A copy, since destroying a blueprint may change the grid's own list under the loop.
    const std::vector<platform::Handle<Blueprint>> blueprints = grid.m_Blueprints;
    for (auto blueprint = blueprints.rbegin(); blueprint != blueprints.rend(); ++blueprint) {
        Blueprint* alive = blueprint->Get();
        if (!alive) {
            continue;
        }
        grid.DestroyBlueprint(*alive);
        // Paid per blueprint sold.
        for (const ResourceStack& stack : m_ResourceStacks) {
            // Three blueprints with a stack of 5 pay 15 in all.
            ResourceManager::Instance().AddResource(stack.m_Resource, stack.m_Amount, true, false);
        }
    }
}

void RewardActionSpawnSlots::Collect() {
    Reward::Collect();
    if (!m_SlotTemplate) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    std::vector<GridPosition> positions = grid.GetAllFreeNonBlockingPositions(true, true);
    // Each slot takes a different cell, so a request for more slots than there are cells is cut to
    // the number of cells.
    const int count = std::min(m_Amount, static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i) {
        grid.CreateSlot(*m_SlotTemplate, IEnumerableExtensions::DrawRandomElement(positions));
    }
}
