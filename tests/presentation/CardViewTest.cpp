/*
 * Checks what a reward's card shows: the small picture of its tile group and the reason it cannot
 * be taken. MakeTileGroupShape turns a group's placements into cells counted from the picture's
 * own corner, and DrawTileGroupShape turns those cells into one line of text. The refusal test
 * goes the whole way instead, from a reward through its viewer card to the view. Groups are kept
 * by the fixture, because rewards and shapes are given references to them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "modifiers/RewardFixture.h"
#include "platform/Localisation.h"
#include "presentation/CardShape.h"
#include "presentation/RewardViewers.h"
#include "presentation/UiStrings.h"

namespace reward_test {
namespace {

using Kind = TileGroupShapeView::Kind;

class CardViewTest : public RewardTest {
protected:
    TileGroup& Group(std::vector<TileGroup::TilePlacement> a_Tiles) {
        // A deque keeps references to its elements valid when it grows at the end. In a vector, a
        // second call could leave the first group's reference dangling.
        TileGroup& group = m_Groups.emplace_back("Group");
        group.m_Tiles = std::move(a_Tiles);
        return group;
    }

private:
    std::deque<TileGroup> m_Groups;
};

// A bent road ending in a tower, laid out left and below the group's origin: the picture starts
// at its own corner, keeps the roads' open sides and puts the top row first.
TEST_F(CardViewTest, TheShapeKeepsTheGroupsLayoutFromItsCorner) {
    // Open sides: Top 1, Left 2, Right 4, Bottom 8.
    const Tile& straight = RoadTemplate(2 | 4);
    const Tile& bend = RoadTemplate(2 | 8);
    const Tile& tower = Template(Tile::Class::TileTower, "Tower");
    // The lowest x and y are both -1, so each offset is the position plus (1, 1): the road at (-1,
    // 0) lands on (0, 1) and the tower at (0, -1) on (1, 0). Cells keep the order of m_Tiles.
    const TileGroupShapeView shape =
        MakeTileGroupShape(Group({{&straight, {-1, 0}}, {&bend, {0, 0}}, {&tower, {0, -1}}}));
    EXPECT_EQ(shape.m_Width, 2);
    EXPECT_EQ(shape.m_Height, 2);
    ASSERT_EQ(shape.m_Cells.size(), 3u);
    const TileGroupShapeView::Cell& road = shape.m_Cells[0];
    EXPECT_EQ(road.m_Offset, (GridPosition{0, 1}));
    EXPECT_EQ(road.m_Kind, Kind::Road);
    EXPECT_TRUE(road.m_OpenLeft && road.m_OpenRight && !road.m_OpenUp && !road.m_OpenDown);
    const TileGroupShapeView::Cell& corner = shape.m_Cells[1];
    EXPECT_EQ(corner.m_Offset, (GridPosition{1, 1}));
    EXPECT_TRUE(corner.m_OpenLeft && corner.m_OpenDown && !corner.m_OpenUp && !corner.m_OpenRight);
    EXPECT_EQ(shape.m_Cells[2].m_Offset, (GridPosition{1, 0}));
    EXPECT_EQ(shape.m_Cells[2].m_Kind, Kind::Tower);
    EXPECT_FALSE(shape.m_Cells[2].m_OpenLeft);
    // Rows run from the highest y down, parted by a slash, and a spot without a tile is drawn as a
    // space, here the one to the left of the tower.
    EXPECT_EQ(DrawTileGroupShape(shape), "─┐/ T");
    // A group opening a new lane shows where its crystal will stand.
    TileGroup& lane = Group({{&straight, {0, 0}}, {&bend, {1, 0}}});
    // The lane names cell (1, 0), so the bend there carries the crystal and is drawn as @ in place
    // of its road sign.
    lane.m_Paths = {{{1, 0}, {0, -1}}};
    const TileGroupShapeView laneShape = MakeTileGroupShape(lane);
    EXPECT_FALSE(laneShape.m_Cells[0].m_HasCrystal);
    EXPECT_TRUE(laneShape.m_Cells[1].m_HasCrystal);
    EXPECT_EQ(DrawTileGroupShape(laneShape), "─@");
    // A group without tiles has no corner to count from and must still give an empty shape and an
    // empty text.
    EXPECT_TRUE(MakeTileGroupShape(Group({})).m_Cells.empty());
    EXPECT_EQ(DrawTileGroupShape(MakeTileGroupShape(Group({}))), "");
}

struct KindCase {
    Tile::Class m_Class;
    Kind m_Kind;
};

TEST_F(CardViewTest, EachTileIsShownAsWhatItIs) {
    // A bridge counts as a road, while the garden and the plain Tile are both shown as a building.
    const std::vector<KindCase> cases{
        {Tile::Class::TilePath, Kind::Road},   {Tile::Class::TilePathBridge, Kind::Road},
        {Tile::Class::TileTower, Kind::Tower}, {Tile::Class::TileTrap, Kind::Trap},
        {Tile::Class::TileFlag, Kind::Flag},   {Tile::Class::TileWater, Kind::Water},
        {Tile::Class::TileEmpty, Kind::Empty}, {Tile::Class::TileGarden, Kind::Building},
        {Tile::Class::Tile, Kind::Building},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.m_Class));
        const TileGroupShapeView shape = MakeTileGroupShape(Group({{&Template(c.m_Class), {}}}));
        ASSERT_EQ(shape.m_Cells.size(), 1u);
        EXPECT_EQ(shape.m_Cells[0].m_Kind, c.m_Kind);
    }
}

// What an encounter's card says when it will not be given, in the order the press checks.
struct RefusalCase {
    const char* m_Name;
    bool m_IsPurchase;
    int m_Coins;
    bool m_IsTaken;
    bool m_IsAvailable;
    std::string m_Refusal;
};

TEST_F(CardViewTest, ACardSaysWhyItCannotBeTaken) {
    // The price is 5 in each row, so 5 coins are just enough and 4 are not. Taken also has too few
    // coins, yet expects the taken text, which puts that check before the price.
    const std::vector<RefusalCase> cases{
        {"Free", false, 0, false, true, ""},
        {"Affordable", true, 5, false, true, ""},
        {"TooDear", true, 4, false, true, UiStrings::Format("UI_Label_CardNeedsCoins", 5)},
        {"Taken", true, 0, true, true, UiStrings::Get("UI_Label_CardTaken")},
        {"NotAvailable", false, 0, false, false, UiStrings::Get("UI_Refusal_CardNotAvailable")},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Reward& reward = Clone(RewardTemplate(Reward::Class::RewardTileGroup));
        reward.m_TileGroupTemplate = &Group({{&Template(Tile::Class::TileTower), {}}});
        reward.m_IsPurchase = c.m_IsPurchase;
        reward.m_PurchasePrice = 5;
        reward.m_WasCollected = c.m_IsTaken;
        SetCoins(c.m_Coins);
        RewardViewerCard& viewer = CreateRewardViewer(reward);
        viewer.SetAvailable(c.m_IsAvailable);
        const RewardCardView view = viewer.GetView();
        EXPECT_EQ(view.m_Refusal, c.m_Refusal);
        // The price stays on a refused card. A free reward shows 0 although its m_PurchasePrice is
        // set to 5.
        EXPECT_EQ(view.m_Price, c.m_IsPurchase ? 5 : 0);
        EXPECT_EQ(view.m_Shape.m_Cells.size(), 1u);
    }
}

}  // namespace
}  // namespace reward_test
