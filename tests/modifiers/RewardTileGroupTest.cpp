/*
 * Checks rewards that give the player a group of tiles to place. Cloning settles which group
 * template the reward carries: the one set, one built from a single tile, or one drawn by rarity.
 * Collecting then spawns that group and hands it to GameManager as the group to be placed, without
 * putting its tiles on the grid. Undoing or collecting again destroys the held group. Tests that
 * collect build a grid first; those that only look at the choice or the price do not.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "modifiers/RewardClasses.h"
#include "modifiers/RewardFixture.h"

namespace {

using reward_test::RewardTest;

class RewardTileGroupTest : public RewardTest {
protected:
    // Makes a template of two neighbouring cells that share one tile template. The tile's address
    // is stored, so it must outlive the group.
    const TileGroup& Group(const std::string& a_Name, const Tile& a_Tile,
                           Rarity a_Rarity = Rarity::Common) {
        TileGroup& group = m_Groups.emplace_back(a_Name);
        group.m_Tiles = {{&a_Tile, {0, 0}}, {&a_Tile, {1, 0}}};
        group.m_Rarity = a_Rarity;
        return group;
    }
    // The cast to a reference throws if the factory built another type, so a wrong class ends the
    // test here.
    RewardTileGroup& TileGroupReward(Reward& a_Template) {
        return dynamic_cast<RewardTileGroup&>(Clone(a_Template));
    }

    // A deque, because rewards and the content lists keep the addresses of its elements while more
    // groups are added.
    std::deque<TileGroup> m_Groups;
};

// The group takes its name from the template and its origin from the input's centre cell, which is
// set before the claim. Price 3 is paid from 5 coins, leaving 2, without the custom price flag.
TEST_F(RewardTileGroupTest, CollectSpawnsTheGroupAtTheViewCentreForPlacement) {
    Build({"....", "...."});
    m_Input->m_Centre = {2, 1};
    SetCoins(5);
    Reward& reward = RewardTemplate(Reward::Class::RewardTileGroup, "Towers");
    reward.m_TileGroupTemplate = &Group("Pair", Template(Tile::Class::TileTower, "Tower"));
    reward.m_PurchasePrice = 3;
    RewardTileGroup& clone = TileGroupReward(reward);
    clone.m_IsPurchase = true;

    clone.OnCollected();
    TileGroup* group = clone.m_TileGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), "Pair");
    EXPECT_EQ(group->m_Origin, (GridPosition{2, 1}));
    EXPECT_EQ(group->GetTiles().size(), 2u);
    EXPECT_EQ(GameManager::Instance().m_TileGroupToBePlaced.Get(), group);
    EXPECT_EQ(m_Screen.m_PlacingReward, &clone);
    EXPECT_EQ(Coins(), 2);
    // Held, not placed.
    EXPECT_TRUE(Grid().m_Tiles.GetAll().empty());
}

// Undoing has to clear everything the held group left behind: the group, its tiles, its range
// previews and GameManager's handle to it. The coins go 5 - 3 = 2 and back to 5.
TEST_F(RewardTileGroupTest, UncollectDestroysTheHeldGroupAndRefunds) {
    Build({"...."});
    SetCoins(5);
    Reward& reward = RewardTemplate(Reward::Class::RewardTileGroup);
    reward.m_TileGroupTemplate = &Group("Pair", Template(Tile::Class::TileTower, "Tower"));
    reward.m_PurchasePrice = 3;
    RewardTileGroup& clone = TileGroupReward(reward);
    clone.m_IsPurchase = true;
    clone.OnCollected();
    // A copy of the handle, so that the check is on the group itself and not just on the clone
    // having let go of it.
    const platform::Handle<TileGroup> group = clone.m_TileGroup;
    const std::vector<Tile*> tiles = group->GetTiles();
    const platform::Handle<Tile> tile(tiles.front());
    // The previews are made by hand under the group's name, as if it were hovering over these
    // cells; undoing must find them by that owner.
    Grid().CreateTileRangePreviews({{0, 0}, {1, 0}}, group.Get());

    clone.UnCollect();
    EXPECT_FALSE(group.IsAlive());
    EXPECT_FALSE(tile.IsAlive());
    EXPECT_FALSE(clone.m_TileGroup.IsAlive());
    EXPECT_FALSE(GameManager::Instance().m_TileGroupToBePlaced.IsAlive());
    EXPECT_TRUE(Grid().m_TileRangePreviews.empty());
    EXPECT_FALSE(clone.m_WasCollected);
    EXPECT_EQ(Coins(), 5);
}

// No UnCollect comes between the two calls, so the second Collect itself must destroy the first
// group. Otherwise a group nobody can place would stay behind.
TEST_F(RewardTileGroupTest, CollectAgainReplacesTheHeldGroup) {
    Build({"...."});
    Reward& reward = RewardTemplate(Reward::Class::RewardTileGroup);
    reward.m_TileGroupTemplate = &Group("Pair", Template(Tile::Class::TileTower, "Tower"));
    RewardTileGroup& clone = TileGroupReward(reward);
    clone.Collect();
    const platform::Handle<TileGroup> first = clone.m_TileGroup;
    clone.Collect();
    EXPECT_FALSE(first.IsAlive());
    ASSERT_TRUE(clone.m_TileGroup.IsAlive());
    EXPECT_EQ(GameManager::Instance().m_TileGroupToBePlaced.Get(), clone.m_TileGroup.Get());
}

// The tile is added to a copy of the empty group at offset (0, 0), and the copy is made Legendary.
// This happens while cloning, so the group template is there before anything is collected.
TEST_F(RewardTileGroupTest, FromTileMakesALegendaryOneTileGroup) {
    Build({"..."});
    const TileGroup& empty = m_Groups.emplace_back("Single");
    Reward& reward = RewardTemplate(Reward::Class::RewardTileGroupFromTile, "Gift");
    reward.m_TileTemplate = &Template(Tile::Class::TileFlag, "Banner");
    reward.m_EmptyTileGroupTemplate = &empty;
    RewardTileGroup& clone = TileGroupReward(reward);

    EXPECT_EQ(clone.GetName(), "Gift");
    ASSERT_NE(clone.m_TileGroupTemplate, nullptr);
    EXPECT_NE(clone.m_TileGroupTemplate, &empty);
    EXPECT_EQ(clone.m_TileGroupTemplate->m_Rarity, Rarity::Legendary);
    ASSERT_EQ(clone.m_TileGroupTemplate->m_Tiles.size(), 1u);
    EXPECT_EQ(clone.m_TileGroupTemplate->m_Tiles.front().m_Offset, (GridPosition{0, 0}));
    // The authored empty group stays empty for the next reward.
    EXPECT_TRUE(empty.m_Tiles.empty());

    clone.Collect();
    ASSERT_TRUE(clone.m_TileGroup.IsAlive());
    const std::vector<Tile*> tiles = clone.m_TileGroup->GetTiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles.front()->GetName(), "Banner");
    EXPECT_EQ(tiles.front()->m_Class, Tile::Class::TileFlag);
}

// Only Rare has a description, so the seeded draw can only land on Rare. Its group sits between
// two common ones, so taking the first or last entry would fail. The unseeded list has one entry,
// which is taken although no description exists for its rarity.
TEST_F(RewardTileGroupTest, RandomFromListSeededDrawsTheRarityUnseededAnyEntry) {
    SetRarityCost(Rarity::Rare, 5);
    const Tile& tower = Template(Tile::Class::TileTower, "Tower");
    const TileGroup& common = Group("Common", tower, Rarity::Common);
    const TileGroup& rare = Group("Rare", tower, Rarity::Rare);

    Reward& seeded = RewardTemplate(Reward::Class::RewardTileGroupRandomFromList);
    seeded.m_TileGroups = {&common, &rare, &common};
    seeded.m_UseSeed = true;
    EXPECT_EQ(TileGroupReward(seeded).m_TileGroupTemplate, &rare);

    Reward& unseeded = RewardTemplate(Reward::Class::RewardTileGroupRandomFromList);
    unseeded.m_TileGroups = {&common};
    EXPECT_EQ(TileGroupReward(unseeded).m_TileGroupTemplate, &common);
}

TEST_F(RewardTileGroupTest, RandomTowerTakesATowerGroupPricedByItsRarity) {
    SetRarityCost(Rarity::Epic, 8);
    // Chance 0 leaves Epic as the only rarity that can be drawn.
    SetRarityCost(Rarity::Common, 2, 0.0f);
    const TileGroup& roads = Group("Roads", RoadTemplate("─"), Rarity::Epic);
    // Both groups are Epic, so rarity cannot tell them apart and only the tower tiles decide.
    const TileGroup& towers =
        Group("Towers", Template(Tile::Class::TileTower, "Tower"), Rarity::Epic);
    ContentManager::Instance().m_TileGroupTemplates = {&roads, &towers};
    RunStats().m_ShopPriceReduction = 2;

    Reward& reward = RewardTemplate(Reward::Class::RewardTileGroupRandomTower);
    // Decoys: the price must be the Epic group's 8 - 2 = 6. Priced by the reward's own rarity (2 -
    // 2) or its price field (1 - 2), it would come out as 1.
    reward.m_Rarity = Rarity::Common;
    reward.m_PurchasePrice = 1;
    RewardTileGroup& clone = TileGroupReward(reward);
    EXPECT_EQ(clone.m_TileGroupTemplate, &towers);
    EXPECT_EQ(clone.GetPurchasePrice(), 6);
}

}  // namespace
