#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/Projectile.h"
#include "combat/WaveManager.h"
#include "combat/WaveRunHooks.h"
#include "content/ContentManager.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "grid/TilePath.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

namespace {

// Two lanes side by side, the first made first; spawned enemies crawl, so none arrives unless a
// test wants it.
class WaveSpawnTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Build({"─────", ".....", "─────"});
        m_First = &AddLane({0, 0}, {1, 0});
        m_Second = &AddLane({0, 2}, {1, 0});
        m_Crawler = &EnemyTemplate(Enemy::Class::Enemy, "Crawler");
        m_Crawler->m_BaseWalkSpeed = 0.01f;
        m_Hooks = &RecordModifiers();
    }

    void SetPresets(Path& a_Lane, int a_Count) {
        a_Lane.m_CurrentWavePreset.m_EnemyPresets.assign(static_cast<std::size_t>(a_Count),
                                                         EnemyPreset{m_Crawler, "Crawler", 1.0f});
    }
    static WaveManager& Waves() { return WaveManager::Instance(); }
    static int OnLane(const Path& a_Lane) {
        int count = 0;
        for (const Enemy* enemy : Waves().GetEnemies()) {
            count += enemy->m_Path.Get() == &a_Lane ? 1 : 0;
        }
        return count;
    }
    void KillAll() {
        for (Enemy* enemy : Waves().GetEnemies()) {
            enemy->TakeDamage(1000.0f);
        }
    }

    Path* m_First = nullptr;
    Path* m_Second = nullptr;
    Enemy* m_Crawler = nullptr;
    CombatModifierHooks* m_Hooks = nullptr;
};

// The spawn delay in fixed steps (1 second in the fixture).
constexpr int kDelaySteps = 50;

TEST_F(WaveSpawnTest, BatchesSendEveryLanesNextEnemyOneDelayApart) {
    SetPresets(*m_First, 3);
    SetPresets(*m_Second, 1);
    Waves().CreateWave();
    EXPECT_TRUE(Waves().GetIsWaveInProgress());

    // After n steps, n / 50 seconds of combat clock have passed since the wave began: batch k
    // goes out at k seconds (the first one at the first step), the spawning ends at 3 seconds.
    for (int steps = 1; steps <= 4 * kDelaySteps; ++steps) {
        SCOPED_TRACE(steps);
        Steps(1);
        const int batches = std::min(3, steps / kDelaySteps + 1);
        EXPECT_EQ(OnLane(*m_First), batches);
        EXPECT_EQ(OnLane(*m_Second), 1);
        EXPECT_EQ(Waves().m_IsSpawningInProgress, steps < 3 * kDelaySteps);
    }
    EXPECT_EQ(m_Hooks->m_Spawned, 4);
    // Enemies still walking keep the wave going.
    EXPECT_TRUE(Waves().GetIsWaveInProgress());
    KillAll();
    EXPECT_FALSE(Waves().GetIsWaveInProgress());
}

// The delay runs on the combat clock and is read again for every batch.
TEST_F(WaveSpawnTest, FastForwardShortensTheDelayAndAChangedDelayCountsFromTheNextBatch) {
    platform::Clock::Get().SetGameSpeed(1.5f);
    SetPresets(*m_First, 3);
    Waves().CreateWave();
    Steps(1);
    // The wait after the first batch is under way; the next one takes the new delay.
    StatsManager::Instance().m_Stats.m_EnemySpawnDelay = 2.0f;
    // 1 second of combat clock is 33.3 steps of 0.03.
    Steps(32);
    EXPECT_EQ(OnLane(*m_First), 1);
    Steps(1);
    EXPECT_EQ(OnLane(*m_First), 2);
    // The third batch two seconds after the second: at 3 seconds, step 100.
    Steps(65);
    EXPECT_EQ(OnLane(*m_First), 2);
    Steps(1);
    EXPECT_EQ(OnLane(*m_First), 3);
}

TEST_F(WaveSpawnTest, TheWaveLastsUntilTheDelayAfterTheLastBatchEvenWithNoEnemyLeft) {
    SetPresets(*m_First, 2);
    Waves().CreateWave();
    Steps(kDelaySteps + 1);
    ASSERT_EQ(LivingEnemies(), 2u);
    KillAll();
    EXPECT_TRUE(Waves().GetIsWaveInProgress());
    Steps(kDelaySteps - 2);
    EXPECT_TRUE(Waves().GetIsWaveInProgress());
    Steps(2);
    EXPECT_FALSE(Waves().GetIsWaveInProgress());
}

TEST_F(WaveSpawnTest, LanesWithoutPresetsSendNothing) {
    Waves().CreateWave();
    EXPECT_FALSE(Waves().GetIsWaveInProgress());

    SetPresets(*m_Second, 2);
    Waves().CreateWave();
    Steps(3 * kDelaySteps);
    EXPECT_EQ(OnLane(*m_First), 0);
    EXPECT_EQ(OnLane(*m_Second), 2);
}

TEST_F(WaveSpawnTest, CancelledSpawningSendsNothingMoreAndTellsNoKill) {
    SetPresets(*m_First, 3);
    SetPresets(*m_Second, 3);
    Waves().CreateWave();
    Steps(1);
    ASSERT_EQ(LivingEnemies(), 2u);

    Waves().DestroyAllEnemies(true);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_FALSE(Waves().GetIsWaveInProgress());
    Steps(4 * kDelaySteps);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_EQ(m_Hooks->m_Spawned, 2);
    EXPECT_EQ(m_Hooks->m_Killed, 0);
}

TEST_F(WaveSpawnTest, ClearingTheEnemiesWithoutCancellingLetsTheSpawningGoOn) {
    SetPresets(*m_First, 3);
    Waves().CreateWave();
    Steps(1);
    Waves().DestroyAllEnemies(false);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_TRUE(Waves().GetIsWaveInProgress());
    Steps(2 * kDelaySteps);
    EXPECT_EQ(LivingEnemies(), 2u);
}

TEST_F(WaveSpawnTest, OnlyADeathTellsTheChallengesOfAKill) {
    Enemy& killed = Spawn(*m_Crawler, *m_First);
    killed.TakeDamage(1000.0f);
    killed.TakeDamage(1000.0f);
    EXPECT_EQ(m_Hooks->m_Killed, 1);

    Spawn(*m_Crawler, *m_First);
    Waves().DestroyAllEnemies(false);
    m_First->m_PathPoints.clear();
    Spawn(*m_Crawler, *m_First);
    Steps(1);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_EQ(Lives(), 9);
    EXPECT_EQ(m_Hooks->m_Killed, 1);
}

// Endless enemies grow by the scaling for every wave the lane has seen.
TEST_F(WaveSpawnTest, EndlessHealthGrowsWithTheLanesAge) {
    auto endless = std::make_shared<DescriptionGameModeEndless>("Endless");
    endless->m_HPScalingPerWave = 0.1f;
    ContentManager::Instance().m_RunContext.m_GetWaveMode = [endless] {
        return RunContext::WaveMode{endless.get(), true};
    };
    m_Crawler->m_HealthMax = 10.0f;
    ResourceManager::Instance().SetResource(Resource::Wave, 10);
    m_First->m_CreatedAtWave = 7;
    m_Second->m_CreatedAtWave = 10;
    SetPresets(*m_First, 1);
    SetPresets(*m_Second, 1);

    Waves().CreateWave();
    Steps(1);
    const std::vector<Enemy*> enemies = Waves().GetEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_FLOAT_EQ(enemies[0]->m_HealthMax, 13.0f);
    EXPECT_FLOAT_EQ(enemies[0]->m_HealthCurrent, 13.0f);
    EXPECT_FLOAT_EQ(enemies[1]->m_HealthMax, 10.0f);
    EXPECT_FLOAT_EQ(m_Crawler->m_HealthMax, 10.0f);
}

TEST_F(WaveSpawnTest, AnEnemySpawnedFromAnotherGoesOnFromItsPoint) {
    m_Crawler->m_BaseWalkSpeed = 1.0f;
    Enemy& walker = Spawn(*m_Crawler, *m_First);
    ASSERT_TRUE(StepUntil([&] { return walker.m_PathPointIndex == 2; }));
    Steps(10);

    Enemy& spawned = Waves().CreateEnemyFromEnemy({m_Crawler, "Crawler", 1.0f}, *m_First, walker);
    EXPECT_EQ(spawned.GetPosition(), walker.GetPosition());
    EXPECT_EQ(spawned.m_PathPointIndex, 2);
    EXPECT_FLOAT_EQ(spawned.m_HealthMax, m_Crawler->m_HealthMax);
    Steps(5);
    EXPECT_NEAR(spawned.GetPosition().x, walker.GetPosition().x, 1e-4f);
    EXPECT_EQ(spawned.m_PathPointIndex, walker.m_PathPointIndex);
}

TEST_F(WaveSpawnTest, ASpawnStandsOverTheLanesFirstTileAndWalksToPointZero) {
    TilePath& first = *m_First->GetPathTiles().front();
    first.m_HeightOffset = 0.5f;
    Enemy& enemy = Spawn(*m_Crawler, *m_First, 0.42f);
    EXPECT_EQ(enemy.GetPosition(), (first.GetPosition() + platform::Vec3{0.0f, 0.6f, 0.0f}));
    EXPECT_EQ(enemy.m_PathPointIndex, 0);
    EXPECT_EQ(enemy.GetPathPoints(), m_First->m_PathPoints);
    EXPECT_FLOAT_EQ(enemy.m_CoinDropRoll, 0.42f);
    EXPECT_TRUE(enemy.m_IsActive);
    EXPECT_EQ(enemy.GetColour(), (platform::Colour{0.0f, 0.0f, 0.0f, 0.0f}));
}

// A challenge that splits a dying enemy in two: the new one is listed, the dead one is gone.
class WaveSpawnSplittingHooks : public CombatModifierHooks {
public:
    void OnChallengesEnemyKilled(Enemy& a_Enemy) override {
        CombatModifierHooks::OnChallengesEnemyKilled(a_Enemy);
        if (Path* lane = a_Enemy.m_Path.Get()) {
            m_Split = &WaveManager::Instance().CreateEnemyFromEnemy({m_Template, "Split", 1.0f},
                                                                    *lane, a_Enemy);
        }
    }
    const Enemy* m_Template = nullptr;
    Enemy* m_Split = nullptr;
};

TEST_F(WaveSpawnTest, AKillHandlerMaySpawnFromTheDyingEnemy) {
    auto hooks = std::make_shared<WaveSpawnSplittingHooks>();
    hooks->m_Template = &EnemyTemplate(Enemy::Class::Enemy, "Split");
    RunServices::Get().m_Modifiers = hooks;
    m_Crawler->m_BaseWalkSpeed = 1.0f;
    Enemy& dying = Spawn(*m_Crawler, *m_First);
    ASSERT_TRUE(StepUntil([&] { return dying.m_PathPointIndex == 2; }));
    const platform::Vec3 where = dying.GetPosition();
    dying.TakeDamage(1000.0f);

    ASSERT_NE(hooks->m_Split, nullptr);
    const std::vector<Enemy*> enemies = Waves().GetEnemies();
    EXPECT_EQ(enemies, std::vector<Enemy*>{hooks->m_Split});
    EXPECT_EQ(hooks->m_Split->GetPosition(), where);
    EXPECT_EQ(hooks->m_Split->m_PathPointIndex, 2);
    EXPECT_EQ(hooks->m_Killed, 1);
    EXPECT_EQ(hooks->m_Spawned, 2);
}

TEST_F(WaveSpawnTest, AnEnemySpawnedFromOneAtTheCrystalWalksToTheLastPoint) {
    Enemy& arriving = Spawn(*m_Crawler, *m_First);
    arriving.m_PathPointIndex = static_cast<int>(m_First->m_PathPoints.size());
    Enemy& spawned = Waves().CreateEnemyFromEnemy({m_Crawler, "Crawler", 1.0f}, *m_First, arriving);
    EXPECT_EQ(spawned.m_PathPointIndex, static_cast<int>(m_First->m_PathTiles.size()) - 1);
}

// The turn loop reaches the waves only through its hooks.
TEST_F(WaveSpawnTest, TheTurnLoopsHooksDriveTheWaves) {
    WaveRunHooks hooks;
    hooks.MultiplyWaveBudget(1.25f);
    hooks.MultiplyWaveBudget(2.0f);
    EXPECT_FLOAT_EQ(Waves().m_WaveBudgetMultiplier, 2.5f);
    SetPresets(*m_First, 2);
    hooks.CreateWave();
    EXPECT_TRUE(hooks.GetIsWaveInProgress());
    Steps(1);
    hooks.DestroyAllEnemies(true);
    EXPECT_FALSE(hooks.GetIsWaveInProgress());
    Steps(2 * kDelaySteps);
    EXPECT_EQ(LivingEnemies(), 0u);
    hooks.Reset();
    EXPECT_FLOAT_EQ(Waves().m_WaveBudgetMultiplier, 1.0f);
}

class WaveSpawnRecordingArtifact : public ArtifactHooks {
public:
    PLATFORM_OBJECT(WaveSpawnRecordingArtifact)
    using ArtifactHooks::ArtifactHooks;
    void OnEnemySpawned(Enemy& /*a_Enemy*/) override { s_Log->push_back("artifacts"); }
    static inline std::vector<std::string>* s_Log = nullptr;
};

TEST_F(WaveSpawnTest, RelicsHearOfASpawnAfterTheChallenges) {
    std::vector<std::string> log;
    m_Hooks->m_Log = &log;
    WaveSpawnRecordingArtifact::s_Log = &log;
    GameManager::Instance().EquipArtifact(WaveSpawnRecordingArtifact("Recorder"), false);
    Spawn(*m_Crawler, *m_First);
    EXPECT_EQ(log, (std::vector<std::string>{"challenges", "artifacts"}));
    WaveSpawnRecordingArtifact::s_Log = nullptr;
}

}  // namespace

namespace {

// A guild perk that strikes every enemy on the island when a life is lost.
class WaveSpawnStrikingHooks : public CombatModifierHooks {
public:
    void OnGuildLostLifeFromEnemy() override {
        CombatModifierHooks::OnGuildLostLifeFromEnemy();
        for (Enemy* enemy : WaveManager::Instance().GetEnemies()) {
            enemy->TakeDamage(1000.0f);
        }
    }
};

// The enemy at the crystal is struck while it costs its life: it counts as a life lost, never
// also as a kill; the one still walking dies as usual.
TEST_F(WaveSpawnTest, AnEnemyStruckWhileArrivingIsNotAlsoKilled) {
    auto hooks = std::make_shared<WaveSpawnStrikingHooks>();
    RunServices::Get().m_Modifiers = hooks;
    Enemy& arriving = Spawn(*m_Crawler, *m_First);
    Spawn(*m_Crawler, *m_Second);
    arriving.m_PathPointIndex = static_cast<int>(m_First->m_PathPoints.size());
    Steps(1);
    EXPECT_EQ(Lives(), 9);
    EXPECT_EQ(hooks->m_LivesLostFromEnemies, 1);
    EXPECT_EQ(hooks->m_Killed, 1);
    EXPECT_EQ(LivingEnemies(), 0u);
}

// Leaving the run takes its fight along: no enemy or shot walks on into the menus.
TEST_F(WaveSpawnTest, ResetClearsTheEnemiesAndTheShotsInFlight) {
    Spawn(*m_Crawler, *m_First);
    Projectile& shotTemplate = ProjectileTemplate();
    platform::Scene::Get().Adopt(MakeProjectileOfClass(shotTemplate));
    Waves().Reset();
    std::size_t left = 0;
    platform::Scene::Get().ForEachAlive([&left](platform::Object& a_Object) {
        left += dynamic_cast<Enemy*>(&a_Object) || dynamic_cast<Projectile*>(&a_Object) ? 1 : 0;
    });
    EXPECT_EQ(left, 0u);
    EXPECT_FALSE(Waves().GetIsWaveInProgress());
}

}  // namespace
