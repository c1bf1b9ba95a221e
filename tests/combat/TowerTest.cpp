#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/TileTowerProjectile.h"
#include "combat/WaveManager.h"
#include "core/StatsManager.h"
#include "grid/Slot.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

namespace {

// An enemy of the wave standing still on a cell, too tough to die of the shots in a test.
Enemy& TowerTestStandingEnemy(GridPosition a_Cell, float a_Health = 1.0e6f) {
    Enemy& enemy = platform::Scene::Get().Create<Enemy>("Enemy");
    enemy.OnCreated(0, 0.0f);
    WaveManager::Instance().m_Enemies.emplace_back(&enemy);
    enemy.m_IsActive = false;
    enemy.m_HealthCurrent = a_Health;
    enemy.SetPosition(GridManager::GridToWorldPosition(a_Cell));
    return enemy;
}

// Steps from one shot to the next, counted as the attack loop counts: after a shot the counter
// starts at 0 and gains one increment per step until it reaches the cooldown; the step after
// that fires.
int TowerTestStepsBetweenShots(float a_Cooldown, float a_AttackSpeed, float a_GameSpeed) {
    const float combatDelta = platform::Clock::kFixedStep * a_GameSpeed;
    float counter = 0.0f;
    int increments = 0;
    while (counter < a_Cooldown) {
        counter += combatDelta * a_AttackSpeed;
        ++increments;
    }
    return increments + 1;
}

// The same for an ammunition charge: increments of the combat step until the reload time, then
// the step that loads.
int TowerTestStepsPerCharge(float a_ReloadTime, float a_GameSpeed) {
    const float combatDelta = platform::Clock::kFixedStep * a_GameSpeed;
    float timer = 0.0f;
    int increments = 0;
    while (timer < a_ReloadTime) {
        timer += combatDelta;
        ++increments;
    }
    return increments + 1;
}

std::vector<Projectile*> TowerTestShots() {
    std::vector<Projectile*> shots;
    platform::Scene::Get().ForEachAlive([&](platform::Object& a_Object) {
        if (auto* shot = dynamic_cast<Projectile*>(&a_Object)) {
            shots.push_back(shot);
        }
    });
    return shots;
}

constexpr GridPosition kTowerCell{3, 3};

class TowerTest : public CombatTest {
protected:
    // Ground from (0, 1) to (6, 7), leaving row 0 for a lane.
    void PlainIsland() {
        if (!Grid().GetGroundPieceByPosition(kTowerCell)) {
            Build({".......", ".......", ".......", ".......", ".......", ".......", "......."},
                  {0, 1});
        }
    }

    // A projectile tower of the type on (3, 3), covering the cell to its right and the one above.
    TileTowerProjectile& Tower(TowerTemplate::Class a_Class, TowerType a_Type, float a_Damage,
                               float a_Cooldown, int a_Targets = 1) {
        const Range& range = RangeTemplate({{1, 0}, {0, 1}});
        SetTowerStats(a_Type, a_Damage, a_Cooldown, m_Shot, range, a_Targets);
        return PlaceTowerOf(TowerTemplateOf(a_Class, a_Type, range));
    }

    TileTowerProjectile& PlaceTowerOf(const TowerTemplate& a_Template,
                                      GridPosition a_Cell = kTowerCell) {
        PlainIsland();
        auto* tower = dynamic_cast<TileTowerProjectile*>(&PlaceTower(a_Template, a_Cell));
        EXPECT_NE(tower, nullptr);
        return *tower;
    }

    // A booster is any tile with boost values; the tower only reads them.
    static Tile& Booster(bool a_IsAdditive, float a_Damage, float a_AttackSpeed = 0.0f,
                         const Projectile* a_Override = nullptr) {
        Tile& booster = platform::Scene::Get().Create<Tile>("Booster");
        booster.m_Class = Tile::Class::TileBooster;
        booster.m_IsAdditive = a_IsAdditive;
        booster.m_DamageBoostPercentage = a_Damage;
        booster.m_AttackSpeedBoostPercentage = a_AttackSpeed;
        booster.m_ProjectileOverride = a_Override;
        return booster;
    }

    // The steps (counted from 1) in which the tower fired, over a_Steps steps.
    std::vector<int> ShotSteps(const TileTowerProjectile& a_Tower, int a_Steps) {
        std::vector<int> steps;
        for (int step = 1; step <= a_Steps; ++step) {
            const int before = a_Tower.m_MuzzleFlashes;
            Steps(1);
            for (int shot = before; shot < a_Tower.m_MuzzleFlashes; ++shot) {
                steps.push_back(step);
            }
        }
        return steps;
    }

    Projectile& m_Shot = ProjectileTemplate();
};

struct TowerBoosterCase {
    std::string m_Name;
    struct Boost {
        bool m_IsAdditive;
        float m_Percentage;
    };
    std::vector<Boost> m_Boosters;  // in registration order
    float m_Expected;               // the total boost
};

// Failure messages name the case.
void PrintTo(const TowerBoosterCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerBoosterTest : public TowerTest,
                         public ::testing::WithParamInterface<TowerBoosterCase> {};

// Damage and attack speed walk the boosters the same way; the attack-speed percentages are half
// the damage ones here, so their total must come out at half, which also shows each reads its
// own field.
TEST_P(TowerBoosterTest, AddsAdditiveAndRaisesToNonAdditive) {
    const TowerBoosterCase& test = GetParam();
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 10.0f, 1.0f);
    tower.m_AttackSpeed = 2.0f;
    for (const TowerBoosterCase::Boost& boost : test.m_Boosters) {
        tower.RegisterBuff(Booster(boost.m_IsAdditive, boost.m_Percentage, boost.m_Percentage / 2));
    }
    EXPECT_FLOAT_EQ(tower.GetDamage(), 10.0f * (1.0f + test.m_Expected));
    EXPECT_FLOAT_EQ(tower.GetAttackSpeed(), 2.0f * (1.0f + test.m_Expected / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TowerBoosterTest,
    ::testing::Values(
        TowerBoosterCase{"None", {}, 0.0f},
        TowerBoosterCase{
            "AdditiveThenRaisedThenAdded", {{true, 0.2f}, {false, 0.5f}, {true, 0.1f}}, 0.6f},
        TowerBoosterCase{"RaisedFirstThenAdded", {{false, 0.5f}, {true, 0.2f}, {true, 0.1f}}, 0.8f},
        TowerBoosterCase{"SmallerNonAdditiveLowersNothing", {{true, 0.4f}, {false, 0.3f}}, 0.4f},
        TowerBoosterCase{
            "NonAdditivesKeepTheLargest", {{false, 0.3f}, {false, 0.5f}, {false, 0.2f}}, 0.5f},
        TowerBoosterCase{"AdditivesAddUp", {{true, 0.25f}, {true, 0.25f}}, 0.5f}),
    [](const ::testing::TestParamInfo<TowerBoosterCase>& a_Info) { return a_Info.param.m_Name; });

// A booster counts once however often it registers, and stops counting once gone.
TEST_F(TowerTest, BoostersRegisterOnceAndGoWhenUnregisteredOrDestroyed) {
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 10.0f, 1.0f);
    Tile& first = Booster(true, 0.5f);
    Tile& second = Booster(true, 0.25f);
    tower.UnregisterBuff(first);  // not registered: nothing
    EXPECT_FALSE(tower.m_ShowsBuffFlag);
    tower.RegisterBuff(first);
    tower.RegisterBuff(first);
    tower.RegisterBuff(second);
    EXPECT_TRUE(tower.m_ShowsBuffFlag);
    EXPECT_FLOAT_EQ(tower.GetDamage(), 17.5f);
    tower.UnregisterBuff(first);
    EXPECT_TRUE(tower.m_ShowsBuffFlag);
    EXPECT_FLOAT_EQ(tower.GetDamage(), 12.5f);
    platform::Scene::Get().Destroy(&second);
    EXPECT_FLOAT_EQ(tower.GetDamage(), 10.0f);
    tower.UnregisterBuff(second);
    EXPECT_FALSE(tower.m_ShowsBuffFlag);
}

struct TowerOverrideCase {
    std::string m_Name;
    // Per booster in registration order: the index of its override among the shots, or -1.
    std::vector<int> m_Overrides;
    int m_Expected;  // -1 for the type's projectile
};

// Failure messages name the case.
void PrintTo(const TowerOverrideCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerOverrideTest : public TowerTest,
                          public ::testing::WithParamInterface<TowerOverrideCase> {};

// The last booster with an override decides what the wave's shots are; the override fixed on
// the tower template is not what the attack loop fires.
TEST_P(TowerOverrideTest, LastBoosterWithAnOverrideWins) {
    const TowerOverrideCase& test = GetParam();
    const Projectile* overrides[] = {&ProjectileTemplate(Projectile::Class::ProjectileHoming, "A"),
                                     &ProjectileTemplate(Projectile::Class::ProjectileHoming, "B")};
    const Range& range = RangeTemplate({{1, 0}});
    SetTowerStats(TowerType::Arrow, 1.0f, 1.0f, m_Shot, range);
    TowerTemplate& towerTemplate =
        TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range);
    towerTemplate.m_ProjectileOverride =
        &ProjectileTemplate(Projectile::Class::ProjectileHoming, "Fixed");
    TileTowerProjectile& tower = PlaceTowerOf(towerTemplate);
    for (const int index : test.m_Overrides) {
        tower.RegisterBuff(
            Booster(true, 0.0f, 0.0f, index < 0 ? nullptr : overrides[static_cast<size_t>(index)]));
    }
    const Projectile* expected =
        test.m_Expected < 0 ? &m_Shot : overrides[static_cast<size_t>(test.m_Expected)];
    EXPECT_EQ(tower.GetProjectileTemplateOverride(), expected);
    BeginWave();
    EXPECT_EQ(tower.m_ProjectileTemplate, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, TowerOverrideTest,
    ::testing::Values(TowerOverrideCase{"NoBoosters", {}, -1},
                      TowerOverrideCase{"BoostersWithoutOverride", {-1, -1}, -1},
                      TowerOverrideCase{"OneOverride", {0}, 0},
                      TowerOverrideCase{"LaterOverrideWins", {0, 1}, 1},
                      TowerOverrideCase{"LaterBoosterWithoutOneKeepsIt", {-1, 1, -1, 0, -1}, 0}),
    [](const ::testing::TestParamInfo<TowerOverrideCase>& a_Info) { return a_Info.param.m_Name; });

// The tribe buff is a flat addition to the type's damage, before the boosters multiply.
TEST_F(TowerTest, TribeBuffAddsFlatDamage) {
    std::vector<TribeBuff>& buffs = StatsManager::Instance().m_Stats.m_TribeBuffs;
    buffs.push_back({Tribe::Arcane, 4.0f});
    buffs.push_back({Tribe::Fire, 3.0f});
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(tower.m_CalculatedDamage, 10.0f);
    tower.m_Tribe = Tribe::Fire;
    tower.CalculateStats();
    EXPECT_FLOAT_EQ(tower.m_CalculatedDamage, 13.0f);
    tower.RegisterBuff(Booster(true, 0.5f));
    EXPECT_FLOAT_EQ(tower.GetDamage(), 19.5f);
    tower.m_Tribe = Tribe::Ice;  // no buff for it
    tower.CalculateStats();
    EXPECT_FLOAT_EQ(tower.m_CalculatedDamage, 10.0f);
}

struct TowerCooldownCase {
    std::string m_Name;
    float m_GameSpeed;
    int m_HalfBoosters;  // additive attack-speed boosters of 0.5
    float m_Seconds;     // engine seconds between shots, about
};

// Failure messages name the case.
void PrintTo(const TowerCooldownCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerCooldownTest : public TowerTest,
                          public ::testing::WithParamInterface<TowerCooldownCase> {};

// A ready tower with a target fires, then cools down for the cooldown divided by its attack
// speed, on the combat clock, plus the step that fires.
TEST_P(TowerCooldownTest, FiresOncePerCooldownOfCombatClock) {
    const TowerCooldownCase& test = GetParam();
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 1.0f, 1.0f);
    for (int i = 0; i < test.m_HalfBoosters; ++i) {
        tower.RegisterBuff(Booster(true, 0.0f, 0.5f));
    }
    TowerTestStandingEnemy(kTowerCell + GridPosition{1, 0});
    platform::Clock::Get().SetGameSpeed(test.m_GameSpeed);
    BeginWave();

    const int period = TowerTestStepsBetweenShots(1.0f, tower.GetAttackSpeed(), test.m_GameSpeed);
    // Rounding may cost one more increment.
    EXPECT_NEAR(static_cast<float>(period) * platform::Clock::kFixedStep,
                test.m_Seconds + platform::Clock::kFixedStep, 1.5f * platform::Clock::kFixedStep);
    // Step 1's physics pass lists the enemy; the ready tower fires in step 2.
    const std::vector<int> expected{2, 2 + period, 2 + 2 * period, 2 + 3 * period};
    EXPECT_EQ(ShotSteps(tower, 2 + 3 * period), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TowerCooldownTest,
    ::testing::Values(TowerCooldownCase{"Plain", 1.0f, 0, 1.0f},
                      TowerCooldownCase{"TwoHalfBoosters", 1.0f, 2, 0.5f},
                      TowerCooldownCase{"TwoHalfBoostersFastForward", 1.5f, 2, 1.0f / 3.0f},
                      TowerCooldownCase{"FastForwardAlone", 1.5f, 0, 1.0f / 1.5f}),
    [](const ::testing::TestParamInfo<TowerCooldownCase>& a_Info) { return a_Info.param.m_Name; });

// At wave start the tower is ready; it stays ready while its range is empty and shoots the first
// enemy in the step after the physics pass that listed it.
TEST_F(TowerTest, ReadyAtWaveStartShootsTheFirstEnemyAtOnce) {
    Build({"───────"});
    Path& lane = AddLane({0, 0}, {1, 0});
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 1.0f, 1.0f);
    // Its range covers (4, 3) and (3, 4); put it over the lane instead.
    tower.CreateRange(&RangeTemplate({{0, -3}}));
    BeginWave();
    EXPECT_GE(tower.m_AttackCounter, tower.m_CalculatedAttackCooldown);
    Steps(50);
    EXPECT_FALSE(tower.GetRange()->GetBestEnemies(1, tower.m_TargetingMode));
    EXPECT_EQ(tower.m_MuzzleFlashes, 0);
    EXPECT_GE(tower.m_AttackCounter, tower.m_CalculatedAttackCooldown);

    Enemy& walker = EnemyTemplate();
    walker.m_HealthMax = 1000.0f;
    Spawn(walker, lane);
    ASSERT_TRUE(StepUntil([&] { return !tower.GetRange()->GetAllEnemiesInRange().empty(); }));
    EXPECT_EQ(tower.m_MuzzleFlashes, 0);
    Steps(1);
    EXPECT_EQ(tower.m_MuzzleFlashes, 1);
}

struct TowerTargetsCase {
    std::string m_Name;
    int m_Targets;  // per attack, from the type's stats
    int m_Enemies;  // inside the range
    int m_Shots;    // in the first attack
};

// Failure messages name the case.
void PrintTo(const TowerTargetsCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerTargetsTest : public TowerTest,
                         public ::testing::WithParamInterface<TowerTargetsCase> {};

// One attack shoots the best few, one projectile each, at the damage of the moment of firing.
TEST_P(TowerTargetsTest, OneShotPerTargetInOneAttack) {
    const TowerTargetsCase& test = GetParam();
    TileTowerProjectile& tower = Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow,
                                       4.0f, 1.0f, test.m_Targets);
    const GridPosition cells[] = {{1, 0}, {0, 1}};
    std::vector<Enemy*> enemies;
    for (int i = 0; i < test.m_Enemies; ++i) {
        enemies.push_back(&TowerTestStandingEnemy(kTowerCell + cells[i]));
    }
    BeginWave();
    tower.RegisterBuff(Booster(true, 0.5f));
    Steps(2);
    EXPECT_EQ(tower.m_MuzzleFlashes, test.m_Shots);
    std::vector<Enemy*> targets;
    for (const Projectile* shot : TowerTestShots()) {
        targets.push_back(shot->m_Target.Get());
        EXPECT_FLOAT_EQ(shot->m_Damage, 6.0f);
        EXPECT_EQ(shot->m_OwningTower.Get(), &tower);
    }
    std::sort(targets.begin(), targets.end());
    std::vector<Enemy*> expected(enemies.begin(), enemies.begin() + test.m_Shots);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(targets, expected);
    EXPECT_EQ(tower.m_AttackCounter, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, TowerTargetsTest,
                         ::testing::Values(TowerTargetsCase{"TwoTargetsTwoEnemies", 2, 2, 2},
                                           TowerTargetsCase{"OneTargetTwoEnemies", 1, 2, 1},
                                           TowerTargetsCase{"TwoTargetsOneEnemy", 2, 1, 1},
                                           TowerTargetsCase{"ThreeTargetsTwoEnemies", 3, 2, 2}),
                         [](const ::testing::TestParamInfo<TowerTargetsCase>& a_Info) {
                             return a_Info.param.m_Name;
                         });

// Targets per attack and the projectile are read at wave start; changes come with the next wave.
TEST_F(TowerTest, TargetsAndProjectileAreFixedForTheWave) {
    TileTowerProjectile& tower =
        Tower(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, 4.0f, 1.0f);
    TowerTestStandingEnemy(kTowerCell + GridPosition{1, 0});
    TowerTestStandingEnemy(kTowerCell + GridPosition{0, 1});
    BeginWave();
    StatsManager::Instance().GetTowerStatsByTowerType(TowerType::Arrow)->m_NumAttackTargets = 2;
    const Projectile& bolt = ProjectileTemplate(Projectile::Class::ProjectileHoming, "Bolt");
    tower.RegisterBuff(Booster(true, 0.0f, 0.0f, &bolt));
    Steps(2);
    ASSERT_EQ(TowerTestShots().size(), 1u);
    EXPECT_EQ(TowerTestShots().front()->GetName(), m_Shot.GetName());

    BeginWave();
    EXPECT_EQ(tower.m_CalculatedNumAttackTargets, 2);
    EXPECT_EQ(tower.m_ProjectileTemplate, &bolt);
}

class TowerAmmoTest : public TowerTest {
protected:
    TileTowerAmmo& AmmoTower(int a_AmmoMax, float a_ReloadTime, GridPosition a_Cell = kTowerCell) {
        StatsManager::Instance().m_Stats.m_DartTowerReloadTime = a_ReloadTime;
        const Range& range = RangeTemplate({{1, 0}});
        // No cooldown: with a charge loaded it fires every step.
        SetTowerStats(TowerType::Dart, 1.0f, 0.0f, m_Shot, range);
        TowerTemplate& towerTemplate =
            TowerTemplateOf(TowerTemplate::Class::TileTowerAmmo, TowerType::Dart, range);
        towerTemplate.m_AmmoMax = a_AmmoMax;
        auto* tower = dynamic_cast<TileTowerAmmo*>(&PlaceTowerOf(towerTemplate, a_Cell));
        EXPECT_NE(tower, nullptr);
        return *tower;
    }
};

TEST_F(TowerAmmoTest, PlacedWithThreeChargesAtMostItsMaximum) {
    EXPECT_EQ(AmmoTower(3, 1.0f, {1, 2}).m_AmmoCurrent, 3);
    EXPECT_EQ(AmmoTower(2, 1.0f, {3, 2}).m_AmmoCurrent, 2);
    EXPECT_EQ(AmmoTower(5, 1.0f, {5, 2}).m_AmmoCurrent, 3);
}

class TowerAmmoReloadTest : public TowerAmmoTest, public ::testing::WithParamInterface<float> {};

// Three shots back to back, then one per reload of combat clock.
TEST_P(TowerAmmoReloadTest, ReloadsOneChargePerReloadTime) {
    const float gameSpeed = GetParam();
    TileTowerAmmo& tower = AmmoTower(3, 0.5f);
    TowerTestStandingEnemy(kTowerCell + GridPosition{1, 0});
    platform::Clock::Get().SetGameSpeed(gameSpeed);
    BeginWave();
    const int perCharge = TowerTestStepsPerCharge(0.5f, gameSpeed);
    EXPECT_NEAR(static_cast<float>(perCharge) * platform::Clock::kFixedStep * gameSpeed,
                0.5f + platform::Clock::kFixedStep * gameSpeed,
                1.5f * platform::Clock::kFixedStep * gameSpeed);
    // The reload starts in the step after the first shot, when a charge is missing.
    const std::vector<int> expected{2, 3, 4, 2 + perCharge, 2 + 2 * perCharge};
    EXPECT_EQ(ShotSteps(tower, 2 + 2 * perCharge + 3), expected);
    EXPECT_EQ(tower.m_AmmoCurrent, 0);

    tower.OnEndWave();
    EXPECT_EQ(tower.m_AmmoCurrent, 3);
    tower.OnEndWave();
    EXPECT_EQ(tower.m_AmmoCurrent, 3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TowerAmmoReloadTest, ::testing::Values(1.0f, 1.5f),
                         [](const ::testing::TestParamInfo<float>& a_Info) {
                             return a_Info.param == 1.0f ? "Normal" : "FastForward";
                         });

// Every target of an attack costs a charge; an attack with fewer charges than targets still shoots
// them all.
TEST_F(TowerAmmoTest, EveryTargetCostsACharge) {
    TileTowerAmmo& tower = AmmoTower(3, 100.0f);
    SetTowerStats(TowerType::Dart, 1.0f, 0.0f, m_Shot, *tower.m_RangeTemplate, 2);
    tower.CreateRange(&RangeTemplate({{1, 0}, {0, 1}}));
    TowerTestStandingEnemy(kTowerCell + GridPosition{1, 0});
    TowerTestStandingEnemy(kTowerCell + GridPosition{0, 1});
    BeginWave();
    Steps(2);
    EXPECT_EQ(tower.m_MuzzleFlashes, 2);
    EXPECT_EQ(tower.m_AmmoCurrent, 1);
    Steps(1);
    EXPECT_EQ(tower.m_MuzzleFlashes, 4);
    EXPECT_EQ(tower.m_AmmoCurrent, 0);
    Steps(5);
    EXPECT_EQ(tower.m_MuzzleFlashes, 4);
}

// A new wave restarts the reload from nothing.
TEST_F(TowerAmmoTest, WaveStartResetsTheReload) {
    TileTowerAmmo& tower = AmmoTower(3, 0.5f);
    tower.m_AmmoCurrent = 2;
    Steps(10);
    EXPECT_GT(tower.m_AmmoRechargeTimer, 0.0f);
    BeginWave();
    EXPECT_EQ(tower.m_AmmoRechargeTimer, 0.0f);
}

struct TowerAdjacentPowerCase {
    std::string m_Name;
    TowerType m_Type;
    TowerTemplate::ConnectionType m_Connection;
    bool m_OrnateIncludesDiagonals;
    // Which classes a connected group runs through, besides the counted buildings.
    bool m_WalkOwnClass;
    bool m_WalkRoads;
    // Roads ('─') are counted instead of buildings.
    bool m_CountRoads;
    int m_Boosts;
};

// Failure messages name the case.
void PrintTo(const TowerAdjacentPowerCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerAdjacentPowerTest : public TowerTest,
                               public ::testing::WithParamInterface<TowerAdjacentPowerCase> {};

// Counts the buildings ('B') by the tower on (2, 2): two beside it, one more on a diagonal, a
// third in its group through the building above, and a fourth through the road on its right. The
// tower 'T', the road and the bridge road on its left are other classes; the bridge is a road of
// a class derived from the plain road's.
TEST_P(TowerAdjacentPowerTest, CountsTilesOfExactlyTheClass) {
    const TowerAdjacentPowerCase& test = GetParam();
    Build({
        "B....",
        ".BB..",
        "...─B",
        ".TB..",
        ".....",
    });
    Place(RoadTemplate("─", Tile::Class::TilePathBridge), {1, 2});
    StatsManager::Instance().m_Stats.m_OrnateTowersIncludeDiagonals =
        test.m_OrnateIncludesDiagonals;
    const Range& range = RangeTemplate({{1, 0}});
    SetTowerStats(test.m_Type, 10.0f, 1.0f, m_Shot, range);
    TowerTemplate& towerTemplate =
        TowerTemplateOf(TowerTemplate::Class::TileTowerAdjacentPower, test.m_Type, range);
    const Tile& building = Template(Tile::Class::Tile, "Building");
    const Tile& road = RoadTemplate("─");
    towerTemplate.m_AdjacentTileType = test.m_CountRoads ? &road : &building;
    towerTemplate.m_AdjacentTileTypes = {&building};
    Tile ownClass("Own");
    ownClass.m_Class = Tile::Class::TileTower;
    ownClass.m_TowerTemplate = &towerTemplate;
    if (test.m_WalkOwnClass) {
        towerTemplate.m_AdjacentTileTypes.push_back(&ownClass);
    }
    if (test.m_WalkRoads) {
        towerTemplate.m_AdjacentTileTypes.push_back(&road);
    }
    towerTemplate.m_DamageBoostPerTile = 2.0f;
    towerTemplate.m_ConnectionType = test.m_Connection;

    auto* tower =
        dynamic_cast<TileTowerAdjacentPower*>(&PlaceTower(towerTemplate, GridPosition{2, 2}));
    ASSERT_NE(tower, nullptr);
    tower->RegisterBuff(Booster(true, 0.5f));
    Grid().ApplyOnGridChangedOnAllTiles();
    EXPECT_EQ(tower->m_NumBoosts, test.m_Boosts);
    // The flat boost comes after the boosters' percentage.
    EXPECT_FLOAT_EQ(tower->GetDamage(), 15.0f + 2.0f * static_cast<float>(test.m_Boosts));
}

using Connection = TowerTemplate::ConnectionType;

INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, TowerAdjacentPowerTest,
    ::testing::Values(TowerAdjacentPowerCase{"Adjacent", TowerType::Arrow, Connection::Adjacent,
                                             false, true, false, false, 2},
                      TowerAdjacentPowerCase{"Surrounding", TowerType::Arrow,
                                             Connection::Surrounding, false, true, false, false, 3},
                      // Only the plain road counts, not the bridge beside it.
                      TowerAdjacentPowerCase{"RoadsOfExactlyTheClass", TowerType::Arrow,
                                             Connection::Adjacent, false, true, false, true, 1},
                      // Ornate towers follow the run's flag, whatever the template says.
                      TowerAdjacentPowerCase{"OrnateWithoutDiagonals", TowerType::Ornate,
                                             Connection::Surrounding, false, true, false, false, 2},
                      TowerAdjacentPowerCase{"OrnateWithDiagonals", TowerType::Ornate,
                                             Connection::Adjacent, true, true, false, false, 3},
                      TowerAdjacentPowerCase{"OrnateIgnoresConnected", TowerType::Ornate,
                                             Connection::Connected, false, true, true, false, 2},
                      TowerAdjacentPowerCase{"Connected", TowerType::Arrow, Connection::Connected,
                                             false, true, false, false, 3},
                      TowerAdjacentPowerCase{"ConnectedThroughRoads", TowerType::Arrow,
                                             Connection::Connected, false, true, true, false, 4},
                      // The walk cannot leave a tower whose own class is not in the list.
                      TowerAdjacentPowerCase{"ConnectedWithoutOwnClass", TowerType::Arrow,
                                             Connection::Connected, false, false, true, false, 0}),
    [](const ::testing::TestParamInfo<TowerAdjacentPowerCase>& a_Info) {
        return a_Info.param.m_Name;
    });

struct TowerRangeIncreaseCase {
    std::string m_Name;
    std::vector<GridPosition> m_Water;      // next to the tower
    std::vector<GridPosition> m_Buildings;  // next to the tower, not water
    bool m_HighGround;
    int m_ChainLength;  // upgrades the type's range has
    int m_Upgrades;
};

// Failure messages name the case.
void PrintTo(const TowerRangeIncreaseCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class TowerRangeIncreaseTest : public TowerTest,
                               public ::testing::WithParamInterface<TowerRangeIncreaseCase> {};

// One upgrade per water tile beside the tower and one for high ground, as far as the chain goes;
// a connector toward every water tile.
TEST_P(TowerRangeIncreaseTest, GrowsItsRangeAlongTheUpgradeChain) {
    const TowerRangeIncreaseCase& test = GetParam();
    PlainIsland();
    // Range i covers the i + 1 cells to the right of the tower.
    std::vector<Range*> chain;
    for (int i = 0; i <= test.m_ChainLength; ++i) {
        std::vector<GridPosition> cells;
        for (int x = 1; x <= i + 1; ++x) {
            cells.push_back({x, 0});
        }
        chain.push_back(&RangeTemplate(cells));
        if (i > 0) {
            chain[static_cast<std::size_t>(i - 1)]->m_RangeUpgrade = chain.back();
        }
    }
    SetTowerStats(TowerType::Arrow, 1.0f, 1.0f, m_Shot, *chain.front());
    TowerTemplate& towerTemplate = TowerTemplateOf(
        TowerTemplate::Class::TileTowerAdjacentRangeIncrease, TowerType::Arrow, *chain.front());
    const Tile& water = Template(Tile::Class::TileWater, "Water");
    towerTemplate.m_AdjacentTileType = &water;
    Slot highGround("HighGround");
    highGround.m_Type = Slot::Type::HighGround;
    if (test.m_HighGround) {
        Grid().CreateSlot(highGround, kTowerCell);
    }
    for (const GridPosition offset : test.m_Water) {
        Place(water, kTowerCell + offset);
    }
    for (const GridPosition offset : test.m_Buildings) {
        Place(Template(Tile::Class::Tile, "Building"), kTowerCell + offset);
    }
    auto* tower = dynamic_cast<TileTowerAdjacentRangeIncrease*>(&PlaceTowerOf(towerTemplate));
    ASSERT_NE(tower, nullptr);
    Grid().ApplyOnGridChangedOnAllTiles();

    EXPECT_EQ(tower->m_CurrentRange, chain[static_cast<std::size_t>(test.m_Upgrades)]);
    const Range& range = *tower->GetRange();
    EXPECT_TRUE(range.IsPositionWithinRange(kTowerCell + GridPosition{test.m_Upgrades + 1, 0}));
    EXPECT_FALSE(range.IsPositionWithinRange(kTowerCell + GridPosition{test.m_Upgrades + 2, 0}));
    for (const GridPosition side : Direction::kSides) {
        const bool towardWater =
            std::find(test.m_Water.begin(), test.m_Water.end(), side) != test.m_Water.end();
        EXPECT_EQ(tower->HasConnectorInDirection(side), towardWater)
            << "toward (" << side.x << ", " << side.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, TowerRangeIncreaseTest,
    ::testing::Values(
        TowerRangeIncreaseCase{"TwoWaterOnHighGround", {{0, 1}, {-1, 0}}, {}, true, 3, 3},
        TowerRangeIncreaseCase{
            "TwoWaterOnHighGroundLongerChain", {{0, 1}, {-1, 0}}, {}, true, 5, 3},
        TowerRangeIncreaseCase{"TwoWaterOnHighGroundShortChain", {{0, 1}, {-1, 0}}, {}, true, 2, 2},
        TowerRangeIncreaseCase{"TwoWaterOnHighGroundChainOfOne", {{0, 1}, {-1, 0}}, {}, true, 1, 1},
        TowerRangeIncreaseCase{"FourWater", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, {}, false, 5, 4},
        TowerRangeIncreaseCase{"HighGroundAlone", {}, {}, true, 3, 1},
        TowerRangeIncreaseCase{"NothingBeside", {}, {}, false, 3, 0},
        TowerRangeIncreaseCase{"DiagonalWaterCountsNot", {{1, 1}, {-1, -1}}, {}, false, 3, 0},
        TowerRangeIncreaseCase{"BuildingIsNotWater", {{0, -1}}, {{0, 1}, {1, 0}}, false, 3, 1}),
    [](const ::testing::TestParamInfo<TowerRangeIncreaseCase>& a_Info) {
        return a_Info.param.m_Name;
    });

// Dragging the tower shows the grown range; putting it down hides it again.
TEST_F(TowerTest, RangeIncreaseShowsItsRangeWhileMoved) {
    PlainIsland();
    Range& small = RangeTemplate({{1, 0}});
    Range& big = RangeTemplate({{1, 0}, {2, 0}});
    small.m_RangeUpgrade = &big;
    SetTowerStats(TowerType::Arrow, 1.0f, 1.0f, m_Shot, small);
    TowerTemplate& towerTemplate = TowerTemplateOf(
        TowerTemplate::Class::TileTowerAdjacentRangeIncrease, TowerType::Arrow, small);
    const Tile& water = Template(Tile::Class::TileWater, "Water");
    towerTemplate.m_AdjacentTileType = &water;
    Place(water, kTowerCell + GridPosition{0, 1});
    TileTowerProjectile& tower = PlaceTowerOf(towerTemplate);
    EXPECT_FALSE(tower.GetRange()->m_IsRangeDisplayShown);
    tower.OnMoved();
    EXPECT_EQ(tower.m_CurrentRange, &big);
    EXPECT_TRUE(tower.GetRange()->m_IsRangeDisplayShown);
    tower.OnPlaced(false);
    EXPECT_FALSE(tower.GetRange()->m_IsRangeDisplayShown);
}

}  // namespace
