/*
 * Translates the relics, the hand and the game manager's counters between the live run and the
 * JSON of a run save. Each Add function registers a name with a save function and a restore
 * function; the game manager adds a final settling step. Relics and cards are stored by name and
 * looked up among the content templates on restore. Those two restores run the same lookups in the
 * Check step and stop before they change the run.
 */
#include "core/flow/RunSaveGameRecords.h"

#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/ArtifactRelic.h"

namespace {

// One relic as saved: the name finds its template again, and the numbers are the state that the
// template cannot supply.
struct SavedArtifact {
    int m_SavedCreatedAtWave = 0;
    std::string m_SavedName;
    int m_SavedTimesTriggeredThisTurn = 0;
    int m_SavedRunCounter = 0;
    PLATFORM_JSON_FIELDS(SavedArtifact, m_SavedCreatedAtWave, m_SavedName,
                         m_SavedTimesTriggeredThisTurn, m_SavedRunCounter)
};

platform::Json SaveArtifacts() {
    std::vector<SavedArtifact> saved;
    for (const ArtifactHooks* artifact : GameManager::Instance().GetArtifacts()) {
        // An artifact that is not an ArtifactRelic is still saved, by name and with zero counters,
        // so it is equipped again on restore.
        const auto* relic = dynamic_cast<const ArtifactRelic*>(artifact);
        saved.push_back({relic ? relic->m_CreatedAtWave : 0, artifact->GetName(),
                         relic ? relic->m_TimesTriggeredThisTurn : 0,
                         relic ? relic->GetRunCounter() : 0});
    }
    return platform::ToJson(saved);
}

void RestoreArtifacts(const platform::Json& a_Json, RunSaveStep a_Step) {
    const ContentManager& content = ContentManager::Instance();
    for (const SavedArtifact& saved :
         ReadRunSaveValue<std::vector<SavedArtifact>>(a_Json, "relics")) {
        // Looked up in both steps, so Check goes through each saved name while nothing has been
        // equipped yet.
        const Artifact& record = RequireTemplate(
            content.GetArtifactTemplateByName(saved.m_SavedName), "relic", saved.m_SavedName);
        if (a_Step == RunSaveStep::Check) {
            continue;
        }
        // The counters are set after equipping, so the saved values replace whatever equipping
        // left in them. An artifact of another type has no counters to set.
        if (auto* relic = dynamic_cast<ArtifactRelic*>(EquipArtifact(record, true))) {
            relic->m_CreatedAtWave = saved.m_SavedCreatedAtWave;
            relic->m_TimesTriggeredThisTurn = saved.m_SavedTimesTriggeredThisTurn;
            relic->SetRunCounter(saved.m_SavedRunCounter);
        }
    }
}

// A card needs no more than its tile group's name and whether it was collected; the tile group
// itself comes from the content.
struct SavedHandCard {
    std::string m_SavedTileGroupName;
    bool m_SavedWasCollected = false;
    PLATFORM_JSON_FIELDS(SavedHandCard, m_SavedTileGroupName, m_SavedWasCollected)
};

platform::Json SaveHand() {
    std::vector<SavedHandCard> saved;
    for (const HandCardRecord& card : RunServices::Get().GetScreen().GetHandRecord()) {
        saved.push_back({card.m_TileGroupName, card.m_WasCollected});
    }
    return platform::ToJson(saved);
}

// After the decks: the cards go back on the front of the upcoming stack and are drawn from it.
void RestoreHand(const platform::Json& a_Json, RunSaveStep a_Step) {
    const auto saved = ReadRunSaveValue<std::vector<SavedHandCard>>(a_Json, "hand");
    ContentManager& content = ContentManager::Instance();
    // Two lists in the same order: the templates to put back on the stack, and the records that
    // carry the collected flags to the screen. Both are complete before the run is touched.
    std::vector<const TileGroup*> cards;
    std::vector<HandCardRecord> records;
    for (const SavedHandCard& card : saved) {
        cards.push_back(
            &RequireTemplate(content.GetAnyTileGroupTemplateByName(card.m_SavedTileGroupName),
                             "tile group", card.m_SavedTileGroupName));
        records.push_back({card.m_SavedTileGroupName, card.m_SavedWasCollected});
    }
    if (a_Step == RunSaveStep::Check) {
        return;
    }
    // Inserted as one block to keep the hand's order: cards A, B before a stack of C, D give A, B,
    // C, D. The stack must be ready before RestoreHand draws from it.
    content.m_UpcomingTileGroups.insert(content.m_UpcomingTileGroups.begin(), cards.begin(),
                                        cards.end());
    RunServices::Get().GetScreen().RestoreHand(records);
}

struct SavedGameManager {
    Score m_SavedScore;
    int m_SavedLivesLostThisTurn = 0;
    int m_SavedTilesPlacedThisTurn = 0;
    int m_SavedTilesSkippedThisTurn = 0;
    PLATFORM_JSON_FIELDS(SavedGameManager, m_SavedScore, m_SavedLivesLostThisTurn,
                         m_SavedTilesPlacedThisTurn, m_SavedTilesSkippedThisTurn)
};

platform::Json SaveGameManager() {
    const GameManager& game = GameManager::Instance();
    SavedGameManager saved;
    // A run without a score is saved with a default one, so after a restore m_Score holds a value.
    saved.m_SavedScore = game.m_Score.value_or(Score{});
    saved.m_SavedLivesLostThisTurn = game.m_LivesLostThisTurn;
    saved.m_SavedTilesPlacedThisTurn = game.m_TilesPlacedThisTurn;
    saved.m_SavedTilesSkippedThisTurn = game.m_TilesSkippedThisTurn;
    return platform::ToJson(saved);
}

// Serves as the restore and again as the settling step. The score and counters are assigned, not
// added, so a second pass does not double them.
void SetGameManager(const platform::Json& a_Json) {
    const auto saved = ReadRunSaveValue<SavedGameManager>(a_Json, "game");
    GameManager& game = GameManager::Instance();
    game.m_Score = saved.m_SavedScore;
    // Only whether a life was lost this turn counts.
    game.m_LivesLostThisTurn = std::min(0, saved.m_SavedLivesLostThisTurn);
    // A negative count from the file becomes 0: -3 gives 0, while 3 stays 3.
    game.m_TilesPlacedThisTurn = std::max(0, saved.m_SavedTilesPlacedThisTurn);
    game.m_TilesSkippedThisTurn = std::max(0, saved.m_SavedTilesSkippedThisTurn);
    // The turn loop saves after the hand has moved on. With the flag set, OnPopulatePaths goes
    // straight to the build phase instead of populating the paths and advancing the hand a second
    // time.
    game.m_WereHandTilesAdvanced = true;
    game.UpdateInvincibilityGraphics();
}

}  // namespace

void AddArtifactRecords(RunSaveRegistry& a_Registry) {
    a_Registry.Add({"Relics", SaveArtifacts, RestoreArtifacts, {}});
}

void AddHandRecords(RunSaveRegistry& a_Registry) {
    a_Registry.Add({"Hand", SaveHand, RestoreHand, {}});
}

void AddGameManagerRecords(RunSaveRegistry& a_Registry) {
    // The score settles last too: rebuilding the ground counts the island again.
    a_Registry.Add({"GameManager", SaveGameManager,
                    SetWhole<SavedGameManager>(SetGameManager, "game"), SetGameManager});
}
