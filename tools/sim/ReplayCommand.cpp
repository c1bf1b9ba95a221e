#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "persistence/GameStateHash.h"
#include "platform/WallClock.h"

namespace {

constexpr int kReplayUnreadableExitCode = 3;

// The run a recording names in its first line; false when that line is not a replay header.
bool ParseReplayHeader(const std::string& a_Line, RunChoice& a_Choice) {
    std::istringstream words(a_Line);
    std::string hash;
    std::string kind;
    words >> hash >> kind;
    if (hash != "#" || kind != "replay") {
        return false;
    }
    bool hasSeed = false;
    for (std::string key, value; words >> key >> value;) {
        if (key == "mode") {
            a_Choice.m_Mode = value;
        } else if (key == "guild") {
            a_Choice.m_Guild = value;
        } else if (key == "campaign") {
            a_Choice.m_Campaign = value;
        } else if (key == "date") {
            if (!platform::WallClock::ParseDate(value)) {
                return false;
            }
            a_Choice.m_Date = value;
        } else if (key == "seed") {
            std::size_t used = 0;
            try {
                a_Choice.m_Seed = std::stoi(value, &used);
            } catch (const std::exception&) {
                return false;
            }
            hasSeed = used == value.size();
        }
    }
    return hasSeed;
}

struct ReplayOptions {
    std::string m_File;
    SimFolders m_Folders;
    // The day to replay on when the header names none.
    std::string m_Date;
    bool m_ShowState = false;
};

void RunReplay(const ReplayOptions& a_Options) {
    const std::string& file = a_Options.m_File;
    std::ifstream recording(file);
    std::string header;
    RunChoice choice;
    choice.m_Date = a_Options.m_Date;
    if (!recording || !std::getline(recording, header) || !ParseReplayHeader(header, choice)) {
        std::fprintf(stderr, "%s is not a recording: its first line must be \"%s\"\n", file.c_str(),
                     PlaySession::FormatReplayHeader(RunChoice{}).c_str());
        throw CLI::RuntimeError(kReplayUnreadableExitCode);
    }
    const SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    PlaySession session(choice);
    int applied = 0;
    for (std::string line; !session.HasLeftRun() && std::getline(recording, line);) {
        applied += session.Apply(line).empty() ? 0 : 1;
    }
    std::printf("replayed %d action(s) of %s\n", applied, header.substr(2).c_str());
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
    command->add_option("file", options->m_File, "The recording")->required();
    AddContentOption(*command, options->m_Folders);
    AddDataOption(*command, options->m_Folders);
    AddDateOption(*command, options->m_Date,
                  "The UTC day to replay on, YYYY-MM-DD (default: today); a daily recording "
                  "plays on the day its header names");
    command->add_flag("--state", options->m_ShowState,
                      "Print the text the state hash is taken over, to compare two runs");
    command->callback([options]() { RunReplay(*options); });
}
