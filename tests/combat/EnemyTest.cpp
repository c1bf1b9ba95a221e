/*
 * Checks how enemies take damage, carry debuffs, heal, walk, blink, phase and reach the crystal.
 * The first half is a table: each case prepares a template, spawns one enemy on a very long lane
 * and hands it to a check that alternates hits with fixed clock steps. The second half runs
 * enemies along short lanes and looks at route points, lives and hooks. Timed checks look a few
 * steps before and after the expected moment, at 50 steps to a second of normal speed, so rounding
 * in summed timers does not decide them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/EnemyClasses.h"
#include "combat/WaveManager.h"
#include "combat/WaveRunHooks.h"
#include "core/ResourceListener.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "platform/Clock.h"

namespace {

// Declared ahead because the case's check takes the fixture, while the fixture needs the finished
// case type as its parameter.
class EnemyDebuffTest;

// One enemy on a lane whose only route point lies far off, so it walks for the whole case.
struct EnemyDebuffCase {
    std::string m_Name;
    Enemy::Class m_Class = Enemy::Class::Enemy;
    // Written to the template as its maximum; the spawned enemy starts with full health.
    float m_Health = 10.0f;
    // The roll is fixed at the spawn and compared with the drop chance, which the fixture leaves
    // at 0.
    float m_CoinDropRoll = 1.0f;
    float m_GameSpeed = 1.0f;
    // Runs on the template before the spawn, for values the enemy has to be created with; m_Check
    // gets the live enemy afterwards.
    std::function<void(Enemy&)> m_Setup = {};
    std::function<void(EnemyDebuffTest&, Enemy&)> m_Check = {};
};

void PrintTo(const EnemyDebuffCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class EnemyDebuffTest : public CombatTest, public ::testing::WithParamInterface<EnemyDebuffCase> {
public:
    using CombatTest::Coins;
    using CombatTest::Steps;

    void SetUp() override {
        CombatTest::SetUp();
        Build({"──"});
        m_Lane = &AddLane({0, 0}, {1, 0});
        // At 1 unit a second the 100 units take 5000 steps, while the longest case runs 1055, so
        // no enemy arrives in the middle of a check.
        m_Lane->m_PathPoints = {{-100.0f, 0.1f, 0.0f}};
        m_Hooks = &RecordModifiers();
        // Kills reads through this optional, so it has to hold a score before the first check.
        GameManager::Instance().m_Score.emplace();
    }

    DescriptionDebuff& MakeDebuff(float a_Duration, float a_SpeedModifier = 0.0f,
                                  bool a_IsStackable = false) {
        DescriptionDebuff& debuff = DebuffTemplate();
        debuff.m_Duration = a_Duration;
        debuff.m_MovementSpeedModifier = a_SpeedModifier;
        debuff.m_IsStackable = a_IsStackable;
        return debuff;
    }
    DescriptionDebuff& Poison(float a_Duration, float a_TickDuration, float a_DamagePerTick) {
        DescriptionDebuff& poison = MakeDebuff(a_Duration);
        poison.m_HasTick = true;
        poison.m_TickDuration = a_TickDuration;
        poison.m_DamagePerTick = a_DamagePerTick;
        return poison;
    }
    // ApplyDebuff is protected in CombatTest; the checks are lambdas outside the class and reach
    // it through this.
    static void Hit(const DescriptionDebuff& a_Debuff, Enemy& a_Enemy) {
        ApplyDebuff(a_Debuff, a_Enemy);
    }
    // Distance actually covered in the next fixed step.
    float WalkedInOneStep(const Enemy& a_Enemy) {
        const float before = a_Enemy.GetPosition().x;
        Steps(1);
        // Enemies walk toward -x, so the old position minus the new one is positive.
        return before - a_Enemy.GetPosition().x;
    }
    int Kills() const { return GameManager::Instance().m_Score->m_EnemiesKilled; }

    Path* m_Lane = nullptr;
    CombatModifierHooks* m_Hooks = nullptr;
};

// 0.02 seconds: 50 steps make one second at normal speed.
constexpr float kStepSeconds = platform::Clock::kFixedStep;

TEST_P(EnemyDebuffTest, Behaves) {
    const EnemyDebuffCase& test = GetParam();
    Enemy& enemyTemplate = EnemyTemplate(test.m_Class);
    // Template values have to be complete before Spawn, which creates the enemy from them.
    enemyTemplate.m_HealthMax = test.m_Health;
    if (test.m_Setup) {
        test.m_Setup(enemyTemplate);
    }
    // Set before the spawn, so the enemy's timers run at this speed from their start.
    platform::Clock::Get().SetGameSpeed(test.m_GameSpeed);
    Enemy& enemy = Spawn(enemyTemplate, *m_Lane, test.m_CoinDropRoll);
    test.m_Check(*this, enemy);
    // The message is evaluated just on failure, so front is not called on an empty list.
    EXPECT_TRUE(m_Warnings.empty()) << m_Warnings.front();
}

const std::vector<EnemyDebuffCase> kEnemyDebuffCases = {
    {.m_Name = "IceSlowsToTheLowerBoundThenWearsOff",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             a_Test.Hit(a_Test.MakeDebuff(2.0f, -0.8f), a_Enemy);
             // A modifier of -0.8 alone would leave 0.2 of the base speed of 1; the lower bound
             // holds it at 0.3.
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 0.3f);
             EXPECT_NEAR(a_Test.WalkedInOneStep(a_Enemy), 0.3f * kStepSeconds, 1e-5f);
             // With the step walked above this makes 102 steps, 2.04 seconds, just past the
             // duration of 2.
             a_Test.Steps(101);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
             EXPECT_NEAR(a_Test.WalkedInOneStep(a_Enemy), kStepSeconds, 1e-5f);
         }},
    {.m_Name = "SecondHitOfANonStackableDebuffOnlyRestartsIt",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             const DescriptionDebuff& poison = a_Test.MakeDebuff(3.0f, -0.2f);
             a_Test.Hit(poison, a_Enemy);
             a_Test.Steps(50);
             a_Test.Hit(poison, a_Enemy);
             ASSERT_EQ(a_Enemy.m_Debuffs.size(), 1u);
             EXPECT_FLOAT_EQ(a_Enemy.m_Debuffs[0].m_DurationTimer, 0.0f);
             // Still one modifier of -0.2: a second copy would have brought the speed down to 0.6.
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 0.8f);
             // Would have ended 3 s after the first hit; lasts 3 s from the second.
             a_Test.Steps(140);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 1u);
             // 140 steps after the second hit are 2.8 seconds and 152 are 3.04, so the end lies
             // between the two checks.
             a_Test.Steps(12);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
         }},
    {.m_Name = "StackableDebuffsAddUp",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             const DescriptionDebuff& ice = a_Test.MakeDebuff(3.0f, -0.2f, true);
             a_Test.Hit(ice, a_Enemy);
             a_Test.Hit(ice, a_Enemy);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 2u);
             // Two modifiers of -0.2 are summed first, then taken from the base speed: 1 - 0.4 =
             // 0.6.
             EXPECT_FLOAT_EQ(a_Enemy.m_MovementSpeedModifier, -0.4f);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 0.6f);
             a_Test.Steps(152);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
         }},
    {.m_Name = "TicksDamageAndTheExpiringStepStillTicks",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             // Ticks at steps 25 and 50; the duration runs out at step 50 too.
             a_Test.Hit(a_Test.Poison(0.99f, 0.49f, 1.0f), a_Enemy);
             // A tick time of 0.49 lies between 24 steps (0.48 s) and 25 (0.50 s), and a duration
             // of 0.99 between 49 and 50, so neither depends on exact float equality.
             a_Test.Steps(24);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 10.0f);
             a_Test.Steps(1);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 9.0f);
             a_Test.Steps(24);
             // One step before the end the debuff is still there with one tick done; the next step
             // must both deal the second tick and remove it.
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 1u);
             a_Test.Steps(1);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 8.0f);
         }},
    {.m_Name = "DamageOnApplyHurtsOncePerDebuff",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             DescriptionDebuff& fire = a_Test.MakeDebuff(5.0f);
             fire.m_DamageOnApply = 3.0f;
             a_Test.Hit(fire, a_Enemy);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 7.0f);
             // A refresh is not a new application.
             a_Test.Hit(fire, a_Enemy);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 7.0f);
         }},
    {.m_Name = "ShieldAbsorbsOneWholeHitAndReturnsFiveSecondsLater",
     .m_Class = Enemy::Class::EnemyShield,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             // The cast is valid because the case asks for the EnemyShield class.
             auto& shielded = static_cast<EnemyShield&>(a_Enemy);
             ASSERT_TRUE(shielded.m_HasShield);
             // A hit of 1000 on 10 health shows that the shield takes the whole hit and lets no
             // remainder through.
             shielded.TakeDamage(1000.0f);
             EXPECT_TRUE(shielded.m_IsAlive);
             EXPECT_FLOAT_EQ(shielded.m_HealthCurrent, 10.0f);
             EXPECT_FALSE(shielded.m_HasShield);
             shielded.TakeDamage(1.0f);
             EXPECT_FLOAT_EQ(shielded.m_HealthCurrent, 9.0f);
             // 245 steps are 4.9 seconds and 7 more make 5.04, so the shield returns between the
             // two checks.
             a_Test.Steps(245);
             EXPECT_FALSE(shielded.m_HasShield);
             a_Test.Steps(7);
             EXPECT_TRUE(shielded.m_HasShield);
             shielded.TakeDamage(1000.0f);
             EXPECT_FLOAT_EQ(shielded.m_HealthCurrent, 9.0f);
         }},
    {.m_Name = "ArmourTakesNoLessThanATenthOfTheFirstHit",
     .m_Class = Enemy::Class::EnemyArmored,
     .m_Health = 100.0f,
     .m_Setup =
         [](Enemy& a_Template) {
             a_Template.m_Armor = 1;
             // Of 10 damage a reduction of 0.95 would let 0.5 through; the floor of a tenth makes
             // it 1, so health goes from 100 to 99.
             a_Template.m_DamageReduction = 0.95f;
         },
     .m_Check =
         [](EnemyDebuffTest& /*a_Test*/, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(10.0f);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 99.0f);
             EXPECT_EQ(a_Enemy.m_Armor, 0);
             // The first hit used up the single point of armour, so this one counts in full: 99 -
             // 10 = 89.
             a_Enemy.TakeDamage(10.0f);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 89.0f);
         }},
    {.m_Name = "RollAboveTheDropChanceDropsNoCoin",
     .m_CoinDropRoll = 0.30f,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             // Set after the spawn, so the case also needs the chance to be read when the enemy
             // dies and not when it is created.
             StatsManager::Instance().m_Stats.m_CoinDropChance = 0.25f;
             const int coins = a_Test.Coins();
             a_Enemy.TakeDamage(100.0f);
             EXPECT_EQ(a_Test.Coins(), coins);
             // The missing coin does not mean a missing kill: the score still counts it.
             EXPECT_EQ(a_Test.Kills(), 1);
         }},
    {.m_Name = "GoldDebuffRaisesTheDropChance",
     .m_CoinDropRoll = 0.30f,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             StatsManager::Instance().m_Stats.m_CoinDropChance = 0.25f;
             DescriptionDebuff& gold = a_Test.MakeDebuff(5.0f);
             gold.m_Type = DescriptionDebuff::Type::Gold;
             // Added to the chance: 0.25 + 0.1 = 0.35 now lies above the roll of 0.30, so the same
             // enemy drops its coin.
             gold.m_IncreaseCoinDropChance = 0.1f;
             a_Test.Hit(gold, a_Enemy);
             EXPECT_FLOAT_EQ(a_Enemy.m_CoinDropRollModifier, 0.1f);
             const int coins = a_Test.Coins();
             a_Enemy.TakeDamage(100.0f);
             EXPECT_EQ(a_Test.Coins(), coins + 1);
         }},
    {.m_Name = "RegenerationHealsEveryHalfSecond",
     .m_Setup = [](Enemy& a_Template) { a_Template.m_HealthRegeneration = 1.0f; },
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(5.0f);
             // Half a second is 25 steps. The checks fall at steps 24, 27, 49 and 54, on both
             // sides of the first two heals of 1 health.
             a_Test.Steps(24);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 5.0f);
             a_Test.Steps(3);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 6.0f);
             a_Test.Steps(22);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 6.0f);
             a_Test.Steps(5);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 7.0f);
             // Ten more seconds hold far more heals than the 3 health still lacking, so this shows
             // that healing stops at the maximum.
             a_Test.Steps(500);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 10.0f);
         }},
    {.m_Name = "HealingEnemyHealsItselfEveryFiveSeconds",
     .m_Class = Enemy::Class::EnemyHealing,
     .m_Health = 100.0f,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(50.0f);
             // 4.9 seconds in there is no healing yet; at 5.1 seconds a single heal of 10 has
             // come.
             a_Test.Steps(245);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 50.0f);
             a_Test.Steps(10);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 60.0f);
         }},
    {.m_Name = "SpeedUpEnemyGainsATenthEverySecondTenTimes",
     .m_Class = Enemy::Class::EnemySpeedup,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             // The checks at 0.9 and 1.1 seconds enclose the first gain.
             a_Test.Steps(45);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
             a_Test.Steps(10);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.1f);
             a_Test.Steps(1000);
             // Twenty more seconds would allow twenty gains, but ten are the limit: 1 + 10 * 0.1 =
             // 2. The tolerance covers the rounding of ten additions.
             EXPECT_NEAR(a_Enemy.m_CurrentWalkSpeed, 2.0f, 1e-5f);
             EXPECT_EQ(static_cast<EnemySpeedup&>(a_Enemy).m_NumSpeedUpsCounter, 10);
         }},
    {.m_Name = "FastForwardRunsDebuffsAndHealingOneAndAHalfTimesAsFast",
     .m_Class = Enemy::Class::EnemyHealing,
     .m_Health = 100.0f,
     .m_GameSpeed = 1.5f,
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(50.0f);
             a_Test.Hit(a_Test.MakeDebuff(3.0f, -0.5f), a_Enemy);
             // 3 seconds of combat clock in 2 engine seconds, 5 in 3.33.
             a_Test.Steps(98);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 1u);
             // A step is worth 0.03 seconds here: 98 steps make 2.94 and 102 make 3.06, around the
             // debuff's end. The heal follows between 164 steps (4.92) and 170 (5.1).
             a_Test.Steps(4);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             a_Test.Steps(62);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 50.0f);
             a_Test.Steps(6);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 60.0f);
         }},
    {.m_Name = "TheFirstColouredDebuffTintsTheEnemy",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             const platform::Colour red{1.0f, 0.0f, 0.0f, 1.0f};
             const platform::Colour blue{0.0f, 0.0f, 1.0f, 1.0f};
             DescriptionDebuff& burn = a_Test.MakeDebuff(1.0f);
             burn.m_HasColor = true;
             burn.m_DebuffColor = red;
             DescriptionDebuff& frost = a_Test.MakeDebuff(2.0f);
             frost.m_HasColor = true;
             frost.m_DebuffColor = blue;
             // This one has no colour and is applied first, so the tint has to pass over it and
             // take the next debuff that has one.
             a_Test.Hit(a_Test.MakeDebuff(3.0f), a_Enemy);
             a_Test.Hit(burn, a_Enemy);
             a_Test.Hit(frost, a_Enemy);
             EXPECT_EQ(a_Enemy.GetColour(), red);
             // After 1.04 seconds burn is over and frost takes its place; 50 steps later frost is
             // over too, and the colourless debuff, which still runs, leaves no tint.
             a_Test.Steps(52);
             EXPECT_EQ(a_Enemy.GetColour(), blue);
             a_Test.Steps(50);
             // The inner parentheses are needed: without them the macro would split the braces at
             // their commas.
             EXPECT_EQ(a_Enemy.GetColour(), (platform::Colour{0.0f, 0.0f, 0.0f, 0.0f}));
         }},
    {.m_Name = "AddHealthPercentageKeepsTheHealthRatio",
     .m_Check =
         [](EnemyDebuffTest& /*a_Test*/, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(5.0f);
             // The maximum grows by half, from 10 to 15, and the current health with it, so 5 of
             // 10 becomes 7.5 of 15.
             a_Enemy.AddHealthPercentage(0.5f);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthMax, 15.0f);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 7.5f);
         }},
    {.m_Name = "DamageAndDebuffsOnADeadEnemyChangeNothing",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             a_Enemy.TakeDamage(10.0f);
             ASSERT_FALSE(a_Enemy.m_IsAlive);
             // No step runs after the death, so the enemy can still be read. A second hit must not
             // count a second kill, in the score or in the hooks.
             a_Enemy.TakeDamage(10.0f);
             DescriptionDebuff& ice = a_Test.MakeDebuff(5.0f, -0.5f);
             ice.m_DamageOnApply = 1.0f;
             a_Test.Hit(ice, a_Enemy);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 0.0f);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 0u);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
             EXPECT_EQ(a_Test.Kills(), 1);
             EXPECT_EQ(a_Test.m_Hooks->m_Killed, 1);
         }},
    {.m_Name = "ADebuffEndingMidWalkLeavesTheOthersTicking",
     .m_Check =
         [](EnemyDebuffTest& a_Test, Enemy& a_Enemy) {
             // The middle one ends in the step in which both others tick.
             a_Test.Hit(a_Test.Poison(10.0f, 0.49f, 1.0f), a_Enemy);
             // Removing this entry while the list is walked must not skip the one behind it: both
             // poisons tick, 10 - 2 = 8, and the speed returns from 0.9 to 1.
             a_Test.Hit(a_Test.MakeDebuff(0.49f, -0.1f), a_Enemy);
             a_Test.Hit(a_Test.Poison(10.0f, 0.49f, 1.0f), a_Enemy);
             a_Test.Steps(25);
             EXPECT_EQ(a_Enemy.m_Debuffs.size(), 2u);
             EXPECT_FLOAT_EQ(a_Enemy.m_HealthCurrent, 8.0f);
             EXPECT_FLOAT_EQ(a_Enemy.m_CurrentWalkSpeed, 1.0f);
         }},
};

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDebuffTest, ::testing::ValuesIn(kEnemyDebuffCases),
                         [](const ::testing::TestParamInfo<EnemyDebuffCase>& a_Info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters and digits.
                             return a_Info.param.m_Name;
                         });

// ---- Walking, blinking, phasing, arriving ----

// A straight road of a_Length cells along x, its crystal on (0, 0), so enemies walk toward -x.
class EnemyWalkTest : public CombatTest {
protected:
    Path& Lane(int a_Length) {
        // A road character takes 3 bytes in UTF-8, so 4 cells are the first 12 bytes. a_Length
        // must not exceed the characters in kRoad, or the view would run past the string.
        Build({std::string_view(kRoad, static_cast<std::size_t>(a_Length) * 3)});
        return AddLane({0, 0}, {1, 0});
    }
    // Left squared, to be compared directly with Enemy::kArrivalDistanceSquared.
    static float DistanceSquared(platform::Vec3 a_A, platform::Vec3 a_B) {
        const platform::Vec3 d = a_A - a_B;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }

    static constexpr const char* kRoad = "────────────";
};

TEST_F(EnemyWalkTest, WalksTheRoutePointsInOrderAndCostsLivesAtTheCrystal) {
    Path& lane = Lane(4);
    lane.m_PathPoints = {{3.0f, 0.1f, 0.0f}, {3.0f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    Stats& stats = StatsManager::Instance().m_Stats;
    stats.m_EnemyDamageToCrystal = 3;
    // A death here would drop a coin; an arrival must not.
    stats.m_CoinDropChance = 1.0f;
    CombatModifierHooks& hooks = RecordModifiers();
    GameManager::Instance().m_Score.emplace();
    // A roll of 0 with a chance of 1 would surely drop a coin on a death, so having no coins at
    // the end means the arrival was not handled as one.
    Enemy& enemy = Spawn(EnemyTemplate(), lane, 0.0f);

    for (int point = 0; point < 3; ++point) {
        SCOPED_TRACE(point);
        ASSERT_TRUE(StepUntil([&] { return enemy.m_PathPointIndex > point; }, 500));
        // The index names the next point to walk to and must rise by exactly one, so no point is
        // passed over.
        EXPECT_EQ(enemy.m_PathPointIndex, point + 1);
        EXPECT_LT(DistanceSquared(enemy.GetPosition(),
                                  lane.m_PathPoints[static_cast<std::size_t>(point)]),
                  Enemy::kArrivalDistanceSquared);
        EXPECT_EQ(Lives(), 10);
    }
    // Reaching the last point and arriving are separate steps: lives are still 10 at the point,
    // and this step takes 3.
    Steps(1);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_EQ(Lives(), 7);
    // Counts arrivals and not lives: one hit here, though it cost three lives. The guild's hook is
    // told once as well.
    EXPECT_EQ(lane.m_CrystalHitCount, 1);
    EXPECT_EQ(hooks.m_LivesLostFromEnemies, 1);
    EXPECT_EQ(hooks.m_Killed, 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(GameManager::Instance().m_Score->m_EnemiesKilled, 0);
}

TEST_F(EnemyWalkTest, AnInvincibleRunLosesNothingToArrivals) {
    Path& lane = Lane(3);
    StatsManager::Instance().m_Stats.m_InvincibleForWaves = 1;
    CombatModifierHooks& hooks = RecordModifiers();
    Spawn(EnemyTemplate(), lane);
    ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
    EXPECT_EQ(Lives(), 10);
    // Invincibility holds back more than the loss of lives: the crystal counts no hit and the
    // guild hears of none.
    EXPECT_EQ(lane.m_CrystalHitCount, 0);
    EXPECT_EQ(hooks.m_LivesLostFromEnemies, 0);
    EXPECT_EQ(hooks.m_Killed, 0);
}

TEST_F(EnemyWalkTest, ARouteWithoutPointsArrivesAtOnce) {
    Path& lane = Lane(3);
    // With no point left to walk to, the first step already counts as the arrival.
    lane.m_PathPoints.clear();
    Spawn(EnemyTemplate(), lane);
    Steps(1);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_EQ(Lives(), 9);
}

struct EnemyWalkSpeedCase {
    const char* m_Name;
    float m_BaseWalkSpeed;
    float m_GameSpeed;
};

// A step far longer than the arrival radius must still end on the point, not circle it.
TEST_F(EnemyWalkTest, FastEnemiesUnderFastForwardStillArrive) {
    const std::vector<EnemyWalkSpeedCase> cases{
        {"walking", 1.0f, 1.0f},
        {"top speed in fast forward", 4.0f, 1.5f},
        {"a set base speed above the top", 9.0f, 1.5f},
    };
    Path& lane = Lane(4);
    // Odd distances, so no step lands on a point by chance.
    lane.m_PathPoints = {{2.93f, 0.1f, 0.0f}, {2.93f, 0.1f, 1.37f}, {0.11f, 0.1f, 1.37f}};
    for (const EnemyWalkSpeedCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        platform::Clock::Get().SetGameSpeed(test.m_GameSpeed);
        // The cases share one pool of lives, so each compares with the count it started from: 10,
        // then 9, then 8.
        const int lives = Lives();
        Enemy& enemy = Spawn(EnemyTemplate(), lane);
        enemy.ChangeBaseWalkSpeed(test.m_BaseWalkSpeed);
        // About 5.5 units of road, plus one still step per point.
        const float perStep = test.m_BaseWalkSpeed * platform::Clock::kFixedStep * test.m_GameSpeed;
        // Roughly 285 steps for walking, 55 at speed 4 and 30 at speed 9, where a step covers 0.27
        // units. An enemy circling a point would run out of steps and fail.
        const int enough = static_cast<int>(5.5f / perStep) + 10;
        EXPECT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }, enough));
        EXPECT_EQ(Lives(), lives - 1);
    }
}

TEST_F(EnemyWalkTest, FastForwardWalksOneAndAHalfTimesAsFarPerSecond) {
    Path& lane = Lane(3);
    lane.m_PathPoints = {{-100.0f, 0.1f, 0.0f}};
    for (const float speed : {1.0f, 1.5f}) {
        SCOPED_TRACE(speed);
        platform::Clock::Get().SetGameSpeed(speed);
        Enemy& enemy = Spawn(EnemyTemplate(), lane);
        const float start = enemy.GetPosition().x;
        Steps(50);
        // 50 steps are one second, so at a base speed of 1 the distance in units equals the game
        // speed.
        EXPECT_NEAR(start - enemy.GetPosition().x, speed, 1e-4f);
    }
}

// The hit effect's cool-down is for the eye: fast forward or a held combat clock leave it alone.
TEST_F(EnemyWalkTest, TheHitEffectCoolsDownOnFrameTime) {
    Path& lane = Lane(3);
    lane.m_PathPoints = {{-100.0f, 0.1f, 0.0f}};
    Enemy& enemyTemplate = EnemyTemplate();
    enemyTemplate.m_HealthMax = 100.0f;
    // Speed 0 holds the combat clock and 1.5 is fast forward. On the combat clock the effect would
    // not end in the first case and would be over before the eighth frame in the second.
    for (const float speed : {0.0f, 1.5f}) {
        SCOPED_TRACE(speed);
        platform::Clock::Get().SetGameSpeed(speed);
        Enemy& enemy = Spawn(enemyTemplate, lane);
        enemy.TakeDamage(1.0f);
        EXPECT_TRUE(enemy.m_HasHitEffectRoutine);
        Steps(8);
        EXPECT_TRUE(enemy.m_HasHitEffectRoutine);
        Steps(2);
        EXPECT_FALSE(enemy.m_HasHitEffectRoutine);
    }
}

struct EnemyTurnCase {
    const char* m_Name;
    platform::Vec3 m_Direction;
    bool m_FlipSprite;
    // Pointing away decides even when the way also leads right: (1, 0, 1) is mirrored, (1, 0, 0)
    // is not.
    bool m_IsFlipped;
};

// Turning at a point: mirrored exactly when the way on points left or away from the camera.
TEST_F(EnemyWalkTest, TheSpriteTurnsTowardTheNextPoint) {
    const std::vector<EnemyTurnCase> cases{
        {"left", {-1.0f, 0.0f, 0.0f}, true, true},
        {"right", {1.0f, 0.0f, 0.0f}, true, false},
        {"away", {0.0f, 0.0f, 1.0f}, true, true},
        {"toward the camera", {0.0f, 0.0f, -1.0f}, true, false},
        {"right and away", {1.0f, 0.0f, 1.0f}, true, true},
        {"left, but the sprite never turns", {-1.0f, 0.0f, 0.0f}, false, false},
    };
    Path& lane = Lane(3);
    for (const EnemyTurnCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        Enemy& enemyTemplate = EnemyTemplate();
        enemyTemplate.m_FlipSprite = test.m_FlipSprite;
        // The spawn needs no route of its own, since SetPath gives the enemy two points before the
        // first step; without them that step would be its arrival.
        lane.m_PathPoints.clear();
        Enemy& enemy = Spawn(enemyTemplate, lane);
        // Standing on its first point, it turns toward the second at the first step.
        enemy.SetPath(&lane, {enemy.GetPosition(), enemy.GetPosition() + test.m_Direction});
        Steps(1);
        // The enemy stands on its first point, so one step moves the index to 1, which is when it
        // turns.
        ASSERT_EQ(enemy.m_PathPointIndex, 1);
        EXPECT_EQ(enemy.m_IsSpriteFlipped, test.m_IsFlipped);
        // The enemy is gone after this, so the reference must not be used any more.
        WaveManager::Instance().DestroyAllEnemies(false);
    }
}

TEST_F(EnemyWalkTest, BlinkSkipsOnePointAheadEveryCooldown) {
    Path& lane = Lane(6);
    Enemy& blinkTemplate = EnemyTemplate(Enemy::Class::EnemyBlink);
    // Covers 0.25 units in 5 seconds, which sets blinking clearly apart from walking.
    blinkTemplate.m_BaseWalkSpeed = 0.05f;
    Enemy& blink = Spawn(blinkTemplate, lane);
    ASSERT_TRUE(StepUntil([&] { return blink.m_PathPointIndex == 1; }));
    // Slow as it is, it walks no point in 5 seconds: standing on one means it blinked there.
    for (int skip = 1; skip <= 2; ++skip) {
        SCOPED_TRACE(skip);
        const int index = blink.m_PathPointIndex;
        // The index is the point being walked to, so the blink lands on the one behind it: from
        // index 1 it stands on point 2 and then walks to 3.
        const platform::Vec3 next = lane.m_PathPoints[static_cast<std::size_t>(index + 1)];
        int steps = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Also counts the check made before the first step, so it is one too high; the
                // 0.02 seconds are well within the tolerance of 0.1.
                ++steps;
                // Exact equality works because a blink puts the enemy right on the point, while
                // walking may end anywhere within the arrival distance.
                return blink.GetPosition() == next;
            },
            400));
        EXPECT_NEAR(static_cast<float>(steps) * platform::Clock::kFixedStep, 5.0f, 0.1f);
        EXPECT_EQ(blink.m_PathPointIndex, index + 1);
        // It walks on from the point it landed on.
        Steps(1);
        EXPECT_EQ(blink.m_PathPointIndex, index + 2);
    }
}

TEST_F(EnemyWalkTest, BlinkDoesNotSkipTheLastPoint) {
    // Two cells give a short route on which index 1 is already the last point, so there is none
    // beyond it to blink to.
    Path& lane = Lane(2);
    Enemy& blinkTemplate = EnemyTemplate(Enemy::Class::EnemyBlink);
    blinkTemplate.m_BaseWalkSpeed = 0.05f;
    Enemy& blink = Spawn(blinkTemplate, lane);
    ASSERT_TRUE(StepUntil([&] { return blink.m_PathPointIndex == 1; }));
    // Six seconds are longer than the blink's cooldown of 5, while walking covers just 0.3 units,
    // so the enemy must still be on its way.
    Steps(300);
    ASSERT_EQ(LivingEnemies(), 1u);
    EXPECT_EQ(blink.m_PathPointIndex, 1);
    EXPECT_GT(DistanceSquared(blink.GetPosition(), lane.m_PathPoints[1]), 0.1f);
}

TEST_F(EnemyWalkTest, APhasingEnemyIsUnseenForItsPhasingTime) {
    Build({"────", "...."});
    Path& lane = AddLane({0, 1}, {1, 0});
    const Range& range = DiamondRange(2);
    // No damage and a cooldown of 1000 seconds: the tower is there for its list of targets and
    // must not kill what it sees.
    SetTowerStats(TowerType::Arrow, 0.0f, 1000.0f, ProjectileTemplate(), range);
    TileTower& tower = PlaceTower(
        TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
        {2, 0});
    BeginWave();
    Enemy& phasingTemplate = EnemyTemplate(Enemy::Class::EnemyPhasing);
    // At this speed the 82 steps move the enemies by less than 0.1 units, so a change in the list
    // comes from phasing and not from walking into range.
    phasingTemplate.m_BaseWalkSpeed = 0.05f;
    Enemy& plainTemplate = EnemyTemplate();
    plainTemplate.m_BaseWalkSpeed = 0.05f;
    // The range lists its targets as handles, so the enemies are held as handles too and can be
    // looked up by comparison.
    const platform::Handle<Enemy> phasing(&Spawn(phasingTemplate, lane));
    const platform::Handle<Enemy> plain(&Spawn(plainTemplate, lane));
    const auto listed = [&](const platform::Handle<Enemy>& a_Enemy) {
        const std::vector<platform::Handle<Enemy>>& targets = tower.GetRange()->m_TargetsInRange;
        return std::find(targets.begin(), targets.end(), a_Enemy) != targets.end();
    };
    // Checked before the first call of listed, which follows this pointer.
    ASSERT_NE(tower.GetRange(), nullptr);

    Steps(2);
    // The plain enemy on the same lane shows that the tower already sees this far, so phasing is
    // what hides the other.
    EXPECT_TRUE(listed(plain));
    EXPECT_FALSE(listed(phasing));
    Steps(70);
    EXPECT_FALSE(listed(phasing));
    // Unseen after 72 steps (1.44 s) and seen after 82 (1.64 s), so the phasing time ends between
    // them.
    Steps(10);
    EXPECT_TRUE(listed(phasing));
}

// Game over in the middle of an arrival: the run's owner clears every enemy at once.
class EnemyGameOverCounter : public ResourceListener {
public:
    void OnGameOver() override { ++m_GameOvers; }
    int m_GameOvers = 0;
};

TEST_F(EnemyWalkTest, TheLastLifeEndsTheRunOnceAndTheArrivalFinishesSafely) {
    Path& lane = Lane(3);
    lane.m_PathPoints.clear();
    RunServices::Get().m_Waves = std::make_shared<WaveRunHooks>();
    GameManager& game = GameManager::Instance();
    game.m_Score.emplace();
    game.StartListeningToResources();
    EnemyGameOverCounter counter;
    counter.StartListeningToResources();
    CombatModifierHooks& hooks = RecordModifiers();
    // One life for two enemies that arrive in the same step: the first ends the run, and the
    // second must take nothing more.
    ResourceManager::Instance().SetResource(Resource::Lives, 1);
    DescriptionDebuff& poison = DebuffTemplate();
    poison.m_Duration = 5.0f;
    poison.m_HasTick = true;
    poison.m_DamagePerTick = 1.0f;
    Enemy& enemyTemplate = EnemyTemplate();
    Enemy& first = Spawn(enemyTemplate, lane);
    // The first enemy carries a ticking debuff, so it is cleared away with a debuff still running
    // on it.
    ApplyDebuff(poison, first);
    Spawn(enemyTemplate, lane);
    // A wave is under way too: its spawning stops with the run.
    lane.m_CurrentWavePreset.m_EnemyPresets.assign(3, EnemyPreset{&enemyTemplate, "Enemy", 1.0f});
    WaveManager::Instance().CreateWave();

    Steps(1);
    EXPECT_EQ(Lives(), 0);
    // One game over, one life lost and one call to the guild, although two enemies stood at the
    // crystal.
    EXPECT_EQ(counter.m_GameOvers, 1);
    EXPECT_EQ(LivingEnemies(), 0u);
    EXPECT_FALSE(WaveManager::Instance().GetIsWaveInProgress());
    EXPECT_EQ(hooks.m_LivesLostFromEnemies, 1);
    EXPECT_EQ(hooks.m_Killed, 0);
    EXPECT_EQ(game.m_Score->m_LivesLost, 1);
    EXPECT_EQ(game.m_Score->m_EnemiesKilled, 0);
    // Four seconds would be enough for the waiting wave to spawn at a delay of 1 second.
    Steps(200);
    EXPECT_EQ(LivingEnemies(), 0u);
    // The two enemies spawned by hand; the three of the wave did not follow.
    EXPECT_EQ(hooks.m_Spawned, 2);
    EXPECT_EQ(counter.m_GameOvers, 1);
    EXPECT_TRUE(m_Warnings.empty()) << m_Warnings.front();
    counter.StopListeningToResources();
}

}  // namespace
