/*
 * Checks the grid model through the public calls of GridManager, in three steps: pure cell
 * arithmetic, then lookups and free cells on small text maps, then the life of a tile from
 * placement to destruction. Most expected lists are compared as whole vectors, so the order of
 * results is part of what is fixed. The life tests put probe artifacts, modifiers, slots, pickups
 * and tiles into the game, and these write to one static log, HookLog, whose line order is the
 * order of the hooks. That log has to be cleared after setting up whenever the set-up itself may
 * write to it.
 */
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/TileTower.h"
#include "combat/Trap.h"
#include "content/ContentManager.h"
#include "core/ArtifactHooks.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "grid/TilePath.h"
#include "platform/Scene.h"

namespace {

// ---- Cells and world points ----

struct WorldPointCase {
    const char* m_Name;
    platform::Vec3 m_World;
    GridPosition m_Cell;
};

class GridWorldPointTest : public ::testing::TestWithParam<WorldPointCase> {};

// World x and z become cell x and y, each rounded on its own, and the height plays no part. A half
// goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -3.5 gives -4.
TEST_P(GridWorldPointTest, RoundsToTheNearestCellHalvesToEven) {
    EXPECT_EQ(GridManager::WorldToGridPosition(GetParam().m_World), GetParam().m_Cell);
}

// Both signs are covered, since plain truncation or adding a half would go wrong on the negative
// side. One hundredth around a half decides normally: -1.51 gives -2 and -1.49 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Points, GridWorldPointTest,
    ::testing::Values(WorldPointCase{"HalvesGoToEven", {2.5f, 0.0f, -0.5f}, {2, 0}},
                      WorldPointCase{"HeightIsIgnored", {3.5f, 7.0f, 1.49f}, {4, 1}},
                      WorldPointCase{"NegativeHalvesGoToEven", {-2.5f, 0.0f, -3.5f}, {-2, -4}},
                      WorldPointCase{"NegativeHalfToZero", {-0.5f, -3.0f, 0.5f}, {0, 0}},
                      WorldPointCase{"JustPastAHalf", {-1.51f, 0.0f, 0.51f}, {-2, 1}},
                      WorldPointCase{"JustBeforeAHalf", {-1.49f, 0.0f, 2.49f}, {-1, 2}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST(GridNeighbourTest, SidesComeUpRightDownLeftThenTheDiagonals) {
    // The order matters to callers that take the first match, and the vector comparison fixes it:
    // four sides clockwise from up, then four diagonals clockwise from upper right.
    EXPECT_EQ(GridManager::GetAdjacentPositions({0, 0}, false),
              (std::vector<GridPosition>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}));
    EXPECT_EQ(GridManager::GetAdjacentPositions({0, 0}, true),
              (std::vector<GridPosition>{
                  {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}));
    // Away from the origin the same offsets are added to the cell: up from (3, -2) is (3, -1), and
    // the last diagonal, upper left, is (2, -1).
    EXPECT_EQ(GridManager::GetAdjacentPositions({3, -2}, true),
              (std::vector<GridPosition>{
                  {3, -1}, {4, -2}, {3, -3}, {2, -2}, {4, -1}, {4, -3}, {2, -3}, {2, -1}}));
}

struct DirectionCase {
    const char* m_Name;
    GridPosition m_Start;
    GridPosition m_Target;
    GridPosition m_Direction;
};

class GridDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

// The result is a unit step whatever the distance: (2, 5) to (-4, 5) is six cells but gives kLeft.
// When both coordinates differ, or neither does, there is no side to name and the answer is kNone.
TEST_P(GridDirectionTest, SideDirectionOnlyAlongARowOrColumn) {
    EXPECT_EQ(GridManager::GetDirectionToPoint(GetParam().m_Start, GetParam().m_Target),
              GetParam().m_Direction);
}

INSTANTIATE_TEST_SUITE_P(
    Points, GridDirectionTest,
    ::testing::Values(DirectionCase{"Right", {0, 0}, {3, 0}, Direction::kRight},
                      DirectionCase{"Left", {2, 5}, {-4, 5}, Direction::kLeft},
                      DirectionCase{"Up", {2, -5}, {2, 1}, Direction::kUp},
                      DirectionCase{"Down", {2, 5}, {2, 4}, Direction::kDown},
                      DirectionCase{"DiagonalIsNone", {0, 0}, {1, 1}, Direction::kNone},
                      DirectionCase{"OffAxisIsNone", {0, 0}, {5, -2}, Direction::kNone},
                      DirectionCase{"SameCellIsNone", {2, 5}, {2, 5}, Direction::kNone}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

struct RepeatCase {
    const char* m_Name;
    int m_Position;
    int m_Modulo;
    int m_Repeated;
};

class GridRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

// The % of C++ keeps the sign of the left operand, so -1 % 24 is -1 and has to be lifted to 23. A
// value several rounds below zero works the same: -49 leaves -1, hence 23.
TEST_P(GridRepeatTest, NonNegativeRemainder) {
    EXPECT_EQ(GridManager::RepeatPosition(GetParam().m_Position, GetParam().m_Modulo),
              GetParam().m_Repeated);
}

// MinusTheModulo guards the edge of that correction: -24 has remainder 0 and must stay 0, since
// adding 24 regardless would give 24, outside the range.
INSTANTIATE_TEST_SUITE_P(
    Values, GridRepeatTest,
    ::testing::Values(RepeatCase{"MinusOne", -1, 24, 23}, RepeatCase{"PastTheEnd", 25, 24, 1},
                      RepeatCase{"Zero", 0, 24, 0}, RepeatCase{"ExactlyTheModulo", 24, 24, 0},
                      RepeatCase{"MinusTheModulo", -24, 24, 0},
                      RepeatCase{"FarNegative", -49, 24, 23}, RepeatCase{"ModuloOne", -7, 1, 0}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// Cells at the ends of the 32-bit range come from typed input; their sums wrap, never overflow.
TEST(GridPositionTest, ArithmeticAtTheEndsOfTheRangeWraps) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // One step right of the largest x lands on the smallest, while y is untouched.
    EXPECT_EQ((GridPosition{kMax, kMax} + Direction::kRight), (GridPosition{kMin, kMax}));
    EXPECT_EQ((GridPosition{kMin, kMin} - Direction::kUp), (GridPosition{kMin, kMax}));
    // In two's complement the smallest value has no positive counterpart, so negating it gives the
    // same value back.
    EXPECT_EQ((-GridPosition{kMin, kMin}), (GridPosition{kMin, kMin}));
    // Turning clockwise maps (x, y) to (y, -x). The new y is therefore the negation of kMin, which
    // is kMin again.
    EXPECT_EQ(RotateClockwise(GridPosition{kMin, 3}), (GridPosition{3, kMin}));
    EXPECT_EQ((GridPosition{2, -5} + GridPosition{-7, 1}), (GridPosition{-5, -4}));
}

TEST(GridDistanceTest, ManhattanDistanceAddsBothAxes) {
    EXPECT_EQ(GridManager::GetManhattanDistance({0, 0}, {0, 0}), 0);
    // 3 columns and 4 rows apart: |4 - 1| + |-2 - 2| = 7. The last check swaps the two ends and
    // must get the same sum.
    EXPECT_EQ(GridManager::GetManhattanDistance({1, 2}, {4, -2}), 7);
    EXPECT_EQ(GridManager::GetManhattanDistance({-3, -3}, {-1, -6}), 5);
    EXPECT_EQ(GridManager::GetManhattanDistance({4, -2}, {1, 2}), 7);
}

// ---- Lookups and free cells ----

class CountingPickup : public Pickup {
public:
    PLATFORM_OBJECT(CountingPickup)
    using Pickup::Pickup;
    void OnCollected() override { ++s_Collected; }
    static inline int s_Collected = 0;
};

class GridLookupTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        CountingPickup::s_Collected = 0;
    }

    Slot& AddSlot(GridPosition a_Cell, const std::string& a_Name = "Slot") {
        // The slot template sits in a deque of the fixture, so adding another slot does not move a
        // template already passed to the grid.
        Slot& slotTemplate = m_SlotTemplates.emplace_back(a_Name);
        slotTemplate.m_Type = Slot::Type::DigSite;
        return Grid().CreateSlot(slotTemplate, a_Cell);
    }
    Pickup& AddPickup(GridPosition a_Cell, const std::string& a_Name = "Coin") {
        return Grid().CreatePickup(CountingPickup(a_Name), a_Cell);
    }

    std::deque<Slot> m_SlotTemplates;
};

TEST_F(GridLookupTest, LookupsAnswerTheFirstInListOrder) {
    Build({"."});
    // Build has already laid cliff on (0, 0). A second piece on the same cell is accepted, and the
    // lookup must go on answering with the older one.
    Ground& second = Grid().CreateGround({0, 0}, Ground::Type::Water, false);
    Ground* first = Grid().GetGroundPieceByPosition({0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &second);
    EXPECT_EQ(first->m_Type, Ground::Type::Cliff);

    Slot& firstSlot = AddSlot({0, 0}, "First");
    Slot& secondSlot = AddSlot({0, 0}, "Second");
    EXPECT_EQ(Grid().GetSlotAtPosition({0, 0}), &firstSlot);
    Grid().DestroySlot(firstSlot);
    // With the first slot destroyed the second answers at once: it was in the list all the time,
    // just behind the first.
    EXPECT_EQ(Grid().GetSlotAtPosition({0, 0}), &secondSlot);

    Pickup& firstPickup = AddPickup({0, 0}, "First");
    AddPickup({0, 0}, "Second");
    EXPECT_EQ(Grid().GetPickupByPosition({0, 0}), &firstPickup);

    Tile& firstTile = Place(Template(Tile::Class::Tile, "First"), {0, 0});
    Place(Template(Tile::Class::Tile, "Second"), {0, 0});
    EXPECT_EQ(Grid().GetTileByPosition({0, 0}), &firstTile);
    EXPECT_EQ(Grid().GetTileByPosition({1, 0}), nullptr);
}

TEST_F(GridLookupTest, TilesOfAHeldGroupAreNeverFound) {
    Build({"...", "..."});
    const Tile& tower = Template(Tile::Class::TileTower, "Tower");
    // Offsets count from the origin, so with the origin on (1, 1) the two towers are held over (1,
    // 1) and (2, 1).
    TileGroup& group = Hold({{&tower, {0, 0}}, {&tower, {1, 0}}}, {1, 1});
    ASSERT_EQ(group.GetTiles().size(), 2u);
    // A held tile already carries a cell position. Lookups therefore cannot go by position alone;
    // they have to leave out what is not yet placed.
    EXPECT_EQ(group.GetTiles()[0]->m_Position, (GridPosition{1, 1}));

    EXPECT_EQ(Grid().GetTileByPosition({1, 1}), nullptr);
    EXPECT_EQ(Grid().GetTileByPosition({2, 1}), nullptr);
    EXPECT_TRUE(Grid().GetTilesOfType<Tile>().empty());
    EXPECT_TRUE(Grid().IsPositionFreeAndOnGround({1, 1}, true, true));
    // All 3 x 2 cells stay free, including the two under the held towers.
    EXPECT_EQ(Grid().GetAllFreePositions(true, true).size(), 6u);
}

struct FreeCellCase {
    const char* m_Name;
    bool m_HasPickup;
    bool m_HasSlot;
    bool m_IncludePickups;
    bool m_IncludeSlots;
    bool m_Free;
};

class GridFreeCellTest : public GridLookupTest,
                         public ::testing::WithParamInterface<FreeCellCase> {};

// The flags say whether a pickup or a slot occupies its cell; a tile always does.
TEST_P(GridFreeCellTest, PickupAndSlotCountOnlyWhenAsked) {
    const FreeCellCase& param = GetParam();
    // Three kinds of cell in one row: (0, 0) takes the pickup or slot of the case, (1, 0) holds a
    // building and is never free, and (2, 0) is bare ground and always free. (5, 0) lies outside
    // the map and has no ground.
    Build({".B."});
    if (param.m_HasPickup) {
        AddPickup({0, 0});
    }
    if (param.m_HasSlot) {
        AddSlot({0, 0});
    }
    const bool include = param.m_IncludePickups;
    const bool slots = param.m_IncludeSlots;
    EXPECT_EQ(Grid().IsPositionFreeAndOnGround({0, 0}, include, slots), param.m_Free);
    EXPECT_FALSE(Grid().IsPositionFreeAndOnGround({1, 0}, include, slots));
    EXPECT_FALSE(Grid().IsPositionFreeAndOnGround({5, 0}, include, slots));

    std::vector<GridPosition> expected;
    if (param.m_Free) {
        expected.push_back({0, 0});
    }
    expected.push_back({2, 0});
    // Free cells come in the order their ground was made, which for a one-row map is left to
    // right.
    EXPECT_EQ(Grid().GetAllFreePositions(include, slots), expected);
    // The list form keeps the caller's order and drops cells without ground.
    const std::vector<GridPosition> asked{{2, 0}, {5, 0}, {1, 0}, {0, 0}};
    // Of the four cells asked for, (5, 0) has no ground and (1, 0) has a building. What remains
    // starts with (2, 0), the reverse of the order in the full list above.
    std::vector<GridPosition> fromList{{2, 0}};
    if (param.m_Free) {
        fromList.push_back({0, 0});
    }
    EXPECT_EQ(Grid().GetAllFreePositionsFromList(asked, include, slots), fromList);
    // The short form always counts both.
    const std::vector<GridPosition> counted =
        param.m_HasPickup || param.m_HasSlot ? std::vector<GridPosition>{{2, 0}} : fromList;
    // In PickupIgnored the flagged form lists (0, 0) because pickups are not counted, yet the
    // short form, which takes no flags, must still leave it out.
    EXPECT_EQ(Grid().GetFreePositionsFromList(asked), counted);
}

// The last case has both on one cell with just the slot counted: one counted occupant is enough to
// block the cell, whatever the flag of the other says.
INSTANTIATE_TEST_SUITE_P(
    Flags, GridFreeCellTest,
    ::testing::Values(FreeCellCase{"EmptyCell", false, false, true, true, true},
                      FreeCellCase{"PickupCounted", true, false, true, true, false},
                      FreeCellCase{"PickupIgnored", true, false, false, true, true},
                      FreeCellCase{"SlotCounted", false, true, true, true, false},
                      FreeCellCase{"SlotIgnored", false, true, true, false, true},
                      FreeCellCase{"BothIgnored", true, true, false, false, true},
                      FreeCellCase{"SlotCountedPickupIgnored", true, true, false, true, false}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(GridLookupTest, NonBlockingCellsLeaveTheFrontOfAnOpenRoadEndFree) {
    Build({
        "...",
        ".│.",
        "...",
    });
    const std::vector<GridPosition> free = Grid().GetAllFreePositions(true, true);
    // Nine cells less the road itself leave eight. The road is open at the top and the bottom, so
    // (1, 2) and (1, 0) are the cells in front of its ends.
    EXPECT_EQ(free.size(), 8u);
    EXPECT_NE(std::find(free.begin(), free.end(), GridPosition{1, 2}), free.end());
    // Those two fronts drop out and leave six, listed row by row from the top. A tile put on a
    // front would block the road from being continued.
    EXPECT_EQ(Grid().GetAllFreeNonBlockingPositions(true, true),
              (std::vector<GridPosition>{{0, 2}, {2, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}}));
}

TEST_F(GridLookupTest, NonBlockingCellsAlwaysCountPickupsAndSlots) {
    Build({"...."});
    AddPickup({1, 0});
    AddSlot({2, 0});
    // With both flags off, the plain form counts all four cells as free. The non-blocking form
    // gets the same flags below and still leaves out the pickup and slot cells.
    EXPECT_EQ(Grid().GetAllFreePositions(false, false).size(), 4u);
    EXPECT_EQ(Grid().GetAllFreeNonBlockingPositions(false, false),
              (std::vector<GridPosition>{{0, 0}, {3, 0}}));
}

TEST_F(GridLookupTest, IsolatedCellsNeedAllEightNeighboursFree) {
    // A cell without ground is not free, so the edge of the map rules out its border cells. That
    // leaves the inner four, (1, 1) to (2, 2), and the hole at (0, 0) takes (1, 1) from them.
    Build({
        "....",
        "....",
        "....",
        " ...",
    });
    // (1, 1) misses its lower-left diagonal; (2, 2) has all eight.
    EXPECT_EQ(Grid().GetAllIsolatedFreePositions(),
              (std::vector<GridPosition>{{1, 2}, {2, 2}, {2, 1}}));
    // A pickup makes its cell not free for this query. (3, 3) touches (2, 2) by the diagonal and
    // neither of the other two.
    AddPickup({3, 3});
    EXPECT_EQ(Grid().GetAllIsolatedFreePositions(), (std::vector<GridPosition>{{1, 2}, {2, 1}}));
    // (0, 2) is the left neighbour of (1, 2), but two columns away from (2, 1), which stays.
    Place(Template(Tile::Class::Tile), {0, 2});
    EXPECT_EQ(Grid().GetAllIsolatedFreePositions(), (std::vector<GridPosition>{{2, 1}}));
}

TEST_F(GridLookupTest, TheCrystalTileCannotBeDestroyedNorTrapped) {
    Build({
        ".│.",
        ".│.",
        ".╵.",
    });
    // The lane makes the tile on (1, 0) the crystal tile. The road above it is an ordinary tile
    // and serves as the counterexample below.
    AddLane({1, 0}, Direction::kUp);
    const Tile* crystal = Grid().GetTileByPosition({1, 0});
    const Tile* road = Grid().GetTileByPosition({1, 1});
    ASSERT_NE(crystal, nullptr);
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(Grid().IsTileDestructible(*crystal));
    EXPECT_TRUE(Grid().IsTileDestructible(*road));

    const Trap spikes("Spikes");
    // A refused trap is reported as nullptr, with nothing added; the size check at the end covers
    // this refusal and the one for a second trap on the same cell.
    EXPECT_EQ(Grid().CreateTrap(spikes, {1, 0}), nullptr);
    Trap* trap = Grid().CreateTrap(spikes, {1, 1});
    ASSERT_NE(trap, nullptr);
    // The trap is the grid's own object, made from the template: it has the template's name and
    // its own cell, while spikes can be used again.
    EXPECT_EQ(trap->m_Position, (GridPosition{1, 1}));
    EXPECT_EQ(trap->GetName(), "Spikes");
    // One trap per cell.
    EXPECT_EQ(Grid().CreateTrap(spikes, {1, 1}), nullptr);
    EXPECT_EQ(Grid().m_Traps.size(), 1u);
    EXPECT_EQ(Grid().GetTrapByPosition({1, 1}), trap);
}

struct ConnectedCase {
    const char* m_Name;
    // The row of tiles from x = 0: 'p' road, 's' road start point (a road subclass), 't' plain
    // tile, 'T' tower (a tile subclass), '-' nothing.
    const char* m_Row;
    int m_Start;
    // Extra classes counted as the same kind, by the letter above.
    const char* m_AlsoOfType;
    std::vector<GridPosition> m_Connected;
};

class GridConnectedTest : public GridTest, public ::testing::WithParamInterface<ConnectedCase> {
protected:
    // Every call adds a new template, even for a letter seen before. The walk must therefore
    // compare the class of the tiles, not the template they came from.
    const Tile& TemplateOf(char a_Letter) {
        switch (a_Letter) {
            case 'p':
                return RoadTemplate("─");
            case 's':
                return RoadTemplate("─", Tile::Class::TilePathStartPoint);
            case 'T':
                return Template(Tile::Class::TileTower, "Tower");
            // Covers 't'. The '-' of a row does not get here, as the test stores a null pointer
            // for it instead.
            default:
                return Template(Tile::Class::Tile, "Building");
        }
    }
};

// The walk follows the exact class: a subclass or superclass of the start tile stops it.
TEST_P(GridConnectedTest, FollowsOnlyTheExactClasses) {
    const ConnectedCase& param = GetParam();
    const std::string row = param.m_Row;
    // The map is a bare strip of ground as long as the row. The temporary string lives until the
    // call returns, so the view that Build reads stays valid.
    Build({std::string(row.size(), '.')});
    std::vector<Tile*> tiles;
    for (std::size_t x = 0; x < row.size(); ++x) {
        // A gap still takes an entry, so the index in the vector equals x, and both m_Start and
        // the position of a letter can be used as an index directly.
        tiles.push_back(row[x] == '-' ? nullptr
                                      : &Place(TemplateOf(row[x]), {static_cast<int>(x), 0}));
    }
    // m_Start must not point at a '-', whose entry is null.
    Tile& start = *tiles[static_cast<std::size_t>(param.m_Start)];
    std::vector<const Tile*> ofType{&start};
    for (const char* letter = param.m_AlsoOfType; *letter; ++letter) {
        // One sample tile per extra letter is enough, since it stands for its class. The first one
        // in the row is taken, so the letter has to occur in the row.
        ofType.push_back(tiles[row.find(*letter)]);
    }
    std::vector<GridPosition> connected;
    for (const Tile* tile : Grid().GetConnectedTilesOfSameTypes(start, ofType)) {
        connected.push_back(tile->m_Position);
    }
    EXPECT_EQ(connected, param.m_Connected);
    // Without extra classes the short form must find as many tiles as the long form given the
    // start tile as its one sample.
    if (*param.m_AlsoOfType == '\0') {
        EXPECT_EQ(Grid().GetConnectedTilesOfSameTypes(start).size(), connected.size());
    }
}

// The start tile itself is not in the result. The list also shows the order of the walk: from x =
// 2 in "ppppp" it goes left to the end, 1 then 0, before it turns right to 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridConnectedTest,
    ::testing::Values(
        ConnectedCase{"RoadStopsAtAStartPoint", "ppspp", 0, "", {{1, 0}}},
        ConnectedCase{"StartPointIgnoresRoads", "ppspp", 2, "", {}},
        ConnectedCase{"BothClassesWalkThrough", "ppspp", 0, "s", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        ConnectedCase{"PlainTileStopsAtATower", "ttTtt", 1, "", {{0, 0}}},
        ConnectedCase{"GapStopsTheWalk", "pp-pp", 4, "", {{3, 0}}},
        ConnectedCase{"BothWaysFromTheMiddle", "ppppp", 2, "", {{1, 0}, {0, 0}, {3, 0}, {4, 0}}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(GridLookupTest, CellsNextToTilesComeOnceAndAHeldGroupTouchesOnlyBySides) {
    Build({"....", "....", "...."});
    Place(Template(Tile::Class::Tile), {1, 1});
    Place(Template(Tile::Class::Tile), {2, 1});
    // Occupied cells count: each tile lists the other.
    EXPECT_EQ(Grid().GetAllPositionsNextToExistingTiles(),
              (std::vector<GridPosition>{
                  {1, 2}, {2, 1}, {1, 0}, {0, 1}, {2, 2}, {3, 1}, {2, 0}, {1, 1}}));

    const Tile& hut = Template(Tile::Class::Tile, "Hut");
    TileGroup& group = Hold({{&hut, {0, 0}}}, {3, 2});
    // (3, 2) meets the tile on (2, 1) at a corner, which does not count. One cell lower the group
    // shares a side with it, and on (0, 0) it is back to a corner, this time of (1, 1).
    EXPECT_FALSE(Grid().IsTileGroupPositionNextToExistingTiles(group));
    Grid().MoveTileGroup(group, {3, 1});
    EXPECT_TRUE(Grid().IsTileGroupPositionNextToExistingTiles(group));
    Grid().MoveTileGroup(group, {0, 0});
    EXPECT_FALSE(Grid().IsTileGroupPositionNextToExistingTiles(group));
}

TEST_F(GridLookupTest, TowersByTypeAndTheFirstTowerOfEachTypeOnOffer) {
    std::deque<Tile> towers;
    // Template cannot set a tower type, so the towers are made here. The deque keeps the returned
    // references valid while further towers are added.
    const auto tower = [&towers](const std::string& a_Name, TowerType a_Type) -> const Tile& {
        Tile& tile = towers.emplace_back(a_Name);
        tile.m_Class = Tile::Class::TileTower;
        tile.m_TowerType = a_Type;
        return tile;
    };
    const Tile& arrow = tower("Arrow", TowerType::Arrow);
    const Tile& sniper = tower("Sniper", TowerType::Sniper);
    const Tile& secondArrow = tower("Arrow II", TowerType::Arrow);
    const Tile& hut = Template(Tile::Class::Tile, "Hut");
    std::deque<TileGroup> groups;
    // The second group opens with another Arrow tower and the third repeats the Sniper, so both
    // kinds of repeat are on offer. The huts have no place in a list of towers.
    for (const std::vector<const Tile*>& tiles : std::vector<std::vector<const Tile*>>{
             {&hut, &arrow}, {&secondArrow, &sniper, &hut}, {&sniper}}) {
        TileGroup& group = groups.emplace_back("Group");
        for (const Tile* tile : tiles) {
            group.m_Tiles.push_back({tile, {0, 0}});
        }
        // The content manager is given pointers to groups owned by this test.
        ContentManager::Instance().m_TileGroupTemplates.push_back(&group);
    }
    // One tower per type, in the order first met: Arrow II is skipped because Arrow already stands
    // for its type.
    EXPECT_EQ(Grid().GetAvailableTowers(), (std::vector<const Tile*>{&arrow, &sniper}));
    // The list is emptied before the local groups go out of scope, or it would be left with
    // dangling pointers.
    ContentManager::Instance().m_TileGroupTemplates.clear();

    Build({"...."});
    Tile& first = Place(arrow, {0, 0});
    Place(sniper, {1, 0});
    Place(hut, {2, 0});
    Tile& last = Place(secondArrow, {3, 0});
    const std::vector<TileTower*> arrows = Grid().GetTowersOfType({TowerType::Arrow});
    // The templates are plain Tile objects, but their m_Class makes CreateTile build real
    // TileTower objects, so the casts succeed. Unlike the offer above, this query lists each
    // placed tower, also two of one type.
    EXPECT_EQ(arrows, (std::vector<TileTower*>{dynamic_cast<TileTower*>(&first),
                                               dynamic_cast<TileTower*>(&last)}));
    EXPECT_EQ(Grid().GetTowersOfType({TowerType::Sniper, TowerType::Arrow}).size(), 3u);
    EXPECT_TRUE(Grid().GetTowersOfType({TowerType::Cannon}).empty());
    EXPECT_EQ(Grid().GetTilesOfType<TileTower>().size(), 3u);
}

// ---- Life of a tile ----

// What the grid tells the world about a tile, in the order it tells it.
struct HookLog {
    // Static, so that every probe can write to it without being handed a reference. It outlives a
    // single test, which is why GridTileLifeTest::SetUp clears it.
    static inline std::vector<std::string> s_Lines;
};

std::string NameOf(const Tile& a_Tile) {
    return a_Tile.GetName();
}

class RecordingArtifact : public ArtifactHooks {
public:
    PLATFORM_OBJECT(RecordingArtifact)
    using ArtifactHooks::ArtifactHooks;

    void OnBeforeTilePlaced(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("artifact.before " + NameOf(a_Tile) + Placed(a_Tile));
    }
    void OnTilePlaced(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("artifact.placed " + NameOf(a_Tile) + Placed(a_Tile));
    }
    void OnTileDestroyed(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("artifact.destroyed " + NameOf(a_Tile) + Placed(a_Tile));
    }

    // Asks the grid at the moment of the hook, so a log line shows not just that the hook ran but
    // whether the tile counted as placed by then.
    static std::string Placed(const Tile& a_Tile) {
        return GridManager::Instance().IsTilePlaced(a_Tile) ? " on grid" : " off grid";
    }
};

// Destroys again whatever it hears being destroyed.
class EchoArtifact : public ArtifactHooks {
public:
    PLATFORM_OBJECT(EchoArtifact)
    using ArtifactHooks::ArtifactHooks;

    void OnTileDestroyed(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("echo.destroyed " + NameOf(a_Tile));
        // Runs while the outer DestroyTile is still at work on the same tile. Unless the grid
        // treats the nested call as nothing to do, the two would call each other without end.
        GridManager::Instance().DestroyTile(a_Tile, true);
    }
};

class RecordingModifiers : public RunModifierHooks {
public:
    void OnChallengesTilePlaced(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("challenges.placed " + NameOf(a_Tile));
    }
    void OnAchievementsTilePlaced(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("achievements.placed " + NameOf(a_Tile));
    }
    void OnAchievementsTileDestroyed(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("achievements.destroyed " + NameOf(a_Tile));
    }
};

// Tells what the cell looked like when the grid reached it.
class ProbeSlot : public Slot {
public:
    PLATFORM_OBJECT(ProbeSlot)
    using Slot::Slot;

    void OnTilePlaced(Tile& a_Tile) override {
        const GridManager& grid = GridManager::Instance();
        // The slot looks up its own cell, so the line tells whether the pickup had been taken
        // before the slot heard of the tile.
        HookLog::s_Lines.push_back(
            "slot.placed " + NameOf(a_Tile) +
            (grid.GetPickupByPosition(m_Position) ? " pickup there" : " pickup gone"));
    }
    void OnTileDestroyed(Tile& a_Tile) override {
        HookLog::s_Lines.push_back("slot.destroyed " + NameOf(a_Tile));
    }
};

class ProbePickup : public Pickup {
public:
    PLATFORM_OBJECT(ProbePickup)
    using Pickup::Pickup;

    void OnCollected() override {
        const Ground* ground = GridManager::Instance().GetGroundPieceByPosition(m_Position);
        // Any ground other than Structure, and no ground at all, is written as " on cliff". Only "
        // on structure" proves that the ground had changed before the pickup was collected.
        HookLog::s_Lines.push_back(
            std::string("pickup.collected") +
            (ground && ground->m_Type == Ground::Type::Structure ? " on structure" : " on cliff"));
    }
};

// Destroys its victims when the grid changes.
class GridChangeTile : public Tile {
public:
    PLATFORM_OBJECT(GridChangeTile)
    using Tile::Tile;

    void OnGridChanged() override {
        HookLog::s_Lines.push_back("changed " + GetName());
        for (const platform::Handle<Tile>& victim : m_Victims) {
            // A victim may have been destroyed earlier in the same walk, by another tile. Its
            // handle then gives null and is passed over.
            if (Tile* tile = victim.Get()) {
                GridManager::Instance().DestroyTile(*tile, false);
            }
        }
    }

    std::vector<platform::Handle<Tile>> m_Victims;
};

class GridTileLifeTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        HookLog::s_Lines.clear();
        // Must come after GridTest::SetUp, which resets the run services that hold this pointer.
        RunServices::Get().m_Modifiers = std::make_shared<RecordingModifiers>();
    }

    void EquipRecorder() {
        // ASSERT_NE leaves this helper, not the test that called it. If equipping fails, the test
        // goes on and fails again on the missing artifact lines.
        ASSERT_NE(GameManager::Instance().EquipArtifact(RecordingArtifact("Recorder"), false),
                  nullptr);
    }

    // A slot that reports what it sees; the catalogue's slot classes cannot.
    ProbeSlot& AddProbeSlot(GridPosition a_Cell) {
        // The scene takes over ownership from the unique_ptr and returns a reference to the base
        // type; the cast is sound because the object was made as a ProbeSlot on the same line.
        auto& slot = static_cast<ProbeSlot&>(
            platform::Scene::Get().Adopt(std::make_unique<ProbeSlot>("Probe"), &Grid()));
        slot.m_Position = a_Cell;
        // Adopting alone does not make the slot known to lookups. It has to be in m_Slots, with
        // its cell already set.
        Grid().m_Slots.Add(slot);
        return slot;
    }

    GridChangeTile& PlaceGridChangeTile(const std::string& a_Name, GridPosition a_Cell) {
        auto& tile = static_cast<GridChangeTile&>(
            platform::Scene::Get().Adopt(std::make_unique<GridChangeTile>(a_Name), &Grid()));
        // CreateTile is bypassed to get an object of the test's own class, so the cell and the
        // world position are set by hand. Both come before OnSpawnedOnGrid; from there on the
        // steps are those of Place.
        tile.m_Position = a_Cell;
        tile.SetPosition(GridManager::GridToWorldPosition(a_Cell));
        tile.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(tile, false, false, false);
        return tile;
    }

    Tile& CreateAndPlace(const Tile& a_Template, GridPosition a_Cell, bool a_TriggerArtifacts,
                         bool a_FromLoad = false, bool a_TriggerAchievements = true) {
        // The same three steps as Place, but with the placement flags left to the caller, for
        // tests that need the artifact and achievement hooks to run.
        Tile& tile = Grid().CreateTile(a_Template, a_Cell);
        tile.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(tile, a_TriggerArtifacts, a_FromLoad, a_TriggerAchievements);
        return tile;
    }

    const std::vector<std::string>& Log() const { return HookLog::s_Lines; }
};

struct PlacementCase {
    const char* m_Name;
    bool m_TriggerArtifacts;
    bool m_FromLoad;
    bool m_TriggerAchievements;
    std::vector<std::string> m_Log;
};

class GridPlacementOrderTest : public GridTileLifeTest,
                               public ::testing::WithParamInterface<PlacementCase> {};

// Whatever the flags, the pickup is collected from structure ground and the slot hears of the tile
// after the pickup is gone.
TEST_P(GridPlacementOrderTest, EffectsComeInOrder) {
    const PlacementCase& param = GetParam();
    Build({".."});
    EquipRecorder();
    // Pickup and slot must be on the cell before the tile, since placing the tile is what sets
    // both off.
    Grid().CreatePickup(ProbePickup("Coin"), {0, 0});
    AddProbeSlot({0, 0});

    Tile& tile =
        CreateAndPlace(Template(Tile::Class::Tile, "Hut"), {0, 0}, param.m_TriggerArtifacts,
                       param.m_FromLoad, param.m_TriggerAchievements);
    // Covers which hooks ran, their order and the state each of them saw, because the probes write
    // that state into their lines.
    EXPECT_EQ(Log(), param.m_Log);
    EXPECT_TRUE(Grid().IsTilePlaced(tile));
    EXPECT_TRUE(tile.m_WasPlaced);
    EXPECT_EQ(Grid().GetPickupByPosition({0, 0}), nullptr);
    EXPECT_TRUE(Grid().m_Pickups.empty());
    EXPECT_EQ(Grid().GetGroundPieceByPosition({0, 0})->m_Type, Ground::Type::Structure);
}

// The artifact flag governs both artifact hooks and the challenges. A tile from a save gets no
// achievement even though that flag is true, and its artifact hooks still run. Pickup and slot
// react in all four cases.
INSTANTIATE_TEST_SUITE_P(
    Flags, GridPlacementOrderTest,
    ::testing::Values(
        PlacementCase{"EveryHook",
                      true,
                      false,
                      true,
                      {"artifact.before Hut off grid", "pickup.collected on structure",
                       "slot.placed Hut pickup gone", "achievements.placed Hut",
                       "artifact.placed Hut on grid", "challenges.placed Hut"}},
        PlacementCase{"NoArtifactsNorChallenges",
                      false,
                      false,
                      true,
                      {"pickup.collected on structure", "slot.placed Hut pickup gone",
                       "achievements.placed Hut"}},
        PlacementCase{"FromASaveNoAchievement",
                      true,
                      true,
                      true,
                      {"artifact.before Hut off grid", "pickup.collected on structure",
                       "slot.placed Hut pickup gone", "artifact.placed Hut on grid",
                       "challenges.placed Hut"}},
        PlacementCase{"QuietPlacement",
                      false,
                      false,
                      false,
                      {"pickup.collected on structure", "slot.placed Hut pickup gone"}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

struct GroundLifeCase {
    const char* m_Name;
    const char* m_Map;
    bool m_HideGround;
    // Set on the ground while the tile stands (the water tile floods its cell).
    std::optional<Ground::Type> m_SetWhileStanding;
    Ground::Type m_WhilePlaced;
    Ground::Type m_AfterDestroyed;
};

class GridGroundLifeTest : public GridTileLifeTest,
                           public ::testing::WithParamInterface<GroundLifeCase> {};

TEST_P(GridGroundLifeTest, GroundFollowsTheTile) {
    const GroundLifeCase& param = GetParam();
    Build({param.m_Map});
    Tile tileTemplate("Hut");
    tileTemplate.m_HideGroundUnderneath = param.m_HideGround;
    Tile& tile = Place(tileTemplate, {0, 0});
    // The reference is kept through the whole test: the ground piece changes its type in place and
    // is not replaced when the tile comes or goes.
    Ground& ground = *Grid().GetGroundPieceByPosition({0, 0});
    if (param.m_SetWhileStanding) {
        // Set after the placement, so it overwrites the type that the tile gave the ground.
        // Destroying the tile then has to deal with this newer type.
        ground.SetType(*param.m_SetWhileStanding);
    }
    EXPECT_EQ(ground.m_Type, param.m_WhilePlaced);
    Grid().DestroyTile(tile, false);
    EXPECT_FALSE(Grid().IsTilePlaced(tile));
    EXPECT_EQ(ground.m_Type, param.m_AfterDestroyed);
}

using GT = Ground::Type;
// Structure is the mark of a tile on cliff; a bridge keeps its type under a tile. A hiding tile
// needs the old type remembered, or the hidden bridge could not come back as one. Water left
// behind dries to cliff, while frozen water is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Grounds, GridGroundLifeTest,
    ::testing::Values(
        GroundLifeCase{"CliffBecomesStructure", ".", false, {}, GT::Structure, GT::Cliff},
        GroundLifeCase{"BridgeStaysBridge", "=", false, {}, GT::Bridge, GT::Bridge},
        GroundLifeCase{"HiddenComesBackAsCliff", ".", true, {}, GT::Hidden, GT::Cliff},
        GroundLifeCase{"HiddenComesBackAsBridge", "=", true, {}, GT::Hidden, GT::Bridge},
        GroundLifeCase{"FloodedCellDriesToCliff", ".", false, GT::Water, GT::Water, GT::Cliff},
        // Water under a tile that hid it comes back, and then dries like any water.
        GroundLifeCase{"HiddenWaterDriesToCliff", "~", true, {}, GT::Hidden, GT::Cliff},
        GroundLifeCase{"FrozenWaterStays", ".", false, GT::FrozenWater, GT::FrozenWater,
                       GT::FrozenWater}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(GridTileLifeTest, DestroyingTellsArtifactsSlotAndAchievementsWhileTheTileStands) {
    Build({"."});
    EquipRecorder();
    AddProbeSlot({0, 0});
    Tile& tile = Place(Template(Tile::Class::Tile, "Hut"), {0, 0});
    // The slot has already logged the placement, so that line is dropped and the log below holds
    // the destruction alone.
    HookLog::s_Lines.clear();

    Grid().DestroyTile(tile, true);
    // " on grid" in the artifact line shows that the hooks run before the tile is taken off the
    // grid. Only afterwards are the tile list and the lookup empty.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"artifact.destroyed Hut on grid", "slot.destroyed Hut",
                                        "achievements.destroyed Hut"}));
    EXPECT_TRUE(Grid().m_Tiles.empty());
    EXPECT_EQ(Grid().GetTileByPosition({0, 0}), nullptr);
}

TEST_F(GridTileLifeTest, DestroyingWithoutArtifactsStillTellsAchievements) {
    Build({"."});
    EquipRecorder();
    Tile& tile = Place(Template(Tile::Class::Tile, "Hut"), {0, 0});
    // No clearing is needed here: Place runs with artifacts and achievements off, and without a
    // probe slot or pickup nothing has been logged yet.
    Grid().DestroyTile(tile, false);
    EXPECT_EQ(Log(), (std::vector<std::string>{"achievements.destroyed Hut"}));
}

TEST_F(GridTileLifeTest, DestroyingATileFromItsOwnDestroyHookIsOneDestroy) {
    Build({"."});
    ASSERT_NE(GameManager::Instance().EquipArtifact(EchoArtifact("Echo"), false), nullptr);
    Tile& tile = Place(Template(Tile::Class::Tile, "Hut"), {0, 0});
    Grid().DestroyTile(tile, true);
    // One line from each listener. A nested destroy that went through would add a second echo line
    // and a second achievements line.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"echo.destroyed Hut", "achievements.destroyed Hut"}));
    EXPECT_TRUE(Grid().m_Tiles.empty());
}

// The empty card goes inside its own placement: nothing after that may treat it as standing.
TEST_F(GridTileLifeTest, ATileGoneDuringItsPlacementIsNotHandedOn) {
    Build({"."});
    EquipRecorder();
    AddProbeSlot({0, 0});
    const Tile& empty = Template(Tile::Class::TileEmpty, "Empty");
    Tile& tile = Grid().CreateTile(empty, {0, 0});
    // The handle is taken before the placement, because the tile is gone when PlaceTileOnGrid
    // returns and its state is then asked through the handle.
    const platform::Handle<Tile> handle(&tile);
    tile.OnSpawnedOnGrid();
    Grid().PlaceTileOnGrid(tile, true, false, true);

    // None of the three "placed" lines for slot, achievements and artifact appears. The
    // destruction itself is reported to the slot and to achievements, but not to the artifact,
    // although the placement ran with artifacts on.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"artifact.before Empty off grid", "slot.destroyed Empty",
                                        "achievements.destroyed Empty"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(Grid().m_Tiles.empty());
    // The ground is restored as well; it does not keep the Structure type of a tile that has gone.
    EXPECT_EQ(Grid().GetGroundPieceByPosition({0, 0})->m_Type, Ground::Type::Cliff);
}

TEST_F(GridTileLifeTest, ATileSwallowedByQuicksandIsNotHandedOn) {
    Build({"."});
    EquipRecorder();
    Slot quicksand("Quicksand");
    // The type alone makes this slot swallow the tile, so an ordinary Slot is enough and no probe
    // is needed.
    quicksand.m_Type = Slot::Type::Quicksand;
    Grid().CreateSlot(quicksand, {0, 0});

    Tile& tile = Grid().CreateTile(Template(Tile::Class::TileTower, "Tower"), {0, 0});
    const platform::Handle<Tile> handle(&tile);
    tile.OnSpawnedOnGrid();
    Grid().PlaceTileOnGrid(tile, true, false, true);

    // Unlike the empty card, a swallowed tile is reported to artifacts as destroyed, and it is
    // still on the grid at that point.
    EXPECT_EQ(Log(), (std::vector<std::string>{"artifact.before Tower off grid",
                                               "artifact.destroyed Tower on grid",
                                               "achievements.destroyed Tower"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(Grid().m_Tiles.empty());
    // The quicksand is used up together with the tile it took.
    EXPECT_TRUE(Grid().m_Slots.empty());
}

TEST_F(GridTileLifeTest, DestroyingATileThatIsNotPlacedDoesNothing) {
    Build({"..."});
    EquipRecorder();
    AddProbeSlot({0, 0});
    const Tile& hut = Template(Tile::Class::Tile, "Hut");

    // Created but never placed, so the grid does not count it as standing. The same holds for the
    // held tile below, which does have a cell but is still part of its group.
    Tile& created = Grid().CreateTile(hut, {0, 0});
    Grid().DestroyTile(created, true);
    EXPECT_TRUE(created.IsAlive());

    TileGroup& group = Hold({{&hut, {0, 0}}}, {1, 0});
    Tile& held = *group.GetTiles()[0];
    Grid().DestroyTile(held, true);
    EXPECT_TRUE(held.IsAlive());
    EXPECT_TRUE(Log().empty());

    Tile& placed = Place(hut, {2, 0});
    // This first destroy is a real one and writes lines, which are cleared so that the second can
    // be seen to write none.
    Grid().DestroyTile(placed, true);
    HookLog::s_Lines.clear();
    // A second destroy of the same tile is no destroy at all.
    Grid().DestroyTile(placed, true);
    EXPECT_TRUE(Log().empty());
    // DiscardTile is the way to get rid of a tile that was never placed, as DestroyTile leaves it
    // alive.
    Grid().DiscardTile(created);
    EXPECT_FALSE(created.IsAlive());
}

TEST_F(GridTileLifeTest, ResetEmptiesTheGridWithoutAHook) {
    Build({".│.", ".╵."});
    AddLane({1, 0}, Direction::kUp);
    AddProbeSlot({0, 0});
    Grid().CreatePickup(ProbePickup("Coin"), {2, 0});
    Grid().CreateTrap(Trap("Spikes"), {1, 1});
    // Puts an entry into the spawn point list so that the check after the reset has something to
    // show; the cell need not be on the map.
    Grid().m_SlotSpawnPoints.push_back({{3, 3}, Slot::Type::DigSite});
    // A handle shows whether the tile itself has gone. The empty list alone would not tell that
    // from a tile that was merely taken out of it.
    const platform::Handle<Tile> road(Grid().GetTileByPosition({1, 1}));
    HookLog::s_Lines.clear();

    Grid().Reset();
    // Both the probe slot and the probe pickup would have written a line, had the reset destroyed
    // the tiles through DestroyTile or collected the pickup.
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(road.IsAlive());
    EXPECT_TRUE(Grid().m_Tiles.empty());
    EXPECT_TRUE(Grid().m_Slots.empty());
    EXPECT_TRUE(Grid().m_Pickups.empty());
    EXPECT_TRUE(Grid().m_Traps.empty());
    EXPECT_TRUE(Grid().m_Grounds.empty());
    EXPECT_TRUE(Grid().GetPaths().empty());
    EXPECT_TRUE(Grid().m_SlotSpawnPoints.empty());
    EXPECT_EQ(Grid().GetTileByPosition({1, 1}), nullptr);
    EXPECT_EQ(Grid().GetGroundPieceByPosition({0, 0}), nullptr);
    // With the minimum above the maximum, the bounds enclose no cell at all, which is the state of
    // a grid without ground.
    EXPECT_EQ(Grid().m_GroundBoundsMin, (GridPosition{10, 10}));
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{-10, -10}));
}

struct GridChangedCase {
    const char* m_Name;
    // Tile i destroys the tiles listed in m_Victims[i].
    std::vector<std::vector<int>> m_Victims;
    std::vector<int> m_Survivors;
};

class GridChangedTest : public GridTileLifeTest,
                        public ::testing::WithParamInterface<GridChangedCase> {};

// The walk goes from the last tile to the first; tiles taken from inside a hook neither crash it
// nor hear of the change afterwards, and every survivor hears of it once.
TEST_P(GridChangedTest, SurvivesTilesDestroyedFromInsideTheHook) {
    const GridChangedCase& param = GetParam();
    Build({"...."});
    std::vector<GridChangeTile*> tiles;
    for (int i = 0; i < 4; ++i) {
        // Tile i stands on x = i and is added i-th, so the walk from last to first visits T3, T2,
        // T1, T0.
        tiles.push_back(&PlaceGridChangeTile("T" + std::to_string(i), {i, 0}));
    }
    // The victims are linked once all four tiles exist, since a tile may name one placed after it.
    // m_Victims may be shorter than four, and is empty when nothing is destroyed.
    for (std::size_t i = 0; i < param.m_Victims.size(); ++i) {
        for (const int victim : param.m_Victims[i]) {
            tiles[i]->m_Victims.emplace_back(tiles[static_cast<std::size_t>(victim)]);
        }
    }
    // Survival is read from these handles, as the raw pointers say nothing about whether their
    // tiles are still alive.
    std::vector<platform::Handle<Tile>> handles(tiles.begin(), tiles.end());
    // Drops anything written while the tiles were placed, so the counts below belong to this one
    // walk.
    HookLog::s_Lines.clear();

    Grid().ApplyOnGridChangedOnAllTiles();

    std::vector<int> survivors;
    for (int i = 0; i < 4; ++i) {
        if (handles[static_cast<std::size_t>(i)].IsAlive()) {
            survivors.push_back(i);
        }
    }
    EXPECT_EQ(survivors, param.m_Survivors);
    // The grid's own list must agree with the handles: no destroyed tile left in it and no
    // survivor lost.
    EXPECT_EQ(Grid().m_Tiles.size(), survivors.size());
    // Once each: a tile destroyed ahead of the walk must not make a later tile hear twice.
    for (const int survivor : survivors) {
        const std::string line = "changed T" + std::to_string(survivor);
        EXPECT_EQ(std::count(Log().begin(), Log().end(), line), 1) << line;
    }
    // A tile destroyed before its turn never hears of the change.
    for (std::size_t i = 0; i < param.m_Victims.size(); ++i) {
        for (const int victim : param.m_Victims[i]) {
            // A victim with a lower index than its destroyer had not had its turn yet. With T1
            // taking T3, the victim was visited first and has rightly logged its line, so the pair
            // is left out here, as is a tile that takes itself.
            if (victim < static_cast<int>(i)) {
                const std::string line = "changed T" + std::to_string(victim);
                EXPECT_EQ(std::find(Log().begin(), Log().end(), line), Log().end()) << line;
            }
        }
    }
    // T3 goes first in every case, and no other tile has run by then that could have destroyed it.
    EXPECT_EQ(Log().front(), "changed T3");
}

// LastTakesAllOthers shrinks the list from four tiles to one during the first step of the walk. In
// EveryoneTakesTheFirst, T3 destroys T0, and T2 and T1 then find a handle that is already dead.
INSTANTIATE_TEST_SUITE_P(
    Victims, GridChangedTest,
    ::testing::Values(GridChangedCase{"NoneDestroyed", {}, {0, 1, 2, 3}},
                      GridChangedCase{"LastTakesTheFirst", {{}, {}, {}, {0}}, {1, 2, 3}},
                      GridChangedCase{"LastTakesAllOthers", {{}, {}, {}, {0, 1, 2}}, {3}},
                      GridChangedCase{"ATileTakesItself", {{}, {}, {2}, {}}, {0, 1, 3}},
                      GridChangedCase{"ATileTakesOneAlreadyVisited", {{}, {3}, {}, {}}, {0, 1, 2}},
                      GridChangedCase{"EveryoneTakesTheFirst", {{}, {0}, {0}, {0}}, {1, 2, 3}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

}  // namespace
