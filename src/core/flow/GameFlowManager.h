#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "persistence/GameFlowRules.h"
#include "platform/Singleton.h"

// Knows the chosen game mode and lane mode, the modes' descriptions and wave counts, and moves
// the player between the menu screens and the runs.
class GameFlowManager : public platform::Singleton<GameFlowManager> {
public:
    PLATFORM_OBJECT(GameFlowManager)

    enum class GameState : std::int32_t { Menu = 0, GameScene = 1 };
    enum class GameMode : std::int32_t { Campaign = 0, Challenge = 1, Daily = 2, Endless = 3 };

    // Every mode described with the defaults of its asset; the data may replace them.
    GameFlowManager();

    GameState m_GameState = GameState::Menu;
    // One of Campaign to Endless; EndlessSingleLane only labels a description.
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;
    DescriptionGameMode::Lanes m_LaneMode = DescriptionGameMode::Lanes::Single;
    std::shared_ptr<const DescriptionGameMode> m_GameModeCampaign;
    std::shared_ptr<const DescriptionGameMode> m_GameModeGauntlet;
    std::shared_ptr<const DescriptionGameMode> m_GameModeDaily;
    std::shared_ptr<const DescriptionGameMode> m_GameModeEndless;
    std::shared_ptr<const DescriptionGameMode> m_GameModeEndlessSingle;
    // Fixed, whatever the template says.
    int m_NumWavesToUnlockGuilds = game_flow::kNumWavesToUnlockGuilds;
    int m_NumWavesToUnlockCampaigns = game_flow::kNumWavesToUnlockCampaigns;

    // Takes each mode's description from the loaded content; a mode without one keeps its own.
    // a_Owner keeps the descriptions alive.
    void SetGameModeDescriptions(const std::vector<const DescriptionGameMode*>& a_Descriptions,
                                 const std::shared_ptr<const void>& a_Owner);

    // Loads the save files and preferences and sets up the managers of the menus.
    void OnCreated();

    // Null for a type without a description of its own.
    const DescriptionGameMode* GetActiveGameMode() const { return GetGameModeByType(m_GameMode); }
    // The record whose wave budget the run plays: the active mode's, or in Endless its lane mode's.
    const DescriptionGameMode* GetWaveGameMode() const;
    const DescriptionGameMode* GetGameModeByType(DescriptionGameMode::Type a_Type) const;
    // A Campaign run plays its campaign's waves; without a campaign, the Campaign mode's.
    int GetNumWavesByGameModeAndCampaign(DescriptionGameMode::Type a_Type,
                                         const Campaign* a_Campaign) const;
    int GetNumWavesByCurrentGameMode() const;

    // Sets the mode (and its lanes) and tells the content which run it is choosing for.
    void SetGameMode(DescriptionGameMode::Type a_Mode, DescriptionGameMode::Lanes a_Lanes);
    void SetLaneMode(DescriptionGameMode::Lanes a_Lanes);

    // Entering and leaving a run.
    void ShowGameScene();
    // Resets the run managers in their fixed order and drops the ones made per run.
    void CleanupGameScene();
    // Screen fade, then the menu or the run. False (and nothing happens) while a fade runs.
    bool TransitionToMainMenu();
    bool TransitionToGameScene();

    // Leaving a run from inside it.
    void SaveAndQuit();
    void RestartRun();
    void AbandonRun();
    void ContinueAfterRunEnd();
    void PlayAgain();

    // The saved run, from the main menu's run-in-progress panel.
    void ContinueSavedRun();
    void AbandonSavedRun();
    // Abandoning a run that got this far (wave being played) leaves a legacy bonus.
    static constexpr int kLegacyBonusWave = 20;
    static bool EarnsLegacyBonus(DescriptionGameMode::Type a_Mode, int a_SavedWave);

    // Menu screens: each sets the state to Menu and shows the screen, without a fade.
    void ShowMainMenu();
    void ShowOptionsMenu();
    void ShowTutorialMenu();
    void ShowCompendium();
    void ShowGameModeSelection();
    void ShowDailyModeDetails();
    void ShowCampaignSelection();
    void ShowCampaignDetails();
    void ShowGuildSelection();
    void ShowChallgeModeMenu();
    void ShowQuestScreen();
    void ShowGraphicsSettings();
    void ShowCloudSaves();
    void ShowLeaderboard();
    void ShowEndlessModeMenu();

    // Tells the content which mode is chosen and whether a run is being played.
    void SyncRunContext();
};
