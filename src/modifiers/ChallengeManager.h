#pragma once

#include <vector>

#include "modifiers/Challenge.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

class Enemy;
class Tile;
struct CatalogueSettings;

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

    // The authored manager takes the catalogue's lists, and the daily pair is drawn from its pool.
    static void SetTemplateFromSettings(const CatalogueSettings& a_Settings);

    void OnCreated() {}

    void CreateAllUnlockedChallenges();
    void CreateDailyModeModifierChallenges();
    void CreateChallenges(const std::vector<const Challenge*>& a_Templates);
    // a_FromSaveState: a restored run, whose stats already hold the challenge's changes.
    Challenge* CreateChallenge(const Challenge& a_Template, bool a_FromSaveState);

    // A number per completed campaign, the base game and the training grounds not counted.
    int GetNumChallengesAvailable() const;
    // The first entries of the gauntlet's list, one more per gauntlet level of the selected
    // guild, as far as the completed campaigns allow.
    std::vector<const Challenge*> GetAllUnlockedChallenges() const;
    // The live clones, in creation order.
    std::vector<Challenge*> GetChallenges() const {
        return platform::GetLiveObjects(m_CurrentChallenges);
    }

    void OnStartNewGame();
    void OnBeginTurn();
    void OnEnemySpawned(Enemy& a_Enemy);
    // a_Health as the challenges leave it when an enemy spawns with it, in their order.
    float GetSpawnHealth(float a_Health) const;
    void OnEnemyKilled(Enemy& a_Enemy);
    void OnTilePlaced(Tile& a_Tile);
};
