/*
 * Plays relics against a small island and checks what each one does to resources, tiles, ground
 * and enemies. Every row of kRelicCases runs through one test body: build the ground, make the
 * record, let the row fill it in, equip it, then raise the hooks the row is about. A second table
 * walks over turn starts and compares the waves that paid, and the closing tests cover equipping
 * every class and restoring a relic. The game state sits in singletons and the fixture, and the
 * expectations are totals, so they count what equipping alone has already paid or taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Enemy.h"
#include "content/ContentEnums.h"
#include "core/StatsManager.h"
#include "grid/Blueprint.h"
#include "modifiers/ArtifactResourceRelics.h"
#include "modifiers/RelicFixture.h"

namespace {

using relic_test::DestroyedTileListener;
using relic_test::RelicTest;
using Class = Artifact::Class;

// RelicCase names the fixture in its function signatures and the fixture takes RelicCase as its
// parameter, so one of the two has to be declared ahead.
class RelicTableTest;

struct RelicCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that may stand in an identifier.
    const char* m_Name;
    // The ground plan handed to BuildRows. In the cells of the plays the first number runs along a
    // row: {2, 0} is the third cell of "B..".
    std::vector<std::string_view> m_Rows;
    Class m_Class;
    // Sets the record's parameters; may equip relics that come before it.
    std::function<void(RelicTableTest&, Artifact&)> m_Setup;
    // Plays with the relic equipped and checks what it did.
    std::function<void(RelicTableTest&)> m_Play;
};

// The rows' setups and plays are lambdas outside the class, so the using lines open the fixture's
// helpers to them. A helper that a new row needs has to be added to that list.
class RelicTableTest : public RelicTest, public ::testing::WithParamInterface<RelicCase> {
public:
    using RelicTest::AddLane;
    using RelicTest::Amount;
    using RelicTest::BeginTurnAtWave;
    using RelicTest::BeginWave;
    using RelicTest::Equip;
    using RelicTest::EquipListener;
    using RelicTest::Grid;
    using RelicTest::m_Encounters;
    using RelicTest::m_Modifiers;
    using RelicTest::m_Screen;
    using RelicTest::PayingWaves;
    using RelicTest::PlaceWithRelics;
    using RelicTest::Raise;
    using RelicTest::Record;
    using RelicTest::SetAmount;
    using RelicTest::Spend;
    using RelicTest::TileNameAt;

    // The templates are made before the test body runs, so a row's setup can already point its
    // record at them.
    void SetUp() override {
        RelicTest::SetUp();
        m_Building = &Template(Tile::Class::Tile, "Building");
        m_Tower = &Template(Tile::Class::TileTower, "Tower");
        m_Flag = &Template(Tile::Class::TileFlag, "Flag");
        m_Road = &RoadTemplate("│");
    }

    // Places without telling the relics, as the island stood before.
    Tile& Stand(const Tile& a_Template, GridPosition a_Cell) { return Place(a_Template, a_Cell); }
    // Sets the health before raising the hook, because a relic that hurts spawning enemies works
    // on the health it finds. The enemy returned therefore already shows what the relics did.
    Enemy& Spawn(float a_Health) {
        Enemy& enemy = platform::Scene::Get().Create<Enemy>("Crawler");
        enemy.m_HealthCurrent = a_Health;
        Raise([&enemy](ArtifactHooks& a_Relic) { a_Relic.OnEnemySpawned(enemy); });
        return enemy;
    }
    // Raises the hook alone; no stockpile has to exist for a relic to hear that one was passed by.
    static void PassStockpile() {
        Raise([](ArtifactHooks& a_Relic) { a_Relic.OnStockpileSkipped(); });
    }
    // Hands any category to the relics, so that a relic has to do its own filtering.
    static void StartEncounter(Encounter::Category a_Category) {
        Raise([a_Category](ArtifactHooks& a_Relic) { a_Relic.OnEncounter(a_Category); });
    }

    // The table is filled before any fixture exists, so a row can reach these pointers only inside
    // its lambdas, through the test it is given.
    const Tile* m_Building = nullptr;
    const Tile* m_Tower = nullptr;
    const Tile* m_Flag = nullptr;
    const Tile* m_Road = nullptr;
    // Records keep its address, and the requested encounters are compared by address too, so it
    // has to live as long as the test.
    Encounter m_Encounter{"Dig Site"};
    Blueprint m_Blueprint{"Watchpost"};
};

// The parameters are filled in before Equip because some relics act at that very moment. If Equip
// turns the record down, the assertion ends the test before the play could run without its relic.
TEST_P(RelicTableTest, ActsOnItsHooks) {
    const RelicCase& relic = GetParam();
    BuildRows(relic.m_Rows);
    Artifact& record = Record(relic.m_Class);
    relic.m_Setup(*this, record);
    ASSERT_NE(Equip(record), nullptr);
    relic.m_Play(*this);
}

// For relics that need nothing beyond the record as Record makes it.
void NoSetup(RelicTableTest&, Artifact&) {}

// The order of rows has no meaning, as every row gets a fixture of its own. The order of steps
// inside a row does: tiles stood in the setup are there before the relic is equipped.
const RelicCase kRelicCases[] = {
    // ---- Resources ----
    {"ACompletedBlueprintPaysItsStack",
     {"."},
     Class::ArtifactResourceOnBlueprintCompleted,
     [](RelicTableTest&, Artifact& a_Record) {
         a_Record.m_ResourcesGained = {Resource::Bridges, 2};
     },
     [](RelicTableTest& a_Test) {
         // The hook is raised directly with the fixture's blueprint, so nothing has to be built to
         // complete it.
         a_Test.Raise([&a_Test](ArtifactHooks& a_Relic) {
             a_Relic.OnBlueprintCompleted(a_Test.m_Blueprint);
         });
         EXPECT_EQ(a_Test.Amount(Resource::Bridges), 2);
         EXPECT_EQ(a_Test.m_Screen.m_Messages.size(), 1u);
     }},
    {"OnlyAnEncounterOfItsCategoryPays",
     {"."},
     Class::ArtifactResourceOnEncounter,
     [](RelicTableTest&, Artifact& a_Record) {
         a_Record.m_Amount = 3;
         a_Record.m_EncounterCategory = Encounter::Category::Shop;
     },
     [](RelicTableTest& a_Test) {
         // The wrong category goes first: the total must still be 0 after it, so the 3 coins can
         // only come from the shop.
         a_Test.StartEncounter(Encounter::Category::Event);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         a_Test.StartEncounter(Encounter::Category::Shop);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 3);
     }},
    {"AWaveAfterABuildPhaseWithoutPlacingPays",
     {"."},
     Class::ArtifactResourceOnPassTurn,
     [](RelicTableTest&, Artifact& a_Record) { a_Record.m_Amount = 2; },
     [](RelicTableTest& a_Test) {
         // The count is written by hand in place of real placements. With 1 tile placed the wave
         // pays nothing, with 0 it pays 2.
         GameManager::Instance().m_TilesPlacedThisTurn = 1;
         a_Test.BeginWave();
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         GameManager::Instance().m_TilesPlacedThisTurn = 0;
         a_Test.BeginWave();
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
     }},
    {"ATurnAfterAWaveWithoutLossesPays",
     {"."},
     Class::ArtifactResourceOnPerfectWave,
     [](RelicTableTest&, Artifact& a_Record) { a_Record.m_Amount = 2; },
     [](RelicTableTest& a_Test) {
         // A loss is held as a negative number here, so a relic that looked only for counts above
         // zero would take -1 for a perfect wave and pay.
         GameManager::Instance().m_LivesLostThisTurn = -1;
         a_Test.BeginTurnAtWave(1);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         GameManager::Instance().m_LivesLostThisTurn = 0;
         a_Test.BeginTurnAtWave(2);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
     }},
    {"TheSpendBufferPaysOnceAndResets",
     {"."},
     Class::ArtifactResourceOnResourceSpent,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         // The plays spend 12 + 1 + 1 = 14 coins, which 30 covers.
         a_Test.SetAmount(Resource::Coins, 30);
         a_Record.m_ResourceSpent = Resource::Coins;
         a_Record.m_ResourceGained = Resource::Bridges;
         a_Record.m_Buffer = 10;
         a_Record.m_Amount = 1;
     },
     [](RelicTableTest& a_Test) {
         // Only one relic is worn in this row, so it is the first of the list. The cast is needed
         // to read the counter, which belongs to this class.
         auto& relic = *dynamic_cast<ArtifactResourceOnResourceSpent*>(
             GameManager::Instance().GetArtifacts().front());
         // Going past the buffer does not pay by itself: 4 + 4 + 4 = 12 is over 10, yet no bridge
         // has come. The next coin spent pays 1 bridge and sets the counter to 0, so neither the
         // surplus of 2 nor that coin is carried over.
         for (int i = 0; i < 3; ++i) {
             a_Test.Spend(Resource::Coins, 4);
         }
         EXPECT_EQ(relic.m_BufferCounter, 12);
         EXPECT_EQ(a_Test.Amount(Resource::Bridges), 0);
         // Other spending is not counted.
         a_Test.SetAmount(Resource::Bridges, 5);
         // Spends every bridge just granted, so the single bridge found below must be the relic's
         // payment.
         a_Test.Spend(Resource::Bridges, 5);
         a_Test.Spend(Resource::Coins, 1);
         EXPECT_EQ(a_Test.Amount(Resource::Bridges), 1);
         EXPECT_EQ(relic.m_BufferCounter, 0);
         // Counting starts afresh after the payment: this coin brings the counter to 1 and pays
         // nothing.
         a_Test.Spend(Resource::Coins, 1);
         EXPECT_EQ(a_Test.Amount(Resource::Bridges), 1);
         EXPECT_EQ(relic.m_BufferCounter, 1);
     }},
    {"LeavingAStockpilePays",
     {"."},
     Class::ArtifactResourceOnSkipStockpile,
     [](RelicTableTest&, Artifact& a_Record) { a_Record.m_Amount = 4; },
     [](RelicTableTest& a_Test) {
         a_Test.PassStockpile();
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 4);
         EXPECT_EQ(a_Test.m_Screen.m_Messages.size(), 1u);
     }},
    {"AWaveStartedWithNoneOfTheInputPays",
     {"."},
     Class::ArtifactResourceOnZeroResource,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         // One bridge in stock makes the first wave the case that must not pay; the play takes it
         // away before the second.
         a_Test.SetAmount(Resource::Bridges, 1);
         a_Record.m_InputResource = Resource::Bridges;
         a_Record.m_RewardResource = Resource::Coins;
         a_Record.m_Amount = 3;
     },
     [](RelicTableTest& a_Test) {
         a_Test.BeginWave();
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         a_Test.SetAmount(Resource::Bridges, 0);
         a_Test.BeginWave();
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 3);
     }},
    {"TheCheaperSkipCostsThreeLivesOnce",
     {"."},
     Class::ArtifactReduceRerollCost,
     [](RelicTableTest&, Artifact&) { StatsManager::Instance().m_Stats.m_NextTileCost = 2; },
     [](RelicTableTest& a_Test) {
         // No hook has been raised yet. Equipping alone lowers the cost from 2 to 1, takes 3 of
         // the 10 lives and refreshes the shown cost once.
         EXPECT_EQ(StatsManager::Instance().m_Stats.m_NextTileCost, 1);
         EXPECT_EQ(a_Test.Amount(Resource::Lives), 7);
         EXPECT_EQ(a_Test.m_Screen.m_RerollCostUpdates, 1);
         // A turn start must not charge the lives a second time.
         a_Test.BeginTurnAtWave(1);
         EXPECT_EQ(a_Test.Amount(Resource::Lives), 7);
     }},

    // ---- Tiles ----
    {"ATileOfItsClassMovesTheHandOn",
     {".."},
     Class::ArtifactAdvanceHandCardsOnTilePlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) { a_Record.m_TilesOfType = a_Test.m_Tower; },
     [](RelicTableTest& a_Test) {
         // A tile of another class leaves the hand where it is; the tower, whose class the record
         // names, moves it by one.
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 0});
         EXPECT_EQ(a_Test.m_Screen.m_HandAdvances, 0);
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 0});
         EXPECT_EQ(a_Test.m_Screen.m_HandAdvances, 1);
     }},
    {"ADiagonalNeighbourCountsOnlyWithTheDiagonalStat",
     {"..", ".."},
     Class::ArtifactDestroyTileOnAdjacentTilePlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_AffectedTileType = a_Test.m_Building;
         a_Test.Stand(*a_Test.m_Building, {0, 0});
     },
     [](RelicTableTest& a_Test) {
         // {1, 1} touches the building at {0, 0} only at a corner, which does not count while the
         // stat is off, so the tower stays.
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 1});
         EXPECT_EQ(a_Test.TileNameAt({1, 1}), "Tower");
         StatsManager::Instance().m_Stats.m_QuarryDestroyDiagonal = true;
         // Frees the cell so that the very same placement can be repeated with the stat on. This
         // time the tower just placed is the one to go.
         a_Test.Grid().DestroyTile(*a_Test.Grid().GetTileByPosition({1, 1}), false);
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 1});
         EXPECT_EQ(a_Test.TileNameAt({1, 1}), "");
     }},
    {"ATileOfTheAffectedClassGoesQuietly",
     {".."},
     Class::ArtifactDestroyTileOnPlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_AffectedTileType = a_Test.m_Building;
     },
     [](RelicTableTest& a_Test) {
         // The listener counts how often relics are told of a destroyed tile. It has to be
         // equipped before the placements to hear them.
         DestroyedTileListener& listener = a_Test.EquipListener();
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {0, 0});
         a_Test.PlaceWithRelics(*a_Test.m_Building, {1, 0});
         EXPECT_EQ(a_Test.TileNameAt({0, 0}), "Tower");
         EXPECT_EQ(a_Test.TileNameAt({1, 0}), "");
         // Removing a tile at its own placement is not announced, so relics that pay for destroyed
         // tiles get nothing from it.
         EXPECT_EQ(listener.m_TimesTold, 0);
     }},
    {"ABombedTileIsOfferedAgain",
     {"."},
     Class::ArtifactDuplicateDestroyedTiles,
     NoSetup,
     [](RelicTableTest& a_Test) {
         Tile& hut = a_Test.Stand(*a_Test.m_Building, {0, 0});
         // Only the hook is raised and the hut is not taken off the grid, so the offer comes from
         // the tile handed over with it.
         a_Test.Raise([&hut](ArtifactHooks& a_Relic) { a_Relic.OnTileBombed(hut); });
         EXPECT_EQ(a_Test.m_Encounters->m_Offered, (std::vector<std::string>{"Building"}));
     }},
    {"EveryDestroyedTileRequestsOneEncounter",
     {".."},
     Class::ArtifactEncounterOnTileDestroyed,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_EncounterTemplate = &a_Test.m_Encounter;
     },
     [](RelicTableTest& a_Test) {
         Tile& road = a_Test.Stand(*a_Test.m_Road, {0, 0});
         Tile& tower = a_Test.Stand(*a_Test.m_Tower, {1, 0});
         // Two tiles of different classes show that the class does not matter. The same encounter
         // is then requested twice, as requests are not merged.
         a_Test.Grid().DestroyTile(road, true);
         a_Test.Grid().DestroyTile(tower, true);
         EXPECT_EQ(GameManager::Instance().m_RequestedEncounters,
                   (std::vector<const Encounter*>{&a_Test.m_Encounter, &a_Test.m_Encounter}));
     }},
    {"ATileOfTheAffectedClassIsReplacedWithoutTellingTheRelics",
     {"."},
     Class::ArtifactReplaceTileOnPlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_AffectedTileType = a_Test.m_Building;
         a_Record.m_TileResultTemplate = a_Test.m_Flag;
     },
     [](RelicTableTest& a_Test) {
         DestroyedTileListener& listener = a_Test.EquipListener();
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 0});
         EXPECT_EQ(a_Test.TileNameAt({0, 0}), "Flag");
         // One tile in the list means that the building has left it and was not merely covered by
         // the flag.
         EXPECT_EQ(a_Test.Grid().m_Tiles.size(), 1u);
         EXPECT_EQ(listener.m_TimesTold, 0);
         // The replaced building still counts as destroyed in the modifiers' tally, although the
         // listener heard nothing.
         EXPECT_EQ(a_Test.m_Modifiers->m_TilesDestroyed, 1);
     }},
    {"OnlyATowerBesideTheAffectedClassIsReplaced",
     {"B.."},
     Class::ArtifactReplaceTowerOnAdjacentTilePlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_AffectedTileType = a_Test.m_Building;
         a_Record.m_TileResultTemplate = a_Test.m_Flag;
     },
     [](RelicTableTest& a_Test) {
         // {2, 0} is two cells away from the B at {0, 0}, so this tower stays; {1, 0} lies right
         // beside it and turns into the flag.
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {2, 0});
         EXPECT_EQ(a_Test.TileNameAt({2, 0}), "Tower");
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 0});
         EXPECT_EQ(a_Test.TileNameAt({1, 0}), "Flag");
     }},
    {"EquippingPaysOnceAndADestroyedTileOfItsClassPays",
     {".."},
     Class::ArtifactResourceOnTileDestroyed,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_Amount = 2;
         a_Record.m_TileOfType = a_Test.m_Tower;
     },
     [](RelicTableTest& a_Test) {
         // These 2 coins were paid on equipping, before any tile fell. The hut adds nothing, being
         // of another class, and the tower brings the total to 4.
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
         Tile& hut = a_Test.Stand(*a_Test.m_Building, {0, 0});
         Tile& tower = a_Test.Stand(*a_Test.m_Tower, {1, 0});
         a_Test.Grid().DestroyTile(hut, true);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
         a_Test.Grid().DestroyTile(tower, true);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 4);
     }},
    {"WithoutAClassEveryDestroyedTilePays",
     {"."},
     Class::ArtifactResourceOnTileDestroyed,
     [](RelicTableTest&, Artifact& a_Record) { a_Record.m_Amount = 1; },
     [](RelicTableTest& a_Test) {
         // m_TileOfType was left unset, so the building counts as well: 1 coin from equipping and
         // 1 for the tile make 2.
         a_Test.Grid().DestroyTile(a_Test.Stand(*a_Test.m_Building, {0, 0}), true);
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
     }},
    {"AThirdTowerInARowIsOfferedAgain",
     {"...."},
     Class::ArtifactSpawnCopyOfTile,
     [](RelicTableTest& a_Test, Artifact&) {
         // Stood without telling the relics, so the relic can reach a group of three only by
         // looking at the grid, not by counting the placements it heard of.
         a_Test.Stand(*a_Test.m_Tower, {0, 0});
     },
     [](RelicTableTest& a_Test) {
         // Makes a group of two, which offers nothing; the next tower makes it three and is
         // offered once.
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 0});
         EXPECT_TRUE(a_Test.m_Encounters->m_Offered.empty());
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {2, 0});
         EXPECT_EQ(a_Test.m_Encounters->m_Offered, (std::vector<std::string>{"Tower"}));
         // A fourth makes a group of four, not of three.
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {3, 0});
         EXPECT_EQ(a_Test.m_Encounters->m_Offered.size(), 1u);
     }},

    // ---- The island ----
    {"EveryPlacedTileRaisesOneSeaCell",
     {"."},
     Class::ArtifactExtendIslandOnTilePlacement,
     NoSetup,
     [](RelicTableTest& a_Test) {
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 0});
         ASSERT_EQ(a_Test.Grid().m_Grounds.size(), 2u);
         // The newest ground is the last in the list. Which side rises is left open, so only its
         // distance of one step is checked.
         const GridPosition raised = a_Test.Grid().m_Grounds.GetAll().back()->m_Position;
         EXPECT_EQ(GridManager::GetManhattanDistance(raised, {0, 0}), 1);
     }},
    {"APlacedTowerRaisesItsEightNeighbours",
     {".."},
     Class::ArtifactExtendIslandOnTowerPlacement,
     NoSetup,
     [](RelicTableTest& a_Test) {
         // A building raises nothing, which leaves the two cells of the plan.
         a_Test.PlaceWithRelics(*a_Test.m_Building, {1, 0});
         EXPECT_EQ(a_Test.Grid().m_Grounds.size(), 2u);
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {0, 0});
         // Of the eight cells around {0, 0}, {1, 0} is ground already, so seven rise: 2 + 7 = 9.
         EXPECT_EQ(a_Test.Grid().m_Grounds.size(), 9u);
     }},
    {"ATileBesideACrystalPaysPerLane",
     {"..", ".."},
     Class::ArtifactResourceOnAdjacentTilePlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_Amount = 2;
         a_Test.Stand(*a_Test.m_Road, {0, 0});
         // The lane is what makes {0, 0} pay, and with a single lane there a neighbour earns 2
         // once.
         a_Test.AddLane({0, 0}, {0, 1});
     },
     [](RelicTableTest& a_Test) {
         // {1, 1} meets {0, 0} only at a corner and pays nothing; {1, 0} shares a side with it and
         // pays.
         a_Test.PlaceWithRelics(*a_Test.m_Building, {1, 1});
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         a_Test.PlaceWithRelics(*a_Test.m_Building, {1, 0});
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
     }},
    {"ATileOnTheRimPays",
     {"...", "...", "..."},
     Class::ArtifactResourceOnEdgeTilePlacement,
     [](RelicTableTest&, Artifact& a_Record) {
         a_Record.m_ResourcePerTile = {Resource::Coins, 2};
     },
     [](RelicTableTest& a_Test) {
         // The middle of the three by three island has ground on all sides. {0, 1} has none on one
         // side and so counts as the rim.
         a_Test.PlaceWithRelics(*a_Test.m_Building, {1, 1});
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 0);
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 1});
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
     }},

    // ---- Combat ----
    {"OnlyTheFirstThreeSpawnsOfEachWaveAreHurt",
     {"."},
     Class::ArtifactDealDamageToSpawningEnemies,
     [](RelicTableTest&, Artifact& a_Record) {
         a_Record.m_NumEnemiesPerWave = 3;
         a_Record.m_DamagePercentage = 0.5f;
     },
     [](RelicTableTest& a_Test) {
         // A second wave is played to show that the count of hurt enemies starts again with each
         // one. Half of 10 leaves 5 for the first three, and the fourth keeps its 10.
         for (int wave = 0; wave < 2; ++wave) {
             a_Test.BeginWave();
             std::vector<float> health;
             for (int i = 0; i < 4; ++i) {
                 health.push_back(a_Test.Spawn(10.0f).m_HealthCurrent);
             }
             EXPECT_EQ(health, (std::vector<float>{5.0f, 5.0f, 5.0f, 10.0f})) << "wave " << wave;
         }
     }},

    // ---- Relics together ----
    {"DestroyingBeforeReplacingDestroysOnceAndReplacesNothing",
     {"."},
     Class::ArtifactReplaceTileOnPlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         // Equipped ahead of the relic under test, so it acts first on the same placement. The
         // replacing relic then finds the building gone and must not put a flag on the empty cell.
         Artifact& destroy = a_Test.Record(Class::ArtifactDestroyTileOnPlacement, "Destroy");
         destroy.m_AffectedTileType = a_Test.m_Building;
         ASSERT_NE(a_Test.Equip(destroy), nullptr);
         a_Record.m_AffectedTileType = a_Test.m_Building;
         a_Record.m_TileResultTemplate = a_Test.m_Flag;
     },
     [](RelicTableTest& a_Test) {
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 0});
         EXPECT_TRUE(a_Test.Grid().m_Tiles.empty());
         EXPECT_EQ(a_Test.m_Modifiers->m_TilesDestroyed, 1);
     }},
    {"ReplacingBeforeDestroyingDestroysOnceAndKeepsTheReplacement",
     {"."},
     Class::ArtifactDestroyTileOnPlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         Artifact& replace = a_Test.Record(Class::ArtifactReplaceTileOnPlacement, "Replace");
         replace.m_AffectedTileType = a_Test.m_Building;
         // The replacement is of the affected class as well, so the destroying relic, which acts
         // second, would match it by class. It has to leave it alone, since it is not the tile
         // that was placed.
         replace.m_TileResultTemplate = a_Test.m_Building;
         ASSERT_NE(a_Test.Equip(replace), nullptr);
         a_Record.m_AffectedTileType = a_Test.m_Building;
     },
     [](RelicTableTest& a_Test) {
         a_Test.PlaceWithRelics(*a_Test.m_Building, {0, 0});
         EXPECT_EQ(a_Test.TileNameAt({0, 0}), "Building");
         // The one destroyed tile is the building first placed; a second would mean that its
         // replacement fell too.
         EXPECT_EQ(a_Test.m_Modifiers->m_TilesDestroyed, 1);
     }},
    {"ATileBetweenTwoOfTheAffectedClassGoesOnceAndTheRelicsHearOnce",
     {"..."},
     Class::ArtifactDestroyTileOnAdjacentTilePlacement,
     [](RelicTableTest& a_Test, Artifact& a_Record) {
         a_Record.m_AffectedTileType = a_Test.m_Building;
         // Both buildings touch {1, 0}, so a relic that acted once per matching neighbour would
         // destroy the tower twice.
         a_Test.Stand(*a_Test.m_Building, {0, 0});
         a_Test.Stand(*a_Test.m_Building, {2, 0});
     },
     [](RelicTableTest& a_Test) {
         DestroyedTileListener& listener = a_Test.EquipListener();
         // Two more relics that react to destroyed tiles join the listener, so that a tile
         // announced twice would also show as an extra coin and an extra encounter.
         Artifact& pay = a_Test.Record(Class::ArtifactResourceOnTileDestroyed, "Pay");
         pay.m_Amount = 1;
         Artifact& request = a_Test.Record(Class::ArtifactEncounterOnTileDestroyed, "Request");
         request.m_EncounterTemplate = &a_Test.m_Encounter;
         ASSERT_NE(a_Test.Equip(pay), nullptr);
         ASSERT_NE(a_Test.Equip(request), nullptr);
         a_Test.PlaceWithRelics(*a_Test.m_Tower, {1, 0});
         EXPECT_EQ(a_Test.TileNameAt({1, 0}), "");
         EXPECT_EQ(listener.m_TimesTold, 1);
         EXPECT_EQ(a_Test.m_Modifiers->m_TilesDestroyed, 1);
         // One payment on equipping, one for the tile.
         EXPECT_EQ(a_Test.Amount(Resource::Coins), 2);
         EXPECT_EQ(GameManager::Instance().m_RequestedEncounters.size(), 1u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Relics, RelicTableTest, ::testing::ValuesIn(kRelicCases),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// ---- Paying at turn starts ----

struct TurnPayCase {
    const char* m_Name;
    Class m_Class;
    // The wave number at the moment of equipping. The turn starts that are checked begin with the
    // wave after it.
    int m_EquippedAtWave;
    int m_TurnsToCharge;
    // A share from 0 to 1, used by the rows of the chance relic.
    float m_Chance;
    int m_LastWave;
    std::vector<int> m_PayingWaves;
};

class RelicTurnPayTest : public RelicTest, public ::testing::WithParamInterface<TurnPayCase> {};

// Sets up one relic from the row, steps through the turn starts up to m_LastWave and compares the
// waves at which coins came in.
TEST_P(RelicTurnPayTest, PaysAtTheseTurnStartsWithAMessage) {
    const TurnPayCase& relic = GetParam();
    Build({"."});
    // Has to come before Equip, because a relic notes the wave it was created at and its charge is
    // counted from there.
    SetAmount(Resource::Wave, relic.m_EquippedAtWave);
    Artifact& record = Record(relic.m_Class);
    record.m_Resource = Resource::Coins;
    record.m_Amount = 2;
    record.m_TurnsToCharge = relic.m_TurnsToCharge;
    record.m_Chance = relic.m_Chance;
    ASSERT_NE(Equip(record), nullptr);
    EXPECT_EQ(PayingWaves(Resource::Coins, relic.m_EquippedAtWave + 1, relic.m_LastWave),
              relic.m_PayingWaves);
    // One message for each payment, and none for equipping. The sizes must match even for the rows
    // that never pay.
    ASSERT_EQ(m_Screen.m_Messages.size(), relic.m_PayingWaves.size());
    for (const std::string& message : m_Screen.m_Messages) {
        // Only the end of the text is compared, where the 2 is the amount paid.
        EXPECT_TRUE(message.ends_with(": <sprite=1>2")) << message;
    }
}

// The wave of equipping counts as the first turn of the charge: equipped at 5 with a charge of 3,
// the turns 5, 6 and 7 make the first payment fall on 7, then on 10 and 13. The chance rows use
// only 1 and 0, so that no result hangs on a random roll.
const TurnPayCase kTurnPayCases[] = {
    {"EveryThirdTurnFromWave5PaysAtWaves7And10And13",
     Class::ArtifactResourceOnBeginTurn,
     5,
     3,
     0.0f,
     14,
     {7, 10, 13}},
    {"AChargeOfOnePaysEveryTurn", Class::ArtifactResourceOnBeginTurn, 0, 1, 0.0f, 3, {1, 2, 3}},
    {"AChargeBelowOneNeverPays", Class::ArtifactResourceOnBeginTurn, 0, 0, 0.0f, 4, {}},
    {"ACertainChancePaysEveryTurn",
     Class::ArtifactResourceChanceOnBeginTurn,
     0,
     1,
     1.0f,
     2,
     {1, 2}},
    {"ANoChanceNeverPays", Class::ArtifactResourceChanceOnBeginTurn, 0, 1, 0.0f, 20, {}},
};

INSTANTIATE_TEST_SUITE_P(Relics, RelicTurnPayTest, ::testing::ValuesIn(kTurnPayCases),
                         [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// ---- Equipping ----

class RelicEquipTest : public RelicTest {};

// Equips one relic of each class side by side. The loop needs the enum values to run without gaps
// from 0 to ArtifactSpawnCopyOfTile; a class added after that one would not be tried until the
// bound is moved.
TEST_F(RelicEquipTest, EveryClassIsARelicOfItsOwnAndIsWornOnce) {
    std::vector<std::string> expected;
    for (int value = 0; value <= static_cast<int>(Class::ArtifactSpawnCopyOfTile); ++value) {
        const auto relicClass = static_cast<Class>(value);
        Artifact& record = Record(relicClass, "Relic " + std::to_string(value));
        ArtifactRelic* relic = Equip(record);
        ASSERT_NE(relic, nullptr) << "class " << value << " is worn already";
        EXPECT_EQ(relic->m_Class, relicClass);
        EXPECT_EQ(relic->GetName(), record.GetName());
        expected.emplace_back(GetEnumName(relicClass));
    }
    // The list gives the classes in the order they were equipped, here the order of the enum.
    EXPECT_EQ(GetEquippedArtifactClasses(), expected);
    // A new record under another name is still refused, because the class is what may be worn only
    // once.
    EXPECT_EQ(Equip(Record(Class::ArtifactResourceOnBeginTurn, "Second Compass")), nullptr);
}

// Equips with the restore flag set: the relic still notes its wave, but what it does at first
// equipping is left out. Lives stay at 10 instead of 7, the tile cost stays at 2 and the 3 coins
// are not paid again.
TEST_F(RelicEquipTest, ARestoredRelicKeepsWhatItPaidAndGotWhenFirstEquipped) {
    SetAmount(Resource::Wave, 4);
    StatsManager::Instance().m_Stats.m_NextTileCost = 2;
    ArtifactRelic* cheaperSkip = Equip(Record(Class::ArtifactReduceRerollCost), true);
    Artifact& payOnce = Record(Class::ArtifactResourceOnTileDestroyed);
    payOnce.m_Amount = 3;
    ASSERT_NE(Equip(payOnce, true), nullptr);
    ASSERT_NE(cheaperSkip, nullptr);
    EXPECT_EQ(cheaperSkip->m_CreatedAtWave, 4);
    EXPECT_EQ(Amount(Resource::Lives), 10);
    EXPECT_EQ(StatsManager::Instance().m_Stats.m_NextTileCost, 2);
    EXPECT_EQ(Amount(Resource::Coins), 0);
}

}  // namespace
