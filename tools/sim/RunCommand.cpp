#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "RunSetup.h"
#include "content/ContentManager.h"
#include "core/GameFlowManager.h"
#include "core/GameManager.h"
#include "core/ResourceListener.h"
#include "core/ResourceManager.h"
#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

namespace {

using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

struct RunOptions {
    std::string m_Mode = "Campaign";
    std::string m_Guild = "Founders";
    std::string m_Campaign = "BaseGame";
    int m_Seed = 1;
    int m_Turns = 5;
};

// A run that has not played its turns after this many frames is stuck.
constexpr int kMaxFramesPerTurn = 10000;
constexpr int kRunErrorExitCode = 1;

constexpr std::array<std::string_view, 11> kResourceNames = {
    "Coins", "Lives",   "Income",    "MaxLives",      "Bridges", "Wave",
    "Mana",  "MaxMana", "MaxIncome", "FreeNextTiles", "Bombs"};

template <class T>
T ParseName(const std::map<std::string, T>& a_Names, const std::string& a_Name,
            const char* a_What) {
    const auto found = a_Names.find(a_Name);
    if (found == a_Names.end()) {
        throw CLI::ValidationError(std::string(a_What), "unknown: " + a_Name);
    }
    return found->second;
}

std::uint64_t Frame() {
    return platform::Clock::Get().GetFrameCount();
}

// Prints every resource whose amount differs from what it printed last.
class ResourcePrinter : public ResourceListener {
public:
    void OnResourceDisplayChanged() override {
        const ResourceManager& resources = ResourceManager::Instance();
        for (std::size_t i = 0; i < kResourceNames.size(); ++i) {
            const int amount = resources.GetResource(static_cast<Resource>(i));
            if (amount != m_Shown[i]) {
                std::printf("%llu resource %s %d -> %d\n", static_cast<unsigned long long>(Frame()),
                            std::string(kResourceNames[i]).c_str(), m_Shown[i], amount);
                m_Shown[i] = amount;
            }
        }
    }

private:
    std::array<int, kResourceNames.size()> m_Shown{};
};

void ChooseRun(const RunOptions& a_Options) {
    static const std::map<std::string, std::pair<Mode, Lanes>> s_Modes = {
        {"Campaign", {Mode::Campaign, Lanes::Multi}},
        {"Gauntlet", {Mode::Gauntlet, Lanes::Multi}},
        {"Daily", {Mode::Daily, Lanes::Multi}},
        {"Endless", {Mode::Endless, Lanes::Multi}},
        {"EndlessSingleLane", {Mode::Endless, Lanes::Single}}};
    static const std::map<std::string, Guild::Type> s_Guilds = {
        {"Founders", Guild::Type::Founders},     {"Architects", Guild::Type::Architects},
        {"Merchants", Guild::Type::Merchants},   {"Carpenters", Guild::Type::Carpenters},
        {"Cannoneers", Guild::Type::Cannoneers}, {"Pathfinders", Guild::Type::Pathfinders},
        {"Students", Guild::Type::Students},     {"Engineers", Guild::Type::Engineers}};
    static const std::map<std::string, Campaign::Type> s_Campaigns = {
        {"BaseGame", Campaign::Type::BaseGame},
        {"Archery", Campaign::Type::Archery},
        {"BurningEmbers", Campaign::Type::BurningEmbers},
        {"ArcaneSecrets", Campaign::Type::ArcaneSecrets},
        {"Arboretum", Campaign::Type::Arboretum},
        {"Progress", Campaign::Type::Progress},
        {"TrainingGrounds", Campaign::Type::TrainingGrounds}};
    const auto [mode, lanes] = ParseName(s_Modes, a_Options.m_Mode, "--mode");
    Guild::Type guild = ParseName(s_Guilds, a_Options.m_Guild, "--guild");
    Campaign::Type campaign = ParseName(s_Campaigns, a_Options.m_Campaign, "--campaign");

    ContentManager& content = ContentManager::Instance();
    GameFlowManager& flow = GameFlowManager::Instance();
    flow.SetGameMode(mode, lanes);
    if (mode == Mode::Daily) {
        // The day's guild and campaign, as the daily screen's play button takes them.
        if (const Guild* daily = content.GetDailyGuild()) {
            guild = daily->m_GuildType;
        }
        if (const Campaign* daily = content.GetDailyCampaign()) {
            campaign = daily->m_Type;
        }
    }
    InventoryManager::Instance().SaveGuildSelection(guild);
    content.SetActiveCampaign(campaign);
    GenerationManager& generation = GenerationManager::Instance();
    generation.m_ForceSeed = true;
    generation.SetSeed(a_Options.m_Seed);
}

void RunTurns(const RunOptions& a_Options) {
    // The player's own files are never touched: the run keeps its files in a folder of its own.
    const platform::ScopedDataFolder dataFolder;
    LoadSimContent(GetDefaultContentFolder());
    platform::Log::SetDebugEnabled(true);
    platform::Log::SetSink([](platform::Log::Level a_Level, std::string_view a_Line) {
        if (a_Line.find("(TurnLoop)") != std::string_view::npos) {
            std::printf("%.*s\n", static_cast<int>(a_Line.size()), a_Line.data());
        } else if (a_Level != platform::Log::Level::Debug) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(a_Line.size()), a_Line.data());
        }
    });
    GameFlowManager::Instance().OnCreated();
    ChooseRun(a_Options);
    ResourcePrinter printer;
    printer.StartListeningToResources();

    GameManager& game = GameManager::Instance();
    game.m_IsDebugActivated = true;
    GameFlowManager::Instance().ShowGameScene();
    const platform::Handle<GameManager> gameHandle(&game);
    platform::Clock& clock = platform::Clock::Get();
    const ResourceManager& resources = ResourceManager::Instance();
    bool isOver = false;
    for (int frame = 0; frame < kMaxFramesPerTurn * (a_Options.m_Turns + 1); ++frame) {
        // The player places nothing and starts each wave as soon as the build phase shows.
        if (GameViewController* screen = ViewManager::Instance().GetGameViewController()) {
            screen->PressStartWave();
            isOver = screen->GetState() == GameViewState::GameOver ||
                     screen->GetState() == GameViewState::GameComplete;
        }
        if (isOver || resources.GetResource(Resource::Wave) >= a_Options.m_Turns) {
            break;
        }
        clock.Advance(platform::Clock::kFixedStep);
    }
    platform::Log::SetSink({});
    if (!isOver && resources.GetResource(Resource::Wave) < a_Options.m_Turns) {
        std::fprintf(stderr, "the run did not play %d turns\n", a_Options.m_Turns);
        throw CLI::RuntimeError(kRunErrorExitCode);
    }
    const Score* score = gameHandle ? gameHandle->GetRunScore() : nullptr;
    std::printf("score %d\n", score ? score->CalculateScore() : 0);
    printer.StopListeningToResources();
}

}  // namespace

void AddRunCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "run", "Play turns headless without placements; print every state and resource change.");
    auto options = std::make_shared<RunOptions>();
    command
        ->add_option("--mode", options->m_Mode,
                     "Campaign, Gauntlet, Daily, Endless or EndlessSingleLane")
        ->capture_default_str();
    command->add_option("--guild", options->m_Guild, "Guild type")->capture_default_str();
    command->add_option("--campaign", options->m_Campaign, "Campaign type")->capture_default_str();
    command->add_option("--seed", options->m_Seed, "Run seed (Daily uses the day's seed)")
        ->capture_default_str();
    command->add_option("--turns", options->m_Turns, "Turns to play")
        ->check(CLI::Range(1, 99))
        ->capture_default_str();
    command->callback([options]() { RunTurns(*options); });
}
