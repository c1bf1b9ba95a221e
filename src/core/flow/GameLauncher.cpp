/*
 * Runs the start-up as a chain of callbacks: platform accounts, localization, remote
 * configuration, then the main menu. Each step passes the next one to the service it starts, so
 * the order holds however long an answer takes. Being offline or failing to get the remote
 * configuration shortens the chain but still ends in StartGame.
 */
#include "core/flow/GameLauncher.h"

#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/StartupServices.h"
#include "platform/Handle.h"

namespace {

// A step that runs only while the launcher lives: an answer arriving after the game scene went
// away is dropped.
template <void (GameLauncher::*Step)()>
std::function<void()> Next(GameLauncher& a_Launcher) {
    // A handle is captured because a raw pointer would dangle once the launcher is destroyed.
    return [launcher = platform::Handle<GameLauncher>(&a_Launcher)] {
        if (GameLauncher* alive = launcher.Get()) {
            (alive->*Step)();
        }
    };
}

}  // namespace

void GameLauncher::Start() {
    // Stays black until StartGame fades in.
    RunServices::Get().GetScreens().SetScreenBlack(true);
    StartupServices::Get().m_PlatformAccounts->OnCreated(
        Next<&GameLauncher::OnPlatformSpecificsInitialized>(*this));
}

void GameLauncher::OnPlatformSpecificsInitialized() {
    StartupServices::Get().m_Localization->OnCreated(
        Next<&GameLauncher::OnLocalizationInitialized>(*this));
}

void GameLauncher::OnLocalizationInitialized() {
    StartupServices& services = StartupServices::Get();
    // Offline, the configuration is not requested at all and its event switches keep the values
    // they have.
    if (!services.m_Network->IsInternetReachable()) {
        StartGame();
        return;
    }
    services.m_RemoteConfig->OnCreated(Next<&GameLauncher::OnRemoteConfigInitialized>(*this),
                                       Next<&GameLauncher::OnRemoteConfigFailed>(*this));
}

void GameLauncher::OnRemoteConfigInitialized() {
    RemoteConfig& remoteConfig = *StartupServices::Get().m_RemoteConfig;
    // Both checks come before StartGame, whose SelectSkin reads the event switches.
    remoteConfig.CheckForEvents();
    remoteConfig.CheckVersionOutOfDate();
    StartGame();
}

void GameLauncher::OnRemoteConfigFailed() {
    StartGame();
}

void GameLauncher::SelectSkin() {
    StartupServices& services = StartupServices::Get();
    // Halloween is checked last, so it wins when both events run.
    if (services.m_RemoteConfig->m_WinterEventEnabled) {
        services.m_SelectedSkin = Skin::Winter;
    }
    if (services.m_RemoteConfig->m_HalloweenEventEnabled) {
        services.m_SelectedSkin = Skin::Halloween;
    }
}

void GameLauncher::StartGame() {
    SelectSkin();
    GameFlowManager& flow = GameFlowManager::Instance();
    // Loads saves and preferences, so it has to come before the first menu is shown.
    flow.OnCreated();
    RunServices::Get().GetScreens().FadeInFromBlack();
    flow.ShowMainMenu();
}
