/*
 * Times the combat simulation in two ways: one fixed clock step of a crowded fight that never
 * ends, and whole forty-wave runs on loaded content. Both describe roads as winding lanes, turn
 * each route into road tiles picked by their open sides, stand towers between the passes and then
 * advance the clock one fixed step at a time. The grid, wave and stats managers are shared through
 * singletons, so each benchmark resets them before building and cleans up when done. Roads, paths
 * and towers are in place before the tiles are told that a wave begins.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/Range.h"
#include "combat/TileTower.h"
#include "combat/TowerTemplate.h"
#include "combat/WaveManager.h"
#include "content/ContentCatalogue.h"
#include "content/ContentError.h"
#include "content/ContentManager.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameFlowManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/OverlapWorld.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {

// A lane winds back and forth across its band: passes joined at alternate ends by one road cell,
// a row of ground between neighbouring passes where the towers stand.
struct CombatBenchLane {
    GridPosition m_Corner;  // lower left of the band
    int m_Width = 0;
    int m_Passes = 0;

    // Crystal first, spawn end last.
    std::vector<GridPosition> Route() const {
        // The joins add one cell fewer than there are passes: width 24 with 7 passes gives 7 * 24
        // + 6 = 174 cells.
        std::vector<GridPosition> cells;
        for (int pass = 0; pass < m_Passes; ++pass) {
            const int y = m_Corner.y + 2 * pass;
            for (int step = 0; step < m_Width; ++step) {
                // Odd passes run right to left, so each begins right above the join. At width 24
                // from corner (0, 0), pass 0 ends at (23, 0), the join is (23, 1) and pass 1
                // starts at (23, 2).
                const int x = pass % 2 == 0 ? m_Corner.x + step : m_Corner.x + m_Width - 1 - step;
                cells.push_back({x, y});
            }
            if (pass + 1 < m_Passes) {
                cells.push_back({cells.back().x, y + 1});
            }
        }
        return cells;
    }

    // Ground cells between two passes, away from the joining road cells.
    bool IsTowerRow(int a_Y) const {
        const int row = a_Y - m_Corner.y;
        return row > 0 && row < 2 * m_Passes - 1 && row % 2 == 1;
    }
};

// Road templates by their open sides, so a route can be laid with any bends.
class CombatBenchRoads {
public:
    // Open sides: Top 1, Left 2, Right 4, Bottom 8.
    virtual const Tile& Road(int a_Shape) = 0;
    virtual ~CombatBenchRoads() = default;

    // Opens each cell only towards its neighbours on the route, so passes lying side by side never
    // connect across the ground row. The route needs at least two cells, since the path's starting
    // direction is taken from the first two.
    void Lay(GridManager& a_Grid, const std::vector<GridPosition>& a_Route) {
        for (std::size_t i = 0; i < a_Route.size(); ++i) {
            int shape = 0;
            // For the first cell, i - 1 wraps round to the largest size_t, so the one bounds check
            // drops the missing neighbour at both ends and leaves the end cells with a single open
            // side.
            for (const std::size_t neighbour : {i - 1, i + 1}) {
                if (neighbour >= a_Route.size()) {
                    continue;
                }
                const GridPosition side = a_Route[neighbour] - a_Route[i];
                // Whatever is not up, left or right counts as bottom, so neighbours on the route
                // must be adjacent cells. A corner with one neighbour to the left and the next one
                // above gets 2 | 1 = 3.
                shape |= side == Direction::kUp      ? 1
                         : side == Direction::kLeft  ? 2
                         : side == Direction::kRight ? 4
                                                     : 8;
            }
            Tile& tile = a_Grid.CreateTile(Road(shape), a_Route[i]);
            tile.OnSpawnedOnGrid();
            a_Grid.PlaceTileOnGrid(tile, false, false, false);
        }
        a_Grid.CreatePath(a_Route[0], a_Route[1] - a_Route[0]);
    }
};

// Builds a bare road for each of the 16 combinations of open sides, so the step benchmark needs no
// content. A road's place in the container is its shape mask, which makes Road() a plain index.
class CombatBenchOwnRoads : public CombatBenchRoads {
public:
    CombatBenchOwnRoads() {
        for (int shape = 0; shape < 16; ++shape) {
            Tile& road = m_Roads.emplace_back("Road");
            road.m_Class = Tile::Class::TilePath;
            road.m_ConnectorTop = (shape & 1) != 0;
            road.m_ConnectorLeft = (shape & 2) != 0;
            road.m_ConnectorRight = (shape & 4) != 0;
            road.m_ConnectorBottom = (shape & 8) != 0;
        }
    }
    const Tile& Road(int a_Shape) override { return m_Roads[static_cast<std::size_t>(a_Shape)]; }

private:
    // A deque, because growing it at the end leaves references to earlier tiles valid.
    std::deque<Tile> m_Roads;
};

// The road tiles of the content, named by their open sides ("Road NE" and so on).
class CombatBenchContentRoads : public CombatBenchRoads {
public:
    // Letters are added in the order N, E, S, W, which differs from the bit order: shape 9 (top
    // and bottom) becomes "Road NS" and shape 3 (top and left) "Road NW".
    const Tile& Road(int a_Shape) override {
        std::string name = "Road ";
        name += (a_Shape & 1) ? "N" : "";
        name += (a_Shape & 4) ? "E" : "";
        name += (a_Shape & 8) ? "S" : "";
        name += (a_Shape & 2) ? "W" : "";
        const Tile* road = ContentManager::Instance().GetTileTemplateByName(name);
        // The result is returned by reference, so there is nothing valid to hand back for a
        // missing name and the process stops here.
        if (!road) {
            std::abort();
        }
        return *road;
    }
};

// Goes through the same create, spawn and place sequence as Lay(), here for a single tower tile.
void PlaceCombatBenchTile(GridManager& a_Grid, const Tile& a_Template, GridPosition a_Cell) {
    Tile& tile = a_Grid.CreateTile(a_Template, a_Cell);
    tile.OnSpawnedOnGrid();
    a_Grid.PlaceTileOnGrid(tile, false, false, false);
}

// Ground under every band plus a rim, then the roads of every lane and their routes.
void BuildCombatBenchIsland(GridManager& a_Grid, const std::vector<CombatBenchLane>& a_Lanes,
                            CombatBenchRoads& a_Roads) {
    GridPosition low = a_Lanes.front().m_Corner;
    GridPosition high = low;
    for (const CombatBenchLane& lane : a_Lanes) {
        low = {std::min(low.x, lane.m_Corner.x), std::min(low.y, lane.m_Corner.y)};
        // The top road row is 2 * passes - 2 above the corner, as there is no join after the last
        // pass. Lanes of 24 by 7 at y 0 and y 14 give a high corner of (23, 26).
        high = {std::max(high.x, lane.m_Corner.x + lane.m_Width - 1),
                std::max(high.y, lane.m_Corner.y + 2 * lane.m_Passes - 2)};
    }
    // One rectangle around all lanes with two spare cells on each side, so the rows between bands
    // get ground too. For those two lanes that is 28 by 31 cells.
    for (int x = low.x - 2; x <= high.x + 2; ++x) {
        for (int y = low.y - 2; y <= high.y + 2; ++y) {
            a_Grid.CreateGround({x, y}, false);
        }
    }
    for (const CombatBenchLane& lane : a_Lanes) {
        a_Roads.Lay(a_Grid, lane.Route());
    }
    // Runs once, after the last lane, so the bounds and the routes cover the whole island.
    a_Grid.CalculateGroundBounds();
    a_Grid.CalculatePaths();
}

void BeginCombatBenchWave(GridManager& a_Grid) {
    for (Tile* tile : a_Grid.GetTilesOfType<Tile>()) {
        tile->OnBeginWave();
    }
}

// Visits each living object in the scene with a dynamic_cast, so it is called only after the timed
// loop.
std::size_t CountCombatBenchProjectiles() {
    std::size_t count = 0;
    platform::Scene::Get().ForEachAlive([&count](platform::Object& a_Object) {
        count += dynamic_cast<Projectile*>(&a_Object) != nullptr ? 1 : 0;
    });
    return count;
}

// ---------------------------------------------------------------------------------------------
// One fixed step of a crowded fight: 500 enemies on five winding lanes, 100 towers beside the
// roads shooting homing arrows.

constexpr int kStepBenchLanes = 5;
constexpr int kStepBenchEnemiesPerLane = 100;
constexpr int kStepBenchTowersPerLane = 20;
constexpr int kStepBenchLaneWidth = 50;
constexpr int kStepBenchPasses = 6;
// Enemies this close to their crystal start their lane again (untimed), so none arrives.
constexpr int kStepBenchRecycleMargin = 20;
// In steps. Pausing the timer has a cost of its own, so enemies are sent back in batches. An enemy
// just short of the margin must not be able to walk the last 20 points within this many steps, so
// change the two constants together.
constexpr int kStepBenchRecycleEvery = 256;

// The templates of the crowded fight; they outlive every clone.
struct StepBenchTemplates {
    // Stats, tower templates and tiles hold pointers to elements of these deques, which stay valid
    // as more are added at the end.
    std::deque<Range> m_Ranges;
    Projectile m_Arrow{"Arrow"};
    std::deque<TowerTemplate> m_Towers;
    std::deque<Tile> m_TowerTiles;
    Enemy m_Enemy{"Enemy"};

    // Lists the cells as offsets from the centre, top row first, leaving out the centre itself.
    // Radius 2 gives 5 * 5 - 1 = 24 cells as a square, but 12 as a diamond, where |x| + |y| may
    // not exceed 2.
    Range& AddRange(int a_Radius, bool a_Square) {
        Range& range = m_Ranges.emplace_back("Range");
        range.m_Class = Range::Class::RangeCompound;
        for (int y = a_Radius; y >= -a_Radius; --y) {
            for (int x = -a_Radius; x <= a_Radius; ++x) {
                const bool inside = a_Square || std::abs(x) + std::abs(y) <= a_Radius;
                if ((x != 0 || y != 0) && inside) {
                    range.m_IncludedPositions.push_back({x, y});
                }
            }
        }
        return range;
    }

    // A tower type with its own range, cooldown and tile.
    void AddTower(TowerType a_Type, const Range& a_Range, float a_Cooldown) {
        // The stats go into the shared StatsManager while the template and the tile stay here. All
        // three carry the same tower type, and the stats and the template point to the same range.
        TowerStats& stats = StatsManager::Instance().m_Stats.m_TowerStats.emplace_back();
        stats.m_Type = a_Type;
        stats.m_Damage = 1.0f;
        stats.m_AttakCooldown = a_Cooldown;
        stats.m_Projectile = &m_Arrow;
        stats.m_Range = &a_Range;
        TowerTemplate& tower = m_Towers.emplace_back("Tower");
        tower.m_Class = TowerTemplate::Class::TileTowerProjectile;
        tower.m_Type = a_Type;
        tower.m_RangeTemplate = &a_Range;
        Tile& tile = m_TowerTiles.emplace_back("Tower");
        tile.m_Class = Tile::Class::TileTower;
        tile.m_TowerTemplate = &tower;
        tile.m_TowerType = a_Type;
    }
};

// The library chooses the iteration count, so the fight has to stay equally full for any number of
// steps: enemies cannot be killed off and are sent back before they arrive. The timed work is a
// single clock step.
void BM_CombatStep(benchmark::State& a_State) {
    platform::ResetEngine();
    RunServices::Get().Reset();
    WaveManager::Instance().Reset();
    Stats& stats = StatsManager::Instance().m_Stats;
    // Leaves just the three tower types added below.
    stats.m_TowerStats.clear();
    stats.m_InvincibleForWaves = 1000000;
    stats.m_CoinDropChance = 0.0f;

    StepBenchTemplates templates;
    // 8, 12 and 24 cells.
    templates.AddTower(TowerType::Arrow, templates.AddRange(1, true), 0.6f);
    templates.AddTower(TowerType::Sniper, templates.AddRange(2, false), 0.9f);
    templates.AddTower(TowerType::Dart, templates.AddRange(2, true), 1.2f);
    // Never dies: the scene stays full however long the benchmark runs.
    templates.m_Enemy.m_HealthMax = 1.0e9f;

    std::vector<CombatBenchLane> lanes;
    for (int lane = 0; lane < kStepBenchLanes; ++lane) {
        // Each band is 2 * 6 - 1 = 11 rows high and starts 13 rows after the previous one, which
        // leaves two rows of ground between lanes.
        lanes.push_back(
            {{0, lane * (2 * kStepBenchPasses + 1)}, kStepBenchLaneWidth, kStepBenchPasses});
    }
    GridManager& grid = GridManager::Instance();
    CombatBenchOwnRoads roads;
    BuildCombatBenchIsland(grid, lanes, roads);

    // Towers spread over the ground rows between the passes, one tower type after the other.
    int towerIndex = 0;
    for (const CombatBenchLane& lane : lanes) {
        const int rows = lane.m_Passes - 1;
        for (int i = 0; i < kStepBenchTowersPerLane; ++i) {
            // Fills the five ground rows in turn, ten columns further on after each round and two
            // columns further per row. Tower 7 of a lane gets row 2 and column 1 * 50 / 5 + 3 + 4
            // = 17. Columns stay within 3 to 41, clear of the joins at 0 and 49, and no two towers
            // share a cell.
            const int row = i % rows;
            const int column =
                (i / rows) * lane.m_Width / (kStepBenchTowersPerLane / rows + 1) + 3 + 2 * row;
            const GridPosition cell{lane.m_Corner.x + column, lane.m_Corner.y + 2 * row + 1};
            PlaceCombatBenchTile(grid, templates.m_TowerTiles[towerIndex++ % 3], cell);
        }
    }

    // Enemies spread evenly along every route.
    WaveManager& waves = WaveManager::Instance();
    EnemyPreset preset;
    preset.m_EnemyTemplate = &templates.m_Enemy;
    preset.m_CoinDropRoll = 1.0f;
    for (Path* path : grid.GetPaths()) {
        const auto points = static_cast<int>(path->m_PathPoints.size());
        for (int i = 0; i < kStepBenchEnemiesPerLane; ++i) {
            Enemy& enemy = waves.CreateEnemy(preset, *path, 0.0f);
            // Multiplying before dividing keeps the spacing even. With 305 points, enemy 99 starts
            // at 99 * 285 / 100 = 282, still short of the recycling margin. Position and point
            // index are set together so that they agree.
            const int index = i * (points - kStepBenchRecycleMargin) / kStepBenchEnemiesPerLane;
            enemy.SetPosition(path->m_PathPoints[static_cast<std::size_t>(index)]);
            enemy.SetPathPointIndex(index);
        }
    }
    BeginCombatBenchWave(grid);

    const auto recycle = [&waves]() {
        for (Enemy* enemy : waves.GetEnemies()) {
            const auto points = static_cast<int>(enemy->GetPathPoints().size());
            // Path points run the opposite way to Route(): enemies start at index 0 and the
            // crystal is at the far end. Only positions and indices change here, so the enemy list
            // can be walked while doing it.
            if (enemy->m_PathPointIndex >= points - kStepBenchRecycleMargin) {
                enemy->SetPosition(enemy->GetPathPoints().front());
                enemy->SetPathPointIndex(0);
            }
        }
    };

    platform::Clock& clock = platform::Clock::Get();
    // Settle: spawn tweens done, ranges filled, shots in flight.
    for (int i = 0; i < 200; ++i) {
        clock.Advance(platform::Clock::kFixedStep);
    }
    int sinceRecycle = 0;
    for (auto _ : a_State) {
        clock.Advance(platform::Clock::kFixedStep);
        // The first check comes 200 settling steps plus 256 timed steps after the enemies were
        // placed.
        if (++sinceRecycle == kStepBenchRecycleEvery) {
            a_State.PauseTiming();
            recycle();
            sinceRecycle = 0;
            a_State.ResumeTiming();
        }
    }
    // The counters are one look at the scene after the last step, not averages. 500 enemies and
    // 100 towers show that it stayed full.
    a_State.counters["enemies"] = static_cast<double>(waves.GetEnemies().size());
    a_State.counters["towers"] = static_cast<double>(grid.GetTilesOfType<TileTower>().size());
    a_State.counters["projectiles"] = static_cast<double>(CountCombatBenchProjectiles());
    a_State.counters["objects"] = static_cast<double>(platform::Scene::Get().GetAliveCount());
    a_State.counters["overlaps"] =
        static_cast<double>(platform::OverlapWorld::Get().GetOverlapCount());
    // Clears up while the templates and roads, which are locals of this function, still exist.
    waves.Reset();
    platform::ResetEngine();
}
BENCHMARK(BM_CombatStep)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// Forty waves of a Campaign run on a fixed island of content towers, as fast as one core plays
// them.

constexpr int kWavesBenchWaves = 40;
constexpr int kWavesBenchSeed = 12345;
// A wave still going after ten minutes of combat is stuck: the benchmark fails.
constexpr int kWavesBenchMaxSteps = 30000;

const std::shared_ptr<const ContentCatalogue>& LoadWavesBenchCatalogue() {
    // Loaded on the first call and kept for the whole process, so later runs reuse it. The call
    // comes from the untimed set-up, which keeps the loading out of the figures.
    static const std::shared_ptr<const ContentCatalogue> s_Catalogue = [] {
        auto catalogue = std::make_shared<ContentCatalogue>();
        ContentErrors errors;
        catalogue->Load(std::string(SHOREGUARD_DATA_DIR) + "/content", errors);
        return catalogue;
    }();
    return s_Catalogue;
}

// A fresh run on the real content: Campaign budgets, the content's towers and enemies, a fixed
// seed and lives that never run out.
void StartWavesBenchRun() {
    platform::ResetEngine();
    RunServices::Get().Reset();
    const std::shared_ptr<const ContentCatalogue>& catalogue = LoadWavesBenchCatalogue();
    ContentManager& content = ContentManager::Instance();
    content.SetCatalogue(catalogue);
    // The catalogue keeps ordinary and endless modes in separate lists, while the flow manager
    // takes one. These are plain pointers into the catalogue, which stays alive through the static
    // above.
    std::vector<const DescriptionGameMode*> modes;
    for (const DescriptionGameMode* mode : catalogue->m_GameModes.GetList()) {
        modes.push_back(mode);
    }
    for (const DescriptionGameModeEndless* mode : catalogue->m_EndlessGameModes.GetList()) {
        modes.push_back(mode);
    }
    GameFlowManager& flow = GameFlowManager::Instance();
    // The modes are handed over before one is selected, and the tower stats are taken from the
    // content only after LoadContent().
    flow.SetGameModeDescriptions(modes, catalogue);
    flow.SetGameMode(DescriptionGameMode::Type::Campaign, DescriptionGameMode::Lanes::Multi);
    content.LoadContent();
    StatsManager::Instance().UseTowerStats(content.m_TowerStatsTemplates);
    StatsManager::Instance().m_Stats.m_InvincibleForWaves = 1000000;
    GenerationManager::Instance().SetSeed(kWavesBenchSeed);
    // Bolts scatter on the presentation stream, which no run resets: reseeded, every run of the
    // benchmark fights the same fight.
    platform::Random::Cosmetic().SetSeed(kWavesBenchSeed);
    WaveManager::Instance().Reset();
    // BM_CombatWaves adds one after each wave, so this counter has to start from zero in every
    // run.
    ResourceManager::Instance().SetResource(Resource::Wave, 0);
}

// Two lanes of about 170 road cells each and 24 towers of six kinds between their passes.
void BuildWavesBenchIsland() {
    // The first band takes rows 0 to 12, so starting the second at 14 leaves one row of ground
    // between them.
    const std::vector<CombatBenchLane> lanes = {{{0, 0}, 24, 7}, {{0, 14}, 24, 7}};
    GridManager& grid = GridManager::Instance();
    CombatBenchContentRoads roads;
    BuildCombatBenchIsland(grid, lanes, roads);
    const char* const kTowers[] = {"Bowman Post",  "Hawkeye Perch", "Harbour Cannon",
                                   "Shell Mortar", "Reed Darter",   "Sea Ballista"};
    const ContentManager& content = ContentManager::Instance();
    int index = 0;
    for (const CombatBenchLane& lane : lanes) {
        // Odd rows are the ground between passes: six rows with two towers each make 12 per lane.
        // As that is a multiple of the six kinds, both lanes get the same layout and each kind
        // appears four times.
        for (int row = 1; row < 2 * lane.m_Passes - 1; row += 2) {
            for (const int column : {5, 17}) {
                const Tile* tower = content.GetTileTemplateByName(kTowers[index++ % 6]);
                if (!tower) {
                    std::abort();
                }
                // The row % 3 shift staggers the towers: row 1 uses columns 6 and 18, row 3 uses 5
                // and 17, row 5 uses 7 and 19. The joins at columns 0 and 23 stay free.
                PlaceCombatBenchTile(grid, *tower,
                                     {lane.m_Corner.x + column + row % 3, lane.m_Corner.y + row});
            }
        }
    }
}

// Each iteration is a complete run. Building the island and tearing it down are untimed, while
// preparing, fighting and closing all forty waves are timed.
void BM_CombatWaves(benchmark::State& a_State) {
    double combatSeconds = 0.0;
    double wallSeconds = 0.0;
    std::size_t enemies = 0;
    double coins = 0.0;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        StartWavesBenchRun();
        BuildWavesBenchIsland();
        a_State.ResumeTiming();

        platform::Clock& clock = platform::Clock::Get();
        GridManager& grid = GridManager::Instance();
        WaveManager& waves = WaveManager::Instance();
        // Only the difference is added up, so combat time already on the clock does not count
        // towards this run.
        const double combatBefore = clock.GetTotalCombatTime();
        const auto wallBefore = std::chrono::steady_clock::now();
        for (int wave = 0; wave < kWavesBenchWaves; ++wave) {
            waves.PopulatePaths();
            for (const Path* path : grid.GetPaths()) {
                // Counts the enemies planned for the wave, so it has to follow PopulatePaths(),
                // which is called anew for each wave.
                enemies += path->m_CurrentWavePreset.m_EnemyPresets.size();
            }
            BeginCombatBenchWave(grid);
            waves.CreateWave();
            // The step limit applies to each wave separately, not to the run.
            int steps = 0;
            while (waves.GetIsWaveInProgress()) {
                if (++steps > kWavesBenchMaxSteps) {
                    a_State.SkipWithError("a wave did not end");
                    break;
                }
                clock.Advance(platform::Clock::kFixedStep);
            }
            for (Tile* tile : grid.GetTilesOfType<Tile>()) {
                tile->OnEndWave();
            }
            ResourceManager::Instance().AddResource(Resource::Wave, 1, false, false);
        }
        // Wall time is measured by hand because the speed-up counter needs it in seconds. The span
        // lies wholly inside the timed part.
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        combatSeconds += clock.GetTotalCombatTime() - combatBefore;

        a_State.PauseTiming();
        // Kills drop coins now and then: the same coins tell the same fight.
        coins += ResourceManager::Instance().GetResource(Resource::Coins);
        WaveManager::Instance().Reset();
        platform::ResetEngine();
        a_State.ResumeTiming();
    }
    const auto runs = static_cast<double>(a_State.iterations());
    // Combat seconds per wall second: 1200 seconds of combat fought in 2 seconds would read 600.
    // The other counters are averages per run.
    a_State.counters["x_real_time"] = wallSeconds > 0.0 ? combatSeconds / wallSeconds : 0.0;
    a_State.counters["combat_s"] = combatSeconds / runs;
    a_State.counters["enemies"] = static_cast<double>(enemies) / runs;
    a_State.counters["coins"] = coins / runs;
}
BENCHMARK(BM_CombatWaves)->Unit(benchmark::kMillisecond);

}  // namespace
