/*
 * Checks how road tiles take their drawing from their open sides and how they join their
 * neighbours on the grid. Shapes are tested on tiles that are not placed: a glyph gives the open
 * sides, the sides give an index, and the index gives piece and turn. The later tests build small
 * maps and ask the grid whether a tile may stand there and whether a group of tiles joins lanes or
 * closes one. Each test walks a table of cases within one fixture, so those that build maps reset
 * the grid before every case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridFixture.h"
#include "grid/TileBitmask.h"
#include "grid/TilePath.h"
#include "presentation/IslandText.h"

namespace {

class RoadShapeTest : public GridTest {};

// The index is a sum of open sides: top 1, left 2, right 4, bottom 8. So "└" is 1 + 4 = 5 and "┬"
// is 2 + 4 + 8 = 14. The turn is in degrees clockwise from the unturned piece, which is "╵" for
// one side, "└" for a corner and "├" for a T-junction; -90 on the corner therefore gives "┘".
struct ShapeCase {
    int m_Index;
    const char* m_Glyph;
    BasePiece m_RoadPiece;
    BasePiece m_EdgePiece;
    int m_Turn;
};

// The drawing of every shape: roads show a crossing where ground edges show nothing.
TEST_F(RoadShapeTest, EveryShapeIndexHasItsPieceAndTurn) {
    using P = BasePiece;
    const std::vector<ShapeCase> cases{
        {0, "o", P::AllFour, P::Empty, 0},         {1, "╵", P::OneSided, P::OneSided, 0},
        {2, "╴", P::OneSided, P::OneSided, -90},   {3, "┘", P::Corner, P::Corner, -90},
        {4, "╶", P::OneSided, P::OneSided, 90},    {5, "└", P::Corner, P::Corner, 0},
        {6, "─", P::Straight, P::Straight, 90},    {7, "┴", P::TJunction, P::TJunction, -90},
        {8, "╷", P::OneSided, P::OneSided, 180},   {9, "│", P::Straight, P::Straight, 0},
        {10, "┐", P::Corner, P::Corner, 180},      {11, "┤", P::TJunction, P::TJunction, 180},
        {12, "┌", P::Corner, P::Corner, 90},       {13, "├", P::TJunction, P::TJunction, 0},
        {14, "┬", P::TJunction, P::TJunction, 90}, {15, "┼", P::AllFour, P::AllFour, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.m_Glyph);
        EXPECT_EQ(TilePath::GetPiece(c.m_Index), c.m_RoadPiece);
        EXPECT_EQ(GetShapePiece(c.m_Index), c.m_EdgePiece);
        EXPECT_EQ(TilePath::GetRotation(c.m_Index), c.m_Turn);
        EXPECT_EQ(TileBitmask::GetRotation(c.m_Index), c.m_Turn);

        // The cast to a reference throws if the glyph did not yield a road, so the checks below
        // can't run on another kind of tile.
        auto& road = dynamic_cast<TilePath&>(Unplaced(c.m_Glyph, {0, 0}));
        EXPECT_EQ(road.CalculatePieceIndex(), c.m_Index);
        // The arguments run clockwise from the top, unlike the bit values, where left (2) comes
        // before right (4). Swapping the last and second argument would turn index 2 into 4.
        EXPECT_EQ(TileBitmask::CalculateIndex(road.m_ConnectorTop, road.m_ConnectorRight,
                                              road.m_ConnectorBottom, road.m_ConnectorLeft),
                  c.m_Index);
        EXPECT_EQ(road.m_ShownPiece, c.m_RoadPiece);
        EXPECT_EQ(road.m_PieceTurnDegrees, c.m_Turn);
    }
}

// Valid indices with something to draw are 1 to 15. Zero is a real shape that draws nothing, while
// -1 and 16 lie just outside the range and give the same empty result instead of reading past a
// table.
TEST_F(RoadShapeTest, GroundEdgeWithNoSidesShowsNothing) {
    const TileBitmask edge;
    EXPECT_FALSE(edge.GetPiece(0).has_value());
    EXPECT_FALSE(edge.GetPiece(16).has_value());
    EXPECT_FALSE(edge.GetPiece(-1).has_value());
    EXPECT_TRUE(edge.GetPiece(15).has_value());
}

struct TurnCase {
    const char* m_Name;
    const char* m_Glyph;
    int m_Turns;
    const char* m_Expected;
};

// One turn moves top to right, right to bottom, bottom to left and left to top. A dead end "╵" (1)
// thus goes through "╶" (4) and "╷" (8) to "╴" (2) in three turns.
TEST_F(RoadShapeTest, QuarterTurnsTurnTheOpenSidesClockwise) {
    const std::vector<TurnCase> cases{
        {"straight once", "│", 1, "─"},         {"straight twice", "│", 2, "│"},
        {"corner top right once", "└", 1, "┌"}, {"dead end three times", "╵", 3, "╴"},
        {"T-junction four times", "┴", 4, "┴"},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        auto& road = dynamic_cast<TilePath&>(Unplaced(c.m_Glyph, {0, 0}));
        for (int i = 0; i < c.m_Turns; ++i) {
            road.OnRotated();
        }
        EXPECT_EQ(IslandText::GetRoadGlyph(road.CalculatePieceIndex()), c.m_Expected);
        // The drawing follows the sides, not the tile's own turn.
        EXPECT_EQ(road.m_PieceTurnDegrees, TilePath::GetRotation(road.CalculatePieceIndex()));
        // The tile's own turn counts quarter turns and wraps, so after four turns it is 0 again.
        // It is separate from the drawing's degrees: "│" turned twice has a rotation of 2 but is
        // drawn at 0.
        EXPECT_EQ(road.m_Rotation, c.m_Turns % 4);
    }
}

class RoadConnectionTest : public GridTest {};

// A connection is broken when the two cells share an edge and just one of the tiles is open across
// it. A tile that is no road counts as closed all round, so two towers side by side break nothing.
// Up is +1 in y.
struct BrokenCase {
    const char* m_Name;
    const char* m_A;
    const char* m_B;
    // Where B stands, seen from A on (0, 0).
    GridPosition m_BCell;
    bool m_Broken;
};

TEST_F(RoadConnectionTest, BrokenConnectionsBetweenTwoTiles) {
    const std::vector<BrokenCase> cases{
        {"road open up to a road closed below", "╵", "─", {0, 1}, true},
        {"road closed up to a road open below", "─", "╷", {0, 1}, true},
        {"road open left to a road closed right", "╴", "│", {-1, 0}, true},
        {"road closed right to a road open left", "│", "╴", {1, 0}, true},
        {"both open towards each other", "╶", "╴", {1, 0}, false},
        {"both closed towards each other", "│", "│", {1, 0}, false},
        {"open side two cells away", "╵", "─", {0, 2}, false},
        {"open side on a diagonal", "┼", "─", {1, 1}, false},
        {"road open towards a tower", "╶", "T", {1, 0}, true},
        {"tower in front of an open road", "T", "╴", {1, 0}, true},
        {"tower beside a closed road side", "T", "│", {1, 0}, false},
        {"road closed towards a building", "╵", "B", {1, 0}, false},
        {"two towers", "T", "T", {0, 1}, false},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        const Tile& a = Unplaced(c.m_A, {0, 0});
        const Tile& b = Unplaced(c.m_B, c.m_BCell);
        EXPECT_EQ(GridManager::GetAreTileConnectionsBroken(a, b), c.m_Broken);
        // Asked again with the tiles swapped, because the answer must not depend on which one is
        // passed first.
        EXPECT_EQ(GridManager::GetAreTileConnectionsBroken(b, a), c.m_Broken);
    }
}

// One tile tried at a cell of a small map. The last row of the map is y = 0, and the first
// character of a row is x = 0.
struct StandCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    const char* m_Glyph;
    GridPosition m_Cell;
    // Placed tiles the group would replace.
    std::vector<GridPosition> m_Excluded;
    bool m_CanBlockPaths;
    bool m_CanStand;
};

// The road-end rule: a road end may face only a road open back towards it.
TEST_F(RoadConnectionTest, CanTileConnectAtPosition) {
    // Both directions count: an open side of the new tile needs a matching road, and a neighbour's
    // open side needs one in the new tile. Empty ground satisfies either. In "B.B" the crossing at
    // (1, 0) still faces the building at (0, 0) after (2, 0) is excluded, so it can't stand.
    const std::vector<StandCase> cases{
        {"road joining a road end", {"╶.."}, "╴", {1, 0}, {}, false, true},
        {"building in front of a road end", {"╶.."}, "B", {1, 0}, {}, false, false},
        {"closed road side in front of a road end", {"╶.."}, "│", {1, 0}, {}, false, false},
        {"road end facing a building", {"..B"}, "╶", {1, 0}, {}, false, false},
        {"road end facing a building being replaced", {"..B"}, "╶", {1, 0}, {{2, 0}}, false, true},
        {"excluding another cell does not help", {"B.B"}, "┼", {1, 0}, {{2, 0}}, false, false},
        {"a tile that may block paths", {"╶.."}, "B", {1, 0}, {}, true, true},
        {"a road that may block paths", {"..T"}, "╶", {1, 0}, {}, true, true},
        {"open sides facing empty ground", {"...", "...", "..."}, "┼", {1, 1}, {}, false, true},
        {"building beside closed road sides", {"│..", "│..", "│.."}, "B", {1, 1}, {}, false, true},
    };
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        Tile& tile = Unplaced(c.m_Glyph, c.m_Cell);
        // Set on the tile under test, not on its neighbours; it lifts the rule both for the tile's
        // own open sides and for road ends that face it.
        tile.m_CanBlockPaths = c.m_CanBlockPaths;
        std::vector<const Tile*> excluded;
        for (const GridPosition cell : c.m_Excluded) {
            // Exclusion goes by tile pointer, so the cells can be looked up only once the map is
            // built.
            excluded.push_back(Grid().GetTileByPosition(cell));
        }
        EXPECT_EQ(Grid().CanTileConnectAtPosition(tile, excluded), c.m_CanStand);
    }
}

class RoadJoinTest : public GridTest {};

// A lane is given by its crystal's cell and the direction in which its road leaves that cell.
// Roads on the map that belong to no listed lane count for neither answer.
struct JoinCase {
    const char* m_Name;
    std::vector<std::string_view> m_Map;
    struct Lane {
        GridPosition m_Crystal;
        GridPosition m_Start;
    };
    std::vector<Lane> m_Lanes;
    // The new tiles, not placed.
    std::vector<std::pair<const char*, GridPosition>> m_Tiles;
    bool m_Connecting;
    bool m_Looping;
};

TEST_F(RoadJoinTest, JoiningTwoLanesOrClosingOneIntoALoop) {
    const GridPosition up = Direction::kUp;
    // Connecting looks at the group as a whole: "╴" and "╶" at (1, 2) and (2, 2) are closed to
    // each other, yet between them they touch two lanes. Looping needs both ends of the same lane:
    // "─" at (1, 0) meets the right side of "└" and the left side of "┘". A one-tile route touched
    // once is no loop.
    const std::vector<JoinCase> cases{
        {"a road between the ends of two lanes",
         {"┌.┐", "│.│", "╵.╵"},
         {{{0, 0}, up}, {{2, 0}, up}},
         {{"─", {1, 2}}},
         true,
         false},
        {"the two lanes joined by two separate tiles",
         {"┌..┐", "│..│", "╵..╵"},
         {{{0, 0}, up}, {{3, 0}, up}},
         {{"╴", {1, 2}}, {"╶", {2, 2}}},
         true,
         false},
        {"a road touching one lane only",
         {"┌.┐", "│.│", "╵.╵"},
         {{{0, 0}, up}},
         {{"─", {1, 2}}},
         false,
         false},
        {"a road between both ends of one lane",
         {"┌─┐", "└.┘"},
         {{{0, 0}, up}},
         {{"─", {1, 0}}},
         false,
         true},
        {"a road between two roads of no lane", {"╶.╴"}, {}, {{"─", {1, 0}}}, false, false},
        {"a road beside the crystal of a one-tile route",
         {".", "╵"},
         {{{0, 0}, up}},
         {{"╷", {0, 1}}},
         false,
         false},
        {"a road facing the lane end with a closed side",
         {"┌.┐", "│.│", "╵.╵"},
         {{{0, 0}, up}, {{2, 0}, up}},
         {{"│", {1, 2}}},
         false,
         false},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Grid().Reset();
        BuildRows(c.m_Map);
        for (const JoinCase::Lane& lane : c.m_Lanes) {
            AddLane(lane.m_Crystal, lane.m_Start);
        }
        std::vector<Tile*> tiles;
        for (const auto& [glyph, cell] : c.m_Tiles) {
            tiles.push_back(&Unplaced(glyph, cell));
        }
        // Both questions are put to tiles that are not on the grid, so neither may rely on finding
        // them by position.
        EXPECT_EQ(Grid().AreTilesConnectingPaths(tiles), c.m_Connecting);
        EXPECT_EQ(Grid().AreTilesLoopingPath(tiles), c.m_Looping);
    }
}

}  // namespace
