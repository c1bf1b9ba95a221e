/*
 * Checks how bonus rewards and relics are dealt and then handed out. Enable puts them into the
 * base game and loads the content, after which a test fills the reward deck or the relic stack and
 * inspects it. Several tests compare the state of the global random generator as well, so the
 * number of draws is part of what is fixed here, not just the result. The later tests cover what
 * is passed over: collected uniques and relics of a class already worn.
 */
#include <limits>
#include <set>

#include "ContentManagerTest.h"

namespace content_test {
namespace {

class ContentManagerRewardDeckTest : public ContentManagerTest {
protected:
    // Rewards of the base game, enabled.
    void Enable(const std::vector<const Reward*>& a_Rewards,
                const std::vector<const Reward*>& a_Relics = {}) {
        // The lists have to be set before LoadContent, which makes the rewards available from
        // them.
        Campaign& base = MakeBaseGame();
        base.m_ContentBonusRewards = a_Rewards;
        base.m_ContentRelics = a_Relics;
        Content().LoadContent();
    }
    // Counts by pointer, so two rewards with the same name would be counted apart.
    static int Count(const std::vector<const Reward*>& a_List, const Reward* a_Reward) {
        return static_cast<int>(std::count(a_List.begin(), a_List.end(), a_Reward));
    }
};

TEST_F(ContentManagerRewardDeckTest, ThreeHundredRewardsInTriplesOfDifferentRewards) {
    AddRarity(Rarity::Common, 3.0f, 1);
    AddRarity(Rarity::Rare, 1.0f, 1);
    std::vector<const Reward*> rewards;
    // Four rewards of each rarity, so a triple can be filled with three different ones even when
    // the same rarity is picked three times.
    for (int i = 0; i < 4; ++i) {
        rewards.push_back(&MakeReward("Common " + std::to_string(i)));
        rewards.push_back(&MakeReward("Rare " + std::to_string(i), Rarity::Rare));
    }
    Enable(rewards);
    Content().FillRewardDeck(11);
    const auto& deck = Content().m_RewardsDeck;
    ASSERT_EQ(deck.size(), 300u);
    for (std::size_t i = 0; i < 300; i += 3) {
        // A set drops duplicates, so it has three members just when the three rewards differ.
        EXPECT_EQ(std::set<const Reward*>(deck.begin() + i, deck.begin() + i + 3).size(), 3u) << i;
    }
    int rare = 0;
    for (const Reward* reward : deck) {
        rare += reward->m_Rarity == Rarity::Rare ? 1 : 0;
    }
    // Weights of 3 to 1 give rare rewards a quarter of the deals, about 75 of 300. The limits
    // leave room for chance, and the fixed seed makes the result the same on each run.
    EXPECT_GT(rare, 40);
    EXPECT_LT(rare, 110);
}

TEST_F(ContentManagerRewardDeckTest, AUniqueRewardIsDealtAtMostOnce) {
    AddRarity(Rarity::Common, 1.0f, 1);
    const Reward& crown = MakeReward("Crown", Rarity::Common, true);
    const Reward& purse = MakeReward("Purse");
    const Reward& shell = MakeReward("Shell");
    const Reward& chart = MakeReward("Chart");
    // Three plain rewards beside the unique one: once the crown has been dealt, they still fill a
    // triple without the fallback.
    Enable({&crown, &purse, &shell, &chart});
    Content().FillRewardDeck(3);
    EXPECT_EQ(Count(Content().m_RewardsDeck, &crown), 1);
    EXPECT_EQ(Count(Content().m_RewardsDeck, Content().m_FallbackBonusReward), 0);
}

TEST_F(ContentManagerRewardDeckTest, TheFallbackFillsDealsWithoutCandidatesAndStaysOutOfTriples) {
    AddRarity(Rarity::Common, 1.0f, 1);
    const Reward& fallback = MakeReward("Fallback");
    // It is not among the enabled rewards, so it can come into the deck just through this member.
    Content().m_FallbackBonusReward = &fallback;
    const Reward& purse = MakeReward("Purse");
    Enable({&purse});
    Content().FillRewardDeck(3);
    // Each triple: the purse, then the fallback twice, as the purse is in the triple already.
    for (std::size_t i = 0; i < 300; i += 3) {
        ASSERT_EQ(Content().m_RewardsDeck[i], &purse);
        ASSERT_EQ(Content().m_RewardsDeck[i + 1], &fallback);
        ASSERT_EQ(Content().m_RewardsDeck[i + 2], &fallback);
    }
}

TEST_F(ContentManagerRewardDeckTest, ARarityPickOfNoneTakesTheLastRarityWithWeight) {
    // A weight that reaches no threshold makes every weighted pick come out as none.
    AddRarity(Rarity::Common, 1.0f, 1);
    AddRarity(Rarity::Rare, 1.0f, 1);
    // A sum with NaN in it is NaN, and comparisons such as less or greater with NaN are false, so
    // the weighted pick never meets its threshold.
    AddRarity(Rarity::Epic, std::numeric_limits<float>::quiet_NaN(), 1);
    // Stands last in the list with no weight, so taking simply the last rarity would give the
    // wrong one. NaN is not greater than 0 either, which leaves Rare as the last rarity with
    // weight.
    AddRarity(Rarity::Legendary, 0.0f, 1);
    const Reward& common = MakeReward("Common");
    const Reward& rare = MakeReward("Rare", Rarity::Rare);
    const Reward& fallback = MakeReward("Fallback");
    Content().m_FallbackBonusReward = &fallback;
    Enable({&common, &rare});

    // Per deal: one float draw for the rarity, one integer draw for the reward.
    platform::Random::Global().SetSeed(8);
    // A second generator in the same state makes the draws that are expected, so the two states
    // can be compared after the deal.
    platform::Random reference;
    reference.SetState(platform::Random::Global().GetState());
    // One round per deal, 600 draws in all. Deals that end in the fallback take their integer draw
    // too, or the states would part.
    for (int i = 0; i < 300; ++i) {
        reference.Range(0.0f, 1.0f);
        reference.Range(0, 1);
    }
    // With -1 the generator is not seeded again, so the deal goes on from the seed set above.
    Content().FillRewardDeck(-1);
    EXPECT_EQ(platform::Random::Global().GetState(), reference.GetState());
    // Each of the 100 triples takes the rare reward once and fills its other two places with the
    // fallback, hence 100 and 200.
    EXPECT_EQ(Count(Content().m_RewardsDeck, &rare), 100);
    EXPECT_EQ(Count(Content().m_RewardsDeck, &common), 0);
    EXPECT_EQ(Count(Content().m_RewardsDeck, &fallback), 200) << "the rare one is in the triple";
}

TEST_F(ContentManagerRewardDeckTest, ACollectedUniqueIsPassedOverWhenTheDeckComesAgain) {
    const Reward& crown = MakeReward("Crown", Rarity::Common, true);
    const Reward& purse = MakeReward("Purse");
    ContentManager& content = Content();
    content.m_RewardsDeck = {&crown, &purse};
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), &crown);
    // Collected rewards are noted by name. This comes after the crown was handed out, so the next
    // pass through the deck has to leave it out.
    content.m_CollectedUniqueRewards.push_back("Crown");
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), &purse);

    // Both dealt rewards are used up by now, so the next call starts the deck over. The unchanged
    // state shows that the deck is repeated in its order and not shuffled again.
    const platform::Random::State before = platform::Random::Global().GetState();
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), &purse) << "the crown is passed over";
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), &purse);
    EXPECT_EQ(platform::Random::Global().GetState(), before) << "without a draw";

    // The one reward in the deck is already collected, so starting over cannot help; the call has
    // to give up with null and not search forever.
    content.m_RewardsDeck = {&crown};
    content.m_RewardsUpcoming.clear();
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), nullptr) << "nothing left to give";
    content.m_RewardsDeck.clear();
    EXPECT_EQ(content.GetNextRewardFromUpcomingStack(), nullptr) << "nothing dealt";
}

TEST_F(ContentManagerRewardDeckTest, ContentWithoutRaritiesOrFallbackFailsClearly) {
    const Reward& purse = MakeReward("Purse");
    Enable({&purse});
    // No rarity has been added yet, so there is nothing to pick from.
    EXPECT_THROW(Content().FillRewardDeck(1), ContentManager::DealError);
    // Now a rarity can be picked, but the purse is common and the rarity is Rare. That leaves no
    // candidate, and without a fallback the deal fails again.
    AddRarity(Rarity::Rare, 1.0f, 1);
    Content().m_FallbackBonusReward = nullptr;
    EXPECT_THROW(Content().FillRewardDeck(1), ContentManager::DealError);
}

TEST_F(ContentManagerRewardDeckTest, TheRelicStackHoldsEveryRelicOnceInForwardSwapOrder) {
    std::vector<const Reward*> relics;
    for (int i = 0; i < 6; ++i) {
        relics.push_back(&MakeReward("Relic " + std::to_string(i)));
    }
    Enable({}, relics);
    platform::Random::Global().SetSeed(4);
    // Six relics cost six integer draws, so there is one for the last relic as well, although it
    // has no choice left.
    const platform::Random::State expected = StateAfterIntegerDraws(6);
    Content().FillRelicStack(-1);
    EXPECT_EQ(platform::Random::Global().GetState(), expected);
    EXPECT_EQ(std::set<const Reward*>(Content().m_RelicStack.begin(), Content().m_RelicStack.end()),
              std::set<const Reward*>(relics.begin(), relics.end()));

    const std::vector<const Reward*> first = Content().m_RelicStack;
    Content().m_RelicStack.clear();
    // Passing the seed 4 must give the same order as seeding the generator with 4 and passing -1,
    // as was done above.
    Content().FillRelicStack(4);
    EXPECT_EQ(Content().m_RelicStack, first);
    // Relics are taken from the front, which leaves five of the six.
    EXPECT_EQ(Content().DrawRelicFromRelicStack(), first[0]);
    EXPECT_EQ(Content().m_RelicStack.size(), 5u);
}

TEST_F(ContentManagerRewardDeckTest, ACollectedUniqueRelicIsLeftOutOnRefill) {
    const Reward& bell = MakeReward("Bell", Rarity::Common, true);
    const Reward& horn = MakeReward("Horn");
    Enable({}, {&bell, &horn});
    Content().m_CollectedUniqueRewards = {"Bell"};
    Content().FillRelicStack(2);
    EXPECT_EQ(Content().m_RelicStack, std::vector<const Reward*>{&horn});
    EXPECT_TRUE(Content().IsRewardUniqueDuplicate(&bell));
    EXPECT_FALSE(Content().IsRewardUniqueDuplicate(&horn));
    EXPECT_FALSE(Content().IsRewardUniqueDuplicate(nullptr));
}

TEST_F(ContentManagerRewardDeckTest, AnEmptyRelicStackGivesNone) {
    const Reward& bell = MakeReward("Bell", Rarity::Common, true);
    Enable({}, {&bell});
    ContentManager& content = Content();
    content.FillRelicStack(2);
    EXPECT_EQ(content.DrawRelicFromRelicStack(), &bell);
    // The first draw has emptied the stack. With the bell collected, the refill that the next draw
    // needs finds nothing, and null is returned.
    content.m_CollectedUniqueRewards = {"Bell"};
    EXPECT_EQ(content.DrawRelicFromRelicStack(), nullptr) << "the unique relics are used up";
    EXPECT_TRUE(content.m_RelicStack.empty());

    content.m_RelicTemplates.clear();  // every relic excluded
    EXPECT_EQ(content.DrawRelicFromRelicStack(), nullptr);
}

TEST_F(ContentManagerRewardDeckTest, ARelicOfAWornClassIsNeverOffered) {
    Reward& bell = MakeReward("Bell");
    bell.m_ArtifactClass = "ArtifactBell";
    Reward& chime = MakeReward("Chime");
    // Shares its class with the bell, so wearing one bars both, though their names differ.
    chime.m_ArtifactClass = "ArtifactBell";
    Reward& horn = MakeReward("Horn");
    horn.m_ArtifactClass = "ArtifactHorn";
    Enable({}, {&bell, &chime, &horn});
    ContentManager& content = Content();
    std::vector<std::string> worn = {"ArtifactBell"};
    // Captures the list by reference, so the class added further down is seen by the next draw
    // without setting the callback again.
    content.m_RunContext.m_GetEquippedArtifactClasses = [&worn]() { return worn; };
    content.FillRelicStack(6);
    EXPECT_EQ(content.DrawRelicFromRelicStack(), &horn);
    worn.push_back("ArtifactHorn");
    EXPECT_EQ(content.DrawRelicFromRelicStack(), nullptr) << "every class is worn";
}

}  // namespace
}  // namespace content_test
