#include <benchmark/benchmark.h>

#include <vector>

#include "core/RunServices.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Engine.h"

namespace {

// A large island: four lanes of 100 road tiles each (400 in all), side by side.
constexpr int kLanes = 4;
constexpr int kTilesPerLane = 100;
constexpr int kLaneSpacing = 3;

Tile MakeRoad(const char* a_Name, bool a_Top, bool a_Bottom) {
    Tile road(a_Name);
    road.m_Class = Tile::Class::TilePath;
    road.m_ConnectorTop = a_Top;
    road.m_ConnectorBottom = a_Bottom;
    return road;
}

const Tile kCrystalRoad = MakeRoad("Crystal", true, false);
const Tile kStraightRoad = MakeRoad("Road NS", true, true);

void PlaceRoad(GridManager& a_Grid, const Tile& a_Template, GridPosition a_Cell) {
    Tile& tile = a_Grid.CreateTile(a_Template, a_Cell);
    tile.OnSpawnedOnGrid();
    a_Grid.PlaceTileOnGrid(tile, false, false, false);
}

// Ground over the whole island, the crystals at the bottom, every lane open at its top end.
GridManager& BuildIsland() {
    platform::ResetEngine();
    RunServices::Get().Reset();
    GridManager& grid = GridManager::Instance();
    for (int x = 0; x < kLanes * kLaneSpacing; ++x) {
        for (int y = 0; y <= kTilesPerLane + 1; ++y) {
            grid.CreateGround({x, y}, false);
        }
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        const int x = lane * kLaneSpacing;
        PlaceRoad(grid, kCrystalRoad, {x, 0});
        for (int y = 1; y < kTilesPerLane; ++y) {
            PlaceRoad(grid, kStraightRoad, {x, y});
        }
        grid.CreatePath({x, 0}, Direction::kUp);
    }
    grid.CalculateGroundBounds();
    grid.CalculatePaths();
    return grid;
}

// What every placement costs the routes: all four lanes walked again.
void BM_CalculatePaths(benchmark::State& a_State) {
    GridManager& grid = BuildIsland();
    for (auto _ : a_State) {
        grid.CalculatePaths();
        benchmark::DoNotOptimize(grid.m_Paths.data());
    }
    a_State.counters["route_tiles"] = static_cast<double>(kLanes * kTilesPerLane);
}
BENCHMARK(BM_CalculatePaths)->Unit(benchmark::kMicrosecond);

// A whole placement as the player makes it: the placement test, the group placed at the open
// end of a lane, and the routes recomputed. The tile is taken away again untimed.
void BM_PlaceRoadAndRecalculate(benchmark::State& a_State) {
    GridManager& grid = BuildIsland();
    TileGroup groupTemplate("Straight Road");
    groupTemplate.m_Tiles = {{&kStraightRoad, {0, 0}}};
    const GridPosition end{0, kTilesPerLane};
    for (auto _ : a_State) {
        TileGroup& group = grid.CreateTileGroup(groupTemplate);
        grid.SpawnTileGroupOnGrid(group, end);
        const bool placeable = group.CanTileGroupBePlaced().m_CanBePlaced;
        grid.PlaceTileGroupOnGrid(group, true, true);
        grid.CalculatePaths();
        benchmark::DoNotOptimize(placeable);
        a_State.PauseTiming();
        grid.DestroyTile(*grid.GetTileByPosition(end), false);
        platform::Scene::Get().FlushDestroyed();
        a_State.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceRoadAndRecalculate)->Unit(benchmark::kMicrosecond);

}  // namespace
