/*
 * Checks how the island's ground grows, how its bounds, rim and surrounding sea are worked out,
 * and which sides of a piece get an edge or a bank. Most tests draw a map with Build, top row
 * first and the last row at y = 0, then act on the shared grid and read its pieces back by
 * position. In the maps a dot is cliff, B structure, = a bridge, ~ water, and a space is open sea
 * with no piece at all. Expected cell lists are compared in order, so a change in visiting order
 * fails them too.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "grid/GridFixture.h"
#include "grid/TileBitmask.h"

namespace {

class GroundTest : public GridTest {
protected:
    // A slot layout with points on the given cells, drawn as dig sites.
    void LayOutSlots(const std::vector<GridPosition>& a_Cells) {
        // The content manager takes over the slot, and the template list only gets a pointer to
        // it, so the slot must be handed over before its address is stored.
        auto slot = std::make_unique<Slot>("DigSite");
        slot->m_Type = Slot::Type::DigSite;
        ContentManager::Instance().m_SlotTemplates.push_back(
            &ContentManager::Instance().Own(std::move(slot)));
        // This only registers points, with the same type as the template above. No slot exists
        // until CreateGround is asked to spawn them.
        for (const GridPosition cell : a_Cells) {
            Grid().m_SlotSpawnPoints.push_back({cell, Slot::Type::DigSite});
        }
    }

    Ground::Type TypeAt(GridPosition a_Cell) {
        const Ground* ground = Grid().GetGroundPieceByPosition(a_Cell);
        // A missing piece fails the test here without stopping it, so the Cliff returned below
        // can't let a check for Cliff pass unnoticed.
        EXPECT_NE(ground, nullptr) << a_Cell.x << ", " << a_Cell.y;
        return ground ? ground->m_Type : Ground::Type::Cliff;
    }

    std::vector<GridPosition> SlotCells() const {
        std::vector<GridPosition> cells;
        for (const Slot* slot : GridManager::Instance().m_Slots.GetAll()) {
            cells.push_back(slot->m_Position);
        }
        return cells;
    }
};

// Sea, a bridge under a placed tile, a bare bridge and plain water, then the island grows over
// them and one more sea cell.
TEST_F(GroundTest, GrowingTurnsNewCellsToCliffAndBridgesToNormalGround) {
    Build({" ==~"});
    Place(Template(Tile::Class::Tile, "Hut"), {1, 0});
    // The bridge must still be a bridge with the hut on it, or the change to Structure below would
    // prove nothing.
    ASSERT_EQ(TypeAt({1, 0}), Ground::Type::Bridge);
    LayOutSlots({{0, 0}, {2, 0}, {4, 0}});

    Grid().CreateGround({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, false, false);
    EXPECT_EQ(TypeAt({0, 0}), Ground::Type::Cliff);
    EXPECT_EQ(TypeAt({1, 0}), Ground::Type::Structure);
    EXPECT_EQ(TypeAt({2, 0}), Ground::Type::Cliff);
    EXPECT_EQ(TypeAt({3, 0}), Ground::Type::Water);
    EXPECT_EQ(TypeAt({4, 0}), Ground::Type::Cliff);
    // Three drawn pieces plus new ones at x = 0 and x = 4; the bridges change type without adding
    // a second piece on their cell.
    EXPECT_EQ(Grid().m_Grounds.size(), 5u);
    EXPECT_EQ(Grid().m_GroundBoundsMin, (GridPosition{0, 0}));
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{4, 0}));
    // Points lie on grown cells, but the last argument of CreateGround is false, so no slot
    // appears.
    EXPECT_TRUE(Grid().m_Slots.empty());
}

TEST_F(GroundTest, GrowingSpawnsSlotsOnlyOnCellsThatJustBecameGround) {
    Build({".="});
    LayOutSlots({{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    // Of the four cells, (0, 0) was ground already and (1, 0) was a bridge, so their points stay
    // unused. (3, 0) is new but has no point, as the last one lies at (3, 1). That leaves (2, 0).
    Grid().CreateGround({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false, true);
    EXPECT_EQ(SlotCells(), (std::vector<GridPosition>{{2, 0}}));
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{3, 0}));
}

struct BoundsCase {
    const char* m_Name;
    GridPosition m_From;
    GridPosition m_To;
    GridPosition m_Min;
    GridPosition m_Max;
};

class GroundBoundsTest : public GroundTest, public ::testing::WithParamInterface<BoundsCase> {};

// The bounds start from (10, 10) and (-10, -10), not from the first cell.
TEST_P(GroundBoundsTest, BoundsCoverTheGround) {
    const BoundsCase& param = GetParam();
    std::vector<GridPosition> cells;
    // Both ends are included, so equal corners give one cell, and a start beyond the end gives an
    // empty list.
    for (int x = param.m_From.x; x <= param.m_To.x; ++x) {
        for (int y = param.m_From.y; y <= param.m_To.y; ++y) {
            cells.push_back({x, y});
        }
    }
    Grid().CreateGround(cells, false, false);
    EXPECT_EQ(Grid().m_GroundBoundsMin, param.m_Min);
    EXPECT_EQ(Grid().m_GroundBoundsMax, param.m_Max);
}

// In FarUpRight the lowest cell is (20, 30), yet the minimum stays at its starting value (10, 10),
// because 20 and 30 never undercut it. FarDownLeft is the mirror case for the maximum, and with no
// ground both starting values remain.
INSTANTIATE_TEST_SUITE_P(
    Islands, GroundBoundsTest,
    ::testing::Values(BoundsCase{"Spanning", {-3, 0}, {4, 2}, {-3, 0}, {4, 2}},
                      BoundsCase{"OneCell", {2, -1}, {2, -1}, {2, -1}, {2, -1}},
                      BoundsCase{"FarUpRight", {20, 30}, {22, 31}, {10, 10}, {22, 31}},
                      BoundsCase{"FarDownLeft", {-30, -20}, {-29, -18}, {-30, -20}, {-10, -10}},
                      // An empty range: no ground at all.
                      BoundsCase{"NoGround", {1, 1}, {0, 0}, {10, 10}, {-10, -10}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

TEST_F(GroundTest, BoundsShrinkBackWhenGroundGoes) {
    Build({"......"}, {-3, 0});
    Grid().DestroyGround(*Grid().GetGroundPieceByPosition({-3, 0}));
    // The six cells span x = -3 to 2. Removing the leftmost must raise the minimum to -2, which
    // works only if the bounds are counted afresh instead of widened from the old ones.
    Grid().CalculateGroundBounds();
    EXPECT_EQ(Grid().m_GroundBoundsMin, (GridPosition{-2, 0}));
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{2, 0}));
}

TEST_F(GroundTest, TheCliffIsTheRimWithoutBridges) {
    Build({
        "....",
        "....=",
        "....",
    });
    // (3, 1) leans on the bridge, so it is no rim; the bridge itself never is.
    EXPECT_EQ(Grid().GetIsleCliff(),
              (std::vector<GridPosition>{
                  {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// The expected order follows the pieces as drawn, looking up, right, down and left from each. (1,
// 0) is listed when (1, 1) looks down and skipped when (0, 0) looks right.
TEST_F(GroundTest, TheEdgeListsEverySeaCellOnce) {
    Build({
        "..",
        ". ",
    });
    // (1, 0) touches both (1, 1) and (0, 0).
    EXPECT_EQ(
        Grid().GetIsleEdge(),
        (std::vector<GridPosition>{{0, 2}, {-1, 1}, {1, 2}, {2, 1}, {1, 0}, {0, -1}, {-1, 0}}));
}

struct TextureCase {
    const char* m_Name;
    int m_Width;
    int m_Height;
    // Rows from the top, as the picture looks; '#' is bright.
    std::vector<std::string> m_Rows;
    GridPosition m_MidPoint;
    std::vector<GridPosition> m_Cells;
};

// The lookup is a static function of its arguments, so this fixture needs no grid.
class GroundTextureTest : public ::testing::TestWithParam<TextureCase> {};

// Columns left to right, each bottom to top; halves of an even size round down.
TEST_P(GroundTextureTest, BrightPixelsAroundTheMidPoint) {
    const TextureCase& param = GetParam();
    ShapeTexture texture;
    texture.m_Width = param.m_Width;
    texture.m_Height = param.m_Height;
    // Pixels are stored bottom row first, while the cases are written top row first, hence the
    // backward loop. The counter is signed so that it can drop to -1 and end the loop.
    for (int row = param.m_Height - 1; row >= 0; --row) {
        for (const char pixel : param.m_Rows[static_cast<std::size_t>(row)]) {
            texture.m_Pixels.push_back(pixel == '#');
        }
    }
    EXPECT_EQ(GridManager::GetPositionsFromLookupTexture(param.m_MidPoint, texture), param.m_Cells);
}

// A cell is the mid point minus half the size plus the pixel's column and row. In WideAndShort the
// bottom left pixel gives x = 10 - 2 + 0 = 8 and y = -4 - 1 + 0 = -5.
INSTANTIATE_TEST_SUITE_P(
    Textures, GroundTextureTest,
    ::testing::Values(
        TextureCase{"FivePixelsSpanMinusTwoToTwo",
                    5,
                    5,
                    {"#...#", ".....", "..#..", ".....", "#...."},
                    {0, 0},
                    {{-2, -2}, {-2, 2}, {0, 0}, {2, 2}}},
        TextureCase{"FourPixelsSpanMinusTwoToOne",
                    4,
                    4,
                    {"#..#", "....", "....", "#..#"},
                    {1, 1},
                    {{-1, -1}, {-1, 2}, {2, -1}, {2, 2}}},
        TextureCase{"ColumnsBeforeRows", 2, 2, {"#.", ".#"}, {0, 0}, {{-1, 0}, {0, -1}}},
        TextureCase{"WideAndShort", 5, 2, {".....", "#...#"}, {10, -4}, {{8, -5}, {12, -5}}},
        TextureCase{"AllDark", 3, 3, {"...", "...", "..."}, {0, 0}, {}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

struct EdgeCase {
    const char* m_Name;
    // Three rows around the cell (1, 1); the middle glyph picks the type tested.
    std::vector<std::string> m_Rows;
    // The sum of the sides drawn: top 1, left 2, right 4, bottom 8. Top and right together give 5.
    // Corner cells don't count.
    int m_Index;
    int m_Turn;
};

class GroundEdgeTest : public GroundTest, public ::testing::WithParamInterface<EdgeCase> {};

// Cliff and structure draw an edge towards sea and bridges; water draws a bank towards cliff
// and structure.
TEST_P(GroundEdgeTest, SidesAndTurn) {
    const EdgeCase& param = GetParam();
    const std::vector<std::string>& rows = param.m_Rows;
    Build({rows[0], rows[1], rows[2]});
    // The middle glyph must not be a space, since the piece found here is used without a null
    // check.
    const Ground& ground = *Grid().GetGroundPieceByPosition({1, 1});
    TileBitmask mask;
    mask.CalculateTileSides({1, 1}, ground.m_Type);
    EXPECT_EQ(mask.m_Index, param.m_Index);
    EXPECT_EQ(mask.m_TurnDegrees, param.m_Turn);
    // The piece's own drawing was kept up to date as its neighbours came.
    if (ground.m_Type == Ground::Type::Cliff) {
        EXPECT_EQ(ground.m_BitmaskCliff.m_Index, param.m_Index);
    } else if (ground.m_Type == Ground::Type::Structure) {
        EXPECT_EQ(ground.m_BitmaskStructure.m_Index, param.m_Index);
    }
}

// In WaterBanksOnGround the bridge above and the sea to the left give no bank, while the structure
// on the right and the cliff below add 4 + 8 = 12. Cliff and structure draw no edge towards each
// other, so StructureOpenBelow, standing on cliff, gets 1 + 2 + 4 = 7.
INSTANTIATE_TEST_SUITE_P(
    Sides, GroundEdgeTest,
    ::testing::Values(EdgeCase{"Surrounded", {"...", "...", "..."}, 0, 0},
                      EdgeCase{"Alone", {"   ", " . ", "   "}, 15, 0},
                      EdgeCase{"SeaAbove", {"   ", "...", "..."}, 1, 0},
                      EdgeCase{"BridgeAboveIsAnEdge", {".=.", "...", "..."}, 1, 0},
                      EdgeCase{"WaterIsNoEdge", {".~.", "~.~", ".~."}, 0, 0},
                      EdgeCase{"SeaLeft", {"...", " ..", "..."}, 2, -90},
                      EdgeCase{"SeaRight", {"...", ".. ", "..."}, 4, 90},
                      EdgeCase{"SeaBelow", {"...", "...", ". ."}, 8, 180},
                      EdgeCase{"TopAndRight", {". .", ".. ", "..."}, 5, 0},
                      EdgeCase{"LeftAndRight", {"...", " . ", "..."}, 6, 90},
                      EdgeCase{"TopAndBottom", {". .", "...", ". ."}, 9, 0},
                      EdgeCase{"StructureLeftAndBottom", {"...", " B.", ". ."}, 10, 180},
                      EdgeCase{"StructureOpenBelow", {"   ", " B ", "..."}, 7, -90},
                      EdgeCase{"StructureOpenAbove", {"...", " B ", "   "}, 14, 90},
                      EdgeCase{"StructureTopLeftBottom", {"   ", " B.", "   "}, 11, 180},
                      EdgeCase{"StructureOnStructure", {".B.", "BBB", ".B."}, 0, 0},
                      EdgeCase{"WaterBanksOnGround", {".=.", " ~B", "..."}, 12, 90},
                      EdgeCase{"WaterAmongWater", {"~~~", "~~~", "~~~"}, 0, 0}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// Up, Down, Left, Right: the order the banks are kept in.
enum Bank : std::size_t { kUp, kDown, kLeft, kRight };

TEST_F(GroundTest, WaterBanksTakeTheMaterialOfTheirNeighbour) {
    Build({
        " . ",
        "=~B",
        " ~ ",
    });
    const Ground& water = *Grid().GetGroundPieceByPosition({1, 1});
    ASSERT_EQ(water.m_Type, Ground::Type::Water);
    // Cliff above and structure on the right give banks; the water below and the bridge on the
    // left don't.
    EXPECT_EQ(water.m_WaterBanks, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FALSE(water.m_WaterBanksStructure[kUp]);
    EXPECT_TRUE(water.m_WaterBanksStructure[kRight]);
    EXPECT_FALSE(water.m_ShowsGridLines);
    EXPECT_TRUE(Grid().GetGroundPieceByPosition({1, 2})->m_ShowsGridLines);
}

}  // namespace
