/*
 * Loads the shipped content folder into one catalogue that the tests below share, then walks it to
 * check that it is complete enough to play. The suite setup has to run first, as All() and
 * BaseGame() read through the shared pointer it fills. Dealt() gathers the tile groups a run may
 * draw, and the rarity and road tests search that list. ShapeOf() and Rotated() reduce road tiles
 * to four-bit shapes for the road test. The text test also loads the string tables and looks up
 * the keys that the templates carry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/ContentCatalogue.h"
#include "content/ContentEnums.h"
#include "platform/Localisation.h"

// The shipped content holds a template for everything the code names by type, and every deal has
// something to draw at every rarity.

namespace {

class CatalogueCoverageTest : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the content is read from
    // disk a single time. The tests only get const access through All(), which keeps one test from
    // changing what the next one sees.
    static void SetUpTestSuite() {
        s_Catalogue = new ContentCatalogue();
        ContentErrors errors;
        s_Catalogue->Load(std::string(SHOREGUARD_DATA_DIR) + "/content", errors);
        for (const ContentError& error : errors) {
            // A load error is a non-fatal failure: the remaining errors are still listed and the
            // tests still run on whatever was loaded.
            ADD_FAILURE() << error.ToString();
        }
    }
    static void TearDownTestSuite() {
        delete s_Catalogue;
        s_Catalogue = nullptr;
    }

    static const ContentCatalogue& All() { return *s_Catalogue; }

    static const Campaign& BaseGame() {
        const auto& campaigns = All().m_Campaigns.GetTemplates();
        const auto found = std::find_if(campaigns.begin(), campaigns.end(), [](const auto& a_Item) {
            return a_Item->m_Type == Campaign::Type::BaseGame;
        });
        // One star goes from the iterator to the stored pointer, the other to the campaign itself.
        // The reference points into the shared catalogue, so it must not outlive the suite.
        return **found;
    }

    // The groups a run of the campaign can be dealt, base game included, up to a progress level.
    static std::vector<const TileGroup*> Dealt(const Campaign& a_Campaign, int a_Level) {
        std::vector<const TileGroup*> groups;
        for (const Campaign* campaign : {&BaseGame(), &a_Campaign}) {
            for (const TileGroup* group : campaign->m_ContentTileGroups) {
                if (group->m_ExpansionUnlockAtLevel <= a_Level) {
                    groups.push_back(group);
                }
            }
            // When a_Campaign is the base game, both list entries are the same campaign. Stopping
            // after the first pass keeps its groups from being added twice; for another campaign
            // the match comes on the second pass, after the base game's groups are in.
            if (campaign == &a_Campaign) {
                break;
            }
        }
        return groups;
    }

    static ContentCatalogue* s_Catalogue;
};

// A static data member that is not inline needs this definition outside the class. It stays null
// until SetUpTestSuite() runs.
ContentCatalogue* CatalogueCoverageTest::s_Catalogue = nullptr;

// E comes first because callers must spell it out, while the family and the accessor are deduced
// from the arguments. The accessor is passed in since the families keep their type under different
// members, such as m_GuildType and m_Rarity.
template <class E, class Family, class TypeOf>
void ExpectOnePerType(const Family& a_Family, TypeOf a_TypeOf) {
    for (const auto& [name, value] : EnumNames<E>::kNames) {
        const auto count = std::count_if(
            a_Family.GetTemplates().begin(), a_Family.GetTemplates().end(),
            [&, value = value](const auto& a_Item) { return a_TypeOf(*a_Item) == value; });
        // Exactly one is required, so a duplicate (count 2) fails just as a gap (count 0) does.
        // The message gives the content file and the enum name to look for.
        EXPECT_EQ(count, 1) << a_Family.GetFile() << ": " << name;
    }
}

TEST_F(CatalogueCoverageTest, EveryTypeTheCodeNamesHasItsTemplate) {
    ExpectOnePerType<Guild::Type>(All().m_Guilds,
                                  [](const Guild& a_Item) { return a_Item.m_GuildType; });
    ExpectOnePerType<Campaign::Type>(All().m_Campaigns,
                                     [](const Campaign& a_Item) { return a_Item.m_Type; });
    ExpectOnePerType<Rarity>(All().m_Rarities,
                             [](const DescriptionRarity& a_Item) { return a_Item.m_Rarity; });
    ExpectOnePerType<Slot::Type>(All().m_Slots, [](const Slot& a_Item) { return a_Item.m_Type; });
    for (const auto& [name, type] : EnumNames<DescriptionGameMode::Type>::kNames) {
        // Generic, because the normal and endless modes are two families with different template
        // types but the same m_Type member.
        const auto has = [type = type](const auto& a_Family) {
            const auto& modes = a_Family.GetTemplates();
            return std::count_if(modes.begin(), modes.end(),
                                 [type](const auto& a_Mode) { return a_Mode->m_Type == type; });
        };
        // The two families share one enum, so the counts are added: a type found once in either
        // file gives 1, while one present in both gives 2 and fails.
        EXPECT_EQ(has(All().m_GameModes) + has(All().m_EndlessGameModes), 1) << name;
    }
}

TEST_F(CatalogueCoverageTest, EveryCategoryHasGroupsAtEveryRarityInEveryCampaign) {
    for (const auto& campaign : All().m_Campaigns.GetTemplates()) {
        if (campaign->m_Type == Campaign::Type::TrainingGrounds) {
            continue;
        }
        // Tile groups may ask for an unlock level from 0 to 1000, the range that ContentBoundsTest
        // expects the loader to enforce, so level 1000 lets every group through the filter.
        const std::vector<const TileGroup*> dealt = Dealt(*campaign, 1000);
        for (const auto& category : EnumNames<TileGroup::Category>::kNames) {
            for (const auto& rarity : EnumNames<Rarity>::kNames) {
                const bool found =
                    std::any_of(dealt.begin(), dealt.end(), [&](const TileGroup* a_Group) {
                        return a_Group->m_Category == category.m_Value &&
                               a_Group->m_Rarity == rarity.m_Value;
                    });
                EXPECT_TRUE(found)
                    << campaign->GetName() << ": " << category.m_Name << " " << rarity.m_Name;
            }
        }
    }
    // A first run, without any progress, is dealt commons of every category.
    const std::vector<const TileGroup*> first = Dealt(BaseGame(), 0);
    for (const auto& [category, value] : EnumNames<TileGroup::Category>::kNames) {
        // Level 0 keeps just the groups with no unlock requirement. Only commons are demanded
        // here, whereas the loop above wants every rarity at full progress.
        EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                                [value = value](const TileGroup* a_Group) {
                                    return a_Group->m_Category == value &&
                                           a_Group->m_Rarity == Rarity::Common;
                                }))
            << category;
    }
}

// Road shapes by their open sides: Top 1, Left 2, Right 4, Bottom 8.
int ShapeOf(const Tile& a_Tile) {
    // A straight road open at Top and Bottom gives 1 + 8 = 9, a crossing gives 15, and a tile with
    // no open side gives 0.
    return (a_Tile.m_ConnectorTop ? 1 : 0) | (a_Tile.m_ConnectorLeft ? 2 : 0) |
           (a_Tile.m_ConnectorRight ? 4 : 0) | (a_Tile.m_ConnectorBottom ? 8 : 0);
}

// A quarter turn clockwise: Top to Right, Right to Bottom, Bottom to Left, Left to Top.
int Rotated(int a_Shape) {
    // Each bit moves to its new side independently. The straight road 9 (Top, Bottom) becomes 4 +
    // 2 = 6 (Right, Left), and four turns bring any shape back to itself.
    return ((a_Shape & 1) ? 4 : 0) | ((a_Shape & 4) ? 8 : 0) | ((a_Shape & 8) ? 2 : 0) |
           ((a_Shape & 2) ? 1 : 0);
}

// Two separate demands: the catalogue must hold a plain tile for each exact shape, while the dealt
// groups only need each shape up to rotation.
TEST_F(CatalogueCoverageTest, EveryRoadShapeExistsAndEveryKindOfRoadIsDealt) {
    std::set<int> tileShapes;
    for (const auto& tile : All().m_Tiles.GetTemplates()) {
        if (tile->m_Class == Tile::Class::TilePath) {
            tileShapes.insert(ShapeOf(*tile));
        }
    }
    // Starts at 0, so a plain tile without any open side is required too. No turning is applied
    // here: tile 9 does not stand in for tile 6.
    for (int shape = 0; shape < 16; ++shape) {
        EXPECT_TRUE(tileShapes.contains(shape)) << "no plain road tile of shape " << shape;
    }
    // Turning a card reaches every orientation, so each open shape must be dealt in one of them.
    std::set<int> dealtShapes;
    for (const TileGroup* group : Dealt(BaseGame(), 1000)) {
        for (const TileGroup::TilePlacement& placement : group->m_Tiles) {
            if (placement.m_Tile->IsRoad()) {
                // The shape is stored before it is turned, so the tile's own orientation counts. A
                // corner of shape 3 adds 3, 5, 12 and 10; a dead end of shape 1 adds 1, 4, 8 and
                // 2.
                for (int turn = 0, shape = ShapeOf(*placement.m_Tile); turn < 4; ++turn) {
                    dealtShapes.insert(shape);
                    shape = Rotated(shape);
                }
            }
        }
    }
    // Starts at 1, as a road with no open side need not be dealt. Five kinds of road cover the
    // other fifteen shapes: dead end, straight, corner, T-junction and crossing.
    for (int shape = 1; shape < 16; ++shape) {
        EXPECT_TRUE(dealtShapes.contains(shape)) << "no dealt road of shape " << shape;
    }
}

TEST_F(CatalogueCoverageTest, EveryTowerAndTrapIsDealtSomewhere) {
    std::set<TowerType> types;
    std::set<const TowerTemplate*> towers;
    std::set<const Trap*> traps;
    for (const auto& campaign : All().m_Campaigns.GetTemplates()) {
        for (const TileGroup* group : campaign->m_ContentTileGroups) {
            for (const TileGroup::TilePlacement& placement : group->m_Tiles) {
                types.insert(placement.m_Tile->m_TowerType);
                // Pointers go in without a null check. That does no harm, as the loops below look
                // up the addresses of real templates and a null entry matches none of them.
                towers.insert(placement.m_Tile->m_TowerTemplate);
                traps.insert(placement.m_Tile->m_TrapTemplate);
            }
        }
    }
    for (const auto& [name, type] : EnumNames<TowerType>::kNames) {
        if (type != TowerType::None) {
            EXPECT_TRUE(types.contains(type)) << name;
        }
    }
    // Compares addresses, not names, so a tile has to point at the very object the catalogue owns
    // for its tower to count as dealt.
    for (const auto& tower : All().m_Towers.GetTemplates()) {
        EXPECT_TRUE(towers.contains(tower.get())) << tower->GetName();
    }
    for (const auto& trap : All().m_Traps.GetTemplates()) {
        EXPECT_TRUE(traps.contains(trap.get())) << trap->GetName();
    }
}

TEST_F(CatalogueCoverageTest, TheRunCanStartAndEveryPileHasEnoughToDeal) {
    const CatalogueSettings& settings = All().m_Settings;
    for (const TileGroup* fallback :
         {settings.m_FallbackTileTowers, settings.m_FallbackTilePaths, settings.m_FallbackTileFlags,
          settings.m_FallbackTileTraps, settings.m_FallbackTileOther}) {
        // Fatal, unlike the check after it, because the next line dereferences the pointer.
        ASSERT_NE(fallback, nullptr);
        EXPECT_FALSE(fallback->m_Tiles.empty()) << fallback->GetName();
    }
    ASSERT_NE(settings.m_FallbackBonusReward, nullptr);
    for (const Encounter* fixed : {settings.m_EncounterNewPath, settings.m_EncounterBlackMarket,
                                   settings.m_EncounterBonusCards, settings.m_EncounterRelic,
                                   settings.m_DuplicateEncounterTemplate}) {
        EXPECT_NE(fixed, nullptr);
    }
    ASSERT_NE(settings.m_DuplicateRewardTemplate, nullptr);
    EXPECT_EQ(settings.m_DuplicateRewardTemplate->m_Class, Reward::Class::RewardTileGroupFromTile);

    // A relic encounter shows three relics; a run of the base game meets three of them, and a
    // shown relic that is not taken may come again only once the stack is dealt anew.
    const auto& relics = BaseGame().m_ContentRelics;
    // Three encounters of three relics make nine. Relics with an unlock level above 0 are left out
    // of the count, so a player without progress can fill all three encounters.
    EXPECT_GE(
        std::count_if(relics.begin(), relics.end(),
                      [](const Reward* a_Relic) { return a_Relic->m_ExpansionUnlockAtLevel == 0; }),
        9);
    // Every rarity of the reward deck has rewards to deal from the start.
    for (const auto& [name, rarity] : EnumNames<Rarity>::kNames) {
        const auto& rewards = BaseGame().m_ContentBonusRewards;
        EXPECT_TRUE(std::any_of(rewards.begin(), rewards.end(),
                                [rarity = rarity](const Reward* a_Reward) {
                                    return a_Reward->m_Rarity == rarity &&
                                           a_Reward->m_ExpansionUnlockAtLevel == 0;
                                }))
            << name;
    }
    // The daily pair draws among at least two of each type, so days differ.
    for (Challenge::Type type : {Challenge::Type::Positive, Challenge::Type::Negative}) {
        const auto& pool = settings.m_DailyModeModifierChallengeTemplates;
        EXPECT_GE(std::count_if(pool.begin(), pool.end(),
                                [type](const Challenge* a_Item) { return a_Item->m_Type == type; }),
                  2);
    }
    // Completing every campaign unlocks gauntlet levels up to the end of the list.
    const auto campaigns =
        std::count_if(All().m_Campaigns.GetTemplates().begin(),
                      All().m_Campaigns.GetTemplates().end(), [](const auto& a_Item) {
                          return a_Item->m_Type != Campaign::Type::BaseGame &&
                                 a_Item->m_Type != Campaign::Type::TrainingGrounds;
                      });
    // With 2 such campaigns and 3 levels for each, the list needs at least 6 entries; with 4
    // campaigns the product is 12, but the demand is capped at 10.
    EXPECT_GE(static_cast<long>(settings.m_GauntletChallengeTemplates.size()),
              std::min(10L, campaigns * settings.m_NumChallengesPerCompletedCampaign));
}

// Every text a template names is in the English table its family reads from, and so is every
// fixed key the menus quote.
TEST_F(CatalogueCoverageTest, EveryTextHasItsEnglishString) {
    platform::Localisation strings;
    strings.Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
    std::vector<std::string> missing;
    const auto expect = [&](const char* a_Table, const std::string& a_Key) {
        // A lookup that hands the key back unchanged is taken as a missing string, so an English
        // text identical to its key would be reported as well. An empty key is reported without a
        // lookup.
        if (a_Key.empty() || strings.GetString(a_Table, a_Key) == a_Key) {
            missing.push_back(std::string(a_Table) + " \"" + a_Key + "\"");
        }
    };
    const auto expectTexts = [&](const char* a_Table, const auto& a_Family) {
        for (const auto& item : a_Family.GetTemplates()) {
            expect(a_Table, item->m_LocalizedName);
            expect(a_Table, item->m_LocalizedDescription);
        }
    };
    expectTexts("Other", All().m_Tiles);
    expectTexts("Other", All().m_Enemies);
    expectTexts("Other", All().m_Rewards);
    expectTexts("Other", All().m_Relics);
    expectTexts("Other", All().m_Artifacts);
    expectTexts("Other", All().m_Slots);
    expectTexts("Other", All().m_Pickups);
    expectTexts("Encounters", All().m_Encounters);
    expectTexts("Challenges", All().m_Challenges);
    expectTexts("Achievements", All().m_Achievements);
    expectTexts("Campaigns", All().m_Guilds);
    expectTexts("UI", All().m_GameModes);
    expectTexts("UI", All().m_EndlessGameModes);
    // Campaigns cannot go through expectTexts, as their description member is spelled
    // m_LocalizedDescritption. Abilities are handled separately below for a similar reason: their
    // texts are m_Title and m_Description.
    for (const auto& campaign : All().m_Campaigns.GetTemplates()) {
        expect("Campaigns", campaign->m_LocalizedName);
        expect("Campaigns", campaign->m_LocalizedDescritption);
    }
    for (const auto& ability : All().m_Abilities.GetTemplates()) {
        expect("Other", ability->m_Title);
        expect("Other", ability->m_Description);
    }
    for (const auto& [name, type] : EnumNames<Guild::Type>::kNames) {
        // The key is built from the enum name, so renaming a guild type in the enum also means
        // renaming its entry in the string table.
        expect("Campaigns", "Guild_" + std::string(name));
    }
    for (const char* key : {"Guild_Locked_Label", "Campaign_Locked_Label", "Guild_Founders_Prompt",
                            "Guild_Cannoneers_Prompt"}) {
        expect("Campaigns", key);
    }
    for (const char* key :
         {"UI_Label_GauntletUnlocks", "UI_Label_DefeatDescription", "UI_Label_Wave",
          "UI_Error_NotEnoughGold", "UI_Button_Pay", "UI_Button_Discard"}) {
        expect("UI", key);
    }
    // Checked once at the end, so a single failure prints the whole list of missing table and key
    // pairs.
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
