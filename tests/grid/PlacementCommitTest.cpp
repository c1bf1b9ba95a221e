/*
 * Runs whole placements through GameManager with the grid's own run hooks and checks what is paid
 * and what ends up on the island. A test stocks bridges and bombs, holds a group over some cells
 * and commits it, then reads the result back from the resources and the grid.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "grid/GridRunHooks.h"
#include "modifiers/Guild.h"

namespace {

// The turn loop's commit of a placement on the real island: what is paid, what is laid down.
class PlacementCommitTest : public GridTest {
protected:
    // The adjacency rule is switched off because the bridge test builds on an island without
    // tiles, where no cell has a placed neighbour.
    void SetUp() override {
        GridTest::SetUp();
        RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
        m_Guild.m_MustPlaceAdjacentToExisiting = false;
        ContentManager::Instance().m_RunContext.m_Guild = &m_Guild;
    }
    void TearDown() override {
        // m_Guild goes away with the fixture, so the run has to stop pointing at it before that.
        ContentManager::Instance().m_RunContext.m_Guild = nullptr;
        GridTest::TearDown();
    }

    void Stock(int a_Bridges, int a_Bombs) {
        ResourceManager::Instance().SetResource(Resource::Bridges, a_Bridges);
        ResourceManager::Instance().SetResource(Resource::Bombs, a_Bombs);
    }
    static int Get(Resource a_Resource) {
        return ResourceManager::Instance().GetResource(a_Resource);
    }

    // Takes the group as the hand does and places it as the player's button does.
    void Commit(TileGroup& a_Group) {
        GameManager& game = GameManager::Instance();
        // The group must become the current one first, since the placing call takes no argument
        // and acts on that one.
        game.EnableTileGroupToBePlaced(&a_Group);
        game.PlaceCurrentTileGroup();
    }

    Guild m_Guild{"Guild"};
};

TEST_F(PlacementCommitTest, EachTileOffTheGroundPaysABridgeUnlessItMayStandOutside) {
    Build({"..  "});
    Stock(2, 0);
    Tile& outside = const_cast<Tile&>(Template(Tile::Class::Tile, "Pier"));
    outside.m_CanPlaceOutside = true;
    const Tile& hut = Template(Tile::Class::Tile, "Hut");
    TileGroup& group = Hold({{&hut, {0, 0}}, {&outside, {1, 0}}}, {2, 0});
    ASSERT_EQ(group.CanTileGroupBePlaced().m_NumBridgesNeeded, 1);

    Commit(group);

    EXPECT_EQ(Get(Resource::Bridges), 1);
    // Both cells get bridge ground, even the one under the pier, which cost nothing: the stock
    // falls from 2 to 1 and not to 0.
    for (const GridPosition cell : {GridPosition{2, 0}, GridPosition{3, 0}}) {
        const Ground* ground = Grid().GetGroundPieceByPosition(cell);
        ASSERT_NE(ground, nullptr) << cell.x;
        EXPECT_EQ(ground->m_Type, Ground::Type::Bridge) << cell.x;
        EXPECT_NE(Grid().GetTileByPosition(cell), nullptr) << cell.x;
    }
    EXPECT_EQ(Grid().m_GroundBoundsMax, (GridPosition{3, 0}));
    EXPECT_FALSE(GameManager::Instance().m_TileGroupToBePlaced);
}

TEST_F(PlacementCommitTest, ABombedTileMakesWayForTheNewOne) {
    Build({".B."});
    Stock(0, 1);
    const Tile& tower = Template(Tile::Class::TileTower, "Tower");
    TileGroup& group = Hold({{&tower, {0, 0}}}, {1, 0});

    Commit(group);

    EXPECT_EQ(Get(Resource::Bombs), 0);
    ASSERT_NE(Grid().GetTileByPosition({1, 0}), nullptr);
    EXPECT_EQ(Grid().GetTileByPosition({1, 0})->GetName(), "Tower");
    // One tile, not two: the building that stood on the cell is gone.
    EXPECT_EQ(Grid().m_Tiles.size(), 1u);
}

TEST_F(PlacementCommitTest, ARefusedPlacementChangesNothing) {
    Build({"│.", "╵."});
    Grid().CreatePath({0, 0}, Direction::kUp);
    Grid().CalculatePaths();
    Stock(0, 5);
    const Tile& tower = Template(Tile::Class::TileTower, "Tower");
    TileGroup& group = Hold({{&tower, {0, 0}}}, {0, 0});

    Commit(group);

    // The tower lies on the crystal, where bombs do not help. The stock, both road tiles and the
    // held group all stay as they were, so the player can still move the group elsewhere.
    EXPECT_EQ(Get(Resource::Bombs), 5);
    EXPECT_EQ(Grid().m_Tiles.size(), 2u);
    EXPECT_EQ(GameManager::Instance().m_TileGroupToBePlaced.Get(), &group);
}

}  // namespace
