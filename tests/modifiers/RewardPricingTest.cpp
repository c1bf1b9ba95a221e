/*
 * Checks what a reward costs and what claiming and undoing it does to the coins, the list of
 * collected unique names, the screen's messages and the card. Prices are a table of cases run
 * through one parameterised test. The claim tests mostly share a purchased unique reward of price
 * 4, claim it through OnCollected or Collect, and take it back with UnCollect. Each test sets the
 * coins it depends on before claiming.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modifiers/RewardClasses.h"
#include "modifiers/RewardFixture.h"
#include "platform/Localisation.h"

namespace {

using reward_test::RewardTest;

// ---- Prices ----

struct PriceCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* m_Name;
    Reward::Class m_Class;
    // Lets m_PurchasePrice replace the rarity's cost. Tile groups use their own price whether this
    // is set or not.
    bool m_HasCustomPrice;
    int m_PurchasePrice;
    Rarity m_Rarity;
    int m_ShopPriceReduction;
    int m_Expected;
};

class RewardPriceTest : public RewardTest, public ::testing::WithParamInterface<PriceCase> {};

// The price is a base less the shop reduction, raised to 1 if it falls lower. The base is the
// custom price if there is one, the reward's own price for a tile group, and otherwise the cost of
// its rarity.
TEST_P(RewardPriceTest, PriceLessReductionNeverBelowOne) {
    const PriceCase& price = GetParam();
    // Common has to be added first: the Legendary case has no description of its own and expects
    // this cost of 2.
    SetRarityCost(Rarity::Common, 2);
    SetRarityCost(Rarity::Rare, 6);
    SetRarityCost(Rarity::Epic, 9);
    Reward& reward = RewardTemplate(price.m_Class);
    reward.m_HasCustomPurchasePrice = price.m_HasCustomPrice;
    reward.m_PurchasePrice = price.m_PurchasePrice;
    reward.m_Rarity = price.m_Rarity;
    RunStats().m_ShopPriceReduction = price.m_ShopPriceReduction;
    EXPECT_EQ(Clone(reward).GetPurchasePrice(), price.m_Expected);
}

// Worked through: custom 7 - 2 = 5; custom 1 - 3 = -2, raised to 1; Rare costs 6 although the
// price field says 40; Epic 9 - 3 = 6; Common 2 - 5 = -3, raised to 1. The Epic tile group costs 4
// - 1 = 3 and not 9 - 1 = 8, which shows that its rarity is ignored.
INSTANTIATE_TEST_SUITE_P(
    RewardPrices, RewardPriceTest,
    ::testing::Values(PriceCase{"CustomOneWithReductionThree", Reward::Class::RewardResource, true,
                                1, Rarity::Epic, 3, 1},
                      PriceCase{"CustomPriceLessReduction", Reward::Class::RewardResource, true, 7,
                                Rarity::Epic, 2, 5},
                      PriceCase{"RarityCostIgnoresPriceField", Reward::Class::RewardResource, false,
                                40, Rarity::Rare, 0, 6},
                      PriceCase{"RarityCostLessReduction", Reward::Class::RewardAction, false, 0,
                                Rarity::Epic, 3, 6},
                      PriceCase{"RarityCostFloorOne", Reward::Class::RewardArtifact, false, 0,
                                Rarity::Common, 5, 1},
                      PriceCase{"MissingRarityTakesFirstDescription", Reward::Class::RewardResource,
                                false, 0, Rarity::Legendary, 0, 2},
                      PriceCase{"TileGroupUsesItsOwnPrice", Reward::Class::RewardTileGroup, false,
                                4, Rarity::Epic, 1, 3},
                      PriceCase{"TileGroupFloorOne", Reward::Class::RewardTileGroup, true, 0,
                                Rarity::Epic, 0, 1}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// ---- Claiming and undoing ----

class RewardClaimTest : public RewardTest {
protected:
    // A purchased unique reward of price 4.
    Reward& PurchasedUnique() {
        Reward& reward = RewardTemplate(Reward::Class::RewardAction, "Unique");
        reward.m_IsUnique = true;
        reward.m_HasCustomPurchasePrice = true;
        reward.m_PurchasePrice = 4;
        Reward& clone = Clone(reward);
        // Set on the clone, as this is what makes claiming cost coins; a clone without it is free.
        clone.m_IsPurchase = true;
        return clone;
    }
    // Hands out the live list, so a test can fill it before a claim or swap it between claim and
    // undo.
    static std::vector<std::string>& Collected() {
        return ContentManager::Instance().m_CollectedUniqueRewards;
    }
};

TEST_F(RewardClaimTest, CloneTakesTheTemplatesNameAndClass) {
    Reward& reward = Clone(RewardTemplate(Reward::Class::RewardActionGrowGround, "Grow"));
    EXPECT_EQ(reward.GetName(), "Grow");
    EXPECT_NE(dynamic_cast<RewardActionGrowGround*>(&reward), nullptr);
    EXPECT_FALSE(reward.m_WasCollected);
}

// The list already holds the name before the claim, so claiming makes a duplicate: names are
// appended without a check. The coins go 10 - 4 = 6 and back to 10.
TEST_F(RewardClaimTest, CollectPaysAndListsUncollectRefundsExactlyAndUnlists) {
    SetCoins(10);
    Collected() = {"Unique", "Other"};
    Reward& reward = PurchasedUnique();

    reward.OnCollected();
    EXPECT_TRUE(reward.m_WasCollected);
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Unique", "Other", "Unique"}));

    reward.UnCollect();
    EXPECT_FALSE(reward.m_WasCollected);
    EXPECT_EQ(Coins(), 10);
    // Only the first occurrence goes.
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Other", "Unique"}));
}

// The name is removed from the list behind the reward's back. Undoing must cope with finding
// nothing to erase, and the balance still ends at the 10 it began with.
TEST_F(RewardClaimTest, UncollectOfANameNotListedLeavesTheListAlone) {
    SetCoins(10);
    Reward& reward = PurchasedUnique();
    reward.Collect();
    Collected() = {"Other"};
    reward.UnCollect();
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(Coins(), 10);
}

// With 3 coins against a price of 4 the claim stops before any state changes: no flag, no payment,
// no listed name.
TEST_F(RewardClaimTest, NotEnoughGoldShowsTheMessageAndChangesNothing) {
    SetCoins(3);
    Reward& reward = PurchasedUnique();
    EXPECT_FALSE(reward.IsPossiblePurchaseOrFree());
    reward.OnCollected();
    // The expected text is looked up by the same key, so the test holds whatever wording the table
    // has.
    EXPECT_EQ(m_Screen.m_Messages,
              (std::vector<std::string>{
                  platform::Localisation::Get().GetString("UI", "UI_Error_NotEnoughGold")}));
    EXPECT_FALSE(reward.m_WasCollected);
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(Collected().empty());
}

// The comparison includes equality: 4 coins buy a reward of price 4 and leave 0. The free reward
// is then claimed with those 0 coins, and neither claim may show a message.
TEST_F(RewardClaimTest, ExactPriceIsEnoughAndAFreeRewardNeedsNoCoins) {
    SetCoins(4);
    Reward& bought = PurchasedUnique();
    bought.OnCollected();
    EXPECT_TRUE(bought.m_WasCollected);
    EXPECT_EQ(Coins(), 0);

    Reward& free = Clone(RewardTemplate(Reward::Class::RewardAction, "Free"));
    EXPECT_TRUE(free.IsPossiblePurchaseOrFree());
    free.OnCollected();
    EXPECT_TRUE(free.m_WasCollected);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(m_Screen.m_Messages.empty());
}

// The texts are read at each call, so setting them on an existing clone replaces the placeholders
// at once.
TEST_F(RewardClaimTest, UnsetTextsShowPlaceholders) {
    Reward& reward = Clone(RewardTemplate(Reward::Class::RewardAction));
    EXPECT_EQ(reward.GetRewardTitle(), "Missing Title");
    EXPECT_EQ(reward.GetRewardDescription(), "Missing description");
    reward.m_LocalizedName = "Gold";
    reward.m_LocalizedDescription = "Some gold";
    EXPECT_EQ(reward.GetRewardTitle(), "Gold");
    EXPECT_EQ(reward.GetRewardDescription(), "Some gold");
}

// Stands in for the card and keeps the order of the claimed states. The inherited constructors let
// the scene create it by name like a plain viewer.
struct RecordingViewer : RewardViewer {
    using RewardViewer::RewardViewer;
    void SetCollected(bool a_WasCollected) override { m_Collected.push_back(a_WasCollected); }
    void OnRewardDestroyed() override { ++m_Destroyed; }
    std::vector<bool> m_Collected;
    int m_Destroyed = 0;
};

// Collect reports true and UnCollect false, in that order. OnDestroyed tells the card once and
// leaves the reward no longer alive.
TEST_F(RewardClaimTest, TheCardHearsOfClaimUndoAndDestruction) {
    auto& viewer = platform::Scene::Get().Create<RecordingViewer>("Card");
    Reward& reward = Clone(RewardTemplate(Reward::Class::RewardAction));
    reward.m_RewardViewer = &viewer;
    reward.Collect();
    reward.UnCollect();
    EXPECT_EQ(viewer.m_Collected, (std::vector<bool>{true, false}));
    reward.OnDestroyed();
    EXPECT_EQ(viewer.m_Destroyed, 1);
    EXPECT_FALSE(reward.IsAlive());
}

}  // namespace
