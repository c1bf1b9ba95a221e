#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "modifiers/RewardFixture.h"
#include "platform/Localisation.h"
#include "presentation/CardShape.h"
#include "presentation/HandViewer.h"
#include "presentation/PressResultPrinter.h"
#include "presentation/UiStrings.h"

namespace reward_test {
namespace {

std::string Ui(std::string_view a_Key) {
    return platform::Localisation::Get().GetString("UI", a_Key);
}

// A hand dealt from a deck of single-tile groups named by their order, so a move of the hand
// shows in the names of its cards.
class HandViewerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        const Tile& tower = Template(Tile::Class::TileTower, "Tower");
        const Tile& water = Template(Tile::Class::TileWater, "Water");
        std::vector<const TileGroup*> deck;
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
            TileGroup& group = m_Groups.emplace_back(name);
            group.m_Tiles = {{&tower, {0, 0}}};
            deck.push_back(&group);
        }
        // Only A carries water.
        m_Groups.front().m_Tiles.push_back({&water, {1, 0}});
        ContentManager::Instance().m_DeckTileGroups = deck;
        RunStats().m_NumHandCards = 3;
        NewHand();
    }

    // An empty hand over a fresh deal from A.
    void NewHand() {
        ContentManager::Instance().m_UpcomingTileGroups.clear();
        m_Hand = std::make_unique<HandViewer>();
    }

    // The groups the hand shows, first card first.
    std::string Hand() const {
        std::string names;
        for (const Reward* card : m_Hand->GetHandCards()) {
            names += card->m_TileGroupTemplate ? card->m_TileGroupTemplate->GetName() : "?";
        }
        return names;
    }
    static void SetFreeSkips(int a_Count) {
        ResourceManager::Instance().SetResource(Resource::FreeNextTiles, a_Count);
    }
    static int FreeSkips() {
        return ResourceManager::Instance().GetResource(Resource::FreeNextTiles);
    }

    std::unique_ptr<HandViewer> m_Hand;
    std::deque<TileGroup> m_Groups;
};

TEST_F(HandViewerTest, DrawsUpToTheHandSizeWithOnlyTheFirstCardAvailable) {
    m_Hand->DrawHandRewards();
    EXPECT_EQ(Hand(), "ABC");
    const std::vector<Reward*> cards = m_Hand->GetHandCards();
    EXPECT_TRUE(m_Hand->IsCardAvailable(*cards[0]));
    EXPECT_FALSE(m_Hand->IsCardAvailable(*cards[1]));
    EXPECT_FALSE(m_Hand->IsCardAvailable(*cards[2]));
    EXPECT_EQ(cards[0]->m_Class, Reward::Class::RewardTileGroup);
    EXPECT_TRUE(m_Hand->m_IsRerollButtonAvailable);
    // Drawn again, a full hand takes nothing from the deal.
    m_Hand->DrawHandRewards();
    EXPECT_EQ(Hand(), "ABC");
}

// What every front end shows as takeable is what the game lets be taken: the first card, while
// it is available and not taken. The window and the headless tool once left out the availability.
struct TakeCase {
    const char* m_Name;
    bool m_FirstAvailable;
    bool m_FirstTaken;
    // Empty: the card is taken.
    std::string m_Refusal;
};

TEST_F(HandViewerTest, TheFirstCardIsTakeableOnlyWhileAvailableAndNotTaken) {
    const std::vector<TakeCase> cases{
        {"Available", true, false, ""},
        {"Disabled", false, false, "UI_Refusal_CardNotAvailable"},
        {"Taken", true, true, "UI_Refusal_CardTaken"},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        NewHand();
        m_Hand->DrawHandRewards();
        Reward& first = *m_Hand->GetFirstCard();
        m_Hand->SetHandRewardEnabled(first, c.m_FirstAvailable);
        first.m_WasCollected = c.m_FirstTaken;
        const std::vector<HandCardView> shown = m_Hand->GetCardViews();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].m_Title, "A");
        EXPECT_EQ(shown[0].m_IsTakeable, c.m_Refusal.empty());
        EXPECT_EQ(shown[0].m_IsTaken, c.m_FirstTaken);
        // The cards behind the first wait their turn.
        EXPECT_FALSE(shown[1].m_IsTakeable);

        const PressResult result = m_Hand->TakeFirstCard();
        EXPECT_EQ(result,
                  c.m_Refusal.empty() ? PressResult::Done() : PressResult::Refused(c.m_Refusal));
        EXPECT_EQ(first.m_WasCollected, c.m_FirstTaken || c.m_Refusal.empty());
    }
    NewHand();
    EXPECT_EQ(m_Hand->TakeFirstCard(), PressResult::Refused("UI_Refusal_HandEmpty"));
}

// Each card says in words why it cannot be taken: the ones behind the first wait their turn, and
// a first card the coins do not reach is not shown as takeable, as its press is refused.
struct CardRefusalCase {
    const char* m_Name;
    bool m_FirstTaken;
    bool m_FirstIsPurchase;
    int m_Coins;
    std::string m_FirstRefusal;
};

TEST_F(HandViewerTest, EachCardSaysWhyItCannotBeTaken) {
    const std::vector<CardRefusalCase> cases{
        {"Takeable", false, false, 0, ""},
        {"Taken", true, false, 0, Ui("UI_Refusal_CardTaken")},
        {"PaidFor", false, true, 4, ""},
        {"TooDear", false, true, 3, UiStrings::Format("UI_Label_CardNeedsCoins", 4)},
    };
    for (const CardRefusalCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        NewHand();
        m_Hand->DrawHandRewards();
        Reward& first = *m_Hand->GetFirstCard();
        first.m_WasCollected = c.m_FirstTaken;
        first.m_IsPurchase = c.m_FirstIsPurchase;
        first.m_PurchasePrice = 4;
        SetCoins(c.m_Coins);
        const std::vector<HandCardView> shown = m_Hand->GetCardViews();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].m_Card.m_Refusal, c.m_FirstRefusal);
        EXPECT_EQ(shown[0].m_IsTakeable, c.m_FirstRefusal.empty());
        EXPECT_EQ(m_Hand->TakeFirstCard().m_IsDone, c.m_FirstRefusal.empty());
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].m_Card.m_Refusal, Ui("UI_Label_CardLocked"));
        }
    }
}

// A hand card is its group: it shows the group's rarity and shape, not the blank reward's.
TEST_F(HandViewerTest, ACardShowsItsGroupsRarityAndShape) {
    m_Groups.front().m_Rarity = Rarity::Rare;
    m_Hand->DrawHandRewards();
    const std::vector<HandCardView> shown = m_Hand->GetCardViews();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].m_Card.m_Rarity, Ui("UI_Label_Rarity_Rare"));
    EXPECT_EQ(shown[1].m_Card.m_Rarity, Ui("UI_Label_Rarity_Common"));
    EXPECT_EQ(shown[0].m_Card.m_Kind, RewardCardView::Kind::TileGroup);
    EXPECT_EQ(DrawTileGroupShape(shown[0].m_Card.m_Shape), "T~");
    EXPECT_EQ(DrawTileGroupShape(shown[1].m_Card.m_Shape), "T");
}

struct AdvanceCase {
    const char* m_Name;
    int m_HandSize;
    std::string m_Before;
    std::string m_After;
};

TEST_F(HandViewerTest, AdvanceDropsTheFirstCardAndRefills) {
    const std::vector<AdvanceCase> cases{
        {"Three", 3, "ABC", "BCD"},
        {"Two", 2, "AB", "BC"},
        // A hand of one must still move on, or its only card could never change.
        {"One", 1, "A", "B"},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        NewHand();
        RunStats().m_NumHandCards = c.m_HandSize;
        m_Hand->DrawHandRewards();
        EXPECT_EQ(Hand(), c.m_Before);
        m_Hand->AdvanceRewards();
        EXPECT_EQ(Hand(), c.m_After);
        EXPECT_TRUE(m_Hand->IsCardAvailable(*m_Hand->GetFirstCard()));
    }
}

TEST_F(HandViewerTest, AHandGrownByARewardDrawsTheNewCardsAtTheEnd) {
    RunStats().m_NumHandCards = 1;
    m_Hand->DrawHandRewards();
    RunStats().m_NumHandCards = 3;
    m_Hand->DrawHandRewards();
    EXPECT_EQ(Hand(), "ABC");
    EXPECT_FALSE(m_Hand->IsCardAvailable(*m_Hand->GetHandCards()[2]));
}

// A skip from a hand of ABC: what it costs and whether the hand moved on.
struct SkipCase {
    const char* m_Name;
    int m_FreeSkips;
    bool m_SkipWaterForFree;
    // The first card, A, holds a water tile; B does not.
    bool m_FirstIsWater;
    bool m_FirstTaken;
    int m_NextTileCost;
    int m_Coins;
    // The label's tail after the localized "next tile".
    std::string m_Label;
    int m_CoinsAfter;
    int m_FreeSkipsAfter;
    bool m_Advanced;
};

TEST_F(HandViewerTest, SkipCostsAndLabels) {
    const std::vector<SkipCase> cases{
        {"Paid", 0, false, true, false, 3, 10, " <sprite=1>3", 7, 0, true},
        {"TwoFreeSkips", 2, false, true, false, 3, 10, " (2)", 10, 1, true},
        {"NotEnoughGold", 0, false, true, false, 3, 2, " <sprite=1>3", 2, 0, false},
        {"ExactlyEnoughGold", 0, false, true, false, 3, 3, " <sprite=1>3", 0, 0, true},
        {"FreeWater", 0, true, true, false, 3, 0, "", 0, 0, true},
        {"FreeWaterOnlyForWater", 0, true, false, false, 3, 10, " <sprite=1>3", 7, 0, true},
        {"TakenWaterCardCosts", 0, true, true, true, 3, 10, " <sprite=1>3", 7, 0, true},
        {"FreeSkipUsedBeforeWater", 1, true, true, false, 3, 10, "", 10, 0, true},
        // A cost pushed below zero never pays the player.
        {"NegativeCostIsFree", 0, false, true, false, -4, 5, " <sprite=1>0", 5, 0, true},
        {"NegativeCostWithoutCoins", 0, false, true, false, -4, 0, " <sprite=1>0", 0, 0, true},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        NewHand();
        m_Screen.m_Messages.clear();
        RunStats().m_SkipWaterTilesForFree = c.m_SkipWaterForFree;
        RunStats().m_NextTileCost = c.m_NextTileCost;
        if (!c.m_FirstIsWater) {
            // Deal from B on, so the first card is a plain tower.
            ContentManager::Instance().GetNextTileGroupFromUpcomingStack(true);
        }
        m_Hand->DrawHandRewards();
        m_Hand->GetFirstCard()->SetWasCollected(c.m_FirstTaken);
        SetFreeSkips(c.m_FreeSkips);
        SetCoins(c.m_Coins);
        const std::string before = Hand();
        m_Modifiers->m_TilesSkipped = 0;
        m_Hand->UpdateRerollCost();
        EXPECT_EQ(m_Hand->m_RerollButtonLabel, Ui("UI_Button_NextTile") + c.m_Label);
        EXPECT_EQ(m_Hand->CanSkip(), c.m_Advanced);
        EXPECT_EQ(m_Hand->OnRerollButtonPressed().m_IsDone, c.m_Advanced);
        EXPECT_EQ(Coins(), c.m_CoinsAfter);
        EXPECT_EQ(FreeSkips(), c.m_FreeSkipsAfter);
        EXPECT_EQ(Hand() != before, c.m_Advanced) << before << " -> " << Hand();
        // The achievements count every skip that happened, and only those.
        EXPECT_EQ(m_Modifiers->m_TilesSkipped, c.m_Advanced ? 1 : 0);
        EXPECT_EQ(m_Screen.m_Messages,
                  c.m_Advanced ? std::vector<std::string>{}
                               : std::vector<std::string>{Ui(Reward::kNotEnoughGoldKey)});
        EXPECT_TRUE(m_Hand->m_IsRerollButtonAvailable);
    }
}

TEST_F(HandViewerTest, TheFreeWaterSkipEndsOnceTheWaterCardIsTaken) {
    RunStats().m_SkipWaterTilesForFree = true;
    RunStats().m_NextTileCost = 2;
    m_Hand->DrawHandRewards();
    m_Hand->UpdateRerollCost();
    EXPECT_EQ(m_Hand->m_RerollButtonLabel, Ui("UI_Button_NextTile"));
    m_Hand->GetFirstCard()->SetWasCollected(true);
    m_Hand->UpdateRerollCost();
    EXPECT_EQ(m_Hand->m_RerollButtonLabel, Ui("UI_Button_NextTile") + " <sprite=1>2");
}

}  // namespace
}  // namespace reward_test
