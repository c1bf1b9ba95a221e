#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RunSetup.h"
#include "platform/Handle.h"
#include "presentation/PressResult.h"

class Encounter;
class GameViewController;
class TileGroup;
struct RunEndReport;

// A run played headless through the same player actions as the window: one action per line,
// each answered with what the game's press said, done or the reason it refused.
class PlaySession {
public:
    // Starts the run and plays it to the player's first turn; with a_Resume, continues the run
    // saved in the data folder instead, as the main menu's Continue does.
    explicit PlaySession(const NamedRunChoice& a_Choice, bool a_Resume = false);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Applies one line of a script; blank lines and '#' comments do nothing. Returns what
    // happened, one line per entry.
    std::vector<std::string> Apply(const std::string& a_Line);
    // The messages that floated up on the screen since the last call (a relic paying, a wave's
    // income), one "message: ..." line each, as the player read them.
    std::vector<std::string> TakeMessages();
    // Apply, then the messages it brought (the transcripts a player reads).
    // A wave's answer also sums the wave up: kills, lives lost, coins gained.
    std::vector<std::string> ApplyWithMessages(const std::string& a_Line);
    // The run has ended: its end display is shown, or the player has left it.
    bool IsOver() const;
    // Back on the menus: no run is shown.
    bool HasLeftRun() const;

    // What the end of the run recorded, and what the end display offers; empty before the end.
    std::vector<std::string> DescribeRunEnd() const;
    // Null before the run has ended and once it has been left.
    const RunEndReport* GetRunEndReport() const;

    // The menus read the player's files again, as at start-up: for a new profile in the data
    // folder between two runs.
    void ReloadProfile();
    // From the menus, the next run: chosen as the menus would and entered through the screen
    // fade. False when the player's first turn did not come.
    bool StartNextRun(const NamedRunChoice& a_Choice);
    // The engine emptied as a quit leaves it, the content of a_ContentFolder loaded again, and
    // the saved run continued from the main menu. False when its turn did not come.
    bool ContinueInFreshEngine(const std::string& a_ContentFolder);

    // The turn, the resources, the hand and the lanes.
    std::vector<std::string> DescribeTurn() const;
    // The open encounter's panel, or that none is open.
    std::vector<std::string> DescribeEncounter() const;
    bool IsEncounterOpen() const;
    // In the build phase, the encounter asked for as the run's own rules ask for one, and frames
    // until its panel is open. False when it did not open.
    bool OpenEncounter(const Encounter& a_Template);
    // The build phase itself, with nothing before it left to answer.
    bool IsInBuildPhase() const;
    // The island as `sim map` draws it, with the group being placed drawn over it.
    std::vector<std::string> DrawIsland() const;

    static std::string GetActionList();

    // Raised by whoever plays the session at every build phase it reaches, before acting there.
    std::function<void()> m_OnBuildPhaseReached;

    // From now on every applied action line is appended to a_File, after a header naming the run,
    // so the file replays on its own (`sim replay`). False when the file cannot be written.
    bool StartRecording(const std::string& a_File);
    void StopRecording() { m_Recording.close(); }
    // The header of a recording: "# replay mode M guild G campaign C seed S".
    static std::string FormatReplayHeader(const NamedRunChoice& a_Choice);
    // The run's state hash (persistence/GameStateHash.h), as 16 hex digits.
    std::string GetStateHash() const;

private:
    GameViewController* GetScreen() const;
    TileGroup* GetHeldGroup() const;
    // The build phase, or what stands before it for the player to answer.
    bool IsPlayersTurn() const;
    // False when the player's turn did not come.
    // Runs frames until a_Done holds, at most a turn's worth; false when it never did.
    bool AdvanceUntil(const std::function<bool()>& a_Done);
    bool WaitForPlayersTurn();
    // Runs frames until the screen fade is over and the run has gone.
    bool WaitUntilLeft();
    // The run's counters a wave summary is the difference of.
    struct WaveTally {
        int m_Kills = 0;
        int m_LivesLost = 0;
        int m_CoinsGained = 0;
    };
    static WaveTally CountWave();
    // The actions of the end display.
    std::vector<std::string> ApplyAtRunEnd(const std::string& a_Action);
    // Runs frames until both state machines have taken their requests.
    void Settle();
    // Runs frames until the player's next turn after wave a_WaveBefore + 1, or the end of the run.
    bool PlayWave(int a_WaveBefore);
    // Runs frames until the wave's enemies have all come, then presses the ability; its answer.
    std::string PressAbilityInWave(int a_WaveBefore);
    // A press's answer as every headless front end writes it.
    std::string Answer(const PressResult& a_Result) const;

    NamedRunChoice m_Choice;
    std::ofstream m_Recording;
    platform::Handle<GameViewController> m_MessagesScreen;
    std::size_t m_MessagesTaken = 0;
};

// Lines a session answered, one to a line on stdout, flushed: a terminal sees them at once.
void PrintLines(const std::vector<std::string>& a_Lines);
