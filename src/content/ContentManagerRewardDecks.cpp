/*
 * Deals the reward deck in triples and hands out rewards and relics from two piles. FillRewardDeck
 * appends to m_RewardsDeck, and m_RewardsUpcoming is a copy of it that is used up and copied
 * again, so the deck has to be dealt before the first reward is asked for. The relic pile is
 * rebuilt from the relic templates instead. What no longer suits the player is dropped while a
 * card is being taken, through one shared helper. Seeds go to the global generator, and -1 carries
 * on its current sequence.
 */
#include <algorithm>

#include "content/ContentManager.h"
#include "content/ForwardSwapShuffle.h"
#include "content/IEnumerableExtensions.h"
#include "platform/Random.h"

namespace {

template <class T>
bool Contains(const std::vector<T>& a_List, const T& a_Item) {
    return std::find(a_List.begin(), a_List.end(), a_Item) != a_List.end();
}

// Takes entries off the front of a pile until one is accepted. An empty pile is refilled, once
// per call, so a pile of nothing acceptable gives none instead of going round forever.
template <class Refill, class Accept>
const Reward* TakeFirstAccepted(std::vector<const Reward*>& a_Pile, Refill&& a_Refill,
                                Accept&& a_Accept) {
    // With two unacceptable entries in the pile and a refill that brings the same two, four
    // entries are tested before null comes back.
    bool refilled = false;
    while (true) {
        if (a_Pile.empty()) {
            if (refilled) {
                return nullptr;
            }
            a_Refill();
            refilled = true;
            if (a_Pile.empty()) {
                return nullptr;
            }
        }
        // The entry leaves the pile before it is tested, so a refused one stays away until the
        // next refill.
        const Reward* entry = a_Pile.front();
        a_Pile.erase(a_Pile.begin());
        if (a_Accept(entry)) {
            return entry;
        }
    }
}

}  // namespace

void ContentManager::FillRewardDeck(int a_Seed) {
    if (m_Rarities.empty()) {
        throw DealError("no rarity is given, so no reward can be dealt");
    }
    if (a_Seed != -1) {
        platform::Random::Global().SetSeed(a_Seed);
    }
    // Uniques are remembered for the whole call, the triple's list for three slots only. An
    // ordinary reward can therefore return in a later triple, while a unique candidate is offered
    // once per call.
    std::vector<const Reward*> dealtUniques;
    for (int i = 0; i < kRewardTriples; ++i) {
        std::vector<const Reward*> triple;
        for (int j = 0; j < 3; ++j) {
            const DescriptionRarity& rarity = DrawRewardRarity();
            std::vector<const Reward*> candidates;
            for (const Reward* reward : m_PossibleBonusRewards) {
                if (reward->m_Rarity == rarity.m_Rarity && !Contains(triple, reward) &&
                    (!reward->m_IsUnique || !Contains(dealtUniques, reward))) {
                    candidates.push_back(reward);
                }
            }
            const bool isFallback = candidates.empty();
            if (isFallback) {
                if (!m_FallbackBonusReward) {
                    throw DealError(
                        "no bonus reward fits and no fallback bonus reward is given, so the reward "
                        "deck cannot be dealt");
                }
                candidates.push_back(m_FallbackBonusReward);
            }
            // Drawn also from the one-entry fallback list.
            const Reward* chosen = IEnumerableExtensions::GetRandomElement(candidates);
            if (chosen->m_IsUnique) {
                dealtUniques.push_back(chosen);
            }
            m_RewardsDeck.push_back(chosen);
            // The fallback is not noted in the triple, so a later slot can still draw it as a
            // normal candidate if it is in the pool and not unique.
            if (!isFallback) {
                triple.push_back(chosen);
            }
        }
    }
}

// Needs at least one rarity, since the last resort reads the back of the list; FillRewardDeck
// checks this before it deals.
const DescriptionRarity& ContentManager::DrawRewardRarity() const {
    const DescriptionRarity* rarity = IEnumerableExtensions::GetRandomElementByWeight(
        m_Rarities, [](const DescriptionRarity* a_Rarity) { return a_Rarity->m_Chance; });
    if (rarity) {
        return *rarity;
    }
    // Only rounding at the very top of the draw reaches no rarity: that is the last one that
    // has any weight.
    const auto last =
        std::find_if(m_Rarities.rbegin(), m_Rarities.rend(),
                     [](const DescriptionRarity* a_Rarity) { return a_Rarity->m_Chance > 0.0f; });
    // With chances 0.7, 0.3 and 0 the search from the back finds the 0.3 entry. If no chance is
    // above zero, the last rarity is taken.
    return last == m_Rarities.rend() ? *m_Rarities.back() : **last;
}

// Uniqueness is tested here again because a reward may have been collected after the deck was
// dealt. The refill copies the deck in its dealt order and leaves the deck itself unchanged.
const Reward* ContentManager::GetNextRewardFromUpcomingStack() {
    return TakeFirstAccepted(
        m_RewardsUpcoming, [this]() { m_RewardsUpcoming = m_RewardsDeck; },
        [this](const Reward* a_Reward) { return !IsRewardUniqueDuplicate(a_Reward); });
}

void ContentManager::FillRelicStack(int a_Seed) {
    if (a_Seed != -1) {
        platform::Random::Global().SetSeed(a_Seed);
    }
    for (const Reward* relic : m_RelicTemplates) {
        if (!IsRewardUniqueDuplicate(relic)) {
            m_RelicStack.push_back(relic);
        }
    }
    // Shuffles the whole stack, including entries that were on it before this call.
    ForwardSwapShuffle(m_RelicStack);
}

const Reward* ContentManager::DrawRelicFromRelicStack() {
    // A second artifact of a worn class could not be equipped, yet the card would be paid for.
    return TakeFirstAccepted(
        m_RelicStack, [this]() { FillRelicStack(-1); },
        [this](const Reward* a_Relic) { return !IsArtifactClassWorn(*a_Relic); });
}

// Compares names, not pointers, so another template with the same name counts as collected too.
// Null and non-unique rewards are no duplicates.
bool ContentManager::IsRewardUniqueDuplicate(const Reward* a_Reward) const {
    return a_Reward && a_Reward->m_IsUnique &&
           Contains(m_CollectedUniqueRewards, a_Reward->GetName());
}

bool ContentManager::IsArtifactClassWorn(const Reward& a_Relic) const {
    // A relic without a class, or a run context without the callback, blocks nothing. The callback
    // is asked on each test, so the answer follows the equipment at the time of the draw.
    if (a_Relic.m_ArtifactClass.empty() || !m_RunContext.m_GetEquippedArtifactClasses) {
        return false;
    }
    return Contains(m_RunContext.m_GetEquippedArtifactClasses(), a_Relic.m_ArtifactClass);
}
