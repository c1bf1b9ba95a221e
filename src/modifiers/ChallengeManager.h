#pragma once

#include <vector>

#include "modifiers/Challenge.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

class Enemy;
class Tile;

// The run's challenges: the gauntlet handicaps unlocked for the guild, or the day's two
// modifiers. Made at run start, told of the run's moments in creation order.
class ChallengeManager : public platform::Singleton<ChallengeManager> {
public:
    PLATFORM_OBJECT(ChallengeManager)

    // Gauntlet level n unlocks entry n.
    std::vector<const Challenge*> m_ChallengeTemplates;
    std::vector<platform::Handle<Challenge>> m_CurrentChallenges;
    std::vector<const Challenge*> m_DailyModeModifierChallengeTemplates;
    int m_NumChallengesPerCompletedCampaign = 2;

    void OnCreated() {}

    void CreateAllUnlockedChallenges();
    void CreateDailyModeModifierChallenges();
    void CreateChallenges(const std::vector<const Challenge*>& a_Templates);
    // a_FromSaveState: a restored run, whose stats already hold the challenge's changes.
    Challenge* CreateChallenge(const Challenge& a_Template, bool a_FromSaveState);

    void OnStartNewGame();
    void OnBeginTurn();
    void OnEnemySpawned(Enemy& a_Enemy);
    void OnEnemyKilled(Enemy& a_Enemy);
    void OnTilePlaced(Tile& a_Tile);
};
