#include "modifiers/ChallengeManager.h"

void ChallengeManager::CreateAllUnlockedChallenges() {}

void ChallengeManager::CreateDailyModeModifierChallenges() {}

void ChallengeManager::CreateChallenges(const std::vector<const Challenge*>& a_Templates) {
    for (const Challenge* challenge : a_Templates) {
        if (challenge) {
            CreateChallenge(*challenge, false);
        }
    }
}

Challenge* ChallengeManager::CreateChallenge(const Challenge& /*a_Template*/,
                                             bool /*a_FromSaveState*/) {
    return nullptr;
}

void ChallengeManager::OnStartNewGame() {}

void ChallengeManager::OnBeginTurn() {}

void ChallengeManager::OnEnemySpawned(Enemy& /*a_Enemy*/) {}

void ChallengeManager::OnEnemyKilled(Enemy& /*a_Enemy*/) {}

void ChallengeManager::OnTilePlaced(Tile& /*a_Tile*/) {}
