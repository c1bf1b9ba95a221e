#include "presentation/HeldGroupPreview.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "grid/TileGroup.h"
#include "platform/Localisation.h"
#include "presentation/IslandText.h"
#include "presentation/PlacementUsage.h"

namespace {

using Cell = HeldGroupPreview::Cell;

}  // namespace

namespace HeldGroupPreview {

inline void PrintTo(const Cell& a_Cell, std::ostream* a_Out) {
    *a_Out << "(" << a_Cell.m_Cell.x << ", " << a_Cell.m_Cell.y
           << (a_Cell.m_IsRoad ? " road)" : ")");
}

}  // namespace HeldGroupPreview

namespace {

// A road across the middle row, ground above and below it.
class HeldGroupPreviewTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Build({
            "....",
            "───.",
            "....",
        });
    }

    // A tower of its own type reaching a_Cells (before any turn).
    const Tile& Tower(std::vector<GridPosition> a_Cells) {
        Tile& tile = m_Tiles.emplace_back("Tower");
        tile.m_Class = Tile::Class::TileTower;
        tile.m_TowerType = static_cast<TowerType>(static_cast<int>(m_Tiles.size()));
        SetTowerStats(tile.m_TowerType, 1.0f, 1.0f, ProjectileTemplate(),
                      RangeTemplate(std::move(a_Cells)));
        return tile;
    }
    const Tile& Flag(std::vector<GridPosition> a_Cells) {
        Tile& tile = m_Tiles.emplace_back("Flag");
        tile.m_Class = Tile::Class::TileFlag;
        tile.m_RangeTemplate = &RangeTemplate(std::move(a_Cells));
        return tile;
    }

    std::deque<Tile> m_Tiles;
};

// The range is read where the group floats now, turned with it, and road cells are told apart.
TEST_F(HeldGroupPreviewTest, ATowersRangeFollowsTheHeldGroupAndMarksRoads) {
    TileGroup& held = Hold({{&Tower({{0, 1}, {1, 0}, {-1, 0}, {0, 2}}), {0, 0}}}, {1, 0});
    EXPECT_EQ(
        HeldGroupPreview::GetCoveredCells(Grid(), held),
        (std::vector<Cell>{{{1, 1}, true}, {{2, 0}, false}, {{0, 0}, false}, {{1, 2}, false}}));

    Grid().MoveTileGroup(held, {1, 2});
    const std::vector<Cell> moved = HeldGroupPreview::GetCoveredCells(Grid(), held);
    EXPECT_EQ(moved, (std::vector<Cell>{
                         {{1, 3}, false}, {{2, 2}, false}, {{0, 2}, false}, {{1, 4}, false}}));
    EXPECT_EQ(HeldGroupPreview::CountRoadCells(moved), 0);

    // A quarter turn clockwise: what was above now lies to the right.
    Grid().MoveTileGroup(held, {1, 0});
    Grid().RotateTileGroup(held);
    const std::vector<Cell> turned = HeldGroupPreview::GetCoveredCells(Grid(), held);
    EXPECT_EQ(turned, (std::vector<Cell>{
                          {{2, 0}, false}, {{1, -1}, false}, {{1, 1}, true}, {{3, 0}, false}}));
    EXPECT_EQ(HeldGroupPreview::CountRoadCells(turned), 1);
}

// Two towers sharing cells, a flag's cells (never turned) and the grid's cell previews: each
// cell once, in the order the tiles list them.
TEST_F(HeldGroupPreviewTest, TowersFlagsAndCellPreviewsAreListedOnce) {
    TileGroup& held = Hold({{&Tower({{0, 1}, {1, 1}}), {0, 0}},
                            {&Tower({{0, 1}, {-1, 1}}), {1, 0}},
                            {&Flag({{1, 0}}), {2, 0}}},
                           {0, 0});
    Grid().CreateTileRangePreviews({{1, 1}, {3, 2}}, held.GetTiles().front());
    const std::vector<Cell> cells = HeldGroupPreview::GetCoveredCells(Grid(), held);
    EXPECT_EQ(cells, (std::vector<Cell>{
                         {{0, 1}, true}, {{1, 1}, true}, {{3, 0}, false}, {{3, 2}, false}}));
    EXPECT_EQ(HeldGroupPreview::CountRoadCells(cells), 2);
}

// The headless map says how much road the held tower reaches; a group reaching nothing adds no
// line.
TEST_F(HeldGroupPreviewTest, ThePlayersMapSaysHowMuchRoadTheHeldGroupReaches) {
    TileGroup& held = Hold({{&Tower({{0, 1}, {1, 1}, {1, 0}}), {0, 0}}}, {1, 0});
    std::vector<std::string> lines = IslandText::DrawIslandForPlayer(Grid(), &held);
    EXPECT_EQ(lines.back(), "the held group reaches 3 cells, 2 of them road");

    Grid().DestroyTileGroup(held);
    TileGroup& bare = Hold({{&Template(Tile::Class::TileTower), {0, 0}}}, {1, 0});
    lines = IslandText::DrawIslandForPlayer(Grid(), &bare);
    EXPECT_EQ(lines.back().rfind("under the held group: ", 0), 0u) << lines.back();
}

TEST(PlacementUsageTest, SaysTheBridgesAndBombsAPlacementSpends) {
    platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
    platform::Localisation::Get().SelectLanguage(platform::Localisation::kEnglish);
    struct Case {
        TileGroup::BridgeUsageIndicator m_Indicator;
        std::vector<std::string> m_Lines;
    };
    const Case cases[] = {
        {{true, 1, 0}, {"Uses 1 bridge"}},
        {{true, 3, 0}, {"Uses 3 bridges"}},
        {{true, 0, 1}, {"Uses 1 bomb"}},
        {{true, 2, 2}, {"Uses 2 bridges", "Uses 2 bombs"}},
        // Counts left from a refused spot are not shown.
        {{false, 2, 1}, {}},
        {{true, 0, 0}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlacementUsage::Describe(test.m_Indicator), test.m_Lines)
            << test.m_Indicator.m_NumBridges << " bridges, " << test.m_Indicator.m_NumBombs
            << " bombs";
    }
}

}  // namespace
