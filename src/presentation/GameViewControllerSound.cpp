#include "presentation/AudioManager.h"
#include "presentation/GameViewController.h"

// Without a backend (headless) the manager is not even made: a run without sound has no trace of
// it in the scene.

void GameViewController::PlaySound(SoundKind a_Kind) {
    if (AudioManager::GetBackend()) {
        AudioManager::Get().PlaySound(a_Kind);
    }
}

void GameViewController::SetDrumLoopEnabled(bool a_Enabled) {
    if (AudioManager::GetBackend()) {
        AudioManager::Get().SetDrumLoopEnabled(a_Enabled);
    }
}

void GameViewController::SetGameEndState(GameEndState a_State) {
    m_GameEndState = a_State;
    if (a_State == GameEndState::Victory) {
        PlaySound(SoundKind::Victory);
    } else if (a_State == GameEndState::Defeat) {
        PlaySound(SoundKind::Defeat);
    }
}
