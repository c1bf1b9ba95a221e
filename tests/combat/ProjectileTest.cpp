/*
 * Fires every kind of combat projectile at enemies on a small test lane, steps the game clock by
 * hand and checks flight time, landing cell, damage, debuffs and clean-up. The shared fixture
 * builds the island, places enemies, towers and traps, and launches a projectile directly or
 * through one tower attack. Tests then step until a health value, an active flag or a scene handle
 * changes, and measure against combat time or frame time. The lane has to be built before an enemy
 * is spawned, and a projectile normally gets its target only after it has been created. Most tests
 * end by letting everything fade and counting that no projectile is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/CombatLayers.h"
#include "combat/ProjectileClasses.h"
#include "combat/TileTowerProjectile.h"
#include "combat/Trap.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "platform/Clock.h"
#include "platform/OverlapWorld.h"
#include "platform/Scene.h"

namespace {

using platform::Clock;
using platform::Vec3;

// Spawned enemies stand this high above their road.
constexpr float kProjectileTestEnemyLift = 0.1f;

// Stays squared so it can be compared with squared limits such as the hit distance without a root;
// a caller that needs the real length takes the root itself.
float ProjectileTestDistanceSquared(Vec3 a_A, Vec3 a_B) {
    const Vec3 d = a_A - a_B;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Fights on a lane along y = 0 from its spawn end (6, 0) to the crystal on (0, 0), with a row of
// ground on either side for towers. Shots are fired by hand exactly as towers fire them.
class ProjectileTest : public CombatTest {
protected:
    // Three rows of seven cells with their corner at (0, -1) put the road on y = 0 and ground on y
    // = -1 and y = 1, for x from 0 to 6. Call this first: it sets the lane that EnemyAt
    // dereferences.
    void BuildLaneIsland() {
        Build({".......", "───────", "......."}, {0, -1});
        m_Lane = &AddLane({0, 0}, {1, 0});
    }

    // An enemy put on a cell; at walk speed 0 it stays there.
    Enemy& EnemyAt(GridPosition a_Cell, float a_WalkSpeed = 0.0f) {
        Enemy& enemyTemplate = EnemyTemplate();
        enemyTemplate.m_BaseWalkSpeed = a_WalkSpeed;
        // Ten is the full health that the expected values are counted down from, so 9 means one
        // hit of damage 1.
        enemyTemplate.m_HealthMax = 10.0f;
        Enemy& enemy = Spawn(enemyTemplate, *m_Lane);
        // Spawning ties the enemy to the lane, and this then overrides where it stands. Only its
        // position is set here; a test that depends on its progress along the lane sets the path
        // index as well.
        enemy.SetPosition(GridManager::GridToWorldPosition(a_Cell, kProjectileTestEnemyLift));
        return enemy;
    }

    TileTower& TowerAt(TowerTemplate::Class a_Class, GridPosition a_Cell, const Range& a_Range,
                       int a_Rotation = 0) {
        TileTower& tower =
            PlaceTower(TowerTemplateOf(a_Class, TowerType::Cannon, a_Range), a_Cell, a_Rotation);
        // A fixed damage of 1 makes the result of a tower-fired shot countable, whatever the
        // tower's stats would give.
        tower.m_CalculatedDamage = 1.0f;
        return tower;
    }

    // A clone placed and created, as a tower does before aiming it.
    template <class T = Projectile>
    T& Launch(const Projectile& a_Template, Vec3 a_At, float a_Damage,
              TileTower* a_Tower = nullptr) {
        // The scene takes over the new projectile, so the returned reference is borrowed and
        // dangles once the projectile is destroyed. Callers that step past that point keep a
        // handle instead.
        auto& projectile = static_cast<Projectile&>(
            platform::Scene::Get().Adopt(MakeProjectileOfClass(a_Template)));
        // The position is set before OnCreated so the projectile is already at its launch point
        // when it is initialised. No target is set here; the caller does that next.
        projectile.SetPosition(a_At);
        projectile.OnCreated(a_Damage, a_Tower, true);
        // A cast to a reference throws when the template's class does not fit T, so a mismatch
        // ends the test at once instead of giving a wrong object.
        return dynamic_cast<T&>(projectile);
    }

    // One shot of the tower's attack at the enemy; the tower's own loop stays silent.
    template <class T>
    T& FireFromTower(TileTower& a_Tower, const Projectile& a_Template, Enemy& a_Enemy) {
        auto& tower = dynamic_cast<TileTowerProjectile&>(a_Tower);
        // The template is lent to the tower for this one call and taken away again straight after.
        // Left in place, the tower could fire by itself during later steps and add shots that the
        // test does not count.
        tower.m_ProjectileTemplate = &a_Template;
        tower.AttackTargetEnemy(a_Enemy);
        tower.m_ProjectileTemplate = nullptr;
        // The live projectiles are listed oldest first, so the last one is the shot just fired.
        // This holds only because nothing is stepped or spawned between the attack and the lookup.
        return dynamic_cast<T&>(*LiveProjectiles().back());
    }

    // Collects borrowed pointers to what is alive right now. Build the list again after stepping,
    // since a step can destroy projectiles and leave old pointers dangling.
    static std::vector<Projectile*> LiveProjectiles() {
        std::vector<Projectile*> projectiles;
        platform::Scene::Get().ForEachAlive([&](platform::Object& a_Object) {
            if (auto* projectile = dynamic_cast<Projectile*>(&a_Object)) {
                projectiles.push_back(projectile);
            }
        });
        return projectiles;
    }

    // Filters by the real class of the object, so a shell or ball still in flight is not counted
    // as an explosion. The scene's order is kept, which lets tests check the order of spawning.
    static std::vector<ProjectileCannonballExplosion*> LiveBlasts() {
        std::vector<ProjectileCannonballExplosion*> blasts;
        for (Projectile* projectile : LiveProjectiles()) {
            if (auto* blast = dynamic_cast<ProjectileCannonballExplosion*>(projectile)) {
                blasts.push_back(blast);
            }
        }
        return blasts;
    }

    // The cells of the live explosions, oldest first.
    static std::vector<GridPosition> BlastCells() {
        // Positions are turned back into cells, so a test compares where a blast is on the grid
        // and not its exact offset within the cell.
        std::vector<GridPosition> cells;
        for (const ProjectileCannonballExplosion* blast : LiveBlasts()) {
            cells.push_back(GridManager::WorldToGridPosition(blast->GetPosition()));
        }
        return cells;
    }

    // Longer than any fade, explosion or broken boulder lasts: then nothing fired is left.
    void ExpectNoProjectileLeft() {
        // The count has to cover the full frame second an explosion lasts by default. A test with
        // a longer fade or duration would need more steps than this.
        Steps(60);
        EXPECT_EQ(LiveProjectiles().size(), 0u);
    }

    // A trap on a road cell, as the trap layer will lay one: found by boulders rolling over it.
    Trap& LayTrap(Trap::Class a_Class, GridPosition a_Cell,
                  const DescriptionDebuff* a_Debuff = nullptr) {
        // The template stays in the fixture while the clone goes into the scene. A deque keeps
        // references to its elements valid when more are added at the end, so a second trap does
        // not disturb the first one's template.
        Trap& trapTemplate = m_TrapTemplates.emplace_back("Trap");
        trapTemplate.m_Class = a_Class;
        trapTemplate.m_DebuffDescription = a_Debuff;
        Trap& trap = platform::Scene::Get().Clone(trapTemplate);
        // The cell and the world position are separate values on the trap and both are set, so
        // code reading either one finds the same place.
        trap.m_Position = a_Cell;
        trap.SetPosition(GridManager::GridToWorldPosition(a_Cell));
        // The layer rules are set up before the trap's volume is registered, so a test that lays a
        // trap needs no collision setup of its own.
        CombatLayers::SetUpLayerCollisions();
        platform::OverlapWorld::Get().AddVolume(trap, {{}, {0.4f, 0.5f, 0.4f}},
                                                CombatLayers::kTrap);
        return trap;
    }

    // A boulder set rolling toward a point, as the boulder tower sets one off.
    ProjectileBoulder& Roll(const Projectile& a_Template, Vec3 a_From, Vec3 a_To, float a_Damage) {
        // Unlike Launch, the facing and the target point are set before OnCreated, and there is no
        // tower behind the boulder. Keep this order when changing the helper, since it mirrors how
        // a boulder is set off.
        auto& boulder = dynamic_cast<ProjectileBoulder&>(
            platform::Scene::Get().Adopt(MakeProjectileOfClass(a_Template)));
        boulder.SetPosition(a_From);
        boulder.FaceTowards(a_To);
        boulder.SetAttackPosition(a_To);
        boulder.OnCreated(a_Damage, nullptr, true);
        return boulder;
    }

    // Combat time runs with the game speed, while frame time does not. At game speed 1.5 one
    // second of frame time is 1.5 seconds of combat time, so a test has to measure with the clock
    // its rule is written in.
    static double CombatTime() { return Clock::Get().GetTotalCombatTime(); }
    static double FrameTime() { return Clock::Get().GetTotalFrameTime(); }
    // How far the combat clock moves in one step. Tests see a hit or a landing only at the end of
    // a step, so measured combat times can be late by up to this much.
    static float CombatStep() { return Clock::kFixedStep * Clock::Get().GetGameSpeed(); }

    // Null until BuildLaneIsland has run. The fixture does not own it.
    Path* m_Lane = nullptr;
    // Holds the trap templates for the whole test. It is a deque because LayTrap hands out work on
    // a reference to an element, and growing a vector would move the elements.
    std::deque<Trap> m_TrapTemplates;
};

// Names the generated tests after their case, for all the suites here. GoogleTest accepts only
// letters, digits and underscores in such a name and wants it unique within the suite, so m_Name
// must keep to that.
template <class Case>
std::string ProjectileTestCaseName(const ::testing::TestParamInfo<Case>& a_Info) {
    return a_Info.param.m_Name;
}

// --- Homing shots ---

struct HomingFlightCase {
    std::string m_Name;
    // Units per second of combat clock. At 8, a target 4 units away is reached in half a second.
    float m_Speed = 8.0f;
    float m_GameSpeed = 1.0f;
    float m_Distance = 0.0f;

    // GoogleTest finds this through the argument's type and prints the case name when a test
    // fails. Without it the failure message would show the raw bytes of the struct.
    friend void PrintTo(const HomingFlightCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileHomingFlightTest : public ProjectileTest,
                                   public ::testing::WithParamInterface<HomingFlightCase> {};

// The shot needs distance / speed of combat clock and hits close to the aim point; a step longer
// than the hit radius ends on the aim point instead of passing it back and forth.
TEST_P(ProjectileHomingFlightTest, HitsTheAimPointAfterDistanceOverSpeed) {
    const HomingFlightCase& flight = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(flight.m_GameSpeed);
    Enemy& target = EnemyAt({3, 0});
    Projectile& shotTemplate = ProjectileTemplate();
    shotTemplate.m_Speed = flight.m_Speed;
    const Vec3 aim = target.GetProjectileTarget();
    // The direction (0.6, 0, 0.8) has length 1, as 0.36 + 0.64 = 1, so the shot starts exactly
    // m_Distance from the aim point. For 4 units the offset is (2.4, 0, 3.2). A slanted start also
    // makes the shot move along two axes.
    auto& shot = Launch(shotTemplate, aim + Vec3{0.6f, 0.0f, 0.8f} * flight.m_Distance, 1.0f);
    // The handle turns empty when the scene destroys the shot, so it can still be asked after the
    // plain reference has gone bad.
    const platform::Handle<Projectile> handle(&shot);
    shot.SetAttackTarget(target);

    const double firedAt = CombatTime();
    ASSERT_TRUE(StepUntil([&] { return target.m_HealthCurrent < 10.0f; }, 500));
    // The shot counts as arrived a little short of the aim point, which the 0.1732 units allow
    // for, and the hit is only seen at the end of a step. For 4 units at speed 8 the expected time
    // is 0.5, give or take 0.022 and one step.
    EXPECT_NEAR(CombatTime() - firedAt, flight.m_Distance / flight.m_Speed,
                0.1732 / flight.m_Speed + CombatStep());
    EXPECT_FLOAT_EQ(target.m_HealthCurrent, 9.0f);
    // The position is read after the hit, so the shot must still be in the scene, fading, at this
    // point.
    ASSERT_TRUE(handle);
    EXPECT_LT(ProjectileTestDistanceSquared(handle->GetPosition(), aim),
              ProjectileHoming::kHitDistanceSquared);
    // Stepping on until the shot is gone also shows that it does damage only once: the health
    // checked next is still 9.
    ExpectNoProjectileLeft();
    EXPECT_FLOAT_EQ(target.m_HealthCurrent, 9.0f);
}

// Speed 40 at game speed 1.5 covers 60 units in a frame second, which makes single steps long. The
// same shot at game speed 1 and a distance of 2.9 gives steps that do not divide the way in the
// same manner.
INSTANTIATE_TEST_SUITE_P(
    Flights, ProjectileHomingFlightTest,
    ::testing::Values(HomingFlightCase{"DefaultSpeedFourUnits", 8.0f, 1.0f, 4.0f},
                      HomingFlightCase{"DefaultSpeedShortHop", 8.0f, 1.0f, 0.5f},
                      HomingFlightCase{"DefaultSpeedFastForward", 8.0f, 1.5f, 4.0f},
                      HomingFlightCase{"FastShotStepPassesTheTarget", 40.0f, 1.5f, 3.0f},
                      HomingFlightCase{"FastShotAtNormalSpeed", 40.0f, 1.0f, 2.9f}),
    ProjectileTestCaseName<HomingFlightCase>);

struct HomingFadeCase {
    std::string m_Name;
    // When this is false the delay is ignored: the last case keeps a delay of 0.5 but expects the
    // shot to go at once.
    bool m_HasGraphics = true;
    // Frame seconds between the hit and the removal, so the game speed does not shorten them.
    float m_DestroyDelay = 0.5f;
    float m_GameSpeed = 1.0f;
    // Frame seconds the shot stays after its hit.
    float m_Stays = 0.0f;

    friend void PrintTo(const HomingFadeCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileHomingFadeTest : public ProjectileTest,
                                 public ::testing::WithParamInterface<HomingFadeCase> {};

// Runs in two stages: first until the hit shows in the target's health, then until the handle is
// empty. The time between the two is the fade.
TEST_P(ProjectileHomingFadeTest, AVisibleShotStaysItsDelayOfFrameTimeAfterTheHit) {
    const HomingFadeCase& fade = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(fade.m_GameSpeed);
    Enemy& target = EnemyAt({3, 0});
    Projectile& shotTemplate = ProjectileTemplate();
    shotTemplate.m_HasGraphics = fade.m_HasGraphics;
    shotTemplate.m_DestroyDelay = fade.m_DestroyDelay;
    auto& shot = Launch(shotTemplate, target.GetProjectileTarget() + Vec3{2.0f, 0.0f, 0.0f}, 1.0f);
    const platform::Handle<Projectile> handle(&shot);
    shot.SetAttackTarget(target);

    ASSERT_TRUE(StepUntil([&] { return target.m_HealthCurrent < 10.0f; }, 500));
    // Read at the end of the step in which the hit happened. Both ends of the measured time fall
    // on step ends, hence the tolerance of one step, with a little extra for rounding.
    const double hitAt = FrameTime();
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 200));
    EXPECT_NEAR(FrameTime() - hitAt, fade.m_Stays, Clock::kFixedStep + 1e-6);
    // A fading shot hits no more.
    EXPECT_FLOAT_EQ(target.m_HealthCurrent, 9.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, ProjectileHomingFadeTest,
    ::testing::Values(HomingFadeCase{"VisibleShotStaysHalfASecond", true, 0.5f, 1.0f, 0.5f},
                      HomingFadeCase{"DelayIsFrameTimeAtFastForward", true, 0.5f, 1.5f, 0.5f},
                      HomingFadeCase{"LongerDelay", true, 1.0f, 1.0f, 1.0f},
                      HomingFadeCase{"NoVisiblePartGoesAtOnce", false, 0.5f, 1.0f, 0.0f}),
    ProjectileTestCaseName<HomingFadeCase>);

TEST_F(ProjectileTest, HomingShotWhoseTargetDiedVanishesWithoutDamage) {
    BuildLaneIsland();
    Enemy& target = EnemyAt({3, 0});
    // Stands on the same cell as the target, so a shot that picked a new target or hit whatever is
    // near would show up in its health.
    Enemy& bystander = EnemyAt({3, 0});
    auto& shot =
        Launch(ProjectileTemplate(), target.GetProjectileTarget() + Vec3{3.0f, 0.0f, 0.0f}, 1.0f);
    const platform::Handle<Projectile> handle(&shot);
    shot.SetAttackTarget(target);
    // Two steps put the shot in flight while it is still well short of the target 3 units away.
    Steps(2);

    // Far more than the 10 health the target has, so it is dead before the shot takes its next
    // step.
    target.TakeDamage(100.0f);
    Steps(1);
    ASSERT_TRUE(handle);
    // Losing its target first makes the shot inactive and leaves it in the scene. The exact
    // comparison of positions five steps later shows that an inactive shot has stopped moving
    // altogether.
    EXPECT_FALSE(handle->m_IsActive);
    const Vec3 lostAt = handle->GetPosition();
    Steps(5);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetPosition(), lostAt);
    ExpectNoProjectileLeft();
    EXPECT_FLOAT_EQ(bystander.m_HealthCurrent, 10.0f);
}

TEST_F(ProjectileTest, HomingShotGivesItsDebuffWithTheHit) {
    BuildLaneIsland();
    Enemy& target = EnemyAt({3, 0});
    DescriptionDebuff& poison = DebuffTemplate("Poison");
    // Long enough to outlast the flight and the check, so the debuff cannot run out before it is
    // looked for.
    poison.m_Duration = 5.0f;
    Projectile& shotTemplate = ProjectileTemplate();
    shotTemplate.m_DebuffToApply = &poison;
    auto& shot = Launch(shotTemplate, target.GetProjectileTarget() + Vec3{2.0f, 0.0f, 0.0f}, 1.0f);
    shot.SetAttackTarget(target);

    // One step in, the shot is still on its way, so an empty list shows that the debuff comes with
    // the hit and not with the launch or the aiming.
    Steps(1);
    EXPECT_TRUE(target.m_Debuffs.empty());
    ASSERT_TRUE(StepUntil([&] { return target.m_HealthCurrent < 10.0f; }, 500));
    // The count and the lookup belong together: there is exactly one debuff, and it is the one
    // from the template.
    EXPECT_EQ(target.m_Debuffs.size(), 1u);
    EXPECT_NE(target.m_Debuffs.Find(poison), nullptr);
}

// --- Curving shots ---

struct CurvingFlightCase {
    std::string m_Name;
    // For a curving shot this is flights per second and not units per second. Speed 8 means 0.125
    // seconds in the air and speed 2 means 0.5, for one cell as well as for five.
    float m_Speed = 8.0f;
    float m_GameSpeed = 1.0f;
    float m_Distance = 0.0f;

    friend void PrintTo(const CurvingFlightCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileCurvingFlightTest : public ProjectileTest,
                                    public ::testing::WithParamInterface<CurvingFlightCase> {};

// The flight takes 1 / speed of combat clock whatever the distance, and the shot hurts nobody it
// flies through, nor the enemy it lands on: only what it spawns does damage.
TEST_P(ProjectileCurvingFlightTest, LastsOneOverSpeedAndHitsNothing) {
    const CurvingFlightCase& flight = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(flight.m_GameSpeed);
    Enemy& target = EnemyAt({1, 0});
    Enemy& underneath = EnemyAt({1, 0});
    // Halfway along the flight, right under the path, so a shell that hurt what it passes would
    // lower this enemy's health.
    underneath.SetPosition(target.GetPosition() + Vec3{flight.m_Distance * 0.5f, 0.0f, 0.0f});
    Projectile& shellTemplate = ProjectileTemplate(Projectile::Class::ProjectileCurving);
    shellTemplate.m_Speed = flight.m_Speed;
    // The curve starts and ends at 0 and reaches 0.3 in the middle, so it adds nothing to the
    // height at launch and landing.
    shellTemplate.m_BallisticCurve = {{0.0f, 0.0f}, {0.5f, 0.3f}, {1.0f, 0.0f}};
    auto& shell = Launch<ProjectileCurving>(
        shellTemplate, target.GetPosition() + Vec3{flight.m_Distance, 0.5f, 0.0f}, 1.0f);
    const platform::Handle<Projectile> handle(&shell);
    shell.SetAttackTarget(target);
    // It lands where the enemy stands, not at its aim point.
    EXPECT_EQ(shell.m_TargetPosition, target.GetPosition());

    const double firedAt = CombatTime();
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    const double lasted = CombatTime() - firedAt;
    // The shell may not land early, so the lower limit allows only for rounding. The upper limit
    // allows one more step, since the landing is noticed at a step's end. At speed 2 the range is
    // 0.5 to 0.5 plus one step.
    EXPECT_GE(lasted, 1.0 / flight.m_Speed - 1e-6);
    EXPECT_LE(lasted, 1.0 / flight.m_Speed + CombatStep() + 1e-6);
    EXPECT_FLOAT_EQ(target.m_HealthCurrent, 10.0f);
    EXPECT_FLOAT_EQ(underneath.m_HealthCurrent, 10.0f);
    ExpectNoProjectileLeft();
}

// The first two cases differ only in distance, 1 against 5, and expect the same 0.125 seconds. The
// last two do the same for a slow shell at different game speeds.
INSTANTIATE_TEST_SUITE_P(
    Flights, ProjectileCurvingFlightTest,
    ::testing::Values(CurvingFlightCase{"DefaultSpeedOneCell", 8.0f, 1.0f, 1.0f},
                      CurvingFlightCase{"DefaultSpeedAcrossTheLane", 8.0f, 1.0f, 5.0f},
                      CurvingFlightCase{"SlowShellAcrossTheLane", 2.0f, 1.0f, 5.0f},
                      CurvingFlightCase{"DefaultSpeedFastForward", 8.0f, 1.5f, 5.0f},
                      CurvingFlightCase{"SlowShellFastForward", 2.0f, 1.5f, 1.0f}),
    ProjectileTestCaseName<CurvingFlightCase>);

struct CurvingImpactCase {
    std::string m_Name;
    Projectile::Class m_Class = Projectile::Class::ProjectileCannonball;
    // When this is false the shell gets no template to spawn from, and it must still leave the
    // scene on landing.
    bool m_HasImpactTemplate = true;
    // Also the damage expected on the target, because each explosion on its cell takes 1 health.
    std::size_t m_Blasts = 0;

    friend void PrintTo(const CurvingImpactCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileCurvingImpactTest : public ProjectileTest,
                                    public ::testing::WithParamInterface<CurvingImpactCase> {};

// Gone at its impact whether or not it spawns anything, so it lands once: one explosion, one hit.
TEST_P(ProjectileCurvingImpactTest, LandsOnceAndIsGone) {
    const CurvingImpactCase& impact = GetParam();
    BuildLaneIsland();
    Enemy& target = EnemyAt({3, 0});
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& shellTemplate = ProjectileTemplate(impact.m_Class);
    shellTemplate.m_ImpactProjectile = impact.m_HasImpactTemplate ? &blastTemplate : nullptr;
    // Launched without a tower, so the classes that ask their tower about the landing have to cope
    // with none. A mortar shell then explodes on one cell instead of three.
    auto& shell = Launch<ProjectileCurving>(shellTemplate, Vec3{5.0f, 0.6f, 1.0f}, 1.0f);
    const platform::Handle<Projectile> handle(&shell);
    shell.SetAttackTarget(target);

    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    // Counted at the landing and again ten steps later. A shell that landed a second time would
    // add an explosion by then, while the first one is still alive to be counted.
    EXPECT_EQ(LiveBlasts().size(), impact.m_Blasts);
    Steps(10);
    EXPECT_EQ(LiveBlasts().size(), impact.m_Blasts);
    // One explosion leaves 9 health and none leaves 10. This shows that the shell itself adds no
    // damage to that of its explosion.
    EXPECT_FLOAT_EQ(target.m_HealthCurrent, 10.0f - static_cast<float>(impact.m_Blasts));
    ExpectNoProjectileLeft();
}

// The plain curving shot is given an impact template and still expects no explosion: spawning on
// impact belongs to the derived classes and not to the shared flight.
INSTANTIATE_TEST_SUITE_P(
    Impacts, ProjectileCurvingImpactTest,
    ::testing::Values(
        CurvingImpactCase{"Cannonball", Projectile::Class::ProjectileCannonball, true, 1},
        CurvingImpactCase{"CannonballWithoutImpact", Projectile::Class::ProjectileCannonball, false,
                          0},
        CurvingImpactCase{"MortarShellWithoutTower", Projectile::Class::ProjectileMortar, true, 1},
        CurvingImpactCase{"MortarShellWithoutImpact", Projectile::Class::ProjectileMortar, false,
                          0},
        CurvingImpactCase{"BallistaBolt", Projectile::Class::ProjectileBallista, true, 1},
        CurvingImpactCase{"BallistaBoltWithoutImpact", Projectile::Class::ProjectileBallista, false,
                          0},
        CurvingImpactCase{"PlainCurvingShot", Projectile::Class::ProjectileCurving, true, 0}),
    ProjectileTestCaseName<CurvingImpactCase>);

// --- Cannonballs ---

struct CannonLeadCase {
    std::string m_Name;
    // Decides between aiming at the enemy's own cell and leading it. The limit lies above 0.5: at
    // exactly 0.5 the enemy still counts as slow, at 0.6 it is fast.
    float m_WalkSpeed = 0.0f;
    // Offsets from the tower on (3, 1). On the lane the enemy stands on (3, 0) and the next road
    // tile is (2, 0); (3, 2) is a road of no lane.
    std::vector<GridPosition> m_RangeCells;
    GridPosition m_Landing;
    // Comes last so that cases on the usual cell can leave it out of their initialiser.
    GridPosition m_EnemyCell{3, 0};

    friend void PrintTo(const CannonLeadCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileCannonLeadTest : public ProjectileTest,
                                 public ::testing::WithParamInterface<CannonLeadCase> {};

TEST_P(ProjectileCannonLeadTest, LandsATileAheadOfAFastEnemyWhileThatIsInRange) {
    const CannonLeadCase& lead = GetParam();
    BuildLaneIsland();
    // A single road tile next to the island that belongs to no lane, so an enemy on it has no next
    // tile to be led onto.
    Build({"─"}, {3, 2});
    // The cells are offsets from the tower on (3, 1): {0, -1} is (3, 0), the enemy's cell, and
    // {-1, -1} is (2, 0), the tile ahead. Leaving out the second one takes the tile ahead out of
    // range.
    TileTower& cannon =
        TowerAt(TowerTemplate::Class::TileTowerCannon, {3, 1}, RangeTemplate(lead.m_RangeCells));
    Enemy& target = EnemyAt(lead.m_EnemyCell, lead.m_WalkSpeed);
    // The enemy was put on its cell by hand, so its progress along the lane is set by hand too, as
    // for one that had walked up to here.
    target.SetPathPointIndex(4);
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& ballTemplate = ProjectileTemplate(Projectile::Class::ProjectileCannonball);
    ballTemplate.m_ImpactProjectile = &blastTemplate;

    auto& ball = FireFromTower<ProjectileCannonball>(cannon, ballTemplate, target);
    const platform::Handle<Projectile> handle(&ball);
    // The landing is settled at the moment of firing, so it can be checked before a single step.
    // The cell and the world position are stored separately and have to agree.
    EXPECT_EQ(ball.m_TargetGridPosition, lead.m_Landing);
    EXPECT_EQ(ball.m_TargetPosition, GridManager::GridToWorldPosition(lead.m_Landing));
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    // The explosion is checked as well as the aim, and comparing the whole list also rules out a
    // second explosion elsewhere.
    EXPECT_EQ(BlastCells(), std::vector<GridPosition>{lead.m_Landing});
    ExpectNoProjectileLeft();
}

// The second and third cases mark the speed limit. The third and fourth have the same fast enemy
// and differ only in range: with the tile ahead out of reach, the ball falls back to the enemy's
// own cell.
INSTANTIATE_TEST_SUITE_P(
    Leads, ProjectileCannonLeadTest,
    ::testing::Values(CannonLeadCase{"SlowEnemyOwnCell", 0.4f, {{0, -1}, {-1, -1}}, {3, 0}},
                      CannonLeadCase{"HalfSpeedIsNotFast", 0.5f, {{0, -1}, {-1, -1}}, {3, 0}},
                      CannonLeadCase{"FastEnemyTileAhead", 0.6f, {{0, -1}, {-1, -1}}, {2, 0}},
                      CannonLeadCase{"FastEnemyTileAheadOutOfRange", 0.6f, {{0, -1}}, {3, 0}},
                      CannonLeadCase{"FastEnemyOnARoadOfNoLane", 0.6f, {{0, 1}}, {3, 2}, {3, 2}}),
    ProjectileTestCaseName<CannonLeadCase>);

struct CannonSplashCase {
    std::string m_Name;
    // The extra explosion depends on the class of the tower and not on that of the ball, so the
    // same ball fired from another tower lands without it.
    TowerTemplate::Class m_TowerClass = TowerTemplate::Class::TileTowerCannon;
    bool m_SplashDamage = true;
    GridPosition m_EnemyCell;
    // Takes the tower away after one step of flight, before the ball lands.
    bool m_RemoveTowerInFlight = false;
    // In order of spawning.
    std::vector<GridPosition> m_Blasts;

    friend void PrintTo(const CannonSplashCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileCannonSplashTest : public ProjectileTest,
                                   public ::testing::WithParamInterface<CannonSplashCase> {};

// With the run's splash, a cannon's ball also explodes on the road tile before its landing; on the
// first tile of a lane there is none before it, so that tile explodes once.
TEST_P(ProjectileCannonSplashTest, SplashesOntoThePreviousRoadTile) {
    const CannonSplashCase& splash = GetParam();
    BuildLaneIsland();
    // The stats object is shared beyond this test, so each case writes the value, false included,
    // and does not rely on what an earlier case left there.
    StatsManager::Instance().m_Stats.m_CannonTowerSplashDamage = splash.m_SplashDamage;
    TileTower& tower = TowerAt(splash.m_TowerClass, {3, 1}, DiamondRange(4));
    if (splash.m_TowerClass == TowerTemplate::Class::TileTowerCannon) {
        // Makes sure the placed object really is a cannon. Otherwise a case that expects no extra
        // explosion could pass for the wrong reason.
        ASSERT_NE(dynamic_cast<TileTowerCannon*>(&tower), nullptr);
    }
    // At 0.4 the enemy is too slow to be led, so the ball lands on the enemy's own cell and the
    // expected cells follow from that alone.
    Enemy& target = EnemyAt(splash.m_EnemyCell, 0.4f);
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& ballTemplate = ProjectileTemplate(Projectile::Class::ProjectileCannonball);
    ballTemplate.m_ImpactProjectile = &blastTemplate;

    auto& ball = FireFromTower<ProjectileCannonball>(tower, ballTemplate, target);
    const platform::Handle<Projectile> handle(&ball);
    Steps(1);
    if (splash.m_RemoveTowerInFlight) {
        // The tower reference is dead after this call and must not be used again. The ball is left
        // to find out by itself that its tower is gone.
        Grid().DestroyTile(tower, false);
    }
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    // Compared in order: the road tile before the landing comes first, then the landing. The lane
    // runs towards smaller x, so for a landing on (3, 0) the tile before it is (4, 0).
    EXPECT_EQ(BlastCells(), splash.m_Blasts);
    ExpectNoProjectileLeft();
}

// The last case shows that the extra explosion is decided at the landing: the cannon was there
// when it fired, but with it gone only the landing cell explodes.
INSTANTIATE_TEST_SUITE_P(Splashes, ProjectileCannonSplashTest,
                         ::testing::Values(CannonSplashCase{"CannonOnTheLane",
                                                            TowerTemplate::Class::TileTowerCannon,
                                                            true,
                                                            {3, 0},
                                                            false,
                                                            {{4, 0}, {3, 0}}},
                                           CannonSplashCase{"FirstRoadTileOfTheLaneOnce",
                                                            TowerTemplate::Class::TileTowerCannon,
                                                            true,
                                                            {6, 0},
                                                            false,
                                                            {{6, 0}}},
                                           CannonSplashCase{"WithoutTheRunValue",
                                                            TowerTemplate::Class::TileTowerCannon,
                                                            false,
                                                            {3, 0},
                                                            false,
                                                            {{3, 0}}},
                                           CannonSplashCase{
                                               "OtherTowersNever",
                                               TowerTemplate::Class::TileTowerProjectile,
                                               true,
                                               {3, 0},
                                               false,
                                               {{3, 0}}},
                                           CannonSplashCase{"TowerGoneBeforeTheLanding",
                                                            TowerTemplate::Class::TileTowerCannon,
                                                            true,
                                                            {3, 0},
                                                            true,
                                                            {{3, 0}}}),
                         ProjectileTestCaseName<CannonSplashCase>);

// --- Mortar shells ---

struct MortarCase {
    std::string m_Name;
    // Quarter turns: 0 faces up, 1 plus x, 2 down and 3 minus x.
    int m_TowerRotation = 0;
    bool m_RemoveTowerInFlight = false;
    // In order of spawning, for a shell hitting (5, 5).
    std::vector<GridPosition> m_Blasts;

    friend void PrintTo(const MortarCase& a_Case, std::ostream* a_Out) { *a_Out << a_Case.m_Name; }
};

class ProjectileMortarTest : public ProjectileTest,
                             public ::testing::WithParamInterface<MortarCase> {};

// Three cells in a line along the tower's facing; a shell whose tower is gone still lands, on its
// own cell only, and what it spawns knows no tower.
TEST_P(ProjectileMortarTest, ExplodesAlongItsTowersFacing) {
    const MortarCase& mortar = GetParam();
    BuildLaneIsland();
    // Adds a single ground cell above the island for the tower. The target on (5, 5) is two cells
    // away, inside the range of 3, and has no tile built under it, so the shell also has to land
    // on an empty cell.
    Build({"."}, {5, 3});
    TileTower& tower = TowerAt(TowerTemplate::Class::TileTowerProjectile, {5, 3}, DiamondRange(3),
                               mortar.m_TowerRotation);
    Enemy& target = EnemyAt({5, 5});
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& shellTemplate = ProjectileTemplate(Projectile::Class::ProjectileMortar);
    shellTemplate.m_ImpactProjectile = &blastTemplate;

    auto& shell = FireFromTower<ProjectileMortar>(tower, shellTemplate, target);
    const platform::Handle<Projectile> handle(&shell);
    EXPECT_EQ(shell.m_TargetGridPosition, (GridPosition{5, 5}));
    Steps(1);
    if (mortar.m_RemoveTowerInFlight) {
        Grid().DestroyTile(tower, false);
    }
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    // The order is the cell ahead, the cell behind, then the hit cell. For rotation 1, which faces
    // plus x, that gives (6, 5), (4, 5) and (5, 5).
    EXPECT_EQ(BlastCells(), mortar.m_Blasts);
    for (const ProjectileCannonballExplosion* blast : LiveBlasts()) {
        // With the tower removed, the explosion's link to it must read as not alive. The damage is
        // still 1, so it travels with the shell and is not asked from the tower at the landing.
        EXPECT_EQ(blast->m_OwningTower.IsAlive(), !mortar.m_RemoveTowerInFlight);
        EXPECT_FLOAT_EQ(blast->m_Damage, 1.0f);
    }
    ExpectNoProjectileLeft();
}

// Opposite facings cover the same three cells and differ only in the order of the first two, so
// comparing the cells without their order would not tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Facings, ProjectileMortarTest,
    ::testing::Values(MortarCase{"FacingUp", 0, false, {{5, 6}, {5, 4}, {5, 5}}},
                      MortarCase{"FacingPlusX", 1, false, {{6, 5}, {4, 5}, {5, 5}}},
                      MortarCase{"FacingDown", 2, false, {{5, 4}, {5, 6}, {5, 5}}},
                      MortarCase{"FacingMinusX", 3, false, {{4, 5}, {6, 5}, {5, 5}}},
                      MortarCase{"TowerGoneInFlight", 1, true, {{5, 5}}}),
    ProjectileTestCaseName<MortarCase>);

// A mortar shell leads a fast enemy onto the next road tile even where its tower does not reach.
TEST_F(ProjectileTest, MortarShellLeadsAFastEnemyWithoutAskingTheRange) {
    BuildLaneIsland();
    TileTower& tower =
        TowerAt(TowerTemplate::Class::TileTowerProjectile, {3, 1}, DiamondRange(1), 1);
    // Checks the setup: (2, 0) is two cells from the tower on (3, 1), one across and one down, so
    // a range of 1 does not reach it. If it did, the test would prove nothing about ignoring the
    // range.
    ASSERT_FALSE(tower.GetRange()->IsPositionWithinRange({2, 0}));
    Enemy& target = EnemyAt({3, 0}, 0.6f);
    target.SetPathPointIndex(4);
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& shellTemplate = ProjectileTemplate(Projectile::Class::ProjectileMortar);
    shellTemplate.m_ImpactProjectile = &blastTemplate;

    auto& shell = FireFromTower<ProjectileMortar>(tower, shellTemplate, target);
    const platform::Handle<Projectile> handle(&shell);
    EXPECT_EQ(shell.m_TargetGridPosition, (GridPosition{2, 0}));
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 500));
    // The line is centred on the led cell (2, 0) and not on the enemy's. The tower faces plus x,
    // so (3, 0) explodes first, then (1, 0), then (2, 0).
    EXPECT_EQ(BlastCells(), (std::vector<GridPosition>{{3, 0}, {1, 0}, {2, 0}}));
    ExpectNoProjectileLeft();
}

// Bolts aimed at an enemy scatter over the disc of 0.4 around its cell, not just its rim, and fly
// a little faster or slower than their template.
TEST_F(ProjectileTest, BallistaBoltsScatterWithinTheirCell) {
    BuildLaneIsland();
    TileTower& tower = TowerAt(TowerTemplate::Class::TileTowerProjectile, {3, 1}, DiamondRange(1));
    Enemy& target = EnemyAt({3, 0});
    Projectile& boltTemplate = ProjectileTemplate(Projectile::Class::ProjectileBallista);
    const Vec3 cell = GridManager::GridToWorldPosition({3, 0});
    // Starts above the largest offset allowed, so the first bolt always replaces it.
    float nearest = 1.0f;
    // The scatter is random, so the test needs many bolts. With landings spread evenly over the
    // disc, a bolt falls outside 0.3 with a chance of 1 - 0.5625, about 0.44, and 200 of them in a
    // row practically never do. If bolts landed only on the rim, the nearest would stay at 0.4.
    for (int i = 0; i < 200; ++i) {
        auto& bolt = FireFromTower<ProjectileBallista>(tower, boltTemplate, target);
        const Vec3 landing = bolt.m_TargetPosition;
        EXPECT_FLOAT_EQ(landing.y, 0.0f);
        const float offset = std::sqrt(ProjectileTestDistanceSquared(landing, cell));
        EXPECT_LE(offset, 0.4f + 1e-5f);
        nearest = std::min(nearest, offset);
        // The speed varies by up to a fifth either way: a template speed of 8 gives 6.4 to 9.6.
        // The small margins allow for float rounding.
        EXPECT_GE(bolt.m_Speed, boltTemplate.m_Speed * 0.8f - 1e-4f);
        EXPECT_LE(bolt.m_Speed, boltTemplate.m_Speed * 1.2f + 1e-4f);
        // No step is taken in this loop, so the bolts would pile up in the scene if they were not
        // removed here.
        platform::Scene::Get().Destroy(&bolt);
    }
    EXPECT_LT(nearest, 0.3f);
}

// --- Explosions ---

struct BlastEntryCase {
    std::string m_Name;
    float m_GameSpeed = 1.0f;
    // Combat seconds after the explosion appears.
    float m_EntersAfter = 0.0f;
    // The limit lies at half a second of combat time: entering after 0.4 is hit and after 0.6 is
    // not.
    bool m_IsHit = false;

    friend void PrintTo(const BlastEntryCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileBlastEntryTest : public ProjectileTest,
                                 public ::testing::WithParamInterface<BlastEntryCase> {};

// It hurts for half a second of combat clock, so fast forward shortens that in frame time (and
// slow play lengthens it) while the explosion stays a whole frame second.
TEST_P(ProjectileBlastEntryTest, HurtsOnlyWhoEntersInItsFirstHalfSecond) {
    const BlastEntryCase& entry = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(entry.m_GameSpeed);
    Enemy& walker = EnemyAt({1, 0});
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    const platform::Handle<Projectile> blast(
        &Launch(blastTemplate, GridManager::GridToWorldPosition({3, 0}), 1.0f));
    const double createdAt = CombatTime();
    // Lets the explosion live through one step with nobody inside, so the walker counts as
    // entering later and not as standing there from the start.
    Steps(1);
    // Combat time is summed up step by step, so the small margin keeps rounding from costing one
    // more step.
    ASSERT_TRUE(StepUntil([&] { return CombatTime() - createdAt >= entry.m_EntersAfter - 1e-6; }));
    // The explosion must still be there when the walker enters. Only then does a missing hit show
    // that it has stopped hurting and not that it has gone.
    ASSERT_TRUE(blast);

    // Moves the walker in with one jump, so the moment of entry is known exactly. The lift is the
    // same as for any enemy placed here.
    walker.SetPosition(GridManager::GridToWorldPosition({3, 0}, kProjectileTestEnemyLift));
    Steps(1);
    EXPECT_FLOAT_EQ(walker.m_HealthCurrent, entry.m_IsHit ? 9.0f : 10.0f);
    ExpectNoProjectileLeft();
}

// In slow play the early entry at 0.4 combat seconds comes after 0.8 frame seconds, while the
// explosion lasts 1. A late entry cannot be a case there: 0.6 / 0.5 is 1.2 frame seconds, when the
// explosion is already gone.
INSTANTIATE_TEST_SUITE_P(
    Entries, ProjectileBlastEntryTest,
    ::testing::Values(BlastEntryCase{"EarlyEntryIsHit", 1.0f, 0.4f, true},
                      BlastEntryCase{"LateEntryIsNot", 1.0f, 0.6f, false},
                      BlastEntryCase{"EarlyEntryFastForward", 1.5f, 0.4f, true},
                      BlastEntryCase{"LateEntryFastForward", 1.5f, 0.6f, false},
                      BlastEntryCase{"EarlyEntrySlowPlay", 0.5f, 0.4f, true}),
    ProjectileTestCaseName<BlastEntryCase>);

TEST_F(ProjectileTest, ExplosionHitsEachEnemyOncePerEntry) {
    BuildLaneIsland();
    Enemy& inside = EnemyAt({3, 0});
    Enemy& outside = EnemyAt({1, 0});
    const Vec3 centre = GridManager::GridToWorldPosition({3, 0}, kProjectileTestEnemyLift);
    const Vec3 away = GridManager::GridToWorldPosition({1, 0}, kProjectileTestEnemyLift);
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Launch(blastTemplate, GridManager::GridToWorldPosition({3, 0}), 1.0f);

    Steps(1);
    EXPECT_FLOAT_EQ(inside.m_HealthCurrent, 9.0f);
    EXPECT_FLOAT_EQ(outside.m_HealthCurrent, 10.0f);
    // Five more steps inside the explosion cost nothing: the damage goes with entering and not
    // with staying.
    Steps(5);
    EXPECT_FLOAT_EQ(inside.m_HealthCurrent, 9.0f);

    // The two enemies swap places. The new one is hit on entering, and the first one is now
    // outside, so that coming back counts as a second entry.
    inside.SetPosition(away);
    outside.SetPosition(centre);
    Steps(1);
    EXPECT_FLOAT_EQ(outside.m_HealthCurrent, 9.0f);
    inside.SetPosition(centre);
    // Ten steps in all have passed by the end of this. Extra steps in this test would push the
    // second entry towards the end of the half second in which an explosion hurts.
    Steps(3);
    // Two entries at damage 1 leave 8. The other enemy entered once and stays at 9 although it is
    // still inside.
    EXPECT_FLOAT_EQ(inside.m_HealthCurrent, 8.0f);
    EXPECT_FLOAT_EQ(outside.m_HealthCurrent, 9.0f);
}

struct BlastDurationCase {
    std::string m_Name;
    float m_GameSpeed = 1.0f;
    // Frame seconds, so the same value is expected whatever the game speed.
    float m_Duration = 1.0f;

    friend void PrintTo(const BlastDurationCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileBlastDurationTest : public ProjectileTest,
                                    public ::testing::WithParamInterface<BlastDurationCase> {};

TEST_P(ProjectileBlastDurationTest, IsGoneAfterItsDurationOfFrameTime) {
    const BlastDurationCase& duration = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(duration.m_GameSpeed);
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    blastTemplate.m_Duration = duration.m_Duration;
    const platform::Handle<Projectile> blast(
        &Launch(blastTemplate, GridManager::GridToWorldPosition({3, 0}), 1.0f));
    const double createdAt = FrameTime();
    ASSERT_TRUE(StepUntil([&] { return !blast; }, 500));
    // In the slow case the explosion lasts 0.3 frame seconds, which is only 0.15 of combat time,
    // so a duration counted on the combat clock would miss the tolerance.
    EXPECT_NEAR(FrameTime() - createdAt, duration.m_Duration, Clock::kFixedStep + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Durations, ProjectileBlastDurationTest,
                         ::testing::Values(BlastDurationCase{"OneSecond", 1.0f, 1.0f},
                                           BlastDurationCase{"OneSecondFastForward", 1.5f, 1.0f},
                                           BlastDurationCase{"ShortBlastSlowPlay", 0.5f, 0.3f}),
                         ProjectileTestCaseName<BlastDurationCase>);

// --- Boulders ---

struct BoulderTrapCase {
    std::string m_Name;
    Trap::Class m_TrapClass = Trap::Class::TrapDebuff;
    DescriptionDebuff::Type m_DebuffType = DescriptionDebuff::Type::Poison;
    // Whether the boulder takes over the trap's debuff, and so whether the enemies behind the trap
    // get it.
    bool m_PassesDebuff = false;
    // Separate from passing the debuff on: the ice case expects both, the poison case only the
    // debuff.
    bool m_MakesSnowball = false;

    friend void PrintTo(const BoulderTrapCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileBoulderTrapTest : public ProjectileTest,
                                  public ::testing::WithParamInterface<BoulderTrapCase> {};

// Rolling over a trap on (1, 0), then into three enemies on (2, 0) to (4, 0): each is hit once,
// with the debuff a debuff trap gave the boulder.
TEST_P(ProjectileBoulderTrapTest, HitsEveryoneOnItsWayWithWhatTheTrapGaveIt) {
    const BoulderTrapCase& trapCase = GetParam();
    BuildLaneIsland();
    DescriptionDebuff& debuff = DebuffTemplate("TrapDebuff");
    debuff.m_Type = trapCase.m_DebuffType;
    // Lasts far longer than the roll, so the first enemy hit still has its debuff when all of them
    // are checked at the end.
    debuff.m_Duration = 100.0f;
    // The debuff is set on every trap, the fire trap included. When that one passes nothing on, it
    // is because of its class and not because it had nothing to give.
    LayTrap(trapCase.m_TrapClass, {1, 0}, &debuff);
    std::vector<Enemy*> enemies;
    for (int x = 2; x <= 4; ++x) {
        enemies.push_back(&EnemyAt({x, 0}));
    }
    Projectile& boulderTemplate = ProjectileTemplate(Projectile::Class::ProjectileBoulder);
    ProjectileBoulder& boulder =
        Roll(boulderTemplate, {0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 2.0f);
    const platform::Handle<Projectile> handle(&boulder);

    // The boulder turns inactive at the end of its roll but stays in the scene for a while, which
    // is why its fields can still be read through the reference afterwards.
    ASSERT_TRUE(StepUntil([&] { return !boulder.m_IsActive; }, 500));
    EXPECT_EQ(boulder.m_IsSnowball, trapCase.m_MakesSnowball);
    EXPECT_EQ(boulder.m_DebuffToApply, trapCase.m_PassesDebuff ? &debuff : nullptr);
    for (const Enemy* enemy : enemies) {
        // One hit of damage 2 leaves 8. The boulder goes through all three enemies, so hitting one
        // neither stops it nor uses up its damage.
        EXPECT_FLOAT_EQ(enemy->m_HealthCurrent, 8.0f);
        EXPECT_EQ(enemy->m_Debuffs.Find(debuff) != nullptr, trapCase.m_PassesDebuff);
    }
    ExpectNoProjectileLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Traps, ProjectileBoulderTrapTest,
    ::testing::Values(BoulderTrapCase{"IceTrapMakesASnowball", Trap::Class::TrapIce,
                                      DescriptionDebuff::Type::Ice, true, true},
                      BoulderTrapCase{"PoisonTrapPassesItsDebuff", Trap::Class::TrapDebuff,
                                      DescriptionDebuff::Type::Poison, true, false},
                      BoulderTrapCase{"FireTrapChangesNothing", Trap::Class::TrapFire,
                                      DescriptionDebuff::Type::Poison, false, false}),
    ProjectileTestCaseName<BoulderTrapCase>);

TEST_F(ProjectileTest, BoulderStopsOnSpikesAndBurstsThere) {
    BuildLaneIsland();
    Trap& spikes = LayTrap(Trap::Class::TrapSpikes, {3, 0});
    // Stands on the spikes, ahead of where the boulder stops, and so should be reached by the
    // burst alone.
    Enemy& onSpikes = EnemyAt({3, 0});
    // Two cells behind the spikes, on the boulder's planned way to x = 6. It stays unhurt only if
    // the boulder really stops and the burst does not reach that far.
    Enemy& beyond = EnemyAt({5, 0});
    Projectile& burstTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Burst");
    Projectile& boulderTemplate = ProjectileTemplate(Projectile::Class::ProjectileBoulder);
    boulderTemplate.m_BoulderExplosionProjectileTemplate = &burstTemplate;
    ProjectileBoulder& boulder =
        Roll(boulderTemplate, {0.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 2.0f);

    ASSERT_TRUE(StepUntil([&] { return !boulder.m_IsActive; }, 500));
    const Vec3 stoppedAt = boulder.GetPosition();
    // The boulder stops when it touches the trap and so does not get to the centre of its cell.
    EXPECT_LT(stoppedAt.x, 3.0f);
    const std::vector<ProjectileCannonballExplosion*> bursts = LiveBlasts();
    ASSERT_EQ(bursts.size(), 1u);
    // The burst does 1.7 times the boulder's damage, here 3.4. It belongs to the trap in the scene
    // and sits at the trap's position, not where the boulder came to rest.
    EXPECT_FLOAT_EQ(bursts[0]->m_Damage, 2.0f * 1.7f);
    EXPECT_EQ(bursts[0]->GetParent(), &spikes);
    EXPECT_EQ(bursts[0]->GetPosition(), spikes.GetPosition());

    Steps(10);
    EXPECT_EQ(boulder.GetPosition(), stoppedAt);
    // Only the burst's 3.4 is taken, leaving 6.6. Had the boulder rolled into this enemy as well,
    // another 2 would be missing.
    EXPECT_FLOAT_EQ(onSpikes.m_HealthCurrent, 10.0f - 2.0f * 1.7f);
    EXPECT_FLOAT_EQ(beyond.m_HealthCurrent, 10.0f);
    ExpectNoProjectileLeft();
}

struct BoulderStopCase {
    std::string m_Name;
    // The height the boulder starts and rolls at. At 0.5 it never comes nearer than half a unit to
    // a target on the ground, so a stop within a tenth of a unit works only if the height is left
    // out of the distance.
    float m_StartHeight = 0.0f;
    float m_GameSpeed = 1.0f;

    friend void PrintTo(const BoulderStopCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileBoulderStopTest : public ProjectileTest,
                                  public ::testing::WithParamInterface<BoulderStopCase> {};

// Two units per second of combat clock up to its target point on the ground, whatever height it
// rolls at: it no longer rolls off past a point it can never reach.
TEST_P(ProjectileBoulderStopTest, StopsAtItsTargetPoint) {
    const BoulderStopCase& stop = GetParam();
    BuildLaneIsland();
    Clock::Get().SetGameSpeed(stop.m_GameSpeed);
    Projectile& boulderTemplate = ProjectileTemplate(Projectile::Class::ProjectileBoulder);
    const Vec3 target{4.0f, 0.0f, 0.0f};
    ProjectileBoulder& boulder =
        Roll(boulderTemplate, {0.0f, stop.m_StartHeight, 0.0f}, target, 1.0f);

    // Four units at two per second take 2 seconds of combat time. Stopping up to 0.1 short changes
    // that by at most 0.05, and one step is allowed on top.
    const double startedAt = CombatTime();
    ASSERT_TRUE(StepUntil([&] { return !boulder.m_IsActive; }, 500));
    // It stops within a tenth of a unit of the point.
    EXPECT_NEAR(CombatTime() - startedAt, 4.0 / ProjectileBoulder::kRollSpeed,
                0.1 / ProjectileBoulder::kRollSpeed + CombatStep());
    EXPECT_NEAR(boulder.GetPosition().x, target.x, 0.1f);
    // The boulder starts and ends at z = 0, so it must not drift sideways at all.
    EXPECT_FLOAT_EQ(boulder.GetPosition().z, target.z);
    ExpectNoProjectileLeft();
}

INSTANTIATE_TEST_SUITE_P(Stops, ProjectileBoulderStopTest,
                         ::testing::Values(BoulderStopCase{"OnTheGround", 0.0f, 1.0f},
                                           BoulderStopCase{"RaisedAboveTheTarget", 0.5f, 1.0f},
                                           BoulderStopCase{"RaisedAtFastForward", 0.5f, 1.5f},
                                           BoulderStopCase{"BelowTheTarget", -0.3f, 1.0f}),
                         ProjectileTestCaseName<BoulderStopCase>);

// --- Orbs ---

// Around its tower on (3, 1), turned a quarter (orbits ignore the turn), from point 3 on; an enemy
// on point 1 is hit once every time the orb passes.
TEST_F(ProjectileTest, OrbCirclesItsOrbitFromItsStartPoint) {
    BuildLaneIsland();
    TileTower& tower =
        TowerAt(TowerTemplate::Class::TileTowerProjectile, {3, 1}, DiamondRange(1), 1);
    // Offsets from the tower for the eight cells around it. Point 1 is {1, -1}, which from (3, 1)
    // is the lane cell (4, 0), and that is where the enemy stands.
    const std::vector<GridPosition> ring{{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                         {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
    Enemy& onPointOne = EnemyAt({4, 0});
    Projectile& orbTemplate = ProjectileTemplate(Projectile::Class::ProjectileOrb);
    auto& orb = Launch<ProjectileOrb>(orbTemplate, tower.GetPosition(), 1.0f, &tower);
    // Starts the orb on point 3, offset {-1, -1}, so it is moved from the tower to (2, 0) at once
    // and not only on the first step.
    orb.SetPathPoints(ring, 3);
    ASSERT_EQ(orb.m_PathPoints.size(), ring.size());
    // The points have to be the plain offsets added to the tower's cell. Turning them with the
    // tower would give the same ring but begin it at another cell.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_EQ(orb.m_PathPoints[i],
                  GridManager::GridToWorldPosition(ring[i] + GridPosition{3, 1}));
    }
    EXPECT_EQ(orb.GetPosition(), orb.m_PathPoints[3]);

    // Records which point the orb is heading for, beginning with its start point, each time that
    // changes.
    std::vector<int> visited{orb.m_PathPointIndex};
    // Ends after 18 entries, the start and 17 moves, which is a little over two rounds. The limit
    // of 2000 steps only keeps a stuck orb from looping forever.
    for (int step = 0; step < 2000 && visited.size() < 18; ++step) {
        // The place before the step is kept because the index changes during the step. It has to
        // be within 0.1 of the old point, so the orb does not cut corners.
        const Vec3 before = orb.GetPosition();
        const int from = orb.m_PathPointIndex;
        Steps(1);
        if (orb.m_PathPointIndex != from) {
            // It went on only once it had come to the point.
            EXPECT_LT(ProjectileTestDistanceSquared(
                          before, orb.m_PathPoints[static_cast<std::size_t>(from)]),
                      0.01f);
            visited.push_back(orb.m_PathPointIndex);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4}));
    // The recorded way goes on from point 1 to point 2 twice, and each pass takes 1 health, so 8
    // are left. A hit in every step of contact would take far more.
    EXPECT_FLOAT_EQ(onPointOne.m_HealthCurrent, 8.0f);
}

// --- Links ---

struct LinkCase {
    std::string m_Name;
    GridPosition m_TowerA;
    GridPosition m_TowerB;
    // The point halfway between the two towers; a cell (x, y) lies at x and z = y in the world.
    Vec3 m_Centre;
    // Half the distance between the towers along the link, 0.2 across it and 0.5 in height. Towers
    // on (1, 1) and (5, 1) are 4 apart, which gives 2 along x.
    Vec3 m_HalfExtents;

    friend void PrintTo(const LinkCase& a_Case, std::ostream* a_Out) { *a_Out << a_Case.m_Name; }
};

class ProjectileLinkTest : public ProjectileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ProjectileLinkTest, LiesBetweenItsTwoTowers) {
    const LinkCase& link = GetParam();
    BuildLaneIsland();
    const Range& range = DiamondRange(1);
    TileTower& towerA = TowerAt(TowerTemplate::Class::TileTowerProjectile, link.m_TowerA, range);
    TileTower& towerB = TowerAt(TowerTemplate::Class::TileTowerProjectile, link.m_TowerB, range);
    Projectile& linkTemplate = ProjectileTemplate(Projectile::Class::ProjectileLink);
    // The link is launched at the first tower and gets its real place and size from SetVolume, so
    // its position says nothing before that call.
    auto& beam = Launch<ProjectileLink>(linkTemplate, towerA.GetPosition(), 1.0f, &towerA);
    beam.SetVolume(towerA, towerB);

    // The box is read from the overlap world and not from the link, so this checks the volume that
    // enemies really touch.
    const platform::Aabb box = platform::OverlapWorld::Get().GetWorldBox(beam.m_Collider);
    EXPECT_EQ(beam.GetPosition(), link.m_Centre);
    EXPECT_EQ(box.m_Min, link.m_Centre - link.m_HalfExtents);
    EXPECT_EQ(box.m_Max, link.m_Centre + link.m_HalfExtents);
    // It fades in.
    EXPECT_FLOAT_EQ(beam.GetColour().a, 0.0f);
    // The link starts fully transparent and reaches its fixed opacity within these steps.
    Steps(20);
    EXPECT_FLOAT_EQ(beam.GetColour().a, ProjectileLink::kOpacity);
}

// In the leftward case the second tower has the smaller x, and the half length must still be a
// positive 1.5. In the last case the towers differ in y, so the long side lies along z.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProjectileLinkTest,
    ::testing::Values(
        LinkCase{"AlongARow", {1, 1}, {5, 1}, {3.0f, 0.0f, 1.0f}, {2.0f, 0.5f, 0.2f}},
        LinkCase{"AlongARowLeftward", {5, -1}, {2, -1}, {3.5f, 0.0f, -1.0f}, {1.5f, 0.5f, 0.2f}},
        LinkCase{"AcrossTheLane", {3, 1}, {3, -1}, {3.0f, 0.0f, 0.0f}, {0.2f, 0.5f, 1.0f}}),
    ProjectileTestCaseName<LinkCase>);

TEST_F(ProjectileTest, EnemyWalkingThroughALinkIsHitOnce) {
    BuildLaneIsland();
    const Range& range = DiamondRange(1);
    TileTower& towerA = TowerAt(TowerTemplate::Class::TileTowerProjectile, {3, 1}, range);
    TileTower& towerB = TowerAt(TowerTemplate::Class::TileTowerProjectile, {3, -1}, range);
    Projectile& linkTemplate = ProjectileTemplate(Projectile::Class::ProjectileLink);
    // The damage of 1.5 differs from the usual 1, so the loss can only come from the link's own
    // value.
    auto& beam = Launch<ProjectileLink>(linkTemplate, towerA.GetPosition(), 1.5f, &towerA);
    beam.SetVolume(towerA, towerB);
    Enemy& walker = EnemyAt({6, 0}, 1.0f);

    // The link crosses the road at x = 3 and reaches 0.2 to either side, so the walker coming from
    // x = 6 must still be unhurt at 3.5.
    ASSERT_TRUE(StepUntil([&] { return walker.GetPosition().x < 3.5f; }, 500));
    EXPECT_FLOAT_EQ(walker.m_HealthCurrent, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return walker.GetPosition().x < 2.5f; }, 500));
    // By x = 2.5 the walker has gone right through. One hit leaves 8.5; a second one while
    // crossing would leave 7.
    EXPECT_FLOAT_EQ(walker.m_HealthCurrent, 8.5f);
}

// --- Whole waves ---

struct ProjectileWaveCase {
    std::string m_Name;
    // Cannonballs are paired with the cannon class and the other shots with the plain projectile
    // tower.
    TowerTemplate::Class m_TowerClass = TowerTemplate::Class::TileTowerProjectile;
    Projectile::Class m_ProjectileClass = Projectile::Class::ProjectileHoming;

    friend void PrintTo(const ProjectileWaveCase& a_Case, std::ostream* a_Out) {
        *a_Out << a_Case.m_Name;
    }
};

class ProjectileWaveTest : public ProjectileTest,
                           public ::testing::WithParamInterface<ProjectileWaveCase> {};

// A tower shooting by itself at a few enemies walking past: once they are gone (dead or at the
// crystal) and the last shots have landed and faded, nothing it fired is left in the scene.
TEST_P(ProjectileWaveTest, NothingFiredOutlivesTheWave) {
    const ProjectileWaveCase& wave = GetParam();
    BuildLaneIsland();
    Projectile& blastTemplate =
        ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
    Projectile& shotTemplate = ProjectileTemplate(wave.m_ProjectileClass);
    shotTemplate.m_ImpactProjectile = &blastTemplate;
    const Range& range = DiamondRange(2);
    SetTowerStats(TowerType::Cannon, 3.0f, 0.3f, shotTemplate, range, 2);
    auto& tower = dynamic_cast<TileTowerProjectile&>(
        PlaceTower(TowerTemplateOf(wave.m_TowerClass, TowerType::Cannon, range), {3, 1}));
    BeginWave();
    Enemy& walker = EnemyTemplate();
    // The walkers can die on the way or get through to the crystal. Either one ends the wave, and
    // shots may still be in the air then.
    walker.m_HealthMax = 7.0f;
    for (int i = 0; i < 4; ++i) {
        Spawn(walker, *m_Lane);
        // The gap between spawns strings the enemies out, so some are still coming while others
        // are already dead and shots lose their targets in flight.
        Steps(25);
    }

    ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
    // Makes sure the tower has really been shooting, more than once per enemy. Without this, a
    // tower that never fired would also leave an empty scene and pass.
    EXPECT_GT(tower.m_MuzzleFlashes, 4);
    ExpectNoProjectileLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Waves, ProjectileWaveTest,
    ::testing::Values(ProjectileWaveCase{"HomingShots", TowerTemplate::Class::TileTowerProjectile,
                                         Projectile::Class::ProjectileHoming},
                      ProjectileWaveCase{"Cannonballs", TowerTemplate::Class::TileTowerCannon,
                                         Projectile::Class::ProjectileCannonball},
                      ProjectileWaveCase{"MortarShells", TowerTemplate::Class::TileTowerProjectile,
                                         Projectile::Class::ProjectileMortar},
                      ProjectileWaveCase{"BallistaBolts", TowerTemplate::Class::TileTowerProjectile,
                                         Projectile::Class::ProjectileBallista}),
    ProjectileTestCaseName<ProjectileWaveCase>);

}  // namespace
