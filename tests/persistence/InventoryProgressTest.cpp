/*
 * Checks what the player has reached and what that opens: progress per guild and campaign,
 * unlocks, game modes, percentages, and challenge and endless levels. Tests store levels through
 * the manager's setters and then ask questions it answers from two sources, its save record and
 * the content manager's template lists. The order of those lists matters, because a guild or
 * campaign is opened by progress in the one before it. Levels for guilds or campaigns outside the
 * catalogue can be stored, but most answers leave them out.
 */
#include <limits>
#include <vector>

#include "InventoryFixture.h"

namespace persistence_test {
namespace {

using G = Guild::Type;
using C = Campaign::Type;

// Fills the catalogue with six guilds and four campaigns, then starts the manager, and sets the
// write count to zero last because a first start writes its default files.
class InventoryProgressTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        AddGuilds();
        AddCampaigns();
        Inventory().OnCreated();
        m_Writes = 0;
    }

    // One call of SetCampaignProgress as a row, so that tables can list the levels a case starts
    // from.
    struct Progress {
        G m_Guild;
        C m_Campaign;
        int m_Level;
    };
    // Goes through the real setter, so guild entries are made in the order of the rows, a level
    // below the held one is ignored, and each change writes the save file.
    void SetProgress(std::initializer_list<Progress> a_Progress) {
        for (const Progress& progress : a_Progress) {
            Inventory().SetCampaignProgress(progress.m_Guild, progress.m_Campaign,
                                            progress.m_Level);
        }
    }
};

TEST_F(InventoryProgressTest, CampaignProgressOnlyRises) {
    Inventory().SetCampaignProgress(G::Architects, C::Archery, 30);
    // 25 is below the held 30, so it is dropped without a write. Together with the 33 below, three
    // calls make two writes.
    Inventory().SetCampaignProgress(G::Architects, C::Archery, 25);
    EXPECT_EQ(Inventory().GetCampaignProgress(G::Architects, C::Archery), 30);
    EXPECT_EQ(m_Writes, 1);
    Inventory().SetCampaignProgress(G::Architects, C::Archery, 33);
    EXPECT_EQ(Inventory().GetCampaignProgress(G::Architects, C::Archery), 33);
    EXPECT_EQ(m_Writes, 2);

    // Raising a level changes the entry in place: one guild with one campaign, not a list of past
    // levels.
    ASSERT_EQ(Inventory().m_SaveData.m_GuildSaveData.size(), 1u);
    EXPECT_EQ(Inventory().m_SaveData.m_GuildSaveData[0].m_CampaignData,
              (std::vector<SaveDataGuildCampaign>{{C::Archery, 33}}));
    EXPECT_EQ(Restart().GetCampaignProgress(G::Architects, C::Archery), 33);
}

TEST_F(InventoryProgressTest, QueriesNeverWriteOrAddEntries) {
    // The Merchants have no entry yet. The queries must answer with 0 or false from its absence
    // instead of making one.
    EXPECT_EQ(Inventory().GetCampaignProgress(G::Merchants, C::Arboretum), 0);
    EXPECT_EQ(Inventory().GetChallengeModeLevel(G::Merchants), 0);
    EXPECT_EQ(Inventory().GetEndlessLevelReached(G::Merchants, DescriptionGameMode::Lanes::Multi),
              0);
    EXPECT_FALSE(Inventory().IsGuildUnlocked(G::Merchants));
    EXPECT_TRUE(Inventory().m_SaveData.m_GuildSaveData.empty());
    EXPECT_EQ(m_Writes, 0);

    // The guild's entry is made on first ask, once.
    Inventory().GetGuildSaveData(G::Merchants);
    Inventory().GetGuildSaveData(G::Merchants);
    EXPECT_EQ(Inventory().m_SaveData.m_GuildSaveData.size(), 1u);
    // Making the entry is saved at once; the second ask finds it and writes nothing.
    EXPECT_EQ(m_Writes, 1);
}

TEST_F(InventoryProgressTest, BestProgressAndGuildsReachingALevel) {
    SetProgress({{G::Students, C::Archery, 12},
                 {G::Architects, C::Archery, 30},
                 {G::Founders, C::Archery, 31},
                 {G::Founders, C::Arboretum, 50}});
    // A stored guild the catalogue does not offer is not listed.
    Inventory().SetCampaignProgress(G::Engineers, C::Archery, 39);
    // The best level looks at stored guilds whether the catalogue has them or not, so the 39 of
    // the Engineers beats the Founders' 31.
    EXPECT_EQ(Inventory().GetBestGuildProgressForCampaign(C::Archery), 39);
    EXPECT_EQ(Inventory().GetBestGuildProgressForCampaign(C::BurningEmbers), 0);
    // The order is that of the catalogue, not of storing: Founders with 31 come before Architects
    // with 30, though stored later. The Students' 12 falls short.
    EXPECT_EQ(Inventory().GetGuildsReachedLevelByCampaign(C::Archery, 30),
              (std::vector<G>{G::Founders, G::Architects}));
    // Even level 0 asks for an entry in the campaign: the three guilds that have played Archery
    // are listed, and the other three of the catalogue are not.
    EXPECT_EQ(Inventory().GetGuildsReachedLevelByCampaign(C::Archery, 0),
              (std::vector<G>{G::Founders, G::Architects, G::Students}));
}

TEST_F(InventoryProgressTest, CampaignsUnlockAtThirtyFiveWavesOfTheOneBefore) {
    struct Case {
        std::vector<Progress> m_Progress;
        C m_Campaign;
        bool m_Unlocked;
    };
    // The catalogue order is Archery, Arboretum, BurningEmbers, TrainingGrounds. The first is open
    // from the start, and so is TrainingGrounds in spite of its last place. For the rest the best
    // level of any guild in the campaign directly before counts: 34 is too low, a 35 by the
    // Students is enough for Arboretum, and 35 in Archery does nothing for BurningEmbers two
    // places on.
    const Case cases[] = {
        {{}, C::Archery, true},
        {{}, C::TrainingGrounds, true},
        {{}, C::Arboretum, false},
        {{{G::Founders, C::Archery, 34}}, C::Arboretum, false},
        {{{G::Founders, C::Archery, 34}, {G::Students, C::Archery, 35}}, C::Arboretum, true},
        {{{G::Founders, C::Archery, 35}}, C::BurningEmbers, false},
        {{{G::Founders, C::Arboretum, 35}}, C::BurningEmbers, true},
        // Progress in a campaign that is not the one before does not count.
        {{{G::Founders, C::TrainingGrounds, 40}}, C::Arboretum, false},
        // Not in the catalogue.
        {{{G::Founders, C::Archery, 40}}, C::ArcaneSecrets, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.m_Campaign));
        // Clears the record in memory only; the catalogue stays the same for each case.
        Inventory().m_SaveData = {};
        for (const Progress& progress : c.m_Progress) {
            // SetProgress takes an initializer list, which cannot be made from a vector, so the
            // rows go in one at a time.
            SetProgress({progress});
        }
        EXPECT_EQ(Inventory().IsCampaignUnlocked(c.m_Campaign), c.m_Unlocked);
    }
}

TEST_F(InventoryProgressTest, FirstCampaignOfTheCatalogueIsAlwaysUnlocked) {
    Content().m_CampaignTemplates.clear();
    // An empty slot is no campaign before it.
    Content().m_CampaignTemplates.push_back(nullptr);
    // Arboretum needs Archery in the usual catalogue. Here it is the first real entry, which alone
    // must open it, while BurningEmbers still waits for Arboretum.
    AddCampaign(C::Arboretum, 40);
    AddCampaign(C::BurningEmbers, 40);
    EXPECT_TRUE(Inventory().IsCampaignUnlocked(C::Arboretum));
    EXPECT_FALSE(Inventory().IsCampaignUnlocked(C::BurningEmbers));
}

TEST_F(InventoryProgressTest, GuildsUnlockAtThirtyWavesOfTheOneBefore) {
    struct Case {
        std::vector<Progress> m_Progress;
        G m_Guild;
        bool m_Unlocked;
    };
    // Founders and Students are open from the start; any other guild needs 30 waves by the guild
    // directly before it, in one campaign. So 29 is too low, 30 in any campaign of the catalogue
    // is enough, and 40 by the Founders opens the Architects but not the Cannoneers. The 30 waves
    // stored for TrainingGrounds count although that campaign has 25.
    const Case cases[] = {
        {{}, G::Founders, true},
        {{}, G::Students, true},
        {{}, G::Architects, false},
        {{{G::Founders, C::Arboretum, 29}}, G::Architects, false},
        {{{G::Founders, C::Arboretum, 30}}, G::Architects, true},
        {{{G::Founders, C::TrainingGrounds, 30}}, G::Architects, true},
        {{{G::Founders, C::Archery, 40}}, G::Cannoneers, false},
        {{{G::Architects, C::Archery, 30}}, G::Cannoneers, true},
        {{{G::Merchants, C::BurningEmbers, 30}}, G::Pathfinders, true},
        // Only campaigns of the catalogue count.
        {{{G::Founders, C::BaseGame, 40}}, G::Architects, false},
        // A guild the catalogue does not offer is never unlocked.
        {{{G::Pathfinders, C::Archery, 40}}, G::Engineers, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.m_Guild));
        Inventory().m_SaveData = {};
        for (const Progress& progress : c.m_Progress) {
            SetProgress({progress});
        }
        EXPECT_EQ(Inventory().IsGuildUnlocked(c.m_Guild), c.m_Unlocked);
    }
}

TEST_F(InventoryProgressTest, GuildUnlockWithoutTheFoundersInTheCatalogue) {
    Content().m_GuildTemplates.clear();
    Content().m_GuildTemplates.push_back(nullptr);
    AddGuild(G::Merchants);
    AddGuild(G::Pathfinders);
    // Merchants come first after the empty slot and are open, while Pathfinders wait for them. The
    // Founders, open from the start elsewhere, are locked here, as the catalogue does not have
    // them.
    EXPECT_TRUE(Inventory().IsGuildUnlocked(G::Merchants));
    EXPECT_FALSE(Inventory().IsGuildUnlocked(G::Pathfinders));
    EXPECT_FALSE(Inventory().IsGuildUnlocked(G::Founders));
}

TEST_F(InventoryProgressTest, CompletingCampaignsOpensTheModes) {
    struct Case {
        std::vector<Progress> m_Progress;
        std::vector<C> m_Completed;
        bool m_Gauntlet;
        bool m_Daily;
    };
    // A campaign is completed at its own number of waves or more: 39 of 40 and 24 of 25 are too
    // few, 41 of 40 counts. Completing Archery opens the gauntlet but not the daily mode, and
    // TrainingGrounds the reverse. In the case with four rows the Architects are stored first, yet
    // the Founders' BurningEmbers and Archery lead the list; then comes the Architects' Arboretum,
    // and their Archery is not listed twice.
    const Case cases[] = {
        {{}, {}, false, false},
        {{{G::Architects, C::Archery, 39}}, {}, false, false},
        {{{G::Architects, C::Archery, 40}}, {C::Archery}, true, false},
        {{{G::Students, C::TrainingGrounds, 24}}, {}, false, false},
        {{{G::Students, C::TrainingGrounds, 25}}, {C::TrainingGrounds}, false, true},
        // Guilds in catalogue order, each guild's entries in order, each campaign once.
        {{{G::Architects, C::Arboretum, 40},
          {G::Founders, C::BurningEmbers, 41},
          {G::Founders, C::Archery, 40},
          {G::Architects, C::Archery, 40}},
         {C::BurningEmbers, C::Archery, C::Arboretum},
         true,
         false},
        // Neither a guild nor a campaign the catalogue does not offer counts.
        {{{G::Engineers, C::Archery, 40}, {G::Founders, C::ArcaneSecrets, 40}}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Completed.size());
        Inventory().m_SaveData = {};
        for (const Progress& progress : c.m_Progress) {
            SetProgress({progress});
        }
        EXPECT_EQ(Inventory().GetCompletedCampaigns(), c.m_Completed);
        EXPECT_EQ(Inventory().IsGauntletModeUnlocked(), c.m_Gauntlet);
        EXPECT_EQ(Inventory().IsDailyModeUnlocked(), c.m_Daily);
    }
}

// The catalogue's deals ask through this interface; it must give the inventory's own answers.
TEST_F(InventoryProgressTest, AnswersTheCataloguesProgressQueries) {
    SetProgress({{G::Founders, C::Archery, 40}, {G::Architects, C::Archery, 36}});
    // Asking through the base reference shows that the calls reach the manager's own functions.
    const ProgressQueries& queries = Inventory();
    EXPECT_EQ(queries.GetBestGuildProgressForCampaign(C::Archery), 40);
    EXPECT_EQ(queries.GetBestGuildProgressForCampaign(C::Arboretum), 0);
    EXPECT_TRUE(queries.IsCampaignCompleted(C::Archery));
    EXPECT_FALSE(queries.IsCampaignCompleted(C::Arboretum));
    // The best level of 40 in Archery is past the 35 that opens Arboretum, where nobody has
    // played, so BurningEmbers stays shut.
    EXPECT_TRUE(queries.IsCampaignUnlocked(C::Arboretum));
    EXPECT_FALSE(queries.IsCampaignUnlocked(C::BurningEmbers));
}

TEST_F(InventoryProgressTest, CompletionPerGuild) {
    SetProgress({{G::Architects, C::Archery, 40},
                 {G::Founders, C::Archery, 39},
                 {G::Cannoneers, C::BaseGame, 40}});
    // One guild is enough to complete a campaign: the Architects' 40 counts here, and the
    // Founders' 39 takes nothing away.
    EXPECT_TRUE(Inventory().IsCampaignCompleted(C::Archery));
    EXPECT_FALSE(Inventory().IsCampaignCompleted(C::Arboretum));
    EXPECT_TRUE(Inventory().IsGuildCompletedForCampaign(G::Architects, C::Archery));
    EXPECT_FALSE(Inventory().IsGuildCompletedForCampaign(G::Founders, C::Archery));
    EXPECT_TRUE(Inventory().IsGuildCompletedForAnyCampaign(G::Architects));
    EXPECT_FALSE(Inventory().IsGuildCompletedForAnyCampaign(G::Founders));
    // The Cannoneers have their 40 waves in a campaign outside the catalogue, so it completes
    // nothing.
    EXPECT_FALSE(Inventory().IsGuildCompletedForAnyCampaign(G::Cannoneers));
    // The level asked for is included: 39 is reached with exactly 39.
    EXPECT_TRUE(Inventory().IsLevelReachedForGuilInAnyCampaign(G::Founders, 39));
    EXPECT_FALSE(Inventory().IsLevelReachedForGuilInAnyCampaign(G::Founders, 40));
}

TEST_F(InventoryProgressTest, ProgressPercentages) {
    // Three campaigns of 40 waves for five guilds, and 25 training waves: 625 waves in all.
    EXPECT_EQ(Inventory().GetCampaignModeProgressPercentage(), 0);
    SetProgress({{G::Students, C::TrainingGrounds, 25}});
    // 25 of 625 waves is 4 percent.
    EXPECT_EQ(Inventory().GetCampaignModeProgressPercentage(), 4);
    SetProgress({{G::Founders, C::Archery, 40},
                 {G::Architects, C::Arboretum, 40},
                 {G::Founders, C::TrainingGrounds, 40}});
    // 25 + 40 + 40 = 105 of 625 waves is 16.8 percent, cut down to 16. The Founders' 40 training
    // waves are left out, since only the Students' training is part of the total.
    EXPECT_EQ(Inventory().GetCampaignModeProgressPercentage(), 16);
    Inventory().UnlockAll();
    EXPECT_EQ(Inventory().GetCampaignModeProgressPercentage(), 100);

    // Nothing to reach gives nothing rather than a division by zero.
    Content().m_CampaignTemplates.clear();
    EXPECT_EQ(Inventory().GetCampaignModeProgressPercentage(), 0);

    // Five guilds besides the students with 10 challenges each: 50 levels.
    Inventory().SetChallengeModeLevel(G::Founders, 10);
    Inventory().SetChallengeModeLevel(G::Architects, 3);
    Inventory().SetChallengeModeLevel(G::Students, 20);
    // 10 + 3 = 13 of 50 levels is 26 percent; the Students' 20 is left out.
    EXPECT_EQ(Inventory().GetGauntletModeProgressPercentage(10), 26);
    // With one challenge each there are 5 levels to reach, and 13 of 5 is capped at 100. The cap
    // is on the result: capping each guild at 1 would give 2 of 5, or 40.
    EXPECT_EQ(Inventory().GetGauntletModeProgressPercentage(1), 100);
    // Zero challenges leave nothing to divide by, and the answer is 0.
    EXPECT_EQ(Inventory().GetGauntletModeProgressPercentage(0), 0);
}

TEST_F(InventoryProgressTest, ChallengeAndEndlessLevels) {
    Inventory().IncrementChallengeLevel(G::Cannoneers);
    Inventory().IncrementChallengeLevel(G::Cannoneers);
    EXPECT_EQ(Inventory().GetChallengeModeLevel(G::Cannoneers), 2);

    using L = DescriptionGameMode::Lanes;
    Inventory().SetEndlessLevelReached(G::Cannoneers, 17, L::Multi);
    Inventory().SetEndlessLevelReached(G::Founders, 5, L::Multi);
    Inventory().SetEndlessLevelReached(G::Founders, 9, L::Single);
    // A lane value outside the enum is ignored: it stores nothing, reads back as 0 and makes no
    // write.
    Inventory().SetEndlessLevelReached(G::Founders, 99, static_cast<L>(7));
    EXPECT_EQ(Inventory().GetEndlessLevelReached(G::Cannoneers, L::Multi), 17);
    EXPECT_EQ(Inventory().GetEndlessLevelReached(G::Cannoneers, L::Single), 0);
    EXPECT_EQ(Inventory().GetEndlessLevelReached(G::Founders, static_cast<L>(7)), 0);
    // Lanes are summed apart: 17 + 5 for the multi lanes, 9 for the single one.
    EXPECT_EQ(Inventory().GetTotalEndlessLevelsReached(L::Multi), 22);
    EXPECT_EQ(Inventory().GetTotalEndlessLevelsReached(L::Single), 9);
    // Two increments and three accepted endless levels.
    EXPECT_EQ(m_Writes, 5);

    InventoryManager& restarted = Restart();
    EXPECT_EQ(restarted.GetChallengeModeLevel(G::Cannoneers), 2);
    EXPECT_EQ(restarted.GetTotalEndlessLevelsReached(L::Multi), 22);

    // Levels from a hand-edited file: the total stays in range, a negative level counts nothing.
    restarted.SetEndlessLevelReached(G::Cannoneers, std::numeric_limits<int>::max(), L::Multi);
    restarted.SetEndlessLevelReached(G::Founders, std::numeric_limits<int>::max(), L::Multi);
    restarted.SetEndlessLevelReached(G::Merchants, -40, L::Single);
    EXPECT_EQ(restarted.GetTotalEndlessLevelsReached(L::Multi), std::numeric_limits<int>::max());
    EXPECT_EQ(restarted.GetTotalEndlessLevelsReached(L::Single), 9);
}

TEST_F(InventoryProgressTest, SettersWriteOncePerChange) {
    Inventory().SaveGuildSelection(G::Architects);
    Inventory().SaveGuildSelection(G::Architects);
    Inventory().SetLegacyBonusEnabled(true);
    Inventory().SetLegacyBonusEnabled(true);
    Inventory().SaveAchievementCompleted(Achievement::Type::BuildLake);
    Inventory().SaveAchievementCompleted(Achievement::Type::BuildLake);
    // The level reads as 0 already, but the Founders have no entry yet, so the first call writes.
    // The second finds nothing to change.
    Inventory().SetChallengeModeLevel(G::Founders, 0);
    Inventory().SetChallengeModeLevel(G::Founders, 0);
    // Four pairs of equal calls, one write for each pair.
    EXPECT_EQ(m_Writes, 4);

    InventoryManager& restarted = Restart();
    EXPECT_EQ(restarted.m_SaveData.m_SelectedGuild, G::Architects);
    EXPECT_TRUE(restarted.m_SaveData.m_HasLegacyBonus);
    EXPECT_TRUE(restarted.GetIsAchievementComplete(Achievement::Type::BuildLake));
    EXPECT_FALSE(restarted.GetIsAchievementComplete(Achievement::Type::BuildMoat));
    // Reported twice, listed once.
    EXPECT_EQ(restarted.m_SaveData.m_CompletedQuests, std::vector{Achievement::Type::BuildLake});
}

TEST_F(InventoryProgressTest, UnlockAllOpensEveryGuildAndCampaignInOneWrite) {
    Inventory().UnlockAll();
    // All levels must be set before the one save; going through the setter for each guild and
    // campaign would write many times.
    EXPECT_EQ(m_Writes, 1);
    for (G guild :
         {G::Founders, G::Architects, G::Cannoneers, G::Merchants, G::Pathfinders, G::Students}) {
        EXPECT_TRUE(Inventory().IsGuildUnlocked(guild)) << static_cast<int>(guild);
    }
    for (C campaign : {C::Archery, C::Arboretum, C::BurningEmbers, C::TrainingGrounds}) {
        EXPECT_TRUE(Inventory().IsCampaignUnlocked(campaign)) << static_cast<int>(campaign);
    }
    EXPECT_TRUE(Inventory().IsGauntletModeUnlocked());
    EXPECT_TRUE(Inventory().IsDailyModeUnlocked());
    // UnlockAll goes beyond the catalogue: BaseGame is not in it, yet its 40 waves are stored.
    EXPECT_EQ(Inventory().GetCampaignProgress(G::Founders, C::BaseGame), 40);
}

}  // namespace
}  // namespace persistence_test
