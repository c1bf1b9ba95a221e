#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "InputText.h"
#include "MapFixture.h"
#include "NumberRange.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/TileTower.h"
#include "combat/WaveManager.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Scene.h"
#include "presentation/IslandText.h"
#include "presentation/WavePreview.h"

namespace {

constexpr int kBadMapExitCode = 3;
// A wave still going after this many fixed steps (ten minutes of combat) is stuck.
constexpr int kMaxWaveSteps = 30000;
// Fading shots and explosions need this long to go after the wave.
constexpr int kAfterWaveSteps = 100;

struct WaveOptions {
    NamedRunChoice m_Run;
    std::string m_Map;
    int m_Wave = 1;
};

// What the timeline remembers of one enemy between steps.
struct SeenEnemy {
    int m_Number = 0;
    std::string m_Name;
    int m_Lane = 0;
    float m_Health = 0.0f;
    int m_PointIndex = 0;
    std::size_t m_PointCount = 0;
    platform::Vec3 m_Position;
    platform::Vec3 m_LastPoint;
};

struct WaveTotals {
    int m_Spawned = 0;
    int m_Killed = 0;
    int m_Arrived = 0;
    int m_Shots = 0;
    int m_Hits = 0;
};

int LaneOf(const Enemy& a_Enemy) {
    const std::vector<Path*> paths = GridManager::Instance().GetPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i] == a_Enemy.m_Path.Get()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Watches the scene between fixed steps and prints what changed: spawns, shots, hits, deaths
// and crystal hits. It reads the game's state only; nothing of it steers the fight.
class WaveTimeline {
public:
    void Observe(double a_Time) {
        platform::Scene& scene = platform::Scene::Get();
        std::map<platform::ObjectId, SeenEnemy> now;
        scene.ForEachAlive([&](platform::Object& a_Object) {
            if (auto* enemy = dynamic_cast<Enemy*>(&a_Object)) {
                ObserveEnemy(*enemy, a_Time, now);
            } else if (auto* projectile = dynamic_cast<Projectile*>(&a_Object)) {
                ObserveProjectile(*projectile, a_Time);
            }
        });
        for (const auto& [id, seen] : m_Enemies) {
            if (now.count(id) == 0) {
                Vanished(seen, a_Time);
            }
        }
        m_Enemies = std::move(now);
    }

    const WaveTotals& GetTotals() const { return m_Totals; }

private:
    void ObserveEnemy(const Enemy& a_Enemy, double a_Time,
                      std::map<platform::ObjectId, SeenEnemy>& a_Now) {
        const auto known = m_Enemies.find(a_Enemy.GetId());
        SeenEnemy seen;
        if (known == m_Enemies.end()) {
            seen.m_Number = ++m_Totals.m_Spawned;
            seen.m_Name = a_Enemy.GetName();
            seen.m_Lane = LaneOf(a_Enemy);
            std::printf("%7.2f spawn   %s #%d on lane %d, health %.2f\n", a_Time,
                        seen.m_Name.c_str(), seen.m_Number, seen.m_Lane, a_Enemy.m_HealthCurrent);
        } else {
            seen = known->second;
            if (a_Enemy.m_HealthCurrent < seen.m_Health) {
                ++m_Totals.m_Hits;
                std::printf("%7.2f hit     %s #%d for %.2f, health %.2f\n", a_Time,
                            seen.m_Name.c_str(), seen.m_Number,
                            seen.m_Health - a_Enemy.m_HealthCurrent, a_Enemy.m_HealthCurrent);
            }
        }
        seen.m_Health = a_Enemy.m_HealthCurrent;
        seen.m_PointIndex = a_Enemy.m_PathPointIndex;
        const std::vector<platform::Vec3>& points = a_Enemy.GetPathPoints();
        seen.m_PointCount = points.size();
        seen.m_Position = a_Enemy.GetPosition();
        if (!points.empty()) {
            seen.m_LastPoint = points.back();
        }
        a_Now[a_Enemy.GetId()] = seen;
    }

    void ObserveProjectile(const Projectile& a_Projectile, double a_Time) {
        if (!m_Projectiles.insert({a_Projectile.GetId(), true}).second) {
            return;
        }
        const TileTower* tower = a_Projectile.m_OwningTower.Get();
        const Enemy* target = a_Projectile.m_Target.Get();
        if (!tower || !target) {
            // Explosions and pieces a shot leaves where it lands.
            return;
        }
        ++m_Totals.m_Shots;
        const auto seen = m_Enemies.find(target->GetId());
        std::printf("%7.2f shot    %s at %s -> %s #%d\n", a_Time, tower->GetName().c_str(),
                    IslandText::FormatCell(tower->m_Position).c_str(), target->GetName().c_str(),
                    seen != m_Enemies.end() ? seen->second.m_Number : 0);
    }

    // Gone between two looks: at the crystal when it stood on its last point, killed otherwise.
    void Vanished(const SeenEnemy& a_Seen, double a_Time) {
        const platform::Vec3 offset = a_Seen.m_LastPoint - a_Seen.m_Position;
        const bool atCrystal = a_Seen.m_PointIndex + 1 >= static_cast<int>(a_Seen.m_PointCount) &&
                               offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <
                                   Enemy::kArrivalDistanceSquared;
        if (atCrystal || a_Seen.m_PointCount == 0) {
            ++m_Totals.m_Arrived;
            std::printf("%7.2f crystal %s #%d reached the crystal of lane %d, lives %d\n", a_Time,
                        a_Seen.m_Name.c_str(), a_Seen.m_Number, a_Seen.m_Lane,
                        ResourceManager::Instance().GetResource(Resource::Lives));
        } else {
            ++m_Totals.m_Killed;
            std::printf("%7.2f killed  %s #%d\n", a_Time, a_Seen.m_Name.c_str(), a_Seen.m_Number);
        }
    }

    std::map<platform::ObjectId, SeenEnemy> m_Enemies;
    std::map<platform::ObjectId, bool> m_Projectiles;
    WaveTotals m_Totals;
};

std::size_t CountLeft() {
    std::size_t left = 0;
    platform::Scene::Get().ForEachAlive([&](platform::Object& a_Object) {
        if (dynamic_cast<Enemy*>(&a_Object) || dynamic_cast<Projectile*>(&a_Object)) {
            ++left;
        }
    });
    return left;
}

void SetUpWaveRun(const WaveOptions& a_Options) {
    LoadSimContent(GetDefaultContentFolder());
    ChooseRun(a_Options.m_Run);
    ContentManager& content = ContentManager::Instance();
    const Guild* guild = FindGuildTemplate(content, a_Options.m_Run.m_Guild);
    if (!guild) {
        std::fprintf(stderr, "unknown guild %s\n", QuoteInput(a_Options.m_Run.m_Guild).c_str());
        throw CLI::RuntimeError(kUnknownNameExitCode);
    }
    content.m_RunContext.m_Guild = guild;
    content.LoadContent();
    StatsManager::Instance().UseTowerStats(content.m_TowerStatsTemplates);
    ResourceManager::Instance().AddStartingResources(*guild);
    GameManager::Instance().m_Score = Score{};
    GridManager::Instance().InitNewGame(a_Options.m_Run.m_Seed);
}

void RunWave(const WaveOptions& a_Options) {
    // Read first: a damaged map is refused before the run is set up.
    MapFixture map;
    const auto refuse = [&a_Options, &map]() {
        RefuseInput(a_Options.m_Map, map.GetFailure(), kBadMapExitCode);
    };
    {
        std::ifstream file;
        OpenInputFile(a_Options.m_Map, file, kBadMapExitCode);
        if (!map.Parse(file, MapFixture::Limits{})) {
            refuse();
        }
    }
    const SimDataFolder dataFolder;
    SetUpWaveRun(a_Options);
    if (!map.Build()) {
        refuse();
    }
    // Lanes opened at the run's start: the wave's number is their age plus one.
    ResourceManager& resources = ResourceManager::Instance();
    resources.SetResource(Resource::Wave, a_Options.m_Wave - 1);
    for (const std::string& line : IslandText::DrawIsland(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : IslandText::DescribeRoutes(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
    WaveManager& waves = WaveManager::Instance();
    waves.PopulatePaths();
    const std::vector<Path*> paths = GridManager::Instance().GetPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::printf("lane %zu sends %s\n", i, WavePreview::Describe(*paths[i]).c_str());
    }
    const int livesBefore = resources.GetResource(Resource::Lives);
    RunGridHooks& grid = *RunServices::Get().m_Grid;
    grid.OnTilesBeginWave();
    waves.CreateWave();
    platform::Clock& clock = platform::Clock::Get();
    WaveTimeline timeline;
    const double start = clock.GetTotalCombatTime();
    int steps = 0;
    for (; steps < kMaxWaveSteps && waves.GetIsWaveInProgress() &&
           resources.GetResource(Resource::Lives) > 0;
         ++steps) {
        clock.Advance(platform::Clock::kFixedStep);
        timeline.Observe(clock.GetTotalCombatTime() - start);
    }
    const double seconds = clock.GetTotalCombatTime() - start;
    if (waves.GetIsWaveInProgress()) {
        waves.DestroyAllEnemies(true);
    }
    grid.OnTilesEndWave();
    clock.RunFrames(kAfterWaveSteps);
    const WaveTotals& totals = timeline.GetTotals();
    std::printf(
        "wave %d: %d spawned, %d killed, %d reached a crystal; %d shots, %d hits; lives %d -> %d; "
        "%.2f s of combat%s\n",
        a_Options.m_Wave, totals.m_Spawned, totals.m_Killed, totals.m_Arrived, totals.m_Shots,
        totals.m_Hits, livesBefore, resources.GetResource(Resource::Lives), seconds,
        steps >= kMaxWaveSteps ? " (stopped: the wave did not end)" : "");
    std::printf("left after the wave: %zu enemies and projectiles\n", CountLeft());
}

}  // namespace

void AddWaveCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "wave", "Fight one wave headless on a map fixture; print its timeline and a summary.");
    auto options = std::make_shared<WaveOptions>();
    AddRunChoiceOptions(*command, options->m_Run);
    command
        ->add_option("--map", options->m_Map,
                     "A map fixture (see tests/tools/data/*.map): at most " +
                         std::to_string(MapFixture::kMaxSide) + " x " +
                         std::to_string(MapFixture::kMaxSide) + " cells, " +
                         InputLimits{}.Describe())
        ->required();
    CheckRange(
        *command->add_option("--wave", options->m_Wave, "The wave to fight")->capture_default_str(),
        {1, kMaxWave});
    command->callback([options]() { RunWave(*options); });
}
