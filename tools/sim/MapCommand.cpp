#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "RunSetup.h"
#include "content/ContentManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "modifiers/Guild.h"
#include "platform/DataFolder.h"
#include "presentation/IslandText.h"

namespace {

constexpr int kBadPlacementFileExitCode = 3;

struct MapOptions {
    int m_Seed = 1;
    std::string m_Guild = "Founders";
    std::string m_PlaceFile;
};

// One line of a placement list: "X Y TURNS TILE GROUP NAME", the name last since names have
// spaces. Blank lines and lines starting with '#' are skipped.
struct Placement {
    GridPosition m_Cell;
    int m_Turns = 0;
    std::string m_TileGroup;
    int m_Line = 0;
};

std::vector<Placement> ReadPlacements(const std::string& a_File) {
    std::ifstream file(a_File);
    if (!file) {
        std::fprintf(stderr, "cannot read the placement list %s\n", a_File.c_str());
        throw CLI::RuntimeError(kBadPlacementFileExitCode);
    }
    std::vector<Placement> placements;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#' ||
            line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::istringstream fields(line);
        Placement placement;
        placement.m_Line = number;
        fields >> placement.m_Cell.x >> placement.m_Cell.y >> placement.m_Turns >> std::ws;
        std::getline(fields, placement.m_TileGroup);
        while (!placement.m_TileGroup.empty() && placement.m_TileGroup.back() == '\r') {
            placement.m_TileGroup.pop_back();
        }
        if (fields.fail() && placement.m_TileGroup.empty()) {
            std::fprintf(stderr, "%s:%d: expected \"X Y TURNS TILE GROUP NAME\", found \"%s\"\n",
                         a_File.c_str(), number, line.c_str());
            throw CLI::RuntimeError(kBadPlacementFileExitCode);
        }
        placements.push_back(placement);
    }
    return placements;
}

void PrintIsland() {
    for (const std::string& line : IslandText::DrawIsland(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : IslandText::DescribeRoutes(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
}

// A group the run can deal, or one of the guild's groups that open a new lane.
const TileGroup* FindTileGroup(const std::string& a_Name) {
    const ContentManager& content = ContentManager::Instance();
    if (const TileGroup* group = content.GetTileGroupTemplateByName(a_Name)) {
        return group;
    }
    for (const TileGroup* group : GridManager::GetRunGuild().m_NewPathTileGroups) {
        if (group && group->GetName() == a_Name) {
            return group;
        }
    }
    return nullptr;
}

// Places one group as the player would: the same test, the same payment, the same commit.
void ApplyPlacement(const Placement& a_Placement) {
    std::printf("place %s at %s turned %d: ", a_Placement.m_TileGroup.c_str(),
                IslandText::FormatCell(a_Placement.m_Cell).c_str(), a_Placement.m_Turns);
    const TileGroup* groupTemplate = FindTileGroup(a_Placement.m_TileGroup);
    if (!groupTemplate) {
        std::printf("no tile group of this run is named \"%s\"\n", a_Placement.m_TileGroup.c_str());
        return;
    }
    GridManager& grid = GridManager::Instance();
    TileGroup& group = grid.CreateTileGroup(*groupTemplate);
    grid.SpawnTileGroupOnGrid(group, a_Placement.m_Cell);
    for (int turn = 0; turn < a_Placement.m_Turns % 4; ++turn) {
        grid.RotateTileGroup(group);
    }
    const TileGroup::PlacementResult result = group.CanTileGroupBePlaced();
    if (!result.m_CanBePlaced) {
        std::printf("%s\n", TileGroup::GetErrorMessageByPlacementError(result.m_Error).c_str());
        grid.DestroyTileGroup(group);
        return;
    }
    GameManager& game = GameManager::Instance();
    game.EnableTileGroupToBePlaced(&group);
    game.PlaceCurrentTileGroup();
    // What the turn loop does once the placement is over.
    grid.ApplyOnGridChangedOnAllTiles();
    grid.CalculatePaths();
    std::printf(
        "placed, %d bridge(s) and %d bomb(s) used%s\n", result.m_NumBridgesNeeded,
        result.m_NumBombsNeeded,
        result.m_Error == TileGroup::PlacementError::BlockingPath ? ", a road end is cut off" : "");
}

void RunMap(const MapOptions& a_Options) {
    const platform::ScopedDataFolder dataFolder;
    LoadSimContent(GetDefaultContentFolder());
    ContentManager& content = ContentManager::Instance();
    const Guild* guild = FindGuildTemplate(content, a_Options.m_Guild);
    if (!guild) {
        std::fprintf(stderr, "unknown guild \"%s\"\n", a_Options.m_Guild.c_str());
        throw CLI::RuntimeError(kUnknownNameExitCode);
    }
    content.m_RunContext.m_Guild = guild;
    // The run's content: the groups a player of the base game can be dealt.
    content.LoadContent();
    GenerationManager::Instance().SetSeed(a_Options.m_Seed);
    ResourceManager::Instance().AddStartingResources(*guild);
    GridManager& grid = GridManager::Instance();
    grid.InitNewGame(a_Options.m_Seed);
    grid.CreateStartIsland(*guild, a_Options.m_Seed);
    grid.CalculatePaths();
    std::printf("seed %d, guild %s\n", a_Options.m_Seed, guild->GetName().c_str());
    PrintIsland();
    if (a_Options.m_PlaceFile.empty()) {
        return;
    }
    for (const Placement& placement : ReadPlacements(a_Options.m_PlaceFile)) {
        ApplyPlacement(placement);
    }
    const ResourceManager& resources = ResourceManager::Instance();
    std::printf("bridges %d, bombs %d\n", resources.GetResource(Resource::Bridges),
                resources.GetResource(Resource::Bombs));
    PrintIsland();
}

}  // namespace

void AddMapCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "map", "Print a run's start island and its lanes; optionally place tile groups on it.");
    auto options = std::make_shared<MapOptions>();
    command->add_option("--seed", options->m_Seed, "Run seed")->capture_default_str();
    command->add_option("--guild", options->m_Guild, "A guild, by name or type")
        ->capture_default_str();
    command->add_option("--place", options->m_PlaceFile,
                        "A list of placements, one \"X Y TURNS TILE GROUP NAME\" per line");
    command->callback([options]() { RunMap(*options); });
}
