#include "modifiers/EncounterRewardClasses.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "core/ArtifactHooks.h"
#include "core/RunGameHooks.h"
#include "core/RunServices.h"
#include "core/Score.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "modifiers/Guild.h"
#include "modifiers/Reward.h"

namespace {

void CountBonusCardsSkipped() {
    if (Score* score = RunServices::Get().GetGame().GetRunScore()) {
        score->m_BonusCardsSkipped += 1;
    }
}

}  // namespace

void EncounterRandomRewards::CreateRewards() {
    ContentManager& content = ContentManager::Instance();
    for (int i = 0; i < StatsManager::Instance().m_Stats.m_NumStockpileRewards; ++i) {
        Offer(content.GetNextRewardFromUpcomingStack());
    }
}

void EncounterRandomRewards::OnContinueButtonPressed() {
    RunServices::Get().GetGame().ForEachArtifact(
        [](ArtifactHooks& a_Artifact) { a_Artifact.OnStockpileSkipped(); });
    CountBonusCardsSkipped();
    OnCompleted();
}

void EncounterRandomRelic::CreateRewards() {
    ContentManager& content = ContentManager::Instance();
    for (int i = 0; i < m_NumRewards; ++i) {
        Offer(content.DrawRelicFromRelicStack());
    }
}

void EncounterRandomRelic::OnContinueButtonPressed() {
    CountBonusCardsSkipped();
    OnCompleted();
}

void EncounterRewardsFromList::CreateRewards() {
    const std::size_t count =
        std::min(m_PossibleRewards.size(), static_cast<std::size_t>(std::max(0, m_NumRewards)));
    for (std::size_t i = 0; i < count; ++i) {
        Offer(m_PossibleRewards[i]);
    }
}

void EncounterRewardsFromDeck::CreateRewards() {
    ContentManager& content = ContentManager::Instance();
    for (int i = 0; i < kNumCards; ++i) {
        const TileGroup* upcoming = content.GetTileGroupInUpcomingStackAtIndex(i);
        if (!upcoming) {
            continue;
        }
        if (Reward* card = Offer(m_RewardTileGroupTemplate)) {
            card->m_TileGroupTemplate = upcoming;
        }
    }
}

void EncounterRewardsFromDeck::OnCompleted() {
    ContentManager& content = ContentManager::Instance();
    for (const platform::Handle<Reward>& chosen : m_ChosenRewards) {
        if (!chosen) {
            continue;
        }
        for (int i = kNumCards - 1; i >= 0; --i) {
            if (content.GetTileGroupInUpcomingStackAtIndex(i) == chosen->m_TileGroupTemplate) {
                content.RemoveTileGroupFromUpcomingStackAtIndex(i);
            }
        }
    }
    Encounter::OnCompleted();
}

void EncounterShopFromGuild::CreateRewards() {
    for (const Reward* ware : GridManager::GetRunGuild().m_BlackMarketRewards) {
        Offer(ware, true);
    }
}

void EncounterShopFromList::CreateRewards() {
    for (const Reward* ware : m_RewardTemplates) {
        Offer(ware, true);
    }
}
