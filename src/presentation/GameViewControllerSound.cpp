#include "presentation/AudioManager.h"
#include "presentation/GameViewController.h"

void GameViewController::PlaySound(SoundKind a_Kind) {
    AudioManager::Get().PlaySound(a_Kind);
}

void GameViewController::SetDrumLoopEnabled(bool a_Enabled) {
    AudioManager::Get().SetDrumLoopEnabled(a_Enabled);
}

void GameViewController::SetGameEndState(GameEndState a_State) {
    m_GameEndState = a_State;
    if (a_State == GameEndState::Victory) {
        PlaySound(SoundKind::Victory);
    } else if (a_State == GameEndState::Defeat) {
        PlaySound(SoundKind::Defeat);
    }
}
