/*
 * Works out the route of each lane from the road tiles on the grid and keeps the lanes' tile lists
 * up to date. CalculatePaths first slides each crystal to the far end of its road, then walks the
 * road from there and stores the result in the lane and in its tiles. Routes are stored with the
 * far end first and the crystal's cell last. The lookups at the end read these stored lists, so
 * they reflect the last CalculatePaths and not road placed since.
 */
#include <algorithm>

#include "core/RunServices.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Scene.h"

Path& GridManager::CreatePath(GridPosition a_Position, GridPosition a_StartDirection) {
    Path& path = platform::Scene::Get().Clone(m_PathTemplate, this);
    path.SetPosition(GridToWorldPosition(a_Position));
    path.OnCreated(a_Position, a_StartDirection);
    // Listed only after OnCreated has given it a cell and a direction, since GetPaths hands out
    // what is in the list.
    m_Paths.emplace_back(&path);
    return path;
}

void GridManager::DestroyPath(Path& a_Path) {
    std::erase(m_Paths, platform::Handle<Path>(&a_Path));
    platform::Scene::Get().Destroy(&a_Path);
}

std::vector<Path*> GridManager::GetPaths() const {
    return platform::GetLiveObjects(m_Paths);
}

std::vector<TilePath*> GridManager::CalculateEnemyWalkingPath(const Path& a_Path,
                                                              bool a_Reverse) const {
    return WalkRoute(a_Path, a_Reverse).m_Tiles;
}

// Follows the road from the lane's cell, asking a_RoadAt for the tile in each cell, and turns the
// list round at the end. Road on (0, 0), (1, 0) and (2, 0), walked from (0, 0) along (1, 0), gives
// (2, 0), (1, 0), (0, 0), with m_OpenEnd at (3, 0) if no road is there. Without road on the lane's
// cell the walk is empty.
template <class RoadAt>
GridManager::Walk GridManager::WalkRoute(const Path& a_Path, bool a_Reverse,
                                         const RoadAt& a_RoadAt) {
    Walk walk;
    TilePath* tile = a_RoadAt(a_Path.m_Position);
    if (!tile) {
        return walk;
    }
    walk.m_Tiles.push_back(tile);
    // A reverse walk leaves the first tile on the side opposite to the start direction.
    GridPosition direction = a_Reverse ? -a_Path.m_StartDirection : a_Path.m_StartDirection;
    for (;;) {
        // Always a side the tile is open towards, so only the next tile's side is left to check.
        direction = tile->GetConnectedPosition(direction);
        if (direction == Direction::kNone) {
            break;
        }
        const GridPosition next = tile->m_Position + direction;
        TilePath* joined = a_RoadAt(next);
        if (!joined) {
            // Set whenever the cell holds no road, even if another kind of tile stands there;
            // GetRouteReach tests that separately.
            walk.m_OpenEnd = next;
            break;
        }
        // Road that turns a closed side this way blocks the route, so no open end is recorded.
        if (!joined->IsOpenTowards(-direction)) {
            break;
        }
        // A ring of road would walk forever: the route ends where it would come round again.
        if (std::find(walk.m_Tiles.begin(), walk.m_Tiles.end(), joined) != walk.m_Tiles.end()) {
            walk.m_ClosedARing = true;
            break;
        }
        walk.m_Tiles.push_back(joined);
        tile = joined;
    }
    std::reverse(walk.m_Tiles.begin(), walk.m_Tiles.end());
    return walk;
}

GridManager::Walk GridManager::WalkRoute(const Path& a_Path, bool a_Reverse) const {
    return WalkRoute(a_Path, a_Reverse, [this](GridPosition a_Cell) {
        return dynamic_cast<TilePath*>(GetTileByPosition(a_Cell));
    });
}

// Computes the route as if the held tiles were already placed, without touching the grid or the
// stored lanes.
GridManager::RouteReach GridManager::GetRouteReach(const Path& a_Path,
                                                   const std::vector<Tile*>& a_HeldTiles) const {
    const auto heldAt = [&a_HeldTiles](GridPosition a_Cell) -> Tile* {
        for (Tile* tile : a_HeldTiles) {
            if (tile->m_Position == a_Cell) {
                return tile;
            }
        }
        return nullptr;
    };
    const Walk walk = WalkRoute(a_Path, false, [this, &heldAt](GridPosition a_Cell) {
        Tile* held = heldAt(a_Cell);
        // A held tile hides what stands beneath it. If it is not a road the cast gives null and
        // the route ends there.
        return dynamic_cast<TilePath*>(held ? held : GetTileByPosition(a_Cell));
    });
    RouteReach reach;
    reach.m_Length = static_cast<int>(walk.m_Tiles.size());
    // The route can be extended only if it stops at an open side and the cell beyond is neither
    // covered by a held tile nor occupied or off the ground.
    reach.m_EndsOnFreeGround = walk.m_OpenEnd && !heldAt(*walk.m_OpenEnd) &&
                               IsPositionFreeAndOnGround(*walk.m_OpenEnd, false, false);
    return reach;
}

void GridManager::MoveCrystalToFurthestPoint() {
    for (Path* path : GetPaths()) {
        // Walks away from the lane's direction, so the front of the list is the end behind the
        // crystal.
        const Walk walk = WalkRoute(*path, true);
        // Road that rings back on itself has no far end: sliding along it would move the crystal
        // on round the ring at every recomputation.
        if (walk.m_Tiles.empty() || walk.m_ClosedARing) {
            continue;
        }
        const std::vector<TilePath*>& tiles = walk.m_Tiles;
        path->SetPosition(tiles.front()->GetPosition());
        path->m_Position = tiles.front()->m_Position;
        if (tiles.size() > 1) {
            // Points from the new cell back along the road, so the next forward walk covers it in
            // full. With tiles (-2, 0), (-1, 0), (0, 0), the crystal moves to (-2, 0) and faces
            // (-1, 0). A lone tile keeps its old direction.
            path->m_StartDirection =
                GetDirectionToPoint(tiles[0]->m_Position, tiles[1]->m_Position);
        }
    }
}

void GridManager::CalculatePaths() {
    // Must come first, because the forward walks below start from the crystal's cell.
    MoveCrystalToFurthestPoint();
    for (Path* path : GetPaths()) {
        // A lane whose crystal cell lost its tile has no route until it gets one back.
        const std::vector<TilePath*> route = CalculateEnemyWalkingPath(*path, false);
        path->SetPathTiles(route);
        for (TilePath* tile : route) {
            tile->SetPath(path);
        }
    }
    RunServices::Get().GetScreen().ShowPathsRecomputed();
}

std::vector<TilePath*> GridManager::GetAllPathStartTiles() const {
    std::vector<TilePath*> starts;
    for (const Path* path : GetPaths()) {
        if (!path->m_PathTiles.empty()) {
            // Tiles destroyed since the last computation leave an empty handle, so a lane may add
            // nothing here.
            if (TilePath* start = path->m_PathTiles.front().Get()) {
                starts.push_back(start);
            }
        }
    }
    return starts;
}

Path* GridManager::GetPathByTile(const Tile& a_Tile) const {
    const platform::Handle<TilePath> handle(dynamic_cast<const TilePath*>(&a_Tile));
    // A tile that is not a road gives an empty handle, which must not be matched against emptied
    // entries in the lists.
    if (!handle) {
        return nullptr;
    }
    for (Path* path : GetPaths()) {
        if (std::find(path->m_PathTiles.begin(), path->m_PathTiles.end(), handle) !=
            path->m_PathTiles.end()) {
            return path;
        }
    }
    return nullptr;
}

TilePath* GridManager::GetPathTileByOffset(const TilePath& a_Tile, int a_Offset) const {
    const Path* path = GetPathByTile(a_Tile);
    if (!path) {
        return nullptr;
    }
    const auto& tiles = path->m_PathTiles;
    // The tile is sure to be found, since GetPathByTile chose the lane by that very search. The
    // list is therefore not empty and last is at least 0.
    const auto index =
        std::find(tiles.begin(), tiles.end(), platform::Handle<TilePath>(&a_Tile)) - tiles.begin();
    const auto last = static_cast<std::ptrdiff_t>(tiles.size()) - 1;
    // Offsets past either end stop at the end tile. In a lane of 5 tiles, index 3 with offset 4
    // gives 7, which is held to 4.
    const std::ptrdiff_t target = std::clamp<std::ptrdiff_t>(index + a_Offset, 0, last);
    return tiles[static_cast<std::size_t>(target)].Get();
}

int GridManager::GetPathTileIndex(const TilePath& a_Tile, bool a_Reverse) const {
    const Path* path = GetPathByTile(a_Tile);
    if (!path) {
        return -1;
    }
    const auto& tiles = path->m_PathTiles;
    const int index = static_cast<int>(
        std::find(tiles.begin(), tiles.end(), platform::Handle<TilePath>(&a_Tile)) - tiles.begin());
    // Counts from the crystal's end when reversed: index 1 of 5 tiles becomes 3. A tile on no lane
    // has already returned -1.
    return a_Reverse ? static_cast<int>(tiles.size()) - 1 - index : index;
}
