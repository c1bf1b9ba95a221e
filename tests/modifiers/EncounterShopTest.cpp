/*
 * Checks what a shop encounter puts on sale and what a purchase takes and gives. The fixture
 * prices two rarities and prepares two artifacts; Relic wraps an artifact in a reward, and Open
 * makes the encounter from a list of wares and returns the names on offer. What the run already
 * wears or has collected is set before opening, since it decides which wares appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentEnums.h"
#include "modifiers/Artifact.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/Encounter.h"
#include "modifiers/EncounterManager.h"
#include "modifiers/Reward.h"
#include "modifiers/RewardFixture.h"

namespace reward_test {
namespace {

// A shop of an authored list, opened as the run opens one, with coins to spend.
class EncounterShopTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        ContentManager::Instance().m_RunContext.m_GetEquippedArtifactClasses =
            GetEquippedArtifactClasses;
        SetRarityCost(Rarity::Common, 3);
        SetRarityCost(Rarity::Rare, 8);
        m_Shop.m_Class = Encounter::Class::EncounterShopFromList;
        m_Lantern.m_Class = Artifact::Class::ArtifactResourceOnTileDestroyed;
        m_Bell.m_Class = Artifact::Class::ArtifactResourceOnBeginTurn;
    }

    Reward& Relic(const std::string& a_Name, const Artifact& a_Artifact, Rarity a_Rarity) {
        Reward& relic = RewardTemplate(Reward::Class::RewardArtifact, a_Name);
        relic.m_ArtifactTemplate = &a_Artifact;
        // The class is also stored as its enum name, the same form in which
        // GetEquippedArtifactClasses lists what is worn.
        relic.m_ArtifactClass = GetEnumName(a_Artifact.m_Class);
        relic.m_Rarity = a_Rarity;
        relic.m_IsUnique = true;
        return relic;
    }

    // The names of the cards the opened shop offers, each marked a purchase.
    std::vector<std::string> Open(const std::vector<const Reward*>& a_Wares) {
        // The wares go onto the template first, because the shop is made from it in the next step.
        m_Shop.m_RewardTemplates = a_Wares;
        m_Open = &EncounterManager::Instance().CreateEncounter(m_Shop);
        std::vector<std::string> names;
        for (const Reward* card : m_Open->GetOfferedRewards()) {
            // EXPECT is needed here, as the ASSERT macros return without a value and do not
            // compile in a function that returns one.
            EXPECT_TRUE(card->m_IsPurchase) << card->GetName();
            names.push_back(card->GetName());
        }
        return names;
    }
    // Needs Open first, since m_Open is null until then. An index past the offer throws from at().
    Reward& Card(std::size_t a_Index) { return *m_Open->GetOfferedRewards().at(a_Index); }

    Encounter m_Shop{"Stall"};
    Encounter* m_Open = nullptr;
    Artifact m_Lantern{"Lantern"};
    Artifact m_Bell{"Bell"};
};

TEST_F(EncounterShopTest, ARelicIsBoughtForItsRaritysPriceAndWorn) {
    Reward& lantern = Relic("Sea Lantern", m_Lantern, Rarity::Rare);
    ASSERT_EQ(Open({&lantern}), (std::vector<std::string>{"Sea Lantern"}));
    SetCoins(7);
    // A Rare ware costs 8, so 7 coins are refused and kept. The refusal does not use up the card:
    // the same one is bought below once there are 8 coins, leaving 0.
    EXPECT_FALSE(Card(0).OnCollected()) << "one coin short";
    EXPECT_EQ(Coins(), 7);
    SetCoins(8);
    EXPECT_TRUE(Card(0).OnCollected());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GetEquippedArtifactClasses(),
              (std::vector<std::string>{"ArtifactResourceOnTileDestroyed"}));
}

TEST_F(EncounterShopTest, WhatTheRunCannotTakeAgainIsNotForSale) {
    Reward& purse = RewardTemplate(Reward::Class::RewardResource, "Purse");
    purse.m_Rarity = Rarity::Common;
    Reward& cellar = RewardTemplate(Reward::Class::RewardResource, "Cellar");
    cellar.m_IsUnique = true;
    Reward& lantern = Relic("Sea Lantern", m_Lantern, Rarity::Rare);
    // Differs from the Sea Lantern in name and rarity but wraps the same artifact, so its absence
    // shows that the worn class decides.
    Reward& otherLantern = Relic("Storm Lantern", m_Lantern, Rarity::Common);
    Reward& bell = Relic("Salt Bell", m_Bell, Rarity::Common);
    ASSERT_NE(EquipArtifact(m_Lantern, false), nullptr);
    // Collected unique rewards are remembered by name, so this text must equal the name of the
    // template above.
    ContentManager::Instance().m_CollectedUniqueRewards.push_back("Cellar");

    // A second relic of a worn class could not be worn, and a unique reward is had once.
    EXPECT_EQ(Open({&purse, &cellar, &lantern, &otherLantern, &bell, nullptr}),
              (std::vector<std::string>{"Purse", "Salt Bell"}));
}

}  // namespace
}  // namespace reward_test
