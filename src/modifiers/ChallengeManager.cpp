/*
 * Builds the run's challenges from templates and relays the run's moments to them. The templates
 * arrive through SetTemplateFromSettings; a Create function picks a list, and each entry becomes a
 * clone made by the factory and owned by the scene. The manager itself keeps handles in creation
 * order, and every relay asks GetChallenges for the objects still alive.
 */
#include "modifiers/ChallengeManager.h"

#include <cstddef>
#include <memory>

#include "content/ContentCatalogue.h"
#include "content/ContentManager.h"
#include "modifiers/ChallengeFactory.h"
#include "persistence/InventoryManager.h"
#include "platform/Scene.h"

void ChallengeManager::SetTemplateFromSettings(const CatalogueSettings& a_Settings) {
    auto manager = std::make_unique<ChallengeManager>();
    manager->m_ChallengeTemplates = a_Settings.m_GauntletChallengeTemplates;
    manager->m_DailyModeModifierChallengeTemplates =
        a_Settings.m_DailyModeModifierChallengeTemplates;
    manager->m_NumChallengesPerCompletedCampaign = a_Settings.m_NumChallengesPerCompletedCampaign;
    // The move leaves the local pointer empty, so the pool's address is taken through GetTemplate,
    // and only after this call.
    SetTemplate(std::move(manager));
    // The template outlives every run, so the pool it points the catalogue at stays valid.
    ContentManager::Instance().m_RunContext.m_DailyModeModifierChallengeTemplates =
        &GetTemplate().m_DailyModeModifierChallengeTemplates;
}

void ChallengeManager::CreateAllUnlockedChallenges() {
    CreateChallenges(GetAllUnlockedChallenges());
}

void ChallengeManager::CreateDailyModeModifierChallenges() {
    // A pool without one of the types gives a shorter pair, an empty pool none.
    CreateChallenges(ContentManager::Instance().GetDailyModifierChallenges());
}

void ChallengeManager::CreateChallenges(const std::vector<const Challenge*>& a_Templates) {
    for (const Challenge* challenge : a_Templates) {
        // Null entries are skipped. The false marks a new run, so challenges that change saved
        // stats apply their change now.
        if (challenge) {
            CreateChallenge(*challenge, false);
        }
    }
}

Challenge* ChallengeManager::CreateChallenge(const Challenge& a_Template, bool a_FromSaveState) {
    auto& challenge = static_cast<Challenge&>(
        platform::Scene::Get().Adopt(MakeChallengeOfClass(a_Template), this));
    // Runs before the handle is stored, so GetChallenges does not list the new challenge while its
    // own OnCreated is running.
    challenge.OnCreated(a_FromSaveState);
    m_CurrentChallenges.emplace_back(&challenge);
    return &challenge;
}

int ChallengeManager::GetNumChallengesAvailable() const {
    const std::size_t completed =
        ContentManager::Instance().GetCompletedCampaigns(false, false).size();
    // With the default of 2 per campaign, 3 completed campaigns make 6 challenges available.
    return static_cast<int>(completed) * m_NumChallengesPerCompletedCampaign;
}

std::vector<const Challenge*> ChallengeManager::GetAllUnlockedChallenges() const {
    const InventoryManager& inventory = InventoryManager::Instance();
    const long long level = inventory.GetChallengeModeLevel(inventory.m_SaveData.m_SelectedGuild);
    const long long campaigns =
        static_cast<long long>(ContentManager::Instance().GetAllCampaigns(false).size());
    const long long allowed = campaigns * m_NumChallengesPerCompletedCampaign;
    const long long available = GetNumChallengesAvailable();
    std::vector<const Challenge*> unlocked;
    for (std::size_t i = 0; i < m_ChallengeTemplates.size(); ++i) {
        const auto index = static_cast<long long>(i);
        // All three limits must hold. With 4 campaigns, 2 of them completed, and 2 challenges
        // each, allowed is 8 and available is 4; at level 2 the indices 0, 1 and 2 pass, so three
        // entries unlock. Level 0 already gives the first entry.
        if (index < allowed && index < available && index <= level) {
            unlocked.push_back(m_ChallengeTemplates[i]);
        }
    }
    return unlocked;
}

void ChallengeManager::OnStartNewGame() {
    // GetChallenges returns a vector of its own, so a hook that creates another challenge cannot
    // invalidate this loop; the newcomer is reached from the next relay on.
    for (Challenge* challenge : GetChallenges()) {
        challenge->OnStartNewGame();
    }
}

void ChallengeManager::OnBeginTurn() {
    for (Challenge* challenge : GetChallenges()) {
        challenge->OnBeginTurn();
    }
}

void ChallengeManager::OnEnemySpawned(Enemy& a_Enemy) {
    for (Challenge* challenge : GetChallenges()) {
        challenge->OnEnemySpawned(a_Enemy);
    }
}

float ChallengeManager::GetSpawnHealth(float a_Health) const {
    for (const Challenge* challenge : GetChallenges()) {
        // Factors compound instead of adding up: 100 health under factors 1.5 and 1.2 becomes 150,
        // then 180. Without challenges the health comes back unchanged.
        a_Health *= challenge->GetSpawnHealthFactor();
    }
    return a_Health;
}

void ChallengeManager::OnEnemyKilled(Enemy& a_Enemy) {
    for (Challenge* challenge : GetChallenges()) {
        challenge->OnEnemyKilled(a_Enemy);
    }
}

void ChallengeManager::OnTilePlaced(Tile& a_Tile) {
    for (Challenge* challenge : GetChallenges()) {
        challenge->OnTilePlaced(a_Tile);
    }
}
