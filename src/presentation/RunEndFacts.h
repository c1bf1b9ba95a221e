#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"

// What stands open in the saved progress, and the best wave of the mode about to be recorded.
struct ProgressSnapshot {
    std::vector<Campaign::Type> m_Campaigns;
    std::vector<Guild::Type> m_Guilds;
    bool m_Gauntlet = false;
    bool m_Daily = false;
    // -1 where the mode keeps no wave record (Gauntlet, Daily).
    int m_BestWave = -1;
};

// Something the run's record opened that was shut before.
struct OpenedByRun {
    enum class Kind { Guild, Campaign, Mode };
    Kind m_Kind = Kind::Mode;
    std::string m_Name;

    friend bool operator==(const OpenedByRun&, const OpenedByRun&) = default;
};

// The run's facts beside its report, for the end screen: read from the score and the saved
// progress around the record, so nothing of the game changes to give them.
struct RunEndFacts {
    int m_WavesFought = 0;
    int m_EnemiesKilled = 0;
    int m_CoinsEarned = 0;
    // The mode's record as it stands after the run; -1 where the mode keeps none.
    int m_BestWave = -1;
    bool m_IsNewBest = false;
    std::vector<OpenedByRun> m_Opened;
};

// Reads the progress of the guild selected and the run's mode (the active campaign, the lanes).
ProgressSnapshot TakeProgressSnapshot(DescriptionGameMode::Type a_Mode);
// The best wave and what opened between a_Before and a_After, for a run that fought a_Wave.
RunEndFacts CompareProgress(const ProgressSnapshot& a_Before, const ProgressSnapshot& a_After,
                            int a_Wave);
