#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "InputText.h"
#include "NumberRange.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "ScriptFile.h"
#include "SimFolders.h"
#include "presentation/PressTranscript.h"

namespace {

constexpr int kUnreadableScriptExitCode = 3;
constexpr InputLimits kTerminalLimits{std::numeric_limits<std::size_t>::max(),
                                      InputLimits{}.m_MaxLineLength};

struct PlayOptions {
    NamedRunChoice m_Choice;
    SimFolders m_Folders;
    std::string m_Script;
    std::string m_Record;
    bool m_Interactive = false;
    // Continue the run saved in the data folder instead of starting one.
    bool m_Resume = false;
};

// Plays the lines a_NextLine gives until they end or the player leaves the run; after every wave
// (and, when a_ShowIsland, after every action) the state is printed, and the report when a run
// ends.
template <class NextLine>
void PlayActions(PlaySession& a_Session, NextLine&& a_NextLine, bool a_ShowIsland) {
    std::string line;
    // The turn is dealt only once the encounters before it are answered and what they handed out
    // is placed: it is shown again then.
    bool isDealPending = a_Session.IsEncounterOpen();
    // What floated up before the first action is not the answer to it.
    a_Session.TakeMessages();
    if (a_ShowIsland) {
        std::printf("actions: %s\n> ", PlaySession::GetActionList().c_str());
        std::fflush(stdout);
    }
    while (!a_Session.HasLeftRun() && a_NextLine(line)) {
        const bool wasOver = a_Session.IsOver();
        const std::vector<std::string> result = a_Session.ApplyWithMessages(line);
        if (result.empty()) {
            if (a_ShowIsland) {
                std::printf("> ");
                std::fflush(stdout);
            }
            continue;
        }
        // A terminal echoes what the player typed; piped actions are echoed here.
        if (!a_ShowIsland) {
            std::fputs(PressTranscript::FormatEntry(line, result).c_str(), stdout);
        } else {
            if (!isatty(STDIN_FILENO)) {
                std::printf("%s\n", line.c_str());
            }
            std::fputs(PressTranscript::FormatAnswer(result).c_str(), stdout);
        }
        std::fflush(stdout);
        // A new run (Play again) shows its first turn; the end screen shows itself.
        const bool isDealt = isDealPending && a_Session.IsInBuildPhase();
        const bool turnChanged =
            result.front() == "wave over" || (wasOver && !a_Session.IsOver()) || isDealt;
        const bool isPlaying = !a_Session.IsOver();
        if (turnChanged || (a_ShowIsland && isPlaying)) {
            PrintLines(a_Session.DescribeTurn());
        }
        isDealPending = (isDealPending && !isDealt) || a_Session.IsEncounterOpen();
        // An encounter waits for its answer: what it offers is shown until it is given.
        if (line != "encounter" && a_Session.IsEncounterOpen()) {
            PrintLines(a_Session.DescribeEncounter());
        }
        if (!wasOver && a_Session.IsOver()) {
            PrintLines(a_Session.DescribeRunEnd());
        }
        if (a_ShowIsland && isPlaying) {
            PrintLines(a_Session.DrawIsland());
        }
        if (a_ShowIsland && !a_Session.HasLeftRun()) {
            std::printf("> ");
            std::fflush(stdout);
        }
    }
    std::printf("%s\n", a_Session.IsOver() ? "the run is over" : "end of actions");
}

void RunPlay(const PlayOptions& a_Options) {
    if (a_Options.m_Script.empty() && !a_Options.m_Interactive) {
        throw CLI::ValidationError("--script", "give a script of actions or --interactive");
    }
    // Read and checked whole first: a damaged script is refused before anything is played.
    ScriptRead script;
    if (!a_Options.m_Script.empty()) {
        std::ifstream file;
        OpenInputFile(a_Options.m_Script, file, kUnreadableScriptExitCode);
        script = ReadScript(file, InputLimits{});
        if (script.m_Failure) {
            RefuseInput(a_Options.m_Script, *script.m_Failure, kUnreadableScriptExitCode);
        }
    }
    const SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    PlaySession session(a_Options.m_Choice, a_Options.m_Resume);
    if (!a_Options.m_Record.empty() && !session.StartRecording(a_Options.m_Record)) {
        std::fprintf(stderr, "cannot write the recording %s\n", a_Options.m_Record.c_str());
        throw CLI::RuntimeError(kUnreadableScriptExitCode);
    }
    PrintLines(session.DescribeTurn());
    PrintLines(session.DrawIsland());
    if (session.IsEncounterOpen()) {
        PrintLines(session.DescribeEncounter());
    }
    if (!a_Options.m_Script.empty()) {
        std::size_t next = 0;
        PlayActions(
            session,
            [&script, &next](std::string& a_Line) {
                if (next == script.m_Lines.size()) {
                    return false;
                }
                a_Line = script.m_Lines[next++];
                return true;
            },
            false);
    }
    if (a_Options.m_Interactive && !session.HasLeftRun()) {
        // A terminal session may go on for as long as the player likes, one line at a time.
        TextLineReader terminal(std::cin, kTerminalLimits);
        PlayActions(
            session, [&terminal](std::string& a_Line) { return terminal.Next(a_Line); }, true);
        if (terminal.GetFailure()) {
            RefuseInput("standard input", *terminal.GetFailure(), kUnreadableScriptExitCode);
        }
    }
    std::printf("state hash %s\n", session.GetStateHash().c_str());
}

}  // namespace

void AddPlayCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "play", "Play a run from a script of player actions, or from the terminal.");
    auto options = std::make_shared<PlayOptions>();
    AddRunChoiceOptions(*command, options->m_Choice);
    AddContentOption(*command, options->m_Folders);
    AddDataOption(*command, options->m_Folders);
    command->add_option("--script", options->m_Script,
                        "A file of actions, one per line, cells of \"move X Y\" " +
                            kCellRange.Describe() + " (" + InputLimits{}.Describe() + ")");
    command->add_option("--record", options->m_Record,
                        "Write the applied actions to a file that `sim replay` plays again");
    command->add_flag("--resume", options->m_Resume,
                      "Continue the run saved in the data folder (--data), as Continue does");
    command->add_flag("--interactive", options->m_Interactive,
                      "Read actions from standard input, lines of at most " +
                          std::to_string(kTerminalLimits.m_MaxLineLength) +
                          " bytes; the island is printed after each");
    command->callback([options]() { RunPlay(*options); });
}
