/*
 * Plays a recording again without a window and prints where the run ended up, closing with a hash
 * that can be compared with another run's. The whole file is read and checked first; only then are
 * the data folder, the content and the session set up, in that order, and the recorded lines
 * applied one by one.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "InputText.h"
#include "PlaySession.h"
#include "ReplayFile.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "presentation/GameStateHash.h"

namespace {

constexpr int kReplayUnreadableExitCode = 3;

struct ReplayOptions {
    std::string m_File;
    SimFolders m_Folders;
    // The day to replay on when the header names none.
    std::string m_Date;
    bool m_ShowState = false;
};

void RunReplay(const ReplayOptions& a_Options) {
    const std::string& file = a_Options.m_File;
    std::ifstream recording;
    OpenInputFile(file, recording, kReplayUnreadableExitCode);
    NamedRunChoice defaults;
    // Only a default: a date in the header replaces it while the file is read.
    defaults.m_Date = a_Options.m_Date;
    const ReplayRead replay = ReadReplay(recording, InputLimits{}, defaults);
    if (replay.m_Failure) {
        RefuseInput(file, *replay.m_Failure, kReplayUnreadableExitCode);
    }
    const SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    PlaySession session(replay.m_Choice);
    int applied = 0;
    // Stops at the line that leaves the run, not when the run is over, because the end display
    // still takes actions.
    for (std::size_t line = 0; line < replay.m_Lines.size() && !session.HasLeftRun(); ++line) {
        // A line counts only if the session answered it; blank lines and comments return nothing
        // and add 0.
        applied += session.Apply(replay.m_Lines[line]).empty() ? 0 : 1;
    }
    // The header was accepted, so it holds "#" and a further word and is longer than two
    // characters. "# replay seed 7" prints as "replay seed 7".
    std::printf("replayed %d action(s) of %s\n", applied, replay.m_Header.substr(2).c_str());
    for (const std::string& line : session.DescribeTurn()) {
        std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", session.IsOver() ? "the run is over" : "end of actions");
    if (a_Options.m_ShowState) {
        std::printf("%s", GameStateHash::DescribeGameState().c_str());
    }
    std::printf("state hash %s\n", session.GetStateHash().c_str());
}

}  // namespace

void AddReplayCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "replay", "Play a recording of `sim play --record` again and print its state hash.");
    auto options = std::make_shared<ReplayOptions>();
    command->add_option("file", options->m_File, "The recording (" + InputLimits{}.Describe() + ")")
        ->required();
    AddContentOption(*command, options->m_Folders);
    AddDataOption(*command, options->m_Folders);
    AddDateOption(*command, options->m_Date,
                  "The UTC day to replay on, YYYY-MM-DD (default: today); a daily recording "
                  "plays on the day its header names");
    command->add_flag("--state", options->m_ShowState,
                      "Print the text the state hash is taken over, to compare two runs");
    command->callback([options]() { RunReplay(*options); });
}
