#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "content/ExpansionUnlockable.h"
#include "core/DescriptionGameMode.h"
#include "core/InGameHooks.h"

// One item a run opened up, as the end-of-run display pages through them.
struct UnlockedItem {
    std::string m_Name;
    ExpansionUnlockable::Type m_Kind = ExpansionUnlockable::Type::TileGroup;
    // The campaign progress it opens at.
    int m_Level = 0;

    friend bool operator==(const UnlockedItem&, const UnlockedItem&) = default;
};

// What the end of a run recorded, for every front end to show.
struct RunEndReport {
    GameEndState m_EndState = GameEndState::Defeat;
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;
    // Completed waves, and the mode's wave count (0 for Endless: it has none).
    int m_Wave = 0;
    int m_NumWaves = 0;
    int m_Score = 0;
    bool m_LegacyBonusEarned = false;
    // Campaign: what the run opened, by level.
    std::vector<UnlockedItem> m_NewlyUnlocked;
    // Gauntlet victory: the level went up, and more challenges wait beyond it.
    bool m_ChallengeLevelRaised = false;
    bool m_ShowGauntletUnlocks = false;
    // Endless: a new best level for the guild and lane mode.
    bool m_NewEndlessLevel = false;
    // Daily: the score was stored for today.
    bool m_DailyRecorded = false;
    // Defeat and abandon: "The run ended at <sprite=2>12/40" (rich text); empty on victory.
    std::string m_DefeatLine;
};

// The bookkeeping of a run that ends by victory, defeat or abandon, in its fixed order: the saved
// run goes, the legacy bonus rule, the score, then what the mode records (campaign progress and
// its unlocks, the gauntlet level, the endless level, the daily score and statistics). Reads the
// run from the managers, so it is called once, while the run still stands.
RunEndReport RecordRunEnd(GameEndState a_EndState);
