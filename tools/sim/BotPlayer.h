#pragma once

#include <string>
#include <vector>

#include "grid/GridPosition.h"

class PlaySession;
class TileGroup;
struct RunEndReport;

// A simple, deterministic player: it plays a run only through the session's player actions and
// reads the game's state to choose them, never changing it behind the player's back.
class BotPlayer {
public:
    enum class Outcome { Victory, Defeat, Stopped, Stuck };

    // What the run looked like after one wave.
    struct WaveReport {
        // The wave fought, counting from 1.
        int m_Wave = 0;
        int m_Lives = 0;
        int m_Coins = 0;
        int m_Towers = 0;
        int m_EnemiesKilled = 0;
    };

    struct RunReport {
        Outcome m_Outcome = Outcome::Stuck;
        // The last wave fought.
        int m_WaveReached = 0;
        int m_Score = 0;
        // Why the run counts as stuck; empty otherwise.
        std::string m_Reason;
    };

    // With a_Trace, every action but the search's trial moves is printed with its answer, and
    // the island after every wave.
    BotPlayer(PlaySession& a_Session, bool a_Trace) : m_Session(a_Session), m_Trace(a_Trace) {}

    // Plays turns until the run ends, a_MaxWaves waves were fought (0: no limit) or the run stops
    // making progress, which a run still going after a_StuckAfter turns is taken for; a_OnWave
    // hears of every wave.
    template <class OnWave>
    RunReport PlayRun(int a_MaxWaves, int a_StuckAfter, OnWave&& a_OnWave) {
        RunReport report;
        for (int turn = 0; turn < a_StuckAfter; ++turn) {
            if (!PlayTurn(report)) {
                return Finish(report);
            }
            a_OnWave(ReadWave());
            if (IsOver()) {
                return Finish(report);
            }
            if (a_MaxWaves > 0 && turn + 1 >= a_MaxWaves) {
                report.m_Outcome = Outcome::Stopped;
                return Finish(report);
            }
        }
        report.m_Reason = "no end after " + std::to_string(a_StuckAfter) + " turns";
        return Finish(report);
    }

    // Back to the menus as a player leaves: a run still going is abandoned from the options,
    // a_OnEnd reads the end of the run, the end screen's unlocks are paged through, then
    // continue. False when the run would not go.
    template <class OnEnd>
    bool LeaveRun(OnEnd&& a_OnEnd) {
        const RunEndReport* report = EndRun();
        if (!report) {
            return false;
        }
        a_OnEnd(*report);
        return PassEndScreen();
    }

    static const char* GetOutcomeName(Outcome a_Outcome);

    // Far beyond the longest campaign: a run still going then is stuck.
    static constexpr int kStuckAfterTurns = 300;

private:
    struct Candidate {
        int m_Rotation = 0;
        GridPosition m_Origin;
        int m_Score = 0;
    };

    // The build phase, then the wave. False when the run ended or got stuck on the way.
    bool PlayTurn(RunReport& a_Report);
    // Answers what stands between the player and the build phase: rewards and popups.
    bool ReachBuildPhase();
    // One answer to the encounter: the first card it can pay for, else its first button. False
    // when it offers nothing to press.
    bool AnswerEncounter();
    // Tries the held group everywhere it might go and puts it on the best spot; false when
    // nothing fits.
    bool PlaceHeldGroup();
    // How good the held group is where it stands; false when it may not go down there.
    bool RateHeldGroup(const TileGroup& a_Group, int& a_Score) const;
    std::vector<GridPosition> GetCandidateOrigins(const TileGroup& a_Group) const;
    // Abandons a run still going; the end of the run, null when it did not end.
    const RunEndReport* EndRun();
    bool PassEndScreen();
    bool CanSkip() const;
    // The ability held acts in waves and the mana for it is there.
    static bool CanUseAbilityInWave();
    bool IsOver() const;
    WaveReport ReadWave() const;
    RunReport& Finish(RunReport& a_Report) const;
    // Applies one action; the last line of its answer. Trial actions are never traced.
    std::string Act(const std::string& a_Action, bool a_Trial = false);

    PlaySession& m_Session;
    bool m_Trace = false;
    // The wave last started, counting from 1.
    int m_WaveFought = 0;
    // The encounter card taken last fitted nowhere: its encounter is left by its button.
    bool m_IsEncounterCardRefused = false;
};
