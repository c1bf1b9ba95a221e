/*
 * Checks the offer of a second copy of a placed tile, from the request to the opened encounter and
 * the clean-up. OfferDuplicateTile looks for a template with the tile's name, makes a temporary
 * encounter whose one reward carries a copy of the tile, and adds it to GameManager's requests.
 * EncounterManager stores the temporary templates, and DestroyTempEncounters later removes those
 * not in the list it is given.
 */
#include <gtest/gtest.h>

#include "modifiers/Encounter.h"
#include "modifiers/EncounterManager.h"
#include "modifiers/EncounterRunHooks.h"
#include "modifiers/Reward.h"
#include "modifiers/RewardFixture.h"

namespace reward_test {
namespace {

// The copy offer the run is set up with: a one-card list and the card that puts a tile on an
// empty group; a crossroads template of the placed tile's name.
class TileCopyOfferTest : public RewardTest {
protected:
    // The manager gets the addresses of the fixture's encounter and reward template. The
    // crossroads is the one tile template registered here, so a tile must bear its name to be
    // offered.
    void SetUp() override {
        RewardTest::SetUp();
        m_Offer.m_Class = Encounter::Class::EncounterRewardsFromList;
        m_Offer.m_NumRewards = 1;
        m_Offer.m_CloseAfterFirstChoice = true;
        EncounterManager& manager = EncounterManager::Instance();
        manager.m_DuplicateEncounterTemplate = &m_Offer;
        manager.m_DuplicateRewardTemplate = &RewardTemplate(Reward::Class::RewardTileGroupFromTile);
        ContentManager::Instance().m_TileTemplates.push_back(&RoadTemplate("┼"));
        Build({".."});
    }
    // The content list belongs to a singleton and holds a pointer to this test's template, so it
    // is emptied before the base tears down.
    void TearDown() override {
        ContentManager::Instance().m_TileTemplates.clear();
        RewardTest::TearDown();
    }

    // Returns the live list, which lets a test drop a request as if it had been dealt with.
    static std::vector<const Encounter*>& Requested() {
        return GameManager::Instance().m_RequestedEncounters;
    }

    Encounter m_Offer{"Second Chance"};
    EncounterRunHooks m_Hooks;
};

// The name leads to the crossroads, which is open on four sides, while the placed bend is open
// only at the top and right. The copy must take its connectors from the placed tile, or the player
// would get a different road.
TEST_F(TileCopyOfferTest, ARoadIsOfferedOnceMoreWithTheSidesItHad) {
    // A bend placed from the crossroads template: only two of its sides are open.
    Tile& bend = PlaceRoad("└", {0, 0});
    ASSERT_EQ(bend.GetName(), RoadTemplate("┼").GetName());
    m_Hooks.OfferDuplicateTile(bend);

    ASSERT_EQ(Requested().size(), 1u);
    const Encounter& offer = *Requested().front();
    ASSERT_EQ(offer.m_PossibleRewards.size(), 1u);
    // This pointer is compared again after opening: the group on the card must refer to this very
    // tile, not to the registered template.
    const Tile* copy = offer.m_PossibleRewards.front()->m_TileTemplate;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), bend.GetName());
    EXPECT_EQ((std::vector<bool>{copy->m_ConnectorTop, copy->m_ConnectorRight,
                                 copy->m_ConnectorBottom, copy->m_ConnectorLeft}),
              (std::vector<bool>{bend.m_ConnectorTop, bend.m_ConnectorRight, bend.m_ConnectorBottom,
                                 bend.m_ConnectorLeft}));

    // Opened, the one card is a group of that tile.
    const Encounter& opened = EncounterManager::Instance().CreateEncounter(offer);
    ASSERT_EQ(opened.GetOfferedRewards().size(), 1u);
    const TileGroup* group = opened.GetOfferedRewards().front()->m_TileGroupTemplate;
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_Tiles.size(), 1u);
    EXPECT_EQ(group->m_Tiles.front().m_Tile, copy);
}

// The lookup by name finds nothing, so neither a request nor a stored temporary template may be
// left over.
TEST_F(TileCopyOfferTest, ATileNoTemplateIsNamedForIsOfferedNothing) {
    Tile& stranger = Place(Template(Tile::Class::TileTower, "Stranger"), {0, 0});
    m_Hooks.OfferDuplicateTile(stranger);
    EXPECT_TRUE(Requested().empty());
    EXPECT_TRUE(EncounterManager::Instance().m_StoredTempEncounterTemplates.empty());
}

// The first request is dropped and the second still waits, so the first clean-up must remove one
// template of two. Destroying a template that is still requested would leave the request pointing
// at nothing.
TEST_F(TileCopyOfferTest, AnOfferStillRequestedOutlivesTheTurnsOtherTemplates) {
    m_Hooks.OfferDuplicateTile(PlaceRoad("└", {0, 0}));
    m_Hooks.OfferDuplicateTile(PlaceRoad("┌", {1, 0}));
    EncounterManager& manager = EncounterManager::Instance();
    ASSERT_EQ(manager.m_StoredTempEncounterTemplates.size(), 2u);
    const Encounter* waiting = Requested().back();
    Requested().erase(Requested().begin());

    m_Hooks.DestroyTempEncounters(Requested());
    // Carries out pending destruction before the check, so a survivor that was marked by mistake
    // would show up as gone.
    platform::Scene::Get().FlushDestroyed();
    ASSERT_EQ(manager.m_StoredTempEncounterTemplates.size(), 1u);
    EXPECT_EQ(manager.m_StoredTempEncounterTemplates.front().Get(), waiting);

    // With no requests to keep, the last template goes too.
    m_Hooks.DestroyTempEncounters({});
    EXPECT_TRUE(manager.m_StoredTempEncounterTemplates.empty());
}

}  // namespace
}  // namespace reward_test
