/*
 * Checks pickups lying on the island: what they give when a tile goes down on their cell, what
 * mystery pickups hold and save, and where new ones appear. Tests make templates through the
 * fixture, let the grid create pickups from them, then usually place a tile on the cell and
 * compare the coins, requests or messages that follow. Coins live in a shared manager, so the
 * fixture's helper measures a payment as the difference around one placement.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "grid/PickupClasses.h"
#include "modifiers/Encounter.h"
#include "platform/Clock.h"
#include "platform/Localisation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "presentation/IslandText.h"

namespace {

class PickupTest : public GridTest {
protected:
    // The base set-up runs first and the rest builds on it. The strings have to be loaded because
    // one test compares a finished message, and m_Screen is registered as the screen so that shown
    // messages can be read back from it.
    void SetUp() override {
        GridTest::SetUp();
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        RunServices::Get().SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"),
                                     &m_Screen);
        // Collected encounters are requested from the run.
        GameManager::Instance();
    }

    Pickup& PickupTemplate(Pickup::Class a_Class, const std::string& a_Name) {
        // A deque keeps its elements in place when more are added at the end. The returned
        // references, and the pointers to them stored in m_PossiblePickups, rely on that; a vector
        // could move the templates.
        Pickup& pickup = m_Templates.emplace_back(a_Name);
        pickup.m_Class = a_Class;
        return pickup;
    }
    Pickup& Currency(int a_Min, int a_Max, const std::string& a_Name = "Pouch") {
        Pickup& pickup = PickupTemplate(Pickup::Class::PickupCurrency, a_Name);
        pickup.m_AmountMin = a_Min;
        pickup.m_AmountMax = a_Max;
        return pickup;
    }

    // Builds on the cell as the game does: what the placement paid in coins.
    int CoinsPaidByBuildingOn(GridPosition a_Cell) {
        const int before = Coins();
        Place(Template(Tile::Class::Tile, "Hut"), a_Cell);
        return Coins() - before;
    }

    static int Coins() { return ResourceManager::Instance().GetResource(Resource::Coins); }

    MessageScreen m_Screen;
    std::deque<Pickup> m_Templates;
};

// ---- Collection ----

struct CurrencyCase {
    const char* m_Name;
    int m_Min;
    int m_Max;
    std::set<int> m_Paid;
};

class PickupCurrencyTest : public PickupTest, public ::testing::WithParamInterface<CurrencyCase> {};

// The upper bound is never drawn; equal bounds pay exactly that.
TEST_P(PickupCurrencyTest, PaysFromTheMinimumUpToButNotTheMaximum) {
    const CurrencyCase& param = GetParam();
    Build({"........................................"});
    const Pickup& pouch = Currency(param.m_Min, param.m_Max);
    platform::Random::Global().SetSeed(11);
    std::set<int> paid;
    // Forty draws, one per cell and under a fixed seed, gather the set of amounts. Bounds of 3 and
    // 6 have to show 3, 4 and 5: a missing value fails the test just as a payment of 6 would.
    for (int x = 0; x < 40; ++x) {
        Grid().CreatePickup(pouch, {x, 0});
        paid.insert(CoinsPaidByBuildingOn({x, 0}));
        ResourceManager::Instance().SetResource(Resource::Coins, 0);
    }
    EXPECT_EQ(paid, param.m_Paid);
    EXPECT_TRUE(Grid().m_Pickups.empty());
}

// The name of each case becomes part of the test's name, where googletest accepts only letters,
// digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, PickupCurrencyTest,
                         ::testing::Values(CurrencyCase{"ThreeToSix", 3, 6, {3, 4, 5}},
                                           CurrencyCase{"FourToFour", 4, 4, {4}}),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(PickupTest, ATreasureSaysWhatItPaid) {
    Build({"."});
    Grid().CreatePickup(Currency(4, 4), {0, 0});
    CoinsPaidByBuildingOn({0, 0});
    EXPECT_EQ(m_Screen.m_Messages, std::vector<std::string>{"Treasure: <sprite=1>4"});
}

TEST_F(PickupTest, AnIncomePickupPaysTheIncomeOfTheMoment) {
    Build({"."});
    // Income follows the coins: 1 + 20 / 10.
    ResourceManager::Instance().SetResource(Resource::MaxIncome, 10);
    ResourceManager::Instance().SetResource(Resource::Coins, 20);
    // The premise of the test: 1 + 20 / 10 = 3, which is below the maximum of 10, so the cap plays
    // no part in the payment.
    ASSERT_EQ(ResourceManager::Instance().GetResource(Resource::Income), 3);
    Grid().CreatePickup(PickupTemplate(Pickup::Class::PickupCurrencyFromIncome, "Satchel"), {0, 0});
    EXPECT_EQ(CoinsPaidByBuildingOn({0, 0}), 3);
}

TEST_F(PickupTest, AnEncounterTokenRequestsItsEncounter) {
    Build({"."});
    const Encounter cache("Cache");
    Pickup& token = PickupTemplate(Pickup::Class::PickupEncounter, "Bottle");
    token.m_EncounterTemplate = &cache;
    Grid().CreatePickup(token, {0, 0});
    // Creating the token requests nothing yet; the tile placed on its cell does. The request is
    // the address of the template itself.
    EXPECT_TRUE(GameManager::Instance().m_RequestedEncounters.empty());
    CoinsPaidByBuildingOn({0, 0});
    EXPECT_EQ(GameManager::Instance().m_RequestedEncounters, std::vector<const Encounter*>{&cache});
}

// The pickup does not block the group; the group's tile collects it.
TEST_F(PickupTest, AGroupPlacedOverAPickupCollectsIt) {
    // Groups go down next to what stands.
    Build({"B.."});
    Grid().CreatePickup(Currency(2, 2), {2, 0});
    // Origin (1, 0) puts the huts on (1, 0) and (2, 0). The first touches the building at (0, 0),
    // and the second covers the pickup.
    TileGroup& group = Hold({{&Template(Tile::Class::Tile, "Hut"), {0, 0}},
                             {&Template(Tile::Class::Tile, "Hut"), {1, 0}}},
                            {1, 0});
    EXPECT_TRUE(group.CanTileGroupBePlaced().m_CanBePlaced);
    Grid().PlaceTileGroupOnGrid(group, false, false);
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(Grid().GetPickupByPosition({2, 0}), nullptr);
    EXPECT_NE(Grid().GetTileByPosition({2, 0}), nullptr);
}

// ---- Mystery pickups ----

TEST_F(PickupTest, AMysteryPaysWhatItDrewAndKeepsItsName) {
    Build({"."});
    Pickup& mystery = PickupTemplate(Pickup::Class::PickupRandomPickup, "Barrel");
    mystery.m_PossiblePickups = {&Currency(1, 1, "One"), &Currency(7, 7, "Seven")};
    Pickup& pickup = Grid().CreatePickup(mystery, {0, 0});
    // The draw is made at creation and can be read from the save data, so the test accepts either
    // name and expects 1 or 7 coins to match it.
    const std::string held = pickup.GetSaveData().m_SavedHiddenPickupName;
    ASSERT_TRUE(held == "One" || held == "Seven") << held;
    EXPECT_EQ(pickup.GetSaveData().m_SavedName, "Barrel");
    EXPECT_EQ(pickup.GetSaveData().m_SavedPosition, (GridPosition{0, 0}));
    // The hidden pickup lies on no cell of its own.
    EXPECT_EQ(Grid().m_Pickups.size(), 1u);
    EXPECT_EQ(CoinsPaidByBuildingOn({0, 0}), held == "One" ? 1 : 7);
}

// Quitting and resuming: the saved record brings back what the mystery held, whatever the
// generator would draw now.
TEST_F(PickupTest, ARestoredMysteryHoldsWhatWasSaved) {
    Build({"...................."});
    Pickup& mystery = PickupTemplate(Pickup::Class::PickupRandomPickup, "Barrel");
    const Pickup& one = Currency(1, 1, "One");
    const Pickup& seven = Currency(7, 7, "Seven");
    mystery.m_PossiblePickups = {&one, &seven};
    // Restoring looks templates up by name in the content, so the pickups that may be hidden have
    // to be listed next to the mystery.
    ContentManager::Instance().m_PickupTemplates = {&mystery, &one, &seven};
    std::set<std::string> held;
    for (int x = 0; x < 20; ++x) {
        // One seed serves the draw and another the restoring, so a pickup that drew again when
        // restored could come out different from its record.
        platform::Random::Global().SetSeed(x);
        Pickup& drawn = Grid().CreatePickup(mystery, {x, 0});
        const Pickup::SaveData saved = drawn.GetSaveData();
        held.insert(saved.m_SavedHiddenPickupName);
        Grid().DestroyPickup(drawn);
        platform::Random::Global().SetSeed(1000 + x);
        Pickup* restored = Grid().RestorePickup(saved);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->m_Position, (GridPosition{x, 0}));
        EXPECT_EQ(restored->GetSaveData().m_SavedHiddenPickupName, saved.m_SavedHiddenPickupName);
        EXPECT_EQ(CoinsPaidByBuildingOn({x, 0}), saved.m_SavedHiddenPickupName == "One" ? 1 : 7);
        ResourceManager::Instance().SetResource(Resource::Coins, 0);
    }
    // Both names must have turned up, or the loop would have tried restoring with one kind of
    // hidden pickup only.
    EXPECT_EQ(held, (std::set<std::string>{"One", "Seven"}));
    // A record naming no pickup of the content brings nothing back.
    EXPECT_EQ(Grid().RestorePickup({{0, 0}, "Gone", ""}), nullptr);
}

TEST_F(PickupTest, AnEmptyMysteryHoldsNothingAndPaysNothing) {
    Build({"."});
    Pickup& pickup =
        Grid().CreatePickup(PickupTemplate(Pickup::Class::PickupRandomPickup, "Empty"), {0, 0});
    EXPECT_FALSE(static_cast<PickupRandomPickup&>(pickup).m_Pickup);
    EXPECT_EQ(pickup.GetSaveData().m_SavedHiddenPickupName, "");
    EXPECT_EQ(CoinsPaidByBuildingOn({0, 0}), 0);
    EXPECT_TRUE(Grid().m_Pickups.empty());
    EXPECT_EQ(m_Warnings.size(), 1u);
}

// ---- Where pickups go ----

TEST_F(PickupTest, APickupInTheSeaRaisesOneCellOfGroundAndWidensTheBounds) {
    // The origin (-1, -1) makes the island cover -1 to 1 both ways. The bounds grow only on a side
    // where the new cell lies outside them: a cell at (4, 0) would give a maximum of (4, 1) and
    // leave the minimum at (-1, -1).
    Build({"...", "...", "..."}, {-1, -1});
    const std::size_t grounds = Grid().m_Grounds.size();
    Pickup* pickup = Grid().CreatePickupAtRandomPosition(Currency(1, 2));
    ASSERT_NE(pickup, nullptr);
    const GridPosition cell = pickup->m_Position;
    EXPECT_EQ(Grid().m_Grounds.size(), grounds + 1);
    ASSERT_NE(Grid().GetGroundPieceByPosition(cell), nullptr);
    for (const GridPosition around : GridManager::GetAdjacentPositions(cell, true)) {
        EXPECT_EQ(Grid().GetGroundPieceByPosition(around), nullptr);
    }
    EXPECT_EQ(Grid().m_GroundBoundsMin, (GridPosition{std::min(-1, cell.x), std::min(-1, cell.y)}));
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{std::max(1, cell.x), std::max(1, cell.y)}));
}

// The search's answer (0, 0) stands for no cell: nothing is raised there.
TEST_F(PickupTest, NoSeaCellMeansNoPickup) {
    EXPECT_EQ(Grid().CreatePickupAtRandomPosition(Currency(1, 2)), nullptr);
    EXPECT_TRUE(Grid().m_Grounds.empty());
    EXPECT_TRUE(Grid().m_Pickups.empty());
}

TEST_F(PickupTest, TheIslandTextShowsPickupsOnTheirCells) {
    Build({"..."});
    Grid().CreatePickup(Currency(1, 2), {1, 0});
    EXPECT_EQ(IslandText::DrawIsland(Grid()), (std::vector<std::string>{"", " .p.", ""}));
    EXPECT_EQ(IslandText::DescribePickups(Grid()), std::vector<std::string>{"Pouch (1,0)"});
}

// The window drops a new pickup from above and lets it settle.
TEST_F(PickupTest, ANewPickupDropsFromItsCreationTime) {
    Build({"."});
    // Frames pass first, so that a height counted from the start of the clock instead of the
    // creation time would not match.
    platform::Clock::Get().RunFrames(10);
    const Pickup& pickup = Grid().CreatePickup(Currency(1, 2), {0, 0});
    const double created = platform::Clock::Get().GetTotalFrameTime();
    EXPECT_DOUBLE_EQ(pickup.m_CreatedAtTime, created);
    EXPECT_FLOAT_EQ(pickup.GetDropHeight(created), Pickup::kDropHeight);
    EXPECT_FLOAT_EQ(pickup.GetDropHeight(created + Pickup::kDropSeconds), 0.0f);
}

}  // namespace
