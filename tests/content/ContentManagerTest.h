/*
 * Shared test support for the content manager: a progress stub with hand-set answers and a fixture
 * that resets the engine around each test. The helpers create templates which the one global
 * catalogue owns, and a test then links them into campaigns, rarity lists or shuffles before it
 * loads or deals. Creating a template is not enough to have it enabled, because most helpers only
 * hand it back. A random helper predicts the generator's state after a number of draws, so that
 * tests can check how many draws a deal uses.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "content/ProgressQueries.h"
#include "generation/GenerationManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace content_test {

// Progress given per campaign type; every other campaign has none.
class StubProgress : public ProgressQueries {
public:
    // Looked up afresh on each call, so a test can raise a level between two queries and the next
    // query sees it.
    std::map<Campaign::Type, int> m_Levels;
    // Independent of m_Completed: a campaign can be listed as completed and not as unlocked, which
    // lets tests tell the two rules apart.
    std::vector<Campaign::Type> m_Unlocked;
    std::vector<Campaign::Type> m_Completed;

    // A campaign missing from the map counts as level 0, so content that opens at level 5 stays
    // locked until a test enters a level for it.
    int GetBestGuildProgressForCampaign(Campaign::Type a_Type) const override {
        const auto found = m_Levels.find(a_Type);
        return found == m_Levels.end() ? 0 : found->second;
    }
    bool IsCampaignUnlocked(Campaign::Type a_Type) const override {
        return std::count(m_Unlocked.begin(), m_Unlocked.end(), a_Type) > 0;
    }
    bool IsCampaignCompleted(Campaign::Type a_Type) const override {
        return std::count(m_Completed.begin(), m_Completed.end(), a_Type) > 0;
    }
};

// A fresh engine and an empty catalogue; templates are built by hand, a few per test.
class ContentManagerTest : public ::testing::Test {
protected:
    using Category = TileGroup::Category;
    using Mode = DescriptionGameMode::Type;

    // The content manager is one global instance, so whatever an earlier test left in it has to go
    // before templates are made.
    void SetUp() override { platform::ResetEngine(); }
    void TearDown() override {
        // The clock is put back as well, so a time set by one test does not carry over into the
        // next.
        platform::WallClock::Set({});
        platform::ResetEngine();
    }

    static ContentManager& Content() { return ContentManager::Instance(); }

    // A template owned by the catalogue that the test may still shape.
    template <class T>
    static T& Make(const std::string& a_Name) {
        // The raw pointer is taken before the move, since ownership passes to the catalogue and
        // the local pointer can no longer be used to reach the object. The returned reference
        // lasts as long as the catalogue keeps the template.
        auto made = std::make_unique<T>(a_Name);
        T* raw = made.get();
        Content().Own(std::move(made));
        return *raw;
    }

    // Descriptions are appended in call order, and that order matters: the first one added for a
    // rarity is the one found, and the first of all serves rarities without a description.
    static const DescriptionRarity* AddRarity(Rarity a_Rarity, float a_Chance, int a_Copies) {
        DescriptionRarity& rarity = Make<DescriptionRarity>("Rarity");
        rarity.m_Rarity = a_Rarity;
        rarity.m_Chance = a_Chance;
        rarity.m_NumCopiesPerBag = a_Copies;
        Content().m_Rarities.push_back(&rarity);
        return &rarity;
    }
    // The defaults give a Common group that is open at level 0. The caller still has to add it to
    // a campaign or a template list.
    static TileGroup& MakeTileGroup(const std::string& a_Name, Category a_Category,
                                    Rarity a_Rarity = Rarity::Common, int a_Level = 0) {
        TileGroup& group = Make<TileGroup>(a_Name);
        group.m_Category = a_Category;
        group.m_Rarity = a_Rarity;
        group.m_ExpansionUnlockAtLevel = a_Level;
        return group;
    }
    static Reward& MakeReward(const std::string& a_Name, Rarity a_Rarity = Rarity::Common,
                              bool a_IsUnique = false, int a_Level = 0) {
        Reward& reward = Make<Reward>(a_Name);
        reward.m_Rarity = a_Rarity;
        reward.m_IsUnique = a_IsUnique;
        reward.m_ExpansionUnlockAtLevel = a_Level;
        return reward;
    }
    static const DescriptionTileShuffle* MakeShuffle(std::vector<Category> a_Categories) {
        DescriptionTileShuffle& shuffle = Make<DescriptionTileShuffle>("Shuffle");
        shuffle.m_Category = std::move(a_Categories);
        return &shuffle;
    }
    // The base game, made current as well, as the menus would for a Campaign run.
    static Campaign& MakeBaseGame() {
        Campaign& base = Make<Campaign>("Base");
        base.m_Type = Campaign::Type::BaseGame;
        Content().m_BaseGameTemplate = &base;
        return base;
    }
    // Results that list campaigns follow the order in which they were added here.
    static Campaign& AddCampaign(const std::string& a_Name, Campaign::Type a_Type) {
        Campaign& campaign = Make<Campaign>(a_Name);
        campaign.m_Type = a_Type;
        Content().m_CampaignTemplates.push_back(&campaign);
        return campaign;
    }

    // Rarities (Common 2 copies, Rare 1), one shuffle naming every category, a fallback per
    // category and a fallback reward: enough for every deal. Each category has one Common group
    // in the base game, and none of rarity Rare.
    static Campaign& MakeDealableCatalogue() {
        ContentManager& content = Content();
        AddRarity(Rarity::Common, 3.0f, 2);
        AddRarity(Rarity::Rare, 1.0f, 1);
        const DescriptionTileShuffle* all = MakeShuffle(
            {Category::Road, Category::Tower, Category::Flag, Category::Trap, Category::Other});
        content.m_TileShuffleDescriptions = {all};
        content.m_TileShuffleDescriptionsFirstHand = {all};
        Campaign& base = MakeBaseGame();
        // This array and the one below are matched by index, so both must keep the same order:
        // index 0 pairs m_FallbackTileTowers with Category::Tower.
        const TileGroup** fallbacks[] = {&content.m_FallbackTileTowers,
                                         &content.m_FallbackTilePaths, &content.m_FallbackTileFlags,
                                         &content.m_FallbackTileTraps,
                                         &content.m_FallbackTileOther};
        const Category categories[] = {Category::Tower, Category::Road, Category::Flag,
                                       Category::Trap, Category::Other};
        // The fallbacks are not added to the campaign's own groups, so they enter a deck only when
        // a draw finds nothing else. Their name prefix lets a test count them.
        for (int i = 0; i < 5; ++i) {
            base.m_ContentTileGroups.push_back(
                &MakeTileGroup("Plain " + std::to_string(i), categories[i]));
            *fallbacks[i] = &MakeTileGroup("Fallback " + std::to_string(i), categories[i]);
        }
        content.m_FallbackBonusReward = &MakeReward("Fallback Purse");
        return base;
    }

    // The generator's state after a_Draws integer draws from the state it has now, without
    // touching it.
    static platform::Random::State StateAfterIntegerDraws(int a_Draws) {
        // Works on a copy and throws the drawn values away. The range 0 to 1 stands for any
        // integer draw, which relies on each such draw advancing the state alike.
        platform::Random copy;
        copy.SetState(platform::Random::Global().GetState());
        for (int i = 0; i < a_Draws; ++i) {
            copy.Range(0, 1);
        }
        return copy.GetState();
    }

    // A null entry becomes "(none)", so a hole in a list shows up as a readable mismatch instead
    // of a crash.
    template <class T>
    static std::vector<std::string> NamesOf(const std::vector<const T*>& a_List) {
        std::vector<std::string> names;
        for (const T* item : a_List) {
            names.push_back(item ? item->GetName() : "(none)");
        }
        return names;
    }
};

}  // namespace content_test
