#include "presentation/AudioManager.h"
#include "presentation/GameViewController.h"

// Without a backend (headless) the manager is not even made: a run without sound has no trace of
// it in the scene.

void GameViewController::PlaySound(SoundKind a_Kind) {
    AudioManager::PlayIfHeard(a_Kind);
}

void GameViewController::SetDrumLoopEnabled(bool a_Enabled) {
    // The drums come on as a wave starts, and only then.
    if (a_Enabled) {
        ShowWaveStarted();
    }
    if (AudioManager::GetBackend()) {
        AudioManager::Get().SetDrumLoopEnabled(a_Enabled);
    }
}

void GameViewController::AdvanceHand() {
    m_HandViewer.AdvanceRewards();
    PlaySound(SoundKind::CardDeal);
}

void GameViewController::SetGameEndState(GameEndState a_State) {
    m_GameEndState = a_State;
    if (a_State == GameEndState::Victory) {
        PlaySound(SoundKind::Victory);
    } else if (a_State == GameEndState::Defeat) {
        PlaySound(SoundKind::Defeat);
    }
}
