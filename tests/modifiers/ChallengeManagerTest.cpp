#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "content/ContentCatalogue.h"
#include "content/ContentManager.h"
#include "content/ProgressQueries.h"
#include "modifiers/ChallengeEnemyClasses.h"
#include "persistence/InventoryManager.h"
#include "platform/Random.h"

namespace challenge_test {
namespace {

using Class = Challenge::Class;

// Campaigns the player has completed, by type.
class CompletedCampaigns : public ProgressQueries {
public:
    int GetBestGuildProgressForCampaign(Campaign::Type) const override { return 0; }
    bool IsCampaignUnlocked(Campaign::Type) const override { return true; }
    bool IsCampaignCompleted(Campaign::Type a_Type) const override {
        return m_Completed.count(a_Type) > 0;
    }
    std::set<Campaign::Type> m_Completed;
};

// Five gauntlet challenges "0" to "4", three campaigns besides the base game (one of them the
// training grounds), and the founders selected.
class ChallengeUnlockTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        ContentManager& content = ContentManager::Instance();
        for (Campaign::Type type : {Campaign::Type::Archery, Campaign::Type::Arboretum,
                                    Campaign::Type::TrainingGrounds}) {
            auto campaign = std::make_unique<Campaign>("Campaign");
            campaign->m_Type = type;
            content.m_CampaignTemplates.push_back(&content.Own(std::move(campaign)));
        }
        content.m_RunContext.m_Progress = &m_Progress;
        auto manager = std::make_unique<ChallengeManager>();
        for (int i = 0; i < 5; ++i) {
            manager->m_ChallengeTemplates.push_back(
                &ChallengeTemplate(Class::Challenge, std::to_string(i)));
        }
        ChallengeManager::SetTemplate(std::move(manager));
    }
    void TearDown() override {
        ContentManager::Instance().m_RunContext.m_Progress = nullptr;
        ChallengeTest::TearDown();
    }

    static void SetLevel(Guild::Type a_Guild, int a_Level) {
        SaveDataGuild guild;
        guild.m_GuildType = a_Guild;
        guild.m_ChallengeModeLevel = a_Level;
        InventoryManager::Instance().m_SaveData.m_GuildSaveData.push_back(guild);
    }

    CompletedCampaigns m_Progress;
};

// Each gauntlet level adds the next challenge, as far as the completed campaigns allow; the
// training grounds earn none.
TEST_F(ChallengeUnlockTest, LevelAndCompletedCampaignsDecideTheGauntletsChallenges) {
    using C = Campaign::Type;
    struct Case {
        const char* m_Name;
        int m_Level;
        std::set<C> m_Completed;
        int m_PerCampaign;
        std::vector<std::string> m_Challenges;
    };
    const std::vector<Case> cases = {
        {"level 3, one campaign of 2", 3, {C::Archery}, 2, {"0", "1"}},
        {"no campaign completed", 3, {}, 2, {}},
        {"only the training grounds", 3, {C::TrainingGrounds}, 2, {}},
        {"level 0 plays the first", 0, {C::Arboretum}, 2, {"0"}},
        {"level 1 of two campaigns", 1, {C::Archery, C::Arboretum}, 2, {"0", "1"}},
        {"the list runs out first", 9, {C::Archery, C::Arboretum}, 3, {"0", "1", "2", "3", "4"}},
        {"none earned per campaign", 3, {C::Archery, C::Arboretum}, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        ChallengeManager::DestroyInstance();
        InventoryManager::Instance().m_SaveData.m_GuildSaveData.clear();
        SetLevel(Guild::Type::Founders, test.m_Level);
        // Another guild's level is not the selected guild's.
        SetLevel(Guild::Type::Architects, 4);
        m_Progress.m_Completed = test.m_Completed;
        Manager().m_NumChallengesPerCompletedCampaign = test.m_PerCampaign;

        Manager().CreateAllUnlockedChallenges();
        EXPECT_EQ(Names(Manager().GetChallenges()), test.m_Challenges);
    }
}

// The authored lists come from the catalogue's settings; the daily pool is the one the pair is
// drawn from.
class ChallengeDailyTest : public ChallengeTest {
protected:
    void UsePool(std::vector<const Challenge*> a_Pool) {
        CatalogueSettings settings;
        settings.m_DailyModeModifierChallengeTemplates = std::move(a_Pool);
        ChallengeManager::SetTemplateFromSettings(settings);
    }
    static std::vector<Challenge*> CreateDaily() {
        ChallengeManager::DestroyInstance();
        Manager().CreateDailyModeModifierChallenges();
        return Manager().GetChallenges();
    }
};

TEST_F(ChallengeDailyTest, TheDayGivesOnePositiveAndOneNegativeWhateverWasDrawnBefore) {
    std::vector<const Challenge*> pool;
    for (int i = 0; i < 6; ++i) {
        pool.push_back(
            &ChallengeTemplate(Class::Challenge, "Modifier " + std::to_string(i),
                               i % 2 == 0 ? Challenge::Type::Positive : Challenge::Type::Negative));
    }
    UsePool(pool);
    const std::vector<Challenge*> pair = CreateDaily();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->m_Type, Challenge::Type::Positive);
    EXPECT_EQ(pair[1]->m_Type, Challenge::Type::Negative);
    const std::vector<std::string> names = Names(pair);
    for (int seed : {1, 77, -5}) {
        SCOPED_TRACE(seed);
        platform::Random::Global().SetSeed(seed);
        platform::Random::Global().Range(0, 100);
        EXPECT_EQ(Names(CreateDaily()), names);
    }
}

// A pool without a type gives no modifier of it; nothing is made of an empty pool.
TEST_F(ChallengeDailyTest, AShortPoolGivesWhatItHas) {
    UsePool({&ChallengeTemplate(Class::Challenge, "Storm")});
    EXPECT_EQ(Names(CreateDaily()), std::vector<std::string>{"Storm"});
    UsePool({});
    EXPECT_TRUE(CreateDaily().empty());
}

// The clones are made as their class, hear every hook in creation order, and go with the
// manager at the end of the run.
TEST_F(ChallengeTest, ClonesAreTheirClassAndHearHooksInCreationOrder) {
    Build({"─────"});
    Path& lane = AddLane({0, 0}, {1, 0});
    Challenge& slow = ChallengeTemplate(Class::ChallengeIncreaseEnemyRegen, "Slow");
    slow.m_Regeneration = 0.5f;
    Challenge& fast = ChallengeTemplate(Class::ChallengeIncreaseEnemyRegen, "Fast");
    fast.m_Regeneration = 2.0f;
    Manager().CreateChallenges({&slow, nullptr, &fast});

    ASSERT_EQ(Names(Manager().GetChallenges()), (std::vector<std::string>{"Slow", "Fast"}));
    Challenge& first = *Manager().GetChallenges().front();
    EXPECT_NE(dynamic_cast<ChallengeIncreaseEnemyRegen*>(&first), nullptr);
    EXPECT_EQ(first.GetParent(), &Manager());
    // Each replaces the regeneration: the last made has the last word.
    EXPECT_FLOAT_EQ(Spawn(EnemyTemplate(), lane).m_HealthRegeneration, 2.0f);

    ChallengeManager::DestroyInstance();
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_TRUE(Manager().GetChallenges().empty());
}

// A restored run re-creates its challenges on the stats it saved: those hold the changes
// already, so they come out as the run's own, however often it is saved and restored. What the
// save does not hold (the guild, the wave budget) is made again as for a new run.
TEST_F(ChallengeTest, ARestoredRunHasTheStatsOfARunNeverSaved) {
    Challenge& coffers = ChallengeTemplate(Class::ChallengeIncreaeCoinDropChance);
    coffers.m_CoinDropChanceIncrease = 0.08f;
    Challenge& cards = ChallengeTemplate(Class::ChallengeIncreaseNextTileCost);
    cards.m_Amount = 2;
    Challenge& blows = ChallengeTemplate(Class::ChallengeIncreaseEnemyDamageToCrystal);
    blows.m_AddedDamage = 1;
    Challenge& hordes = ChallengeTemplate(Class::ChallengeSetWaveBudgetMultiplier);
    hordes.m_Multiplier = 1.5f;
    Challenge& crowded = ChallengeTemplate(Class::ChallengePreventTowersAdjacentPlacement);
    Challenge& lean = ChallengeTemplate(Class::ChallengeAddStartingResources);
    lean.m_ResourceStacks = {{Resource::Lives, -3}, {Resource::Coins, 5}};
    const std::vector<const Challenge*> templates = {&coffers, &cards,   &blows,
                                                     &hordes,  &crowded, &lean};
    Manager().CreateChallenges(templates);
    Manager().OnStartNewGame();
    const Stats played = RunStats();
    const float multiplier = WaveManager::Instance().m_WaveBudgetMultiplier;
    EXPECT_FLOAT_EQ(multiplier, 1.5f);

    for (int restore = 1; restore <= 2; ++restore) {
        SCOPED_TRACE(restore);
        // Saved, the game scene torn down, and the run restored.
        const Stats saved = RunStats();
        ChallengeManager::DestroyInstance();
        WaveManager::Instance().Reset();
        CloneGuild();
        RunStats() = saved;
        for (const Challenge* challenge : templates) {
            Create(*challenge, true);
        }
        EXPECT_EQ(RunStats(), played);
        EXPECT_FLOAT_EQ(WaveManager::Instance().m_WaveBudgetMultiplier, multiplier);
        EXPECT_FALSE(RunGuild().m_CanPlaceTowersAdjacentToEachOther);
        EXPECT_EQ(RunGuild().m_StartLives, 7);
        EXPECT_EQ(RunGuild().m_StartCoins, 7);
    }
}

}  // namespace
}  // namespace challenge_test
