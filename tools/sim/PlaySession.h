#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "RunSetup.h"

class GameViewController;
class TileGroup;

// A run played headless through the same player actions as the window: one action per line,
// each answered with its result or the message the player would read.
class PlaySession {
public:
    // Starts the run and plays it to its first build phase.
    explicit PlaySession(const RunChoice& a_Choice);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Applies one line of a script; blank lines and '#' comments do nothing. Returns what
    // happened, one line per entry.
    std::vector<std::string> Apply(const std::string& a_Line);
    bool IsOver() const;

    // The turn, the resources, the hand and the lanes.
    std::vector<std::string> DescribeTurn() const;
    // The island as `sim map` draws it, with the group being placed drawn over it.
    std::vector<std::string> DrawIsland() const;

    static std::string GetActionList();

    // From now on every applied action line is appended to a_File, after a header naming the run,
    // so the file replays on its own (`sim replay`). False when the file cannot be written.
    bool StartRecording(const std::string& a_File);
    // The header of a recording: "# replay mode M guild G campaign C seed S".
    static std::string FormatReplayHeader(const RunChoice& a_Choice);
    // The run's state hash (persistence/GameStateHash.h), as 16 hex digits.
    std::string GetStateHash() const;

private:
    GameViewController* GetScreen() const;
    TileGroup* GetHeldGroup() const;
    void WaitForBuildPhase();
    // Runs frames until both state machines have taken their requests.
    void Settle();
    // Runs frames until the next build phase, or the end of the run.
    bool PlayWave();
    std::string Snapshot() const;

    std::vector<std::string> m_Messages;
    RunChoice m_Choice;
    std::ofstream m_Recording;
};
