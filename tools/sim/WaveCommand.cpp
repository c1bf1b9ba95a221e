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
#include "ResourcePrinter.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "combat/CombatEvents.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/TileTower.h"
#include "combat/WaveManager.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/RunChoice.h"
#include "grid/GridManager.h"
#include "grid/GridRunHooks.h"
#include "grid/Path.h"
#include "modifiers/Artifact.h"
#include "modifiers/ArtifactFactory.h"
#include "platform/Clock.h"
#include "platform/Scene.h"
#include "presentation/IslandText.h"
#include "presentation/WavePreview.h"

namespace {

constexpr int kBadMapExitCode = 3;
// A wave still going after this many fixed steps (ten minutes of combat) is stuck.
constexpr int kMaxWaveSteps = 30000;
// Fading shots and explosions need this long to go after the wave.
constexpr int kAfterWaveSteps = 100;
constexpr int kWaveStuckExitCode = 1;

struct WaveOptions {
    NamedRunChoice m_Run;
    std::string m_Map;
    int m_Wave = 1;
    // Relics of the content, by name, worn for the fight.
    std::vector<std::string> m_Relics;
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

// The combat time since a_Start, as the timeline's lines begin.
std::string FormatWaveTime(double a_Start) {
    char text[32];
    std::snprintf(text, sizeof(text), "%7.2f",
                  platform::Clock::Get().GetTotalCombatTime() - a_Start);
    return text;
}

// The map's island in place of the guild's start island; the grid plays the rest of its part in
// the run as the game has it.
class MapIslandHooks : public GridRunHooks {
public:
    explicit MapIslandHooks(MapFixture& a_Map) : m_Map(a_Map) {}

    void CreateStartIsland(const Guild& /*a_Guild*/, int /*a_Seed*/) override {
        m_IsBuilt = m_Map.Build();
    }
    bool IsBuilt() const { return m_IsBuilt; }

private:
    MapFixture& m_Map;
    bool m_IsBuilt = false;
};

// Prints the fight as the combat tells it: spawns, shots, hits, kills and crystal hits, each at
// the combat time of the step it happens in. It only listens; nothing of it steers the fight.
class WaveTimeline : public CombatListener {
public:
    explicit WaveTimeline(double a_Start) : m_Start(a_Start) {}

    void OnEnemySpawned(const Enemy& a_Enemy) override {
        const int number = ++m_Totals.m_Spawned;
        m_Numbers[a_Enemy.GetId()] = number;
        std::printf("%s spawn   %s #%d on lane %d, health %.2f\n", Time().c_str(),
                    a_Enemy.GetName().c_str(), number, LaneOf(a_Enemy), a_Enemy.m_HealthCurrent);
    }
    void OnTowerShot(const TileTower& a_Tower, const Projectile& /*a_Projectile*/,
                     const Enemy& a_Target) override {
        ++m_Totals.m_Shots;
        std::printf("%s shot    %s at %s -> %s #%d\n", Time().c_str(), a_Tower.GetName().c_str(),
                    IslandText::FormatCell(a_Tower.m_Position).c_str(), a_Target.GetName().c_str(),
                    NumberOf(a_Target));
    }
    void OnProjectileHit(const Projectile& /*a_Projectile*/, const Enemy& a_Enemy,
                         float a_Damage) override {
        ++m_Totals.m_Hits;
        std::printf("%s hit     %s #%d with %.2f damage at %.2f health\n", Time().c_str(),
                    a_Enemy.GetName().c_str(), NumberOf(a_Enemy), a_Damage,
                    a_Enemy.m_HealthCurrent);
    }
    void OnEnemyKilled(const Enemy& a_Enemy) override {
        ++m_Totals.m_Killed;
        std::printf("%s killed  %s #%d\n", Time().c_str(), a_Enemy.GetName().c_str(),
                    NumberOf(a_Enemy));
    }
    void OnEnemyArrived(const Enemy& a_Enemy, int /*a_LivesLost*/) override {
        ++m_Totals.m_Arrived;
        std::printf("%s crystal %s #%d reached the crystal of lane %d, lives %d\n", Time().c_str(),
                    a_Enemy.GetName().c_str(), NumberOf(a_Enemy), LaneOf(a_Enemy),
                    ResourceManager::Instance().GetResource(Resource::Lives));
    }

    const WaveTotals& GetTotals() const { return m_Totals; }

private:
    std::string Time() const { return FormatWaveTime(m_Start); }
    int NumberOf(const Enemy& a_Enemy) const {
        const auto found = m_Numbers.find(a_Enemy.GetId());
        return found != m_Numbers.end() ? found->second : 0;
    }

    double m_Start = 0.0;
    std::map<platform::ObjectId, int> m_Numbers;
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

// The relics' records; an unknown name is refused.
std::vector<const Artifact*> FindRelics(const std::vector<std::string>& a_Names) {
    std::vector<const Artifact*> relics;
    for (const std::string& name : a_Names) {
        const Artifact* relic = ContentManager::Instance().GetArtifactTemplateByName(name);
        if (!relic) {
            std::fprintf(stderr, "unknown relic %s\n", QuoteInput(name).c_str());
            throw CLI::RuntimeError(kUnknownNameExitCode);
        }
        relics.push_back(relic);
    }
    return relics;
}

// Worn as a reward of the build phase would put them on; one of a class at most.
void WearRelics(const std::vector<const Artifact*>& a_Relics) {
    for (const Artifact* relic : a_Relics) {
        std::printf("relic %s%s\n", relic->GetName().c_str(),
                    EquipArtifact(*relic, false) ? "" : ": one of its class is worn already");
    }
}

bool IsInBuildPhase(GameManager& a_Game) {
    return a_Game.IsStateActive(
        Fsm::StateDelegate::Bind<&GameManager::OnBuildPhase>(&a_Game, "OnBuildPhase"));
}

// The run started as the menus start it, on the map's island: frames until its first build
// phase, the lanes aged for the wave to fight. False when the build phase did not come.
bool StartWaveRun(const WaveOptions& a_Options, const MapIslandHooks& a_Island) {
    SetSimDate(a_Options.m_Run.m_Date);
    GameFlowManager& flow = GameFlowManager::Instance();
    flow.OnCreated();
    StartRun(ToRunChoice(a_Options.m_Run));
    GameManager& game = GameManager::Instance();
    platform::Clock& clock = platform::Clock::Get();
    bool isAged = false;
    for (int frame = 0; frame < kMaxFramesPerTurn && !IsInBuildPhase(game); ++frame) {
        clock.Advance(platform::Clock::kFixedStep);
        if (!isAged && flow.m_GameState == GameFlowManager::GameState::GameScene) {
            // Before the turn composes its waves: a lane's wave follows its age, the wave's
            // number less one.
            ResourceManager::Instance().SetResource(Resource::Wave, a_Options.m_Wave - 1);
            isAged = true;
        }
        if (isAged && !a_Island.IsBuilt()) {
            // The map did not go down: nothing to fight on.
            return false;
        }
    }
    return IsInBuildPhase(game);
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
    LoadSimContent(GetDefaultContentFolder());
    const std::vector<const Artifact*> relics = FindRelics(a_Options.m_Relics);
    const auto island = std::make_shared<MapIslandHooks>(map);
    RunServices::Get().m_Grid = island;
    const bool isStarted = StartWaveRun(a_Options, *island);
    if (!island->IsBuilt()) {
        refuse();
    }
    if (!isStarted) {
        std::fprintf(stderr, "the run did not reach its first build phase\n");
        throw CLI::RuntimeError(kWaveStuckExitCode);
    }
    GridManager& grid = GridManager::Instance();
    for (const std::string& line : IslandText::DrawIsland(grid)) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : IslandText::DescribeRoutes(grid)) {
        std::printf("%s\n", line.c_str());
    }
    const std::vector<Path*> paths = grid.GetPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::printf("lane %zu sends %s\n", i, WavePreview::Describe(*paths[i]).c_str());
    }
    WearRelics(relics);
    ResourceManager& resources = ResourceManager::Instance();
    const int livesBefore = resources.GetResource(Resource::Lives);
    platform::Clock& clock = platform::Clock::Get();
    const double start = clock.GetTotalCombatTime();
    WaveTimeline timeline(start);
    timeline.StartListeningToCombat();
    ResourcePrinter printer([start] { return FormatWaveTime(start); });
    printer.TakeAmountsAsShown();
    printer.StartListeningToResources();

    GameManager& game = GameManager::Instance();
    const WaveManager& waves = WaveManager::Instance();
    game.BeginWave();
    int steps = 0;
    for (; steps < kMaxWaveSteps && waves.GetIsWaveInProgress(); ++steps) {
        clock.Advance(platform::Clock::kFixedStep);
    }
    const double seconds = clock.GetTotalCombatTime() - start;
    const bool isStuck = waves.GetIsWaveInProgress();
    if (isStuck) {
        WaveManager::Instance().DestroyAllEnemies(true);
    } else if (resources.GetResource(Resource::Lives) > 0) {
        game.CountWave();
    }
    game.EndWave();
    printer.StopListeningToResources();
    timeline.StopListeningToCombat();
    clock.RunFrames(kAfterWaveSteps);

    const WaveTotals& totals = timeline.GetTotals();
    std::printf(
        "wave %d: %d spawned, %d killed, %d reached a crystal; %d shots, %d hits; lives %d -> %d; "
        "%.2f s of combat%s\n",
        a_Options.m_Wave, totals.m_Spawned, totals.m_Killed, totals.m_Arrived, totals.m_Shots,
        totals.m_Hits, livesBefore, resources.GetResource(Resource::Lives), seconds,
        isStuck ? " (stopped: the wave did not end)" : "");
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
    command->add_option("--relic", options->m_Relics,
                        "A relic of the content the run wears in the fight, by name; again for "
                        "more");
    command->callback([options]() { RunWave(*options); });
}
