/*
 * Takes a tile group from template to placed tiles. CreateTileGroup builds the group and its tile
 * objects, the spawn methods find a cell and set the group's origin there, and MoveTileGroup and
 * RotateTileGroup change it while it is held. PlaceTileGroupOnGrid then hands the tiles over to
 * the grid and destroys the group, whereas DestroyTileGroup discards it unplaced. The position
 * searches here also serve spawning, with ground created under a group that lands off the isle.
 */
#include "content/CustomRandom.h"
#include "generation/GenerationManager.h"
#include "grid/GridClasses.h"
#include "grid/GridManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

TileGroup& GridManager::CreateTileGroup(const TileGroup& a_TileGroupTemplate) {
    platform::Scene& scene = platform::Scene::Get();
    TileGroup& group = scene.Clone(a_TileGroupTemplate, this);
    group.SetName(a_TileGroupTemplate.GetName());
    // Live state starts out empty, whatever the template holds, before the tiles are built from
    // m_Tiles.
    group.m_TileObjects.clear();
    group.m_TilePlacementIndicators.clear();
    group.m_Origin = {};
    group.m_Rotation = 0;
    group.SetPosition({});
    for (const TileGroup::TilePlacement& placement : group.m_Tiles) {
        if (!placement.m_Tile) {
            // An empty entry keeps m_TileObjects in step with m_Tiles, so an index means the same
            // placement in both.
            group.m_TileObjects.emplace_back();
            continue;
        }
        Tile& tile = static_cast<Tile&>(scene.Adopt(MakeTileOfClass(*placement.m_Tile), &group));
        tile.SetName(placement.m_Tile->GetName());
        tile.SetPosition(GridToWorldPosition(placement.m_Offset));
        group.m_TileObjects.emplace_back(&tile);
    }
    // Called once the tile objects exist and the group is at its starting origin.
    group.OnCreated();
    return group;
}

void GridManager::SpawnTileGroupOnGrid(TileGroup& a_TileGroup, GridPosition a_Position) {
    a_TileGroup.SetOrigin(a_Position);
    a_TileGroup.OnSpawnedOnGrid();
}

bool GridManager::SpawnTileGroupOnGridAtRandomPosition(TileGroup& a_TileGroup, int /*a_Seed*/) {
    GridPosition position;
    if (!GenerationManager::Instance().GetTileGroupSpawnPosition(a_TileGroup, position)) {
        platform::Log::Debug("No possible spawn location found for tile group");
        return false;
    }
    SpawnTileGroupOnGrid(a_TileGroup, position);
    return true;
}

bool GridManager::SpawnTileGroupAtFirstPositionOffGround(TileGroup& a_TileGroup) {
    GridPosition position;
    if (!GenerationManager::Instance().GetTileGroupSpawnPositionOffGround(a_TileGroup, position)) {
        return false;
    }
    for (const Tile* tile : a_TileGroup.GetTiles()) {
        CreateGround(tile->m_Position, Ground::Type::Cliff, true);
    }
    // One pass after the last piece covers the ground created for the whole group.
    CalculateGroundBounds();
    SpawnTileGroupOnGrid(a_TileGroup, position);
    return true;
}

// Tests each free cell by moving the group itself there, in its current rotation. The group stays
// at the last candidate tried, so a caller must set the origin it wants afterwards.
std::vector<GridPosition> GridManager::GetAllFreePositionsForTileGroup(
    TileGroup& a_TileGroup) const {
    std::vector<GridPosition> result;
    const std::vector<Tile*> tiles = a_TileGroup.GetTiles();
    for (const GridPosition candidate : GetAllFreePositions(true, true)) {
        a_TileGroup.SetOrigin(candidate);
        bool good = true;
        for (Tile* tile : tiles) {
            // Refreshes m_Position after the origin has moved; both checks below depend on it.
            tile->CalculateGridPosition();
            if (!IsPositionFreeAndOnGround(tile->m_Position, true, true) ||
                BreaksConnectionsAround(*tile)) {
                good = false;
                break;
            }
        }
        if (good) {
            result.push_back(candidate);
        }
    }
    return result;
}

std::optional<GridPosition> GridManager::FindRandomPositionOffIsle() const {
    GridPosition step{Custom::Random::Range(-1, 1), 0};
    step.y = Custom::Random::Range(-1, 1);
    // A step of zero would test the same cell until the limit, so it becomes a diagonal.
    if (step == Direction::kNone) {
        step = {1, 1};
    }
    GridPosition cell;
    constexpr int kMaxSteps = 100;
    for (int i = 0; i < kMaxSteps; ++i) {
        // The cell and its surroundings must be free of ground, which leaves a gap to the isle.
        // Walking by (1, 0) along a row whose ground ends at x = 3, the cell at x = 4 still
        // touches it and x = 5 is the first that can be clear.
        bool clear = !GetGroundPieceByPosition(cell);
        for (const GridPosition around : GetAdjacentPositions(cell, true)) {
            clear = clear && !GetGroundPieceByPosition(around);
        }
        if (clear) {
            return cell;
        }
        cell = cell + step;
    }
    return std::nullopt;
}

void GridManager::MoveTileGroup(TileGroup& a_TileGroup, GridPosition a_Position) {
    // Taken before SetOrigin overwrites the old origin.
    const GridPosition moved = a_Position - a_TileGroup.m_Origin;
    a_TileGroup.SetOrigin(a_Position);
    // The previews are drawn around the tile they follow.
    for (GridPosition& preview : m_TileRangePreviews) {
        preview = preview + moved;
    }
    a_TileGroup.OnMoved();
}

void GridManager::RotateTileGroup(TileGroup& a_TileGroup) {
    a_TileGroup.Rotate();
}

void GridManager::PlaceTileGroupOnGrid(TileGroup& a_TileGroup, bool a_TriggerArtifacts,
                                       bool a_TriggerAchievements) {
    // Lanes are created first, so they exist by the time the group's roads are placed.
    for (const TileGroup::PathMarker& marker : a_TileGroup.m_Paths) {
        CreatePath(a_TileGroup.m_Origin + marker.m_Offset, marker.m_StartDirection);
    }
    // Effects that make or replace tiles run once every tile of the group stands.
    ++m_PlacementDepth;
    for (Tile* tile : a_TileGroup.GetTiles()) {
        platform::Vec3 position = tile->GetPosition();
        position.y = 0.0f;
        tile->SetPosition(position);
        // The manager becomes the parent before the group is destroyed below, so the tile no
        // longer belongs to the group.
        tile->SetParent(this);
        // The old tile has to leave the cell before the new one is registered there.
        if (Tile* old = GetTileByPosition(tile->m_Position)) {
            DestroyTile(*old, true);
        }
        PlaceTileOnGrid(*tile, a_TriggerArtifacts, false, a_TriggerAchievements);
    }
    a_TileGroup.OnDestroyed();
    platform::Scene::Get().Destroy(&a_TileGroup);
    // The depth drops before RunAfterPlacement, so the effects held back during the loop run
    // outside this placement.
    --m_PlacementDepth;
    RunAfterPlacement({});
}

void GridManager::DestroyTileGroup(TileGroup& a_TileGroup) {
    a_TileGroup.OnDestroyed();
    platform::Scene::Get().Destroy(&a_TileGroup);
}
