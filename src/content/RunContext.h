#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DescriptionGameMode.h"

class Challenge;
class Guild;
class ProgressQueries;

// What the catalogue reads of the other managers when it enables content and deals a run. The
// game flow, the turn loop, the save data and the challenges each plug their own answer in; every
// default stands for a fresh player starting a Campaign run, so the catalogue works on its own.
struct RunContext {
    // GameFlowManager.m_GameMode.
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;
    // GameFlowManager.GetActiveGameMode(): its excluded rewards are left out. Null: none.
    const DescriptionGameMode* m_ActiveGameMode = nullptr;
    // True while a run is being played (GameFlowManager.m_GameState is GameScene).
    bool m_IsInGameScene = false;
    // The run's guild clone (GameManager.m_Guild): exclusions and shuffle overrides. Null: none.
    // Reset clears it, since the clone dies with the run.
    const Guild* m_Guild = nullptr;
    // The run's Resource.Wave. Empty: 0, which it is while the decks are dealt.
    std::function<int()> m_GetWave;
    // What the waves read of the mode, live: the record with the wave budget (the active mode's,
    // or in Endless its lane mode's) and whether the run is Endless. Empty: no record, no Endless.
    struct WaveMode {
        const DescriptionGameMode* m_Record = nullptr;
        bool m_IsEndless = false;
    };
    std::function<WaveMode()> m_GetWaveMode;
    // GameFlowManager.m_LaneMode: which of the guild's encounter schedules the run follows.
    // Empty: Single, the lane mode a fresh game starts with.
    std::function<DescriptionGameMode::Lanes()> m_GetLaneMode;
    // The artifact classes of the relics the player wears. Empty: none.
    std::function<std::vector<std::string>()> m_GetEquippedArtifactClasses;
    // The player's progress (InventoryManager). Null: no progress at all.
    const ProgressQueries* m_Progress = nullptr;
    // ChallengeManager.m_DailyModeModifierChallengeTemplates. Null: the loaded catalogue's pool.
    const std::vector<const Challenge*>* m_DailyModeModifierChallengeTemplates = nullptr;
};
