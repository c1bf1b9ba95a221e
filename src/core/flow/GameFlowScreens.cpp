/*
 * Shows the menu screens, all through ShowMenu, so that none can appear while the state still says
 * a run is being played. The run itself is not cleaned up here; a caller leaving one has to call
 * CleanupGameScene as well.
 */
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"

namespace {

void ShowMenu(GameFlowManager& a_Flow, ScreenHooks::Screen a_Screen) {
    a_Flow.m_GameState = GameFlowManager::GameState::Menu;
    // After the state change, or the context would still report the game scene; before Show, so
    // the screen finds it up to date.
    a_Flow.SyncRunContext();
    RunServices::Get().GetScreens().Show(a_Screen);
}

}  // namespace

using Screen = ScreenHooks::Screen;

void GameFlowManager::ShowMainMenu() {
    ShowMenu(*this, Screen::MainMenu);
}
void GameFlowManager::ShowOptionsMenu() {
    ShowMenu(*this, Screen::Options);
}
void GameFlowManager::ShowTutorialMenu() {
    ShowMenu(*this, Screen::TutorialList);
}
void GameFlowManager::ShowCompendium() {
    ShowMenu(*this, Screen::Compendium);
}
// AbandonSavedRun also ends here, without a fade.
void GameFlowManager::ShowGameModeSelection() {
    ShowMenu(*this, Screen::GameModeSelection);
}
void GameFlowManager::ShowDailyModeDetails() {
    ShowMenu(*this, Screen::DailyModeDetails);
}
void GameFlowManager::ShowCampaignSelection() {
    ShowMenu(*this, Screen::CampaignSelection);
}
void GameFlowManager::ShowCampaignDetails() {
    ShowMenu(*this, Screen::CampaignDetails);
}
void GameFlowManager::ShowGuildSelection() {
    ShowMenu(*this, Screen::GuildSelection);
}
// The screen behind this one is Gauntlet, the same word the mode uses.
void GameFlowManager::ShowChallgeModeMenu() {
    ShowMenu(*this, Screen::Gauntlet);
}
void GameFlowManager::ShowQuestScreen() {
    ShowMenu(*this, Screen::Quests);
}
void GameFlowManager::ShowGraphicsSettings() {
    ShowMenu(*this, Screen::GraphicsSettings);
}
void GameFlowManager::ShowCloudSaves() {
    ShowMenu(*this, Screen::CloudSaves);
}
void GameFlowManager::ShowLeaderboard() {
    ShowMenu(*this, Screen::Leaderboard);
}
void GameFlowManager::ShowEndlessModeMenu() {
    ShowMenu(*this, Screen::EndlessLanes);
}
