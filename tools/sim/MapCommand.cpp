/*
 * Adds the "map" subcommand, which builds a run's start island from a seed and a guild, prints it
 * and can then place tile groups from a list. The managers are singletons that share the run's
 * state, so RunMap has to set them up in order: content, guild, run content, seed, resources,
 * island and then paths. Each placement acts on the island that the ones before it left behind. A
 * group that does not fit is reported and skipped, while a bad list or an unknown guild ends the
 * command.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "InputText.h"
#include "NumberRange.h"
#include "PlacementList.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "modifiers/Guild.h"
#include "platform/DataFolder.h"
#include "platform/Scene.h"
#include "presentation/IslandText.h"

namespace {

constexpr int kBadPlacementFileExitCode = 3;

// The initial values are the defaults that --help shows for the seed and the guild. An empty
// m_PlaceFile means that nothing is placed.
struct MapOptions {
    int m_Seed = 1;
    std::string m_Guild = "Founders";
    std::string m_PlaceFile;
};

void PrintIsland() {
    for (const std::string& line : IslandText::DrawIslandForPlayer(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : IslandText::DescribeRoutes(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : IslandText::DescribeBlueprints(GridManager::Instance())) {
        std::printf("%s\n", line.c_str());
    }
}

// A group the run can deal, or one of the guild's groups that open a new lane.
const TileGroup* FindTileGroup(const std::string& a_Name) {
    const ContentManager& content = ContentManager::Instance();
    if (const TileGroup* group = content.GetTileGroupTemplateByName(a_Name)) {
        return group;
    }
    // Searched only after the content's own templates, so a group found there wins over a guild
    // group of the same name. Null entries are passed over.
    for (const TileGroup* group : GridManager::GetRunGuild().m_NewPathTileGroups) {
        if (group && group->GetName() == a_Name) {
            return group;
        }
    }
    return nullptr;
}

// Places one group as the player would: the same test, the same payment, the same commit.
void ApplyPlacement(const Placement& a_Placement) {
    // Leaves the line open; each way out of this function ends it with the outcome.
    std::printf("place %s at %s turned %d: ", a_Placement.m_TileGroup.c_str(),
                IslandText::FormatCell(a_Placement.m_Cell).c_str(), a_Placement.m_Turns);
    const TileGroup* groupTemplate = FindTileGroup(a_Placement.m_TileGroup);
    if (!groupTemplate) {
        std::printf("no tile group of this run is named %s\n",
                    QuoteInput(a_Placement.m_TileGroup).c_str());
        return;
    }
    GridManager& grid = GridManager::Instance();
    // The group has to exist on the grid, at its cell and turned, before it can be tested. That is
    // why a refused one must be destroyed again below.
    TileGroup& group = grid.CreateTileGroup(*groupTemplate);
    grid.SpawnTileGroupOnGrid(group, a_Placement.m_Cell);
    // Four quarter turns bring a group back to where it was, so 5 turns rotate once and 4 not at
    // all.
    for (int turn = 0; turn < a_Placement.m_Turns % 4; ++turn) {
        grid.RotateTileGroup(group);
    }
    // Taken before the commit and kept, as the report at the end still needs the bridge and bomb
    // counts that the test worked out.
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
    // An error code does not always mean a refusal: BlockingPath can come with m_CanBePlaced set,
    // and then it only adds a warning to the line.
    std::printf(
        "placed, %d bridge(s) and %d bomb(s) used%s\n", result.m_NumBridgesNeeded,
        result.m_NumBombsNeeded,
        result.m_Error == TileGroup::PlacementError::BlockingPath ? ", a road end is cut off" : "");
}

// Read and checked whole first: a damaged list is refused before the island is drawn.
std::vector<Placement> ReadPlacementFile(const std::string& a_File) {
    std::ifstream file;
    OpenInputFile(a_File, file, kBadPlacementFileExitCode);
    PlacementListRead list = ReadPlacementList(file, InputLimits{});
    if (list.m_Failure) {
        RefuseInput(a_File, *list.m_Failure, kBadPlacementFileExitCode);
    }
    // The move is spelled out because a member of a local variable is not moved by a plain return;
    // the list would be copied.
    return std::move(list.m_Placements);
}

void RunMap(const MapOptions& a_Options) {
    // Done before any content is loaded, so a bad list stops the command early and with nothing on
    // stdout.
    const std::vector<Placement> placements = a_Options.m_PlaceFile.empty()
                                                  ? std::vector<Placement>{}
                                                  : ReadPlacementFile(a_Options.m_PlaceFile);
    // A named object, so it lives until the function returns; a temporary would be gone before the
    // content is loaded on the next line.
    const SimDataFolder dataFolder;
    LoadSimContent(GetDefaultContentFolder());
    ContentManager& content = ContentManager::Instance();
    const Guild* guild = FindGuildTemplate(content, a_Options.m_Guild);
    if (!guild) {
        std::fprintf(stderr, "unknown guild %s\n", QuoteInput(a_Options.m_Guild).c_str());
        throw CLI::RuntimeError(kUnknownNameExitCode);
    }
    // FindTileGroup later reads the new lane groups from the run's guild, so this has to be set
    // before any placement.
    content.m_RunContext.m_Guild = guild;
    // The run's content: the groups a player of the base game can be dealt.
    content.LoadContent();
    GenerationManager::Instance().SetSeed(a_Options.m_Seed);
    ResourceManager::Instance().AddStartingResources(*guild);
    GridManager& grid = GridManager::Instance();
    // The same seed goes to the generation manager, the new game and the start island; all three
    // must get it for the printed seed to describe the island.
    grid.InitNewGame(a_Options.m_Seed);
    grid.CreateStartIsland(*guild, a_Options.m_Seed);
    // Comes before the first print, as the routes are part of what PrintIsland shows.
    grid.CalculatePaths();
    std::printf("seed %d, guild %s\n", a_Options.m_Seed, guild->GetName().c_str());
    PrintIsland();
    // Tests the option and not the list: a file without placements still prints the resources and
    // the island a second time.
    if (a_Options.m_PlaceFile.empty()) {
        return;
    }
    for (const Placement& placement : placements) {
        ApplyPlacement(placement);
        // No frame passes here, and the scene frees what was destroyed only at a frame's end:
        // a long list of refused groups would otherwise keep every one of them.
        platform::Scene::Get().FlushDestroyed();
    }
    // Read after the last placement, so the counts show what is left over.
    const ResourceManager& resources = ResourceManager::Instance();
    std::printf("bridges %d, bombs %d\n", resources.GetResource(Resource::Bridges),
                resources.GetResource(Resource::Bombs));
    PrintIsland();
}

}  // namespace

void AddMapCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "map", "Print a run's start island and its lanes; optionally place tile groups on it.");
    // The options are bound to this object and filled when the command line is parsed, so the
    // callback's copy of the pointer has to keep it alive.
    auto options = std::make_shared<MapOptions>();
    CheckRange(*command->add_option("--seed", options->m_Seed, "Run seed")->capture_default_str(),
               kSeedRange);
    command->add_option("--guild", options->m_Guild, "A guild, by name or type")
        ->capture_default_str();
    command->add_option(
        "--place", options->m_PlaceFile,
        "A list of placements, one \"X Y TURNS TILE GROUP NAME\" per line: X and Y " +
            kCellRange.Describe() + ", TURNS " + kQuarterTurnRange.Describe() + " (" +
            InputLimits{}.Describe() + ")");
    command->callback([options]() { RunMap(*options); });
}
