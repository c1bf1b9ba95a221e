/*
 * Collecting this reward goes through the free cells of the grid and lays a road tile in each one
 * that separates exactly two road ends facing it. FillGap decides for one cell, and the lanes are
 * recalculated before the next cell is looked at, because its same-lane test reads them.
 */
#include <array>
#include <vector>

#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/TilePath.h"
#include "modifiers/RewardClasses.h"

namespace {

// The road at a_Position + a_Direction when its open side faces back at a_Position.
TilePath* GetRoadEndTowards(GridPosition a_Position, GridPosition a_Direction) {
    // A cell without a tile and a tile of another kind both yield null here, so both count as no
    // road end.
    auto* road = dynamic_cast<TilePath*>(
        GridManager::Instance().GetTileByPosition(a_Position + a_Direction));
    return road && road->IsOpenTowards(-a_Direction) ? road : nullptr;
}

}  // namespace

void RewardActionFillPathGaps::Collect() {
    Reward::Collect();
    GridManager& grid = GridManager::Instance();
    for (const GridPosition position : grid.GetAllFreePositions(false, true)) {
        FillGap(position);
        // Later cells see the lanes as this fill left them.
        grid.CalculatePaths();
    }
}

void RewardActionFillPathGaps::FillGap(GridPosition a_Position) {
    using namespace Direction;
    GridManager& grid = GridManager::Instance();
    if (!m_TilePathTemplate || grid.GetTileByPosition(a_Position)) {
        return;
    }
    TilePath* const left = GetRoadEndTowards(a_Position, kLeft);
    TilePath* const right = GetRoadEndTowards(a_Position, kRight);
    TilePath* const up = GetRoadEndTowards(a_Position, kUp);
    TilePath* const down = GetRoadEndTowards(a_Position, kDown);
    const std::array<TilePath*, 4> ends{left, right, up, down};
    int numEnds = 0;
    for (const TilePath* end : ends) {
        numEnds += end ? 1 : 0;
    }
    // A dead end gives one and a junction three or four; neither is filled.
    if (numEnds != 2) {
        return;
    }
    // Joining two different lanes would merge their routes.
    const Path* lane = nullptr;
    for (const TilePath* end : ends) {
        const Path* path = end ? end->m_Path.Get() : nullptr;
        // An end without a path neither sets the lane nor blocks the fill.
        if (!path) {
            continue;
        }
        if (!lane) {
            lane = path;
        } else if (path != lane) {
            return;
        }
    }
    Tile& tile = grid.CreateTile(*m_TilePathTemplate, a_Position);
    if (auto* road = dynamic_cast<TilePath*>(&tile)) {
        // The new road opens only towards the two ends: with left and down found, the call is
        // (false, false, true, true).
        road->SetOpenSides(up != nullptr, right != nullptr, down != nullptr, left != nullptr);
    }
    tile.OnSpawnedOnGrid();
    grid.PlaceTileOnGrid(tile, true, false, true);
}
