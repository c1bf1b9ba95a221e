/*
 * Ends, restarts or resumes a run by combining the save, CleanupGameScene and the screen changes.
 * What a step needs from the save or the managers is read before the step that removes it.
 */
#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "persistence/InventoryManager.h"

// Leaving a run, from inside it or from the main menu's saved-run panel.

void GameFlowManager::SaveAndQuit() {
    // Written before the managers are reset, while the run is still whole.
    RunServices::Get().m_Save->SaveGameState();
    TransitionToMainMenu();
    CleanupGameScene();
}

void GameFlowManager::RestartRun() {
    InventoryManager::Instance().DeleteSaveGameState();
    CleanupGameScene();
    TransitionToGameScene();
}

void GameFlowManager::AbandonRun() {
    // Only requests the end; in this file the cleanup follows in ContinueAfterRunEnd.
    GameManager::Instance().RequestGameOver(GameEndState::Abandon);
}

void GameFlowManager::ContinueAfterRunEnd() {
    CleanupGameScene();
    if (m_GameMode == DescriptionGameMode::Type::Daily) {
        ShowDailyModeDetails();
    } else {
        TransitionToMainMenu();
    }
}

void GameFlowManager::PlayAgain() {
    RestartRun();
}

void GameFlowManager::ContinueSavedRun() {
    const SavedRunSummary saved = RunServices::Get().m_Save->GetSavedRun();
    // The mode, guild and campaign are restored before the run scene is requested. SetGameMode
    // also syncs the content's run context, so the saved mode is in place there before the
    // campaign is set.
    SetGameMode(saved.m_GameMode, saved.m_LaneMode);
    InventoryManager::Instance().SaveGuildSelection(saved.m_Guild);
    ContentManager::Instance().SetActiveCampaign(saved.m_Campaign);
    TransitionToGameScene();
}

bool GameFlowManager::EarnsLegacyBonus(DescriptionGameMode::Type a_Mode, int a_SavedWave) {
    // A saved wave of 19 counts as wave 20 and earns the bonus; 18 does not.
    return a_Mode != DescriptionGameMode::Type::Daily && a_SavedWave + 1 >= kLegacyBonusWave;
}

void GameFlowManager::AbandonSavedRun() {
    InventoryManager& inventory = InventoryManager::Instance();
    // Taken as a copy before the save is deleted, since the bonus depends on it.
    const SavedRunSummary saved = RunServices::Get().m_Save->GetSavedRun();
    if (EarnsLegacyBonus(saved.m_GameMode, saved.m_Wave)) {
        inventory.SetLegacyBonusEnabled(true);
    }
    inventory.DeleteSaveGameState();
    ShowGameModeSelection();
}
