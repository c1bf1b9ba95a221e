/*
 * Checks the texts BlueprintText makes for a blueprint: what a reward pays and which tiles the
 * pattern needs. The fixture loads the string tables and picks English before each test, because
 * the expected texts are compared word for word. Its tiles and encounter are lent by address to
 * the rewards and blueprints under test.
 */
#include "presentation/BlueprintText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/Blueprint.h"
#include "grid/Tile.h"
#include "modifiers/Encounter.h"
#include "platform/Localisation.h"

namespace {

class BlueprintTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        platform::Localisation::Get().SelectLanguage(platform::Localisation::kEnglish);
        m_Cache.m_LocalizedName = "Encounter_SupplyCache_Name";
    }

    Tile m_Quarry{"Quarry"};
    Tile m_Thrower{"Stone Thrower"};
    Tile m_Drum{"War Drum"};
    Encounter m_Cache{"Supply Cache"};
};

TEST_F(BlueprintTextTest, EachRewardSaysWhatItPays) {
    using Class = BlueprintReward::Class;
    struct Case {
        const char* m_Name;
        Class m_Class;
        std::string m_Expected;
    };
    const Case cases[] = {
        {"resource", Class::BlueprintRewardResource, "<sprite=1>6"},
        {"destroy", Class::BlueprintRewardDestroyTiles, "every Quarry of it cleared away"},
        {"encounter", Class::BlueprintRewardEncounter, "Supply Cache"},
        {"replace", Class::BlueprintRewardReplaceTile, "Quarry becomes Stone Thrower"},
        {"replace at a cell", Class::BlueprintRewardReplaceTileAtPosition,
         "Quarry becomes Stone Thrower"},
        {"nothing", Class::BlueprintReward, ""},
    };
    // The stack and the pointers are filled in for each class, so only m_Class can decide the
    // text. The plain BlueprintReward row must come out empty although six coins are set.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        BlueprintReward reward;
        reward.m_Class = test.m_Class;
        reward.m_ResourceStack = {Resource::Coins, 6};
        reward.m_TilesToDestroy = &m_Quarry;
        reward.m_SockpileEncounterTemplate = &m_Cache;
        reward.m_TileToBeReplaced = &m_Quarry;
        reward.m_TileTemplate = &m_Thrower;
        EXPECT_EQ(BlueprintText::DescribeReward(reward), test.m_Expected);
    }
}

TEST_F(BlueprintTextTest, TheNeedsNameEachTileOnceWithItsCountInPatternOrder) {
    Blueprint line("Archer Line");
    // Stone Thrower stands on both sides of War Drum: its first place sets the order, the repeat
    // is counted instead of listed again, and a single tile gets no "x1".
    line.m_BlueprintTiles = {{{0, 0}, &m_Thrower}, {{1, 0}, &m_Drum}, {{2, 0}, &m_Thrower}};
    EXPECT_EQ(BlueprintText::DescribeNeeds(line), "Stone Thrower x2, War Drum");
}

}  // namespace
