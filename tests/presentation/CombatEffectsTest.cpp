#include "presentation/CombatEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "grid/Path.h"
#include "platform/Random.h"
#include "presentation/EffectsManager.h"
#include "presentation/GameStateHash.h"

namespace {

struct FightCase {
    const char* m_Name;
    bool m_Shoots;
    float m_CoinDropRoll;
    int m_InvincibleWaves;
    std::vector<std::string> m_Bursts;
    std::size_t m_Popups;
    bool m_Vignette;
};

// One enemy walking six road cells to the crystal on (0, 0), past an arrow tower on (3, 1) that
// kills it with one shot, or past nothing.
class CombatEffectsTest : public CombatTest {
protected:
    void Fight(const FightCase& a_Case, bool a_ShowEffects) {
        Grid().Reset();
        EffectsManager::Instance().Clear();
        ResourceManager::Instance().SetResource(Resource::Lives, 10);
        ResourceManager::Instance().SetResource(Resource::Coins, 0);
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = a_Case.m_InvincibleWaves;
        StatsManager::Instance().m_Stats.m_CoinDropChance = 0.5f;
        Build({".", "──────"});
        Path& lane = AddLane({0, 0}, {1, 0});
        lane.m_Color = kLaneColour;
        if (a_Case.m_Shoots) {
            const Range& range = DiamondRange(1);
            SetTowerStats(TowerType::Arrow, 5.0f, 1.0f, ProjectileTemplate({}, "Arrow"), range);
            PlaceTower(
                TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
                {3, 1});
        }
        BeginWave();
        CombatEffects effects;
        if (a_ShowEffects) {
            effects.StartListeningToCombat();
        }
        Enemy& enemy = EnemyTemplate();
        enemy.m_HealthMax = 5.0f;
        Spawn(enemy, lane, a_Case.m_CoinDropRoll);
        m_SpawnBursts = Bursts();
        // Effects stay on screen for a while: the end of the fight is read the step it ends.
        ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
    }
    static std::vector<std::string> Bursts() {
        std::vector<std::string> kinds;
        for (const EffectsManager::ParticleBurst& burst : EffectsManager::Instance().m_Bursts) {
            kinds.push_back(GetBurstKindName(burst.m_Kind));
        }
        return kinds;
    }

    std::vector<std::string> m_SpawnBursts;
    static constexpr platform::Colour kLaneColour{0.1f, 0.8f, 0.3f, 1.0f};
};

TEST_F(CombatEffectsTest, TheFightShowsHitsDeathsCoinsAndLeaks) {
    const std::vector<FightCase> cases{
        {"a kill that drops a coin", true, 0.0f, 0, {"Hit", "Death"}, 1, false},
        {"a kill without a coin", true, 1.0f, 0, {"Hit", "Death"}, 0, false},
        {"a leak",
         false,
         1.0f,
         0,
         {"CrystalDamage", "CrystalDamageCentre", "Shockwave", "LifeLoss"},
         0,
         true},
        {"a leak of an invincible run", false, 1.0f, 1, {}, 0, false},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Fight(c, true);
        EXPECT_EQ(m_SpawnBursts, (std::vector<std::string>{"EnemySpawn"}));
        EXPECT_EQ(Bursts(), c.m_Bursts);
        EXPECT_EQ(EffectsManager::Instance().m_ResourcePopups.size(), c.m_Popups);
        EXPECT_EQ(EffectsManager::Instance().IsVignetteShown(), c.m_Vignette);
        for (const EffectsManager::ParticleBurst& burst : EffectsManager::Instance().m_Bursts) {
            if (burst.m_Kind == BurstKind::Death) {
                EXPECT_EQ(burst.m_Colour, kLaneColour);
                EXPECT_GE(burst.m_Velocities.size(), 4u);
                EXPECT_LE(burst.m_Velocities.size(), 6u);
            }
        }
    }
}

// Watching changes nothing: the same fight ends in the same state, generators included.
TEST_F(CombatEffectsTest, AFightEndsTheSameWithEffectsAndWithout) {
    const FightCase kill{"kill", true, 0.0f, 0, {}, 0, false};
    const FightCase leak{"leak", false, 1.0f, 0, {}, 0, false};
    for (const FightCase& c : {kill, leak}) {
        SCOPED_TRACE(c.m_Name);
        struct Outcome {
            std::string m_State;
            platform::Random::State m_Global;
            platform::Random::State m_Cosmetic;
        };
        std::vector<Outcome> outcomes;
        for (const bool shown : {false, true}) {
            platform::Random::Global().SetSeed(5);
            platform::Random::Cosmetic().SetSeed(6);
            Fight(c, shown);
            outcomes.push_back({GameStateHash::DescribeGameState(),
                                platform::Random::Global().GetState(),
                                platform::Random::Cosmetic().GetState()});
        }
        EXPECT_EQ(outcomes[0].m_State, outcomes[1].m_State);
        EXPECT_EQ(outcomes[0].m_Global, outcomes[1].m_Global);
        EXPECT_EQ(outcomes[0].m_Cosmetic, outcomes[1].m_Cosmetic);
    }
}

}  // namespace
