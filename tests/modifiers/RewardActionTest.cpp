/*
 * Checks what collecting a reward does to the island, the run's rules and the run's managers. Two
 * table-driven suites share one course: a case fills in a reward template, the test clones it and
 * calls OnCollected on the clone, then the case checks the result. The first suite builds a map
 * before that; the second works on stats, resources, queues and recorders. The managers are
 * singletons, so setup and check lambdas reach the same state without passing it along. A last
 * test goes through Collect instead and shows how the game's phase decides whether an encounter is
 * requested at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Trap.h"
#include "core/flow/GameManager.h"
#include "grid/Blueprint.h"
#include "grid/Pickup.h"
#include "grid/Slot.h"
#include "grid/TilePath.h"
#include "modifiers/Ability.h"
#include "modifiers/Artifact.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/RewardClasses.h"
#include "modifiers/RewardFixture.h"

namespace {

using reward_test::RewardTest;

// ---- Actions on the island ----

class RewardGridActionTest;

// One row of the island table: a map to build, an action to collect on it, and the lambdas around
// the collection. The fixture is only declared at this point, which is enough because the lambdas
// take it by reference.
struct GridActionCase {
    // Becomes the last part of the test's name, so gtest needs it unique within the table and made
    // of letters, digits and underscores only.
    const char* m_Name;
    // One character per cell, with the top row first: in kRemovalMap the T of the last row ends up
    // on (0, 0). The views do not own their text, so they must point at something that outlives
    // the table, such as string literals.
    std::vector<std::string_view> m_Rows;
    // The cell of the last row's first character. Left as {} it puts that character on (0, 0),
    // which the lane cases rely on for their crystal.
    GridPosition m_BottomLeft;
    // Picks the action under test; the test body hands it to RewardTemplate before m_Setup runs.
    Reward::Class m_Class;
    // Sets the reward template's parameters; may add lanes and objects to the built grid.
    std::function<void(RewardGridActionTest&, Reward&)> m_Setup;
    // Runs after the collection, as the last step of the test. An ASSERT that fails in here leaves
    // only the lambda, which is enough to protect the lines after it.
    std::function<void(RewardGridActionTest&)> m_Check;
};

// The using declarations make inherited members public, because the case lambdas are not members
// of the fixture and could not reach protected ones. A helper that a new case needs from a base
// class has to be added to this list.
class RewardGridActionTest : public RewardTest,
                             public ::testing::WithParamInterface<GridActionCase> {
public:
    using GridTest::AddLane;
    using GridTest::Grid;
    using GridTest::RoadTemplate;
    using GridTest::Route;
    using GridTest::Template;
    using RewardTest::Coins;

    // Goes by the tile's class and not its name, so a building and a rock, both made from
    // Tile::Class::Tile, count alike.
    int CountTilesOfClass(Tile::Class a_Class) {
        int count = 0;
        for (const Tile* tile : Grid().m_Tiles.GetAll()) {
            count += tile->m_Class == a_Class ? 1 : 0;
        }
        return count;
    }
    // The cells come in the order GetAll yields the tiles. The checks compare against a single
    // cell, so that order does not matter to them; a check that expects several cells would have
    // to sort first. Comparing the whole list also shows that no other tile is left.
    std::vector<GridPosition> TileCells() {
        std::vector<GridPosition> cells;
        for (const Tile* tile : Grid().m_Tiles.GetAll()) {
            cells.push_back(tile->m_Position);
        }
        return cells;
    }
    // Null both for an empty cell and for a tile that is not a road, since dynamic_cast passes a
    // null pointer through. A non-null result therefore proves that a road is there.
    TilePath* RoadAt(GridPosition a_Cell) {
        return dynamic_cast<TilePath*>(Grid().GetTileByPosition(a_Cell));
    }
    // Puts the blueprint straight into the grid's list, without any reward or draw, so a case
    // knows exactly how many there are to sell.
    void AddBlueprint() {
        Grid().m_Blueprints.emplace_back(&platform::Scene::Get().Create<Blueprint>("Blueprint"));
    }

    // Templates for the cases. Rewards hold their addresses, so they live in the fixture: a local
    // of the setup lambda would be gone by the time the reward is collected.
    Trap m_Trap{"Spikes"};
    Slot m_Slot{"HighGround"};
    Pickup m_Pickup{"Chest"};
};

// The order matters. The map comes first because a setup may add lanes or traps to it, and the
// setup comes before the clone so that the clone starts from the finished parameters.
TEST_P(RewardGridActionTest, CollectChangesTheIsland) {
    const GridActionCase& action = GetParam();
    BuildRows(action.m_Rows, action.m_BottomLeft);
    Reward& reward = RewardTemplate(action.m_Class);
    action.m_Setup(*this, reward);
    // Calls OnCollected directly, so only the action's own effect is tested and not what Collect
    // does around it.
    Clone(reward).OnCollected();
    action.m_Check(*this);
}

using Test = RewardGridActionTest;
using Class = Reward::Class;
// For actions that need no parameters, such as extending the isle. The std::function in the case
// must still hold something callable, as the test calls it without looking.
const auto kNoSetup = [](Test&, Reward&) {};

// Ten buildings in two rows above a tower on (0, 0). Ten makes a percentage easy to count, and the
// tower shows that tiles of another type are left alone.
const std::vector<std::string_view> kRemovalMap{"BBBBB", "BBBBB", "T...."};
// Aims a removal at the buildings. Serves as a whole setup or as the first step of one; at
// namespace scope other lambdas can call it without capturing it.
const auto kBuildings = [](Test& a_Test, Reward& a_Reward) {
    a_Reward.m_TilesOfType = &a_Test.Template(Tile::Class::Tile, "Building");
};
// A lane leaving its crystal on (0, 0) to the right.
const auto kLaneFromOrigin = [](Test& a_Test) { a_Test.AddLane({0, 0}, Direction::kRight); };

// The two ground cases pin down how a half is rounded. A tenth of 25 cells is 2.5 and adds 2,
// giving 27; a tenth of 15 is 1.5 and also adds 2, giving 17. Halves go to the even number, so
// rounding them up would give 28 in the first case, and cutting them off would give 16 in the
// second.
INSTANTIATE_TEST_SUITE_P(
    RewardGridActions, RewardGridActionTest,
    ::testing::Values(
        GridActionCase{"GrowGroundRoundsHalfOf25Cells",
                       {".....", ".....", ".....", ".....", "....."},
                       {},
                       Class::RewardActionGrowGround,
                       [](Test&, Reward& a_Reward) { a_Reward.m_Percentage = 0.1f; },
                       [](Test& a_Test) { EXPECT_EQ(a_Test.Grid().m_Grounds.size(), 27u); }},
        GridActionCase{"GrowGroundRoundsHalfOf15Cells",
                       {".....", ".....", "....."},
                       {},
                       Class::RewardActionGrowGround,
                       [](Test&, Reward& a_Reward) { a_Reward.m_Percentage = 0.1f; },
                       [](Test& a_Test) { EXPECT_EQ(a_Test.Grid().m_Grounds.size(), 17u); }},
        GridActionCase{"ExtendIsleFillsEverySeaSide",
                       {"."},
                       {},
                       Class::RewardActionExtendIsle,
                       kNoSetup,
                       [](Test& a_Test) {
                           // The single cell gains one neighbour on each of its four sides, 1 + 4
                           // = 5. Diagonal cells stay sea.
                           EXPECT_EQ(a_Test.Grid().m_Grounds.size(), 5u);
                           // The lower bound is taken per axis: x from the new cell (-1, 0) and y
                           // from (0, -1). No ground lies on (-1, -1) itself.
                           EXPECT_EQ(a_Test.Grid().m_GroundBoundsMin, (GridPosition{-1, -1}));
                       }},
        GridActionCase{"RemoveTilesOfTypeSparesSevenOfTen",
                       kRemovalMap,
                       {},
                       Class::RewardActionRemoveTilesOfType,
                       [](Test& a_Test, Reward& a_Reward) {
                           kBuildings(a_Test, a_Reward);
                           // The percentage only counts with this switch on. The next case sets
                           // the same 0.3 without it and loses all ten buildings.
                           a_Reward.m_UsePercentage = true;
                           a_Reward.m_Percentage = 0.3f;
                       },
                       [](Test& a_Test) {
                           // 30 percent of ten buildings is three, which leaves seven. Which three
                           // go is not checked, only how many.
                           EXPECT_EQ(a_Test.CountTilesOfClass(Tile::Class::Tile), 7);
                           EXPECT_EQ(a_Test.CountTilesOfClass(Tile::Class::TileTower), 1);
                       }},
        GridActionCase{"RemoveTilesOfTypeWithoutPercentageTakesAll",
                       kRemovalMap,
                       {},
                       Class::RewardActionRemoveTilesOfType,
                       [](Test& a_Test, Reward& a_Reward) {
                           kBuildings(a_Test, a_Reward);
                           // Set on purpose while m_UsePercentage keeps its default, to show that
                           // the value alone has no effect.
                           a_Reward.m_Percentage = 0.3f;
                       },
                       [](Test& a_Test) {
                           // Only the tower's cell remains, so the buildings are gone and the
                           // other type was spared.
                           EXPECT_EQ(a_Test.TileCells(), (std::vector<GridPosition>{{0, 0}}));
                       }},
        GridActionCase{"RemoveTilesOfTypeSparesTheCrystalsTile",
                       {"╶─╴"},
                       {},
                       Class::RewardActionRemoveTilesOfType,
                       [](Test& a_Test, Reward& a_Reward) {
                           // The lane puts a crystal on (0, 0), and that is what protects the road
                           // there. Without it the first tile would be a road like the others.
                           kLaneFromOrigin(a_Test);
                           a_Reward.m_TilesOfType = &a_Test.RoadTemplate("─");
                       },
                       [](Test& a_Test) {
                           // The road pieces on (1, 0) and (2, 0) are gone, although only the
                           // first was drawn with the character the template was asked for. The
                           // crystal's tile stays.
                           EXPECT_EQ(a_Test.TileCells(), (std::vector<GridPosition>{{0, 0}}));
                       }},
        GridActionCase{"RemoveOnEdgeLeavesTheInside",
                       {"BBB", "BBB", "BBB"},
                       {},
                       Class::RewardActionRemoveTilesOfTypeOnEdge,
                       kBuildings,
                       [](Test& a_Test) {
                           // Eight of the nine buildings touch the border of the 3 by 3 island and
                           // go; only the middle one has neighbours on each side.
                           EXPECT_EQ(a_Test.TileCells(), (std::vector<GridPosition>{{1, 1}}));
                       }},
        GridActionCase{"ReplaceAllTilesSparesTheCrystalsTile",
                       {"╶─╴."},
                       {},
                       Class::RewardActionReplaceAllTiles,
                       [](Test& a_Test, Reward& a_Reward) {
                           kLaneFromOrigin(a_Test);
                           a_Reward.m_ToReplace = &a_Test.RoadTemplate("─");
                           a_Reward.m_ReplaceWith = &a_Test.Template(Tile::Class::Tile, "Rock");
                       },
                       [](Test& a_Test) {
                           // The crystal's road must still be a road, so it was not swapped for a
                           // rock.
                           EXPECT_NE(a_Test.RoadAt({0, 0}), nullptr);
                           // The rocks stand on (1, 0) and (2, 0). With the spared road that makes
                           // three tiles, as many as before, so nothing was stacked or lost.
                           EXPECT_EQ(a_Test.CountTilesOfClass(Tile::Class::Tile), 2);
                           EXPECT_EQ(a_Test.Grid().m_Tiles.GetAll().size(), 3u);
                           // The fourth cell was empty at the start and has to stay so: replacing
                           // does not fill free ground.
                           EXPECT_EQ(a_Test.Grid().GetTileByPosition({3, 0}), nullptr);
                       }},
        GridActionCase{"FillPathGapsJoinsTwoEndsOfOneLane",
                       {"╶─.╴"},
                       {},
                       Class::RewardActionFillPathGaps,
                       [](Test& a_Test, Reward& a_Reward) {
                           // The lane covers (0, 0) and (1, 0), and the piece on (3, 0) faces it
                           // across the empty cell (2, 0). Those two ends are what the action may
                           // join.
                           kLaneFromOrigin(a_Test);
                           a_Reward.m_TilePathTemplate = &a_Test.RoadTemplate("o");
                       },
                       [](Test& a_Test) {
                           const TilePath* gap = a_Test.RoadAt({2, 0});
                           // Stops the lambda when the gap was not filled, since the next lines
                           // read through the pointer.
                           ASSERT_NE(gap, nullptr);
                           // The new piece opens only towards the two ends it joins, left and
                           // right; the sides without a road stay closed.
                           EXPECT_TRUE(gap->m_ConnectorLeft && gap->m_ConnectorRight);
                           EXPECT_FALSE(gap->m_ConnectorTop || gap->m_ConnectorBottom);
                           // The route now runs over the cells 0 to 3, four in all. A tile that
                           // merely filled the hole without connecting would leave it shorter.
                           EXPECT_EQ(a_Test.Route(*a_Test.Grid().GetPaths().front()).size(), 4u);
                       }},
        GridActionCase{"FillPathGapsLeavesThreeEnds",
                       {".╷.", "╶.╴", "..."},
                       {},
                       Class::RewardActionFillPathGaps,
                       [](Test& a_Test, Reward& a_Reward) {
                           // The three pieces all open towards the empty cell (1, 1). With three
                           // ends the action must leave the cell alone, so the tile count stays at
                           // three.
                           a_Reward.m_TilePathTemplate = &a_Test.RoadTemplate("o");
                       },
                       [](Test& a_Test) { EXPECT_EQ(a_Test.Grid().m_Tiles.GetAll().size(), 3u); }},
        GridActionCase{"FillPathGapsLeavesTwoLanesApart",
                       {"╶─.─╴"},
                       {},
                       Class::RewardActionFillPathGaps,
                       [](Test& a_Test, Reward& a_Reward) {
                           kLaneFromOrigin(a_Test);
                           // The second lane comes from the right and ends at (3, 0), facing the
                           // first across (2, 0). Two ends would be enough to fill the gap if they
                           // belonged to one lane; here filling it would run the lanes into each
                           // other.
                           a_Test.AddLane({4, 0}, Direction::kLeft);
                           a_Reward.m_TilePathTemplate = &a_Test.RoadTemplate("o");
                       },
                       [](Test& a_Test) {
                           EXPECT_EQ(a_Test.Grid().GetTileByPosition({2, 0}), nullptr);
                       }},
        GridActionCase{"CreateTileLandsOnTheOriginWhenItIsFree",
                       {".B"},
                       {},
                       Class::RewardActionCreateTile,
                       [](Test& a_Test, Reward& a_Reward) {
                           a_Reward.m_TileTemplate =
                               &a_Test.Template(Tile::Class::TileTower, "Tower");
                           // More than the island can hold, as (0, 0) is its one free cell. The
                           // check expects a single tower there.
                           a_Reward.m_Amount = 3;
                       },
                       [](Test& a_Test) {
                           EXPECT_EQ(a_Test.CountTilesOfClass(Tile::Class::TileTower), 1);
                           const Tile* tile = a_Test.Grid().GetTileByPosition({0, 0});
                           ASSERT_NE(tile, nullptr);
                           EXPECT_EQ(tile->m_Class, Tile::Class::TileTower);
                           // Being on the grid is not enough: the tile must also be marked as
                           // placed.
                           EXPECT_TRUE(tile->m_WasPlaced);
                       }},
        GridActionCase{"CreateTileOffIsleTakesTheOriginAsASeaCell",
                       {"..."},
                       {10, 10},
                       Class::RewardActionCreateTile,
                       [](Test& a_Test, Reward& a_Reward) {
                           a_Reward.m_TileTemplate =
                               &a_Test.Template(Tile::Class::TileTower, "Tower");
                           // The island starts at (10, 10), so the origin is open sea. The tower
                           // goes there, not onto one of the three free ground cells.
                           a_Reward.m_IsOffIsle = true;
                       },
                       [](Test& a_Test) {
                           // Ground has to appear under the tower, since the cell had none.
                           EXPECT_NE(a_Test.Grid().GetGroundPieceByPosition({0, 0}), nullptr);
                           EXPECT_EQ(a_Test.TileCells(), (std::vector<GridPosition>{{0, 0}}));
                           // The lower bound moves from (10, 10) to (0, 0), so the new ground is
                           // counted in the island's extent.
                           EXPECT_EQ(a_Test.Grid().m_GroundBoundsMin, (GridPosition{0, 0}));
                       }},
        GridActionCase{"CreateTrapsSkipsTheCrystalAndTrappedRoads",
                       {"╶──╴"},
                       {},
                       Class::RewardActionCreateTraps,
                       [](Test& a_Test, Reward& a_Reward) {
                           kLaneFromOrigin(a_Test);
                           // One road already has a trap before the action runs, and the crystal
                           // takes (0, 0). Of the four road cells only (2, 0) and (3, 0) are left
                           // to use.
                           a_Test.Grid().CreateTrap(a_Test.m_Trap, {1, 0});
                           a_Reward.m_TrapTemplate = &a_Test.m_Trap;
                           // Far more than the roads can take, so the number of traps is limited
                           // by the cells and not by the amount.
                           a_Reward.m_Amount = 10;
                       },
                       [](Test& a_Test) {
                           // The trap from the setup plus two new ones.
                           EXPECT_EQ(a_Test.Grid().m_Traps.GetAll().size(), 3u);
                           EXPECT_EQ(a_Test.Grid().GetTrapByPosition({0, 0}), nullptr);
                       }},
        GridActionCase{"SpawnSlotsUpToTheFreeCells",
                       {"..B"},
                       {},
                       Class::RewardActionSpawnSlots,
                       [](Test& a_Test, Reward& a_Reward) {
                           a_Reward.m_SlotTemplate = &a_Test.m_Slot;
                           // Five are asked for but only two cells are free, so two slots appear
                           // and the building's cell gets none.
                           a_Reward.m_Amount = 5;
                       },
                       [](Test& a_Test) {
                           EXPECT_NE(a_Test.Grid().GetSlotAtPosition({0, 0}), nullptr);
                           EXPECT_NE(a_Test.Grid().GetSlotAtPosition({1, 0}), nullptr);
                           EXPECT_EQ(a_Test.Grid().m_Slots.GetAll().size(), 2u);
                       }},
        GridActionCase{
            "CreatePickupsStopsWhenNoCellIsFree",
            {"..B"},
            {},
            Class::RewardActionCreatePickups,
            [](Test& a_Test, Reward& a_Reward) {
                // A single template is enough for several pickups: three are asked for, and both
                // free cells get one.
                a_Reward.m_PickupTemplates = {&a_Test.m_Pickup};
                a_Reward.m_Amount = 3;
            },
            [](Test& a_Test) { EXPECT_EQ(a_Test.Grid().m_Pickups.GetAll().size(), 2u); }},
        GridActionCase{"SellBlueprintsPaysPerBlueprint",
                       {"."},
                       {},
                       Class::RewardActionSellBlueprints,
                       [](Test& a_Test, Reward& a_Reward) {
                           a_Test.AddBlueprint();
                           a_Test.AddBlueprint();
                           // The stacks are paid once per blueprint: two blueprints give 2 x 2
                           // coins and 2 x 1 bombs. The blueprints are used up in the sale.
                           a_Reward.m_ResourceStacks = {{Resource::Coins, 2}, {Resource::Bombs, 1}};
                       },
                       [](Test& a_Test) {
                           EXPECT_TRUE(a_Test.Grid().m_Blueprints.empty());
                           EXPECT_EQ(a_Test.Coins(), 4);
                           EXPECT_EQ(ResourceManager::Instance().GetResource(Resource::Bombs), 2);
                       }}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// ---- Rule changes and run managers ----

class RewardRuleActionTest;

// One row of the rules table. It has no map, since these actions show in the stats, resources,
// managers and recorders.
struct RuleActionCase {
    const char* m_Name;
    Reward::Class m_Class;
    std::function<void(RewardRuleActionTest&, Reward&)> m_Setup;
    std::function<void(RewardRuleActionTest&)> m_Check;
};

// Opens the inherited helpers to the case lambdas, as the island fixture does, and adds read-only
// access to the recorders so that a check cannot change what it inspects.
class RewardRuleActionTest : public RewardTest,
                             public ::testing::WithParamInterface<RuleActionCase> {
public:
    using RewardTest::Coins;
    using RewardTest::RunStats;
    using RewardTest::SetCoins;
    using RewardTest::SetRarityCost;

    const reward_test::RecordingScreen& Screen() const { return m_Screen; }
    // Asks the game manager for what is worn, so a relic equipped twice would show up as two
    // names.
    static std::vector<std::string> RelicNames() {
        std::vector<std::string> names;
        for (const ArtifactHooks* relic : GameManager::Instance().GetArtifacts()) {
            names.push_back(relic->GetName());
        }
        return names;
    }
    const reward_test::RecordingModifiers& Modifiers() const { return *m_Modifiers; }
    const reward_test::RecordingGridHooks& GridHooks() const { return *m_GridHooks; }

    // Templates the rewards point to. Some checks compare their addresses, so a case must use
    // these objects and not copies of them.
    Ability m_Ability{"Reroll"};
    Artifact m_Artifact{"Lantern"};
    Encounter m_Encounter{"Shop"};
    Blueprint m_BlueprintA{"Cross"};
    Blueprint m_BlueprintB{"Line"};
};

// The same course as on the island, without building a map.
TEST_P(RewardRuleActionTest, CollectChangesTheRun) {
    Reward& reward = RewardTemplate(GetParam().m_Class);
    GetParam().m_Setup(*this, reward);
    Clone(reward).OnCollected();
    GetParam().m_Check(*this);
}

using RuleTest = RewardRuleActionTest;
// Looks the tower up on each call, so a check made after the collection sees the values the reward
// left behind.
const TowerStats& ArrowStats() {
    return *StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Arrow);
}

// BecomeInvincibleForOneWave shows that waves are added and not overwritten: one wave already
// running becomes two. BlueprintWithoutTemplatesDoesNothing sets a count but no templates, and
// expects no blueprint to be handed out.
INSTANTIATE_TEST_SUITE_P(
    RewardRuleActions, RewardRuleActionTest,
    ::testing::Values(
        RuleActionCase{"SetHandSizeIsFixedNotAdded", Class::RewardActionSetHandSize,
                       [](RuleTest& a_Test, Reward&) { a_Test.RunStats().m_NumHandCards = 5; },
                       [](RuleTest& a_Test) {
                           // The run starts the case at 5 and the reward gets no number, so 3 is
                           // the action's own value. Adding would give more than 5.
                           EXPECT_EQ(a_Test.RunStats().m_NumHandCards, 3);
                           EXPECT_EQ(a_Test.Screen().m_HandRefreshes, 1);
                       }},
        RuleActionCase{"BuffStatSwitchesOnAddsAndRefreshesTheRerollCost",
                       Class::RewardActionBuffStatAddResource,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           // On in the run but not set in the reward. It must survive, so a switch
                           // that is off in the reward does not turn the run's off.
                           a_Test.RunStats().m_CanPlaceWaterOutside = true;
                           a_Test.RunStats().m_NextTileCost = 2;
                           a_Reward.m_Stats.m_TrapsPlaceDiagonally = true;
                           a_Reward.m_Stats.m_NextTileCost = 1;
                           // Set to show that the hand size is not carried over: the check expects
                           // the run to keep 2.
                           a_Reward.m_Stats.m_NumHandCards = 4;
                           a_Reward.m_ResourceStacks = {{Resource::Coins, 3}};
                       },
                       [](RuleTest& a_Test) {
                           const Stats& stats = a_Test.RunStats();
                           EXPECT_TRUE(stats.m_CanPlaceWaterOutside);
                           EXPECT_TRUE(stats.m_TrapsPlaceDiagonally);
                           // Numbers are added: 2 from the run and 1 from the reward.
                           EXPECT_EQ(stats.m_NextTileCost, 3);
                           EXPECT_EQ(stats.m_NumHandCards, 2);
                           EXPECT_EQ(a_Test.Coins(), 3);
                           EXPECT_EQ(a_Test.Screen().m_RerollCostUpdates, 1);
                       }},
        RuleActionCase{
            "BuffTowerAddsToItsTypeOnly", Class::RewardActionBuffTower,
            [](RuleTest&, Reward& a_Reward) {
                a_Reward.m_TowerType = TowerType::Arrow;
                a_Reward.m_AddedDamage = 0.5f;
                a_Reward.m_AddedAttackTargets = 2;
            },
            [](RuleTest&) {
                // The baseline comes from the default start stats and not from written-out
                // numbers, so the case holds when the balance of the towers changes.
                const Stats before = StatsManager::GetDefaultStartStats();
                const TowerStats* arrowBefore = nullptr;
                // Keeps a pointer into the copy above, which stays alive until the lambda ends.
                for (const TowerStats& tower : before.m_TowerStats) {
                    arrowBefore = tower.m_Type == TowerType::Arrow ? &tower : arrowBefore;
                }
                ASSERT_NE(arrowBefore, nullptr);
                EXPECT_FLOAT_EQ(ArrowStats().m_Damage, arrowBefore->m_Damage + 0.5f);
                EXPECT_EQ(ArrowStats().m_NumAttackTargets, arrowBefore->m_NumAttackTargets + 2);
                // Compares the whole stats of another tower type, so a bonus that leaked into any
                // compared field would show.
                EXPECT_EQ(*StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Sniper),
                          *std::find_if(before.m_TowerStats.begin(), before.m_TowerStats.end(),
                                        [](const TowerStats& a_Tower) {
                                            return a_Tower.m_Type == TowerType::Sniper;
                                        }));
            }},
        RuleActionCase{
            "BecomeInvincibleForOneWave", Class::RewardActionBecomeInvincible,
            [](RuleTest& a_Test, Reward&) { a_Test.RunStats().m_InvincibleForWaves = 1; },
            [](RuleTest& a_Test) { EXPECT_EQ(a_Test.RunStats().m_InvincibleForWaves, 2); }},
        RuleActionCase{"ResourceAddsInOrder", Class::RewardResource,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           a_Test.SetCoins(1);
                           // The same resource appears twice on purpose. Both stacks count: 1 + 3
                           // + 2 = 6.
                           a_Reward.m_ResourceStacks = {{Resource::Coins, 3}, {Resource::Coins, 2}};
                       },
                       [](RuleTest& a_Test) { EXPECT_EQ(a_Test.Coins(), 6); }},
        RuleActionCase{"ResourceSetSetsInsteadOfAdding", Class::RewardResourceSet,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           // A start of 10 tells setting from adding: the result must be 2, not
                           // 12.
                           a_Test.SetCoins(10);
                           a_Reward.m_ResourceStacks = {{Resource::Coins, 2}};
                       },
                       [](RuleTest& a_Test) { EXPECT_EQ(a_Test.Coins(), 2); }},
        RuleActionCase{"EncounterIsQueuedAmountTimes", Class::RewardEncounter,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           a_Reward.m_EncounterTemplate = &a_Test.m_Encounter;
                           a_Reward.m_Amount = 2;
                       },
                       [](RuleTest& a_Test) {
                           // Compares addresses: the queue holds the template itself, once for
                           // each of the two requested times.
                           EXPECT_EQ(GameManager::Instance().m_RequestedEncounters,
                                     (std::vector<const Encounter*>{&a_Test.m_Encounter,
                                                                    &a_Test.m_Encounter}));
                       }},
        RuleActionCase{
            "BlueprintDrawsFromTheRunsTemplates", Class::RewardActionBlueprint,
            [](RuleTest& a_Test, Reward& a_Reward) {
                // The pool is filled with two templates while three blueprints are asked for, so a
                // template may be drawn more than once.
                ContentManager::Instance().m_BlueprintTemplates = {&a_Test.m_BlueprintA,
                                                                   &a_Test.m_BlueprintB};
                a_Reward.m_NumBlueprints = 3;
            },
            [](RuleTest& a_Test) { EXPECT_EQ(a_Test.GridHooks().m_Blueprints.size(), 3u); }},
        RuleActionCase{
            "BlueprintWithoutTemplatesDoesNothing", Class::RewardActionBlueprint,
            [](RuleTest&, Reward& a_Reward) { a_Reward.m_NumBlueprints = 3; },
            [](RuleTest& a_Test) { EXPECT_TRUE(a_Test.GridHooks().m_Blueprints.empty()); }},
        RuleActionCase{
            "AbilityIsEquipped", Class::RewardActionAbility,
            [](RuleTest& a_Test, Reward& a_Reward) { a_Reward.m_Ability = &a_Test.m_Ability; },
            [](RuleTest& a_Test) {
                // The hook receives the very ability the reward points to, exactly once.
                EXPECT_EQ(a_Test.Modifiers().m_Abilities,
                          (std::vector<const Ability*>{&a_Test.m_Ability}));
            }},
        RuleActionCase{"ArtifactIsEquippedNotFromASave", Class::RewardArtifact,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           // Equipped fresh, this relic pays once.
                           a_Test.m_Artifact.m_Class =
                               Artifact::Class::ArtifactResourceOnTileDestroyed;
                           a_Test.m_Artifact.m_Amount = 2;
                           a_Reward.m_ArtifactTemplate = &a_Test.m_Artifact;
                       },
                       [](RuleTest& a_Test) {
                           EXPECT_EQ(a_Test.RelicNames(), (std::vector<std::string>{"Lantern"}));
                           // The two coins are the proof that the relic was equipped as new and
                           // not as restored from a save.
                           EXPECT_EQ(a_Test.Coins(), 2);
                       }},
        RuleActionCase{"ArtifactOfAWornClassIsNeitherPaidForNorEquipped", Class::RewardArtifact,
                       [](RuleTest& a_Test, Reward& a_Reward) {
                           // Connects the content side to the relics actually worn, which is how a
                           // reward can learn that a class is taken.
                           ContentManager::Instance().m_RunContext.m_GetEquippedArtifactClasses =
                               GetEquippedArtifactClasses;
                           a_Test.SetRarityCost(Rarity::Common, 3);
                           // Enough to pay the price of 3, so an unchanged purse cannot be put
                           // down to a lack of coins.
                           a_Test.SetCoins(5);
                           // The relic is worn before the reward is collected. A failure here ends
                           // only the setup; the test body would still go on.
                           ASSERT_NE(EquipArtifact(a_Test.m_Artifact, false), nullptr);
                           a_Reward.m_ArtifactTemplate = &a_Test.m_Artifact;
                           a_Reward.m_ArtifactClass = "Artifact";
                           a_Reward.m_IsPurchase = true;
                       },
                       [](RuleTest& a_Test) {
                           EXPECT_EQ(a_Test.RelicNames(), (std::vector<std::string>{"Lantern"}));
                           // A purchase would leave 5 - 3 = 2 coins. Still having 5 shows that the
                           // refusal comes without payment.
                           EXPECT_EQ(a_Test.Coins(), 5);
                       }}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// Adds nothing to the base fixture; it gives the test a suite name of its own, apart from the
// parameterized ones.
class RewardEncounterRequestTest : public RewardTest {};

// Collects the same reward in two phases. Both times the encounter is queued, but only the build
// phase also asks the state machine for a change.
TEST_F(RewardEncounterRequestTest, EncounterIsRequestedAtOnceOnlyFromTheBuildPhase) {
    GameManager& game = GameManager::Instance();
    // A fresh state machine has no pending request, so a request seen later must come from a
    // collection below.
    game.m_Fsm = std::make_unique<Fsm>();
    Encounter encounter("Shop");
    Reward& reward = RewardTemplate(Reward::Class::RewardEncounter);
    reward.m_EncounterTemplate = &encounter;

    // The phase is set by hand. Binding the delegate does not run the state, so nothing else in
    // the game moves.
    game.m_LastMainState = Fsm::StateDelegate::Bind<&GameManager::OnPlayWave>(&game, "OnPlayWave");
    // Goes through Collect, unlike the table tests, which call OnCollected directly.
    Clone(reward).Collect();
    EXPECT_FALSE(game.m_Fsm->HasPendingRequest());

    game.m_LastMainState =
        Fsm::StateDelegate::Bind<&GameManager::OnBuildPhase>(&game, "OnBuildPhase");
    Clone(reward).Collect();
    // The earlier check found no request, so this one stems from the second collection.
    EXPECT_TRUE(game.m_Fsm->HasPendingRequest());
    // Both encounters are still waiting. The one collected during the wave was kept, and the
    // request alone does not take anything off the queue.
    EXPECT_EQ(game.m_RequestedEncounters.size(), 2u);
}

}  // namespace
