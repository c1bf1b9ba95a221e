/*
 * Plays a run without a player: it loads the content, chooses the run, shows the game scene and
 * then steps the clock one fixed step at a time, pressing the start button as it goes. Turn loop
 * log lines and resource changes go to stdout while the frames pass, and the score follows at the
 * end. The loop ends when the run is over, when the wave resource reaches the turns asked for, or
 * when the frame budget is spent, which is an error.
 */
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "NumberRange.h"
#include "ResourcePrinter.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "modifiers/ChallengeManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/EncounterPanel.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

namespace {

struct RunOptions {
    NamedRunChoice m_Choice;
    SimFolders m_Folders;
    int m_Turns = 5;
};

constexpr int kRunErrorExitCode = 1;

std::uint64_t Frame() {
    return platform::Clock::Get().GetFrameCount();
}

// What the run carries, by name: "modifiers: Fair Winds, Thick Hides" for the daily island,
// "challenges: ..." for the gauntlet; nothing for the modes without any.
void PrintChallenges() {
    using Mode = DescriptionGameMode::Type;
    const Mode mode = GameFlowManager::Instance().m_GameMode;
    // Leaving before the printf keeps the other modes silent, while a daily or gauntlet run
    // without challenges still prints "none".
    if (mode != Mode::Daily && mode != Mode::Gauntlet) {
        return;
    }
    std::string names;
    for (const Challenge* challenge : ChallengeManager::Instance().GetChallenges()) {
        names += (names.empty() ? "" : ", ") +
                 platform::Localisation::Get().GetString("Challenges", challenge->m_LocalizedName);
    }
    std::printf("%s: %s\n", mode == Mode::Daily ? "modifiers" : "challenges",
                names.empty() ? "none" : names.c_str());
}

// The order matters: the data folder and content come first, the date is set before the game flow
// is created, and the run is chosen before its scene is shown.
void RunTurns(const RunOptions& a_Options) {
    const SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    platform::Log::SetDebugEnabled(true);
    // Lines tagged "(TurnLoop)" go to stdout at whatever level they have. Of the rest, debug lines
    // are dropped and the others go to stderr, which keeps stdout to the run's own record.
    platform::Log::SetSink([](platform::Log::Level a_Level, std::string_view a_Line) {
        if (a_Line.find("(TurnLoop)") != std::string_view::npos) {
            std::printf("%.*s\n", static_cast<int>(a_Line.size()), a_Line.data());
        } else if (a_Level != platform::Log::Level::Debug) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(a_Line.size()), a_Line.data());
        }
    });
    SetSimDate(a_Options.m_Choice.m_Date);
    GameFlowManager::Instance().OnCreated();
    ChooseRun(a_Options.m_Choice);
    // The stamp is a function so that it reads the frame count when a line is printed. The
    // starting amounts are not taken as shown, so those other than 0 are printed as changes from
    // 0.
    ResourcePrinter printer([] { return std::to_string(Frame()); });
    printer.StartListeningToResources();

    GameManager& game = GameManager::Instance();
    game.m_IsDebugActivated = true;
    GameFlowManager::Instance().ShowGameScene();
    PrintChallenges();
    const platform::Handle<GameManager> gameHandle(&game);
    platform::Clock& clock = platform::Clock::Get();
    const ResourceManager& resources = ResourceManager::Instance();
    bool isOver = false;
    // The budget has one turn to spare: 5 turns allow 10000 * 6 = 60000 frames. With --turns at
    // its limit of 99 it is 1000000, well within an int.
    for (int frame = 0; frame < kMaxFramesPerTurn * (a_Options.m_Turns + 1); ++frame) {
        // The player places nothing, takes nothing an encounter offers (its first button leaves
        // it) and starts each wave as soon as the build phase shows.
        if (GameViewController* screen = ViewManager::Instance().GetGameViewController()) {
            const EncounterPanelView panel = screen->GetEncounterPanel();
            // The list is tested before front() is read, and a first button that is not available
            // yet is looked at again on the next frame.
            if (!panel.m_Buttons.empty() && panel.m_Buttons.front().m_IsAvailable) {
                screen->PressEncounterButton(panel.m_Buttons.front().m_Label);
            }
            screen->PressStartWave();
            isOver = screen->GetState() == GameViewState::GameOver ||
                     screen->GetState() == GameViewState::GameComplete;
        }
        // Tested before the clock advances, so no further frame runs once the goal is reached.
        if (isOver || resources.GetResource(Resource::Wave) >= a_Options.m_Turns) {
            break;
        }
        clock.Advance(platform::Clock::kFixedStep);
    }
    platform::Log::SetSink({});
    // A run that ends early by game over or completion is a valid result; only running out of
    // frames before the last turn fails, with exit code 1.
    if (!isOver && resources.GetResource(Resource::Wave) < a_Options.m_Turns) {
        std::fprintf(stderr, "the run did not play %d turns\n", a_Options.m_Turns);
        throw CLI::RuntimeError(kRunErrorExitCode);
    }
    // The handle is tested again after the frames have run; without a manager or a run score the
    // line reads "score 0".
    const Score* score = gameHandle ? gameHandle->GetRunScore() : nullptr;
    std::printf("score %d\n", score ? score->CalculateScore() : 0);
    printer.StopListeningToResources();
}

}  // namespace

void AddRunCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "run", "Play turns headless without placements; print every state and resource change.");
    // Shared with the callback, which runs during parsing, after this function has returned.
    auto options = std::make_shared<RunOptions>();
    AddRunChoiceOptions(*command, options->m_Choice);
    AddContentOption(*command, options->m_Folders);
    AddDataOption(*command, options->m_Folders);
    CheckRange(
        *command->add_option("--turns", options->m_Turns, "Turns to play")->capture_default_str(),
        {1, 99});
    command->callback([options]() { RunTurns(*options); });
}
