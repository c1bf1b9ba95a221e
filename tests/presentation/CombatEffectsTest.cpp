/*
 * Runs small fights and checks which bursts, popups and sounds the combat listeners make of them.
 * Each fight starts from a reset grid and cleared effects, begins listening before the enemy
 * spawns, and then steps the combat. Effects are read back from the shared EffectsManager and
 * sounds from a silent audio backend that records the clips. One test runs the same fight with and
 * without effects, to show that they leave the game's state and its random generators alone.
 */
#include "presentation/CombatEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/DescriptionDebuff.h"
#include "combat/WaveManager.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "grid/Path.h"
#include "platform/Random.h"
#include "platform/SilentAudioBackend.h"
#include "presentation/AudioManager.h"
#include "presentation/CombatSounds.h"
#include "presentation/EffectsManager.h"
#include "presentation/GameStateHash.h"

namespace {

// One fight and what should be on screen when it ends. m_Bursts leaves out the spawn burst, which
// is checked separately and must have run out by then. The order of the names counts, as the lists
// are compared whole.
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
        // Effects, lives, coins and stats live in shared managers and would carry over from the
        // fight before, so each is set again here. The comparison of two fights relies on this
        // equal start.
        Grid().Reset();
        EffectsManager::Instance().Clear();
        ResourceManager::Instance().SetResource(Resource::Lives, 10);
        ResourceManager::Instance().SetResource(Resource::Coins, 0);
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = a_Case.m_InvincibleWaves;
        // The roll handed to Spawn is measured against this chance: 0 drops a coin, 1 does not.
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
        // Listening has to begin before Spawn, or the spawn burst would be missed.
        if (a_ShowEffects) {
            effects.StartListeningToCombat();
        }
        Enemy& enemy = EnemyTemplate();
        // The tower's damage is also 5, so a single hit kills and the kill cases expect just one
        // Hit.
        enemy.m_HealthMax = 5.0f;
        Spawn(enemy, lane, a_Case.m_CoinDropRoll);
        // Taken before the first step, while the spawn burst is sure to be there. A failed
        // assertion further down ends only this helper, and the calling test goes on.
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
        // The bursts stay in EffectsManager after Fight returns and its listener is gone, so they
        // can be read here.
        Fight(c, true);
        EXPECT_EQ(m_SpawnBursts, (std::vector<std::string>{"EnemySpawn"}));
        EXPECT_EQ(Bursts(), c.m_Bursts);
        EXPECT_EQ(EffectsManager::Instance().m_ResourcePopups.size(), c.m_Popups);
        EXPECT_EQ(EffectsManager::Instance().IsVignetteShown(), c.m_Vignette);
        for (const EffectsManager::ParticleBurst& burst : EffectsManager::Instance().m_Bursts) {
            if (burst.m_Kind == BurstKind::Death) {
                // A death takes the colour of the lane the enemy walked on and throws between 4
                // and 6 particles.
                EXPECT_EQ(burst.m_Colour, kLaneColour);
                EXPECT_GE(burst.m_Velocities.size(), 4u);
                EXPECT_LE(burst.m_Velocities.size(), 6u);
            }
        }
    }
}

// Watching changes nothing: the same fight ends in the same state, generators included.
TEST_F(CombatEffectsTest, AFightEndsTheSameWithEffectsAndWithout) {
    // The expected bursts are left empty because this test compares two runs with each other and
    // does not read them.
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
            // Both generators are seeded again before each run. If showing effects drew a number
            // from either one, that generator's state would end up different from the run without
            // effects.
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

// The fight's other moments, each with the effect and the sound it shows and plays as it happens.
struct MomentCase {
    const char* m_Name;
    // Sets the moment up on the lane; it happens within the steps that follow.
    std::function<void(Path&)> m_Start;
    std::vector<std::string> m_Bursts;
    std::vector<std::string> m_Sounds;
};

TEST_F(CombatEffectsTest, EachMomentOfTheFightShowsAndSoundsAsItHappens) {
    // Health equals the 5 damage of the towers below, so one ordinary hit is enough to kill.
    const auto enemyOf = [this](Enemy::Class a_Class, float a_Speed) -> Enemy& {
        Enemy& enemy = EnemyTemplate(a_Class);
        enemy.m_HealthMax = 5.0f;
        enemy.m_BaseWalkSpeed = a_Speed;
        return enemy;
    };
    const auto debuffOf = [this](DescriptionDebuff::Type a_Type) -> DescriptionDebuff& {
        DescriptionDebuff& debuff = DebuffTemplate();
        debuff.m_Type = a_Type;
        debuff.m_Duration = 1.0f;
        return debuff;
    };
    // One shot only: the next waits longer than the enemy is in range.
    const auto towerShooting = [this](Projectile::Class a_Class) {
        const Range& range = DiamondRange(1);
        SetTowerStats(TowerType::Arrow, 5.0f, 10.0f, ProjectileTemplate(a_Class, "Shot"), range);
        PlaceTower(
            TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
            {3, 1});
        BeginWave();
    };
    const std::vector<MomentCase> cases{
        {"a spawn",
         [&](Path& a_Lane) { Spawn(enemyOf(Enemy::Class::Enemy, 1.0f), a_Lane); },
         {"EnemySpawn"},
         {"spawn"}},
        {"a kill",
         [&](Path& a_Lane) {
             towerShooting(Projectile::Class::ProjectileHoming);
             Spawn(enemyOf(Enemy::Class::Enemy, 1.0f), a_Lane);
         },
         {"EnemySpawn", "Hit", "Death"},
         {"spawn", "hit", "death"}},
        {"a blink leaves three ghosts",
         [&](Path& a_Lane) {
             // Three ghosts belong to one blink, so exactly one blink may fall within the 300
             // steps below. A much shorter cooldown could fit in a second one and break the count.
             Enemy& blink = enemyOf(Enemy::Class::EnemyBlink, 0.05f);
             blink.m_BlinkCooldown = 4.0f;
             Spawn(blink, a_Lane);
         },
         {"EnemySpawn", "BlinkGhost", "BlinkGhost", "BlinkGhost"},
         {"spawn", "teleport"}},
        {"frost sparkles on a chilled enemy",
         [&](Path& a_Lane) {
             ApplyDebuff(debuffOf(DescriptionDebuff::Type::Ice),
                         Spawn(enemyOf(Enemy::Class::Enemy, 1.0f), a_Lane));
         },
         {"EnemySpawn", "Ice"},
         {"spawn"}},
        {"poison is no frost",
         [&](Path& a_Lane) {
             // Differs from the frost case only in the debuff's type, which shows that the
             // sparkles come from Ice and not from being debuffed.
             ApplyDebuff(debuffOf(DescriptionDebuff::Type::Poison),
                         Spawn(enemyOf(Enemy::Class::Enemy, 1.0f), a_Lane));
         },
         {"EnemySpawn"},
         {"spawn"}},
        {"a ballista's bolt lands",
         [&](Path& a_Lane) {
             towerShooting(Projectile::Class::ProjectileBallista);
             Spawn(enemyOf(Enemy::Class::Enemy, 1.0f), a_Lane);
         },
         {"EnemySpawn", "BallistaImpact"},
         {"spawn"}},
    };
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        auto backend = std::make_shared<platform::SilentAudioBackend>();
        // Each case gets a new backend, so the clips of an earlier case cannot count as played.
        // The test keeps its own pointer to read them afterwards.
        AudioManager::SetBackend(backend);
        Grid().Reset();
        EffectsManager::Instance().Clear();
        // Enemies that survive may reach the crystal within the steps. In an invincible run such a
        // leak shows no bursts, as the fight test above checks.
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = 1;
        Build({".", "──────"});
        Path& lane = AddLane({0, 0}, {1, 0});
        CombatEffects effects;
        effects.StartListeningToCombat();
        CombatSounds sounds;
        sounds.StartListeningToCombat();
        // Started only after both listeners, as the spawn happens inside this call and is expected
        // from each.
        c.m_Start(lane);
        // Each burst counted once, however long it stays: the kinds seen over the first seconds.
        std::set<std::tuple<std::string, double, float, float, float>> shown;
        // Bursts run out, so they are collected after each step and not once at the end. Kind,
        // start time and position tell them apart: a burst seen over many steps is stored once,
        // while the three ghosts stay three entries.
        for (int step = 0; step < 300; ++step) {
            Steps(1);
            for (const EffectsManager::ParticleBurst& burst : EffectsManager::Instance().m_Bursts) {
                shown.insert({GetBurstKindName(burst.m_Kind), burst.m_StartSeconds,
                              burst.m_Position.x, burst.m_Position.y, burst.m_Position.z});
            }
        }
        std::vector<std::string> seen;
        for (const auto& burst : shown) {
            seen.push_back(std::get<0>(burst));
        }
        // Compares how often each kind was seen with how often it is listed, so BlinkGhost must
        // come up exactly three times. Order is ignored, because the set sorts by name.
        for (const std::string& kind : c.m_Bursts) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), kind),
                      std::count(c.m_Bursts.begin(), c.m_Bursts.end(), kind))
                << kind;
        }
        // These kinds must not turn up unless the case lists them. A kind in neither list, such as
        // Hit in the ballista case, is not checked.
        for (const char* absent : {"Ice", "BlinkGhost", "BallistaImpact", "Death"}) {
            if (std::find(c.m_Bursts.begin(), c.m_Bursts.end(), absent) == c.m_Bursts.end()) {
                EXPECT_EQ(std::count(seen.begin(), seen.end(), absent), 0) << absent;
            }
        }
        for (const std::string sound : {"spawn", "hit", "death", "teleport"}) {
            const bool expected =
                std::find(c.m_Sounds.begin(), c.m_Sounds.end(), sound) != c.m_Sounds.end();
            const bool played =
                std::any_of(backend->GetPlayedClips().begin(), backend->GetPlayedClips().end(),
                            [&sound](const platform::SilentAudioBackend::Clip& a_Clip) {
                                // A clip belongs to a sound if its name starts with the sound and
                                // an underscore. Calling rfind with position 0 tests only the
                                // start, so "hit" inside a longer name does not match.
                                return a_Clip.m_Clip.rfind(sound + "_", 0) == 0;
                            });
            EXPECT_EQ(played, expected) << sound;
        }
        // Clears enemies still on the lane, such as the slow blinking one, before the next case
        // resets the grid.
        WaveManager::Instance().DestroyAllEnemies(false);
        AudioManager::SetBackend(nullptr);
    }
}

}  // namespace
