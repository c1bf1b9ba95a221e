#include "PlacementSearch.h"

#include <set>

#include "combat/Enemy.h"
#include "combat/Range.h"
#include "combat/TileTower.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/TileGroup.h"
#include "grid/TilePath.h"

namespace {

// Weights of a placement's rating; the big ones decide, the small ones break near-ties.
constexpr int kSearchLaneExtended = 1000;
constexpr int kSearchRouteStep = 50;
constexpr int kSearchOpenEnd = 60;
constexpr int kSearchStockUsed = 40;
constexpr float kSearchRoadCovered = 100.0f;
constexpr int kSearchNeighbour = 10;
// A lane with nothing coming still deserves some fire: its next wave will come.
constexpr float kSearchBaseThreat = 3.0f;

bool IsPartOf(const Tile* a_Tile, const std::vector<Tile*>& a_Group) {
    for (const Tile* tile : a_Group) {
        if (tile == a_Tile) {
            return true;
        }
    }
    return false;
}

}  // namespace

PlacementSearch::PlacementSearch(const TileGroup& a_Held) {
    const GridManager& grid = GridManager::Instance();
    for (const Path* path : grid.GetPaths()) {
        Lane lane;
        // The crystal's own cell is where enemies leave the road: a shot there comes too late.
        for (const TilePath* routeTile : path->GetPathTiles()) {
            if (routeTile->m_Position != path->m_Position) {
                lane.m_Cells.emplace_back(routeTile->m_Position.y, routeTile->m_Position.x);
            }
        }
        lane.m_Threat = kSearchBaseThreat;
        for (const EnemyPreset& enemy : path->m_CurrentWavePreset.m_EnemyPresets) {
            lane.m_Threat += enemy.m_EnemyTemplate ? enemy.m_EnemyTemplate->m_HealthMax : 0.0f;
        }
        m_Lanes.push_back(std::move(lane));
    }
    const std::vector<Tile*> held = a_Held.GetTiles();
    for (const TileTower* tower : grid.GetTilesOfType<TileTower>()) {
        if (IsPartOf(tower, held)) {
            continue;
        }
        const std::vector<int> cover = CountCover(*tower);
        for (std::size_t i = 0; i < m_Lanes.size(); ++i) {
            m_Lanes[i].m_Cover += cover[i];
        }
    }
}

std::vector<int> PlacementSearch::CountCover(const TileTower& a_Tower) const {
    std::vector<int> cover(m_Lanes.size(), 0);
    const Range* range = a_Tower.GetRange() ? a_Tower.GetRange() : a_Tower.GetTypeRange();
    if (!range) {
        return cover;
    }
    std::set<std::pair<int, int>> cells;
    for (const GridPosition cell : range->GetWorldSpaceRangePositions(a_Tower)) {
        cells.insert({cell.y, cell.x});
    }
    for (std::size_t i = 0; i < m_Lanes.size(); ++i) {
        for (const auto& cell : m_Lanes[i].m_Cells) {
            cover[i] += cells.count(cell) > 0 ? 1 : 0;
        }
    }
    return cover;
}

int PlacementSearch::RateTowers(const TileGroup& a_Group) const {
    // Fire goes where the most health comes against the least cover: each lane's share of the
    // threat, spread over the cover it will then have.
    float score = 0.0f;
    for (const Tile* tile : a_Group.GetTiles()) {
        const auto* tower = dynamic_cast<const TileTower*>(tile);
        if (!tower) {
            continue;
        }
        const std::vector<int> cover = CountCover(*tower);
        for (std::size_t i = 0; i < m_Lanes.size(); ++i) {
            const Lane& lane = m_Lanes[i];
            const float gain = lane.m_Threat * static_cast<float>(cover[i]) /
                               static_cast<float>(1 + lane.m_Cover + cover[i]);
            score += kSearchRoadCovered * gain;
        }
    }
    return static_cast<int>(score);
}

std::vector<GridPosition> PlacementSearch::GetCandidateOrigins(const TileGroup& a_Group) {
    // A group must touch what is built.
    std::set<std::pair<int, int>> origins;
    const std::vector<GridPosition> targets =
        GridManager::Instance().GetAllPositionsNextToExistingTiles();
    for (std::size_t i = 0; i < a_Group.m_Tiles.size(); ++i) {
        const GridPosition offset = a_Group.m_Tiles[i].m_Offset;
        for (const GridPosition target : targets) {
            const GridPosition origin = target - offset;
            origins.insert({origin.y, origin.x});
        }
    }
    std::vector<GridPosition> ordered;
    ordered.reserve(origins.size());
    for (const auto& [y, x] : origins) {
        ordered.push_back(GridPosition{x, y});
    }
    return ordered;
}

bool PlacementSearch::Rate(const TileGroup& a_Group, int& a_Score) const {
    const TileGroup::PlacementResult result = a_Group.CanTileGroupBePlaced();
    // A placement that cuts a road end off would stop a lane from growing.
    if (!result.m_CanBePlaced || result.m_Error == TileGroup::PlacementError::BlockingPath) {
        return false;
    }
    const GridManager& grid = GridManager::Instance();
    const std::vector<Tile*> tiles = a_Group.GetTiles();
    int score = -kSearchStockUsed * (result.m_NumBridgesNeeded + result.m_NumBombsNeeded);

    // Roads: only worth it where a lane's route runs on through the group, the longer the
    // better; no lane may come out shorter.
    bool anyRoad = false;
    bool anyTower = false;
    for (const Tile* tile : tiles) {
        anyRoad = anyRoad || tile->IsRoad();
        anyTower = anyTower || dynamic_cast<const TileTower*>(tile) != nullptr;
    }
    int lanesExtended = 0;
    int routeGain = 0;
    int openEnds = 0;
    if (anyRoad) {
        for (const Path* path : grid.GetPaths()) {
            const GridManager::RouteReach after = grid.GetRouteReach(*path, tiles);
            const int gain = after.m_Length - grid.GetRouteReach(*path, {}).m_Length;
            if (gain < 0) {
                return false;
            }
            if (gain > 0) {
                ++lanesExtended;
                openEnds += after.m_EndsOnFreeGround ? 1 : 0;
            }
            routeGain += gain;
        }
    }
    // Bridges and bombs are kept for the roads: elsewhere they buy nothing a lane needs.
    const bool usesStock = result.m_NumBridgesNeeded > 0 || result.m_NumBombsNeeded > 0;
    if (anyRoad ? lanesExtended == 0 : usesStock) {
        return false;
    }
    score += kSearchLaneExtended * lanesExtended + kSearchRouteStep * routeGain +
             kSearchOpenEnd * openEnds;
    if (anyTower) {
        score += RateTowers(a_Group);
    }

    // Everything else: close to what is built.
    if (!anyRoad && !anyTower) {
        for (const Tile* tile : tiles) {
            for (const GridPosition cell :
                 GridManager::GetAdjacentPositions(tile->m_Position, false)) {
                if (grid.GetTileByPosition(cell)) {
                    score += kSearchNeighbour;
                }
            }
        }
    }
    a_Score = score;
    return true;
}
