/*
 * Checks how WaveManager composes a wave from a budget table, the lane's age, a multiplier and the
 * enemy templates on offer. The fixture wires its own descriptions and a fixed seed into the
 * singletons. Each composing test then adds enemies, publishes them through UseEnemies and asks
 * for presets, either directly by age or through PopulatePaths for real lanes. The singletons hold
 * raw pointers into the fixture's members, so those members must outlive every call that composes
 * a wave.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/WaveManager.h"
#include "content/ContentManager.h"
#include "core/DescriptionGameMode.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/DescriptionWaves.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridFixture.h"

namespace {

using Mode = DescriptionGameMode::Type;

// A Campaign-mode run with a small budget table and enemies of known costs.
class WaveManagerTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Indexed by age: age 0 has budget 1 and age 3 has budget 8. The expected sizes in the
        // tests are worked out from these four numbers.
        m_Waves->m_WaveBudget = {1, 3, 5, 8};
        m_Campaign->m_WavesDescription = m_Waves.get();
        m_Campaign->m_Type = Mode::Campaign;
        m_Endless->m_Type = Mode::Endless;
        m_Endless->m_Lanes = DescriptionGameMode::Lanes::Multi;
        m_Endless->m_HPScalingPerWave = 0.25f;
        GameFlowManager::Instance().SetGameModeDescriptions({m_Campaign.get(), m_Endless.get()},
                                                            m_Campaign);
        GameFlowManager::Instance().m_GameMode = Mode::Campaign;
        // A fixed seed makes the random picks and coin rolls repeatable.
        GenerationManager::Instance().SetSeed(5);
    }

    Enemy& AddEnemy(const std::string& a_Name, int a_Cost, int a_MinWave = 0) {
        Enemy& enemy = m_Enemies.emplace_back(a_Name);
        enemy.m_WaveCost = a_Cost;
        enemy.m_MinWave = a_MinWave;
        return enemy;
    }
    // Call this after the last AddEnemy: it replaces the template list with the enemies present
    // now, and later ones would not be offered.
    void UseEnemies() {
        std::vector<const Enemy*> templates;
        for (const Enemy& enemy : m_Enemies) {
            templates.push_back(&enemy);
        }
        ContentManager::Instance().m_EnemyTemplates = templates;
    }
    static int Cost(const WavePreset& a_Preset) {
        int cost = 0;
        for (const EnemyPreset& enemy : a_Preset.m_EnemyPresets) {
            cost += enemy.m_EnemyTemplate->m_WaveCost;
        }
        return cost;
    }

    std::shared_ptr<DescriptionWaves> m_Waves = std::make_shared<DescriptionWaves>("Waves");
    std::shared_ptr<DescriptionGameMode> m_Campaign =
        std::make_shared<DescriptionGameMode>("Campaign");
    std::shared_ptr<DescriptionGameModeEndless> m_Endless =
        std::make_shared<DescriptionGameModeEndless>("Endless");
    // A deque, because emplace_back leaves references to existing elements valid. A vector could
    // reallocate and break both the references from AddEnemy and the pointers stored by
    // UseEnemies.
    std::deque<Enemy> m_Enemies;
};

struct BudgetCase {
    const char* m_Name;
    int m_Age;
    float m_Multiplier;
    // With one enemy of cost 1 the wave holds exactly the budget.
    int m_Budget;
};

// The two halves are 5 * 0.5 = 2.5, which gives 2, and 3 * 0.5 = 1.5, which gives 2. 8 * 1.5 gives
// 12, while 5 * 0.05 = 0.25 is raised to 1. Age 9 has no table entry and expects 1.
TEST_F(WaveManagerTest, TheBudgetFollowsTheLanesAgeAndTheMultiplier) {
    AddEnemy("Grunt", 1);
    UseEnemies();
    const std::vector<BudgetCase> cases{
        {"first wave", 0, 1.0f, 1},
        {"from the table", 3, 1.0f, 8},
        {"past the end of the table", 9, 1.0f, 1},
        {"a half rounds down to even", 2, 0.5f, 2},
        {"a half rounds up to even", 1, 0.5f, 2},
        {"the multiplier scales the table", 3, 1.5f, 12},
        {"never below one", 2, 0.05f, 1},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        WaveManager::Instance().m_WaveBudgetMultiplier = c.m_Multiplier;
        EXPECT_EQ(WaveManager::Instance().GetWavePresetForWave(c.m_Age).m_EnemyPresets.size(),
                  static_cast<std::size_t>(c.m_Budget));
    }
}

TEST_F(WaveManagerTest, EnemiesAreBoughtUntilNothingFitsTheRemainingBudget) {
    AddEnemy("Brute", 3);
    AddEnemy("Grunt", 1);
    AddEnemy("Late", 1, 5);
    // Costs nothing: it would be bought forever, so it never comes.
    AddEnemy("Free", 0);
    UseEnemies();
    for (int age = 0; age < 4; ++age) {
        SCOPED_TRACE(age);
        const WavePreset preset = WaveManager::Instance().GetWavePresetForWave(age);
        // The sum can match exactly because Grunt costs 1 and so fits any remainder: a budget of 5
        // may become Brute, Grunt, Grunt.
        EXPECT_EQ(Cost(preset), m_Waves->m_WaveBudget[static_cast<std::size_t>(age)]);
        for (const EnemyPreset& enemy : preset.m_EnemyPresets) {
            EXPECT_NE(enemy.m_EnemyTemplate->GetName(), "Free");
            EXPECT_NE(enemy.m_EnemyTemplate->GetName(), "Late");
            EXPECT_GE(enemy.m_CoinDropRoll, 0.0f);
            EXPECT_LE(enemy.m_CoinDropRoll, 1.0f);
        }
    }
    // The last enemy added is Free, so it is now the sole template. Budget 5 is left unspent and
    // the wave is empty.
    ContentManager::Instance().m_EnemyTemplates = {&m_Enemies.back()};
    EXPECT_TRUE(WaveManager::Instance().GetWavePresetForWave(2).m_EnemyPresets.empty());
}

TEST_F(WaveManagerTest, LanesComposeByTheirOwnAgeInListOrderAndShowTheirCount) {
    AddEnemy("Grunt", 1);
    UseEnemies();
    Build({"╵.╵"});
    Path& old = AddLane({0, 0}, Direction::kUp);
    // Raised between the two AddLane calls so that the lanes differ in age: the old one is 3 waves
    // old and gets budget 8, the young one is 0 and gets 1.
    ResourceManager::Instance().SetResource(Resource::Wave, 3);
    Path& young = AddLane({2, 0}, Direction::kUp);

    WaveManager::Instance().PopulatePaths();

    EXPECT_EQ(old.m_CurrentWavePreset.m_EnemyPresets.size(), 8u);
    EXPECT_EQ(young.m_CurrentWavePreset.m_EnemyPresets.size(), 1u);
    EXPECT_TRUE(old.m_IsWavePreviewShown);
    EXPECT_EQ(old.m_WavePreviewCount, 8);
    EXPECT_EQ(young.m_WavePreviewCount, 1);

    // The same stream state composes the same waves: the seed reproduces them.
    const float firstRoll = old.m_CurrentWavePreset.m_EnemyPresets.front().m_CoinDropRoll;
    // Puts the stream back to where SetUp left it. The rolls match only if nothing draws from that
    // stream between SetUp and the first PopulatePaths.
    GenerationManager::Instance().SetSeed(5);
    WaveManager::Instance().PopulatePaths();
    EXPECT_EQ(old.m_CurrentWavePreset.m_EnemyPresets.front().m_CoinDropRoll, firstRoll);
}

TEST_F(WaveManagerTest, OnlyEndlessEnemiesGrowWithTheLanesAge) {
    EXPECT_EQ(WaveManager::Instance().GetHPScaling(), 0.0f);
    GameFlowManager::Instance().m_GameMode = Mode::Endless;
    // Matches the m_Lanes value SetUp gave m_Endless, whose rate of 0.25 is expected next. Only
    // the rate per wave is checked here, as no enemy is spawned.
    GameFlowManager::Instance().m_LaneMode = DescriptionGameMode::Lanes::Multi;
    EXPECT_EQ(WaveManager::Instance().GetHPScaling(), 0.25f);
}

}  // namespace
