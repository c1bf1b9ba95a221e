/*
 * Fills the offers of the reward encounters. When an encounter is created, its CreateRewards picks
 * templates from its own source (a run stack, the upcoming tile groups, a guild's wares or an
 * authored list) and hands them to Offer, which clones them as cards. The two shops go through one
 * shared filter and mark their cards as purchases. Leaving by the button ends in OnCompleted,
 * where the deck variant also takes the chosen tile group out of the upcoming stack.
 */
#include "modifiers/EncounterRewardClasses.h"

#include <algorithm>
#include <functional>
#include <vector>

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

// A shop sells what the run can still take: a unique reward the run holds, or a relic of a class
// already worn, would be paid for and give nothing.
void OfferWares(const std::vector<const Reward*>& a_Wares,
                const std::function<void(const Reward*)>& a_Offer) {
    const ContentManager& content = ContentManager::Instance();
    for (const Reward* ware : a_Wares) {
        // The null test must stay first, as the class check dereferences the ware.
        if (ware && !content.IsRewardUniqueDuplicate(ware) && !content.IsArtifactClassWorn(*ware)) {
            a_Offer(ware);
        }
    }
}

// Adds one for each press of the button, however many cards lay on offer, and nothing when the run
// has no score.
void CountBonusCardsSkipped() {
    if (Score* score = RunServices::Get().GetGame().GetRunScore()) {
        score->m_BonusCardsSkipped += 1;
    }
}

}  // namespace

void EncounterRandomRewards::CreateRewards() {
    ContentManager& content = ContentManager::Instance();
    for (int i = 0; i < StatsManager::Instance().m_Stats.m_NumStockpileRewards; ++i) {
        // A null from the stack needs no check here: Offer drops it, so the offer just ends up
        // shorter.
        Offer(content.GetNextRewardFromUpcomingStack());
    }
}

void EncounterRandomRewards::OnContinueButtonPressed() {
    // The artifacts hear of the skip before OnCompleted, so they react while the encounter is
    // still open.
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
    // The inner max turns a negative count into 0 before the cast, which would otherwise make it a
    // huge unsigned number. With 5 rewards in the list, a count of 3 offers 3, 8 offers 5 and -1
    // offers none.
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
            // Every card is cloned from the same template, so the tile group set here is what
            // tells them apart, and OnCompleted finds the slot to remove by it.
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
        // Counts down so that a removal cannot shift the slots still to be compared.
        for (int i = kNumCards - 1; i >= 0; --i) {
            if (content.GetTileGroupInUpcomingStackAtIndex(i) == chosen->m_TileGroupTemplate) {
                content.RemoveTileGroupFromUpcomingStackAtIndex(i);
            }
        }
    }
    // The base completion runs last, when the upcoming stack no longer holds the chosen group.
    Encounter::OnCompleted();
}

void EncounterShopFromGuild::CreateRewards() {
    OfferWares(GridManager::GetRunGuild().m_BlackMarketRewards,
               [this](const Reward* a_Ware) { Offer(a_Ware, true); });
}

void EncounterShopFromList::CreateRewards() {
    OfferWares(m_RewardTemplates, [this](const Reward* a_Ware) { Offer(a_Ware, true); });
}
