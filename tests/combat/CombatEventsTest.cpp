/*
 * Runs small fights and compares the combat events they send, as lines of text, with the lines
 * expected in order. A recorder listens while one enemy walks a lane, either past a tower that
 * shoots it or unharmed to the crystal. The lines also hold state read at the moment of the event,
 * such as health and lives, so they fix when an event is sent relative to the change it reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/CombatEvents.h"
#include "combat/CombatFixture.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "grid/Path.h"

namespace {

std::string CellOf(GridPosition a_Cell) {
    return "(" + std::to_string(a_Cell.x) + "," + std::to_string(a_Cell.y) + ")";
}

// Takes null as well, so a projectile whose tower handle is empty still gives a readable line.
std::string CellOf(const Tile* a_Tile) {
    return a_Tile ? CellOf(a_Tile->m_Position) : "(none)";
}

// Writes every event as a line naming its objects: enemies by their spawn number, towers by
// their cell, projectiles by name and the tower they came from.
class CombatRecorder : public CombatListener {
public:
    void OnEnemySpawned(const Enemy& a_Enemy) override {
        // The right side of an assignment is evaluated first, so the size is read before the new
        // entry is added: the first enemy gets 0 + 1 = 1.
        m_Numbers[&a_Enemy] = static_cast<int>(m_Numbers.size()) + 1;
        const Path* lane = a_Enemy.m_Path.Get();
        m_Lines.push_back("spawned " + Name(a_Enemy) + " on the lane of " +
                          (lane ? CellOf(lane->m_Position) : "none"));
    }
    void OnTowerShot(const TileTower& a_Tower, const Projectile& a_Projectile,
                     const Enemy& a_Target) override {
        // The projectile's own handles must agree with the tower and target passed beside it; a
        // mismatch adds text that no expected line has.
        const bool owned = a_Projectile.m_OwningTower.Get() == &a_Tower &&
                           a_Projectile.m_Target.Get() == &a_Target;
        m_Lines.push_back("shot " + CellOf(&a_Tower) + " " + a_Projectile.GetName() + " -> " +
                          Name(a_Target) + (owned ? "" : " (not the shot's own)"));
    }
    void OnProjectileHit(const Projectile& a_Projectile, const Enemy& a_Enemy,
                         float a_Damage) override {
        // The health is read while the hit is being reported. The cases expect 5 health after a
        // hit for 5, so the event has to come before the damage is taken off.
        m_Lines.push_back("hit " + Name(a_Enemy) + " for " + std::to_string(a_Damage) + " by " +
                          a_Projectile.GetName() + " of " +
                          CellOf(a_Projectile.m_OwningTower.Get()) + ", health " +
                          std::to_string(a_Enemy.m_HealthCurrent));
    }
    void OnEnemyKilled(const Enemy& a_Enemy) override {
        // The enemy must already be marked dead when its kill is reported, or the extra text
        // breaks the comparison.
        m_Lines.push_back("killed " + Name(a_Enemy) + (a_Enemy.m_IsAlive ? " (alive)" : ""));
    }
    void OnEnemyArrived(const Enemy& a_Enemy, int a_LivesLost) override {
        // Lives are read here too, but after the loss: an arrival that costs 1 of 10 lives must
        // print 9.
        m_Lines.push_back("arrived " + Name(a_Enemy) + ", lives lost " +
                          std::to_string(a_LivesLost) + ", lives " +
                          std::to_string(ResourceManager::Instance().GetResource(Resource::Lives)));
    }

    std::vector<std::string> m_Lines;

private:
    std::string Name(const Enemy& a_Enemy) const {
        // An enemy whose spawn was not heard prints as "#?" and gets no new number.
        const auto found = m_Numbers.find(&a_Enemy);
        return "#" + (found != m_Numbers.end() ? std::to_string(found->second) : "?");
    }

    // The pointers are compared and not followed, so an entry may outlast its enemy.
    std::map<const Enemy*, int> m_Numbers;
};

enum class Shooter { None, Arrow, Cannon };

struct EventCase {
    const char* m_Name;
    Shooter m_Shooter;
    float m_EnemyHealth;
    // Above 0 the arrival is still reported, but with 0 lives lost.
    int m_InvincibleWaves;
    std::vector<std::string> m_Lines;
};

using CombatEventsTest = CombatTest;

// One enemy on a lane of six road cells walking to the crystal on (0, 0), past a tower on (3, 1)
// that fires one 5-damage shot a second.
TEST_F(CombatEventsTest, AFightTellsItsEventsInOrderWithTheirObjects) {
    // Made with std::to_string as in the recorder, so both sides have the same number of decimals.
    const std::string five = std::to_string(5.0f);
    const std::vector<EventCase> cases{
        {"an arrow kills",
         Shooter::Arrow,
         5.0f,
         0,
         {"spawned #1 on the lane of (0,0)", "shot (3,1) Arrow -> #1",
          "hit #1 for " + five +
              " by Arrow of (3,1), "
              "health " +
              std::to_string(5.0f),
          "killed #1"}},
        {"a cannonball's blast kills",
         Shooter::Cannon,
         5.0f,
         0,
         {"spawned #1 on the lane of (0,0)", "shot (3,1) Ball -> #1",
          "hit #1 for " + five + " by Blast of (3,1), health " + std::to_string(5.0f),
          "killed #1"}},
        {"an enemy nothing shoots reaches the crystal",
         Shooter::None,
         5.0f,
         0,
         {"spawned #1 on the lane of (0,0)", "arrived #1, lives lost 1, lives 9"}},
        {"the crystal of an invincible run loses no life",
         Shooter::None,
         5.0f,
         1,
         {"spawned #1 on the lane of (0,0)", "arrived #1, lives lost 0, lives 10"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // The cases share one test and its managers, so the grid, lives and invincibility are set
        // again for each.
        Grid().Reset();
        ResourceManager::Instance().SetResource(Resource::Lives, 10);
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = c.m_InvincibleWaves;
        Build({".", "──────"});
        Path& lane = AddLane({0, 0}, {1, 0});
        const Range& range = DiamondRange(1);
        if (c.m_Shooter == Shooter::Arrow) {
            SetTowerStats(TowerType::Arrow, 5.0f, 1.0f, ProjectileTemplate({}, "Arrow"), range);
            PlaceTower(
                TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
                {3, 1});
        } else if (c.m_Shooter == Shooter::Cannon) {
            Projectile& ball = ProjectileTemplate(Projectile::Class::ProjectileCannonball, "Ball");
            // The template helpers keep their objects in deques, so ball stays valid while this
            // second template is added.
            ball.m_ImpactProjectile =
                &ProjectileTemplate(Projectile::Class::ProjectileCannonballExplosion, "Blast");
            SetTowerStats(TowerType::Cannon, 5.0f, 1.0f, ball, range);
            PlaceTower(
                TowerTemplateOf(TowerTemplate::Class::TileTowerCannon, TowerType::Cannon, range),
                {3, 1});
        }
        // The tower has to stand on the grid by now, because BeginWave reaches just the tiles
        // placed so far.
        BeginWave();
        CombatRecorder recorder;
        // Listening has to start before the spawn, or the first line would be lost and the enemy
        // would have no number.
        recorder.StartListeningToCombat();
        // A second recorder that stops at once must end with no lines, which shows that stopping
        // takes effect.
        CombatRecorder stopped;
        stopped.StartListeningToCombat();
        stopped.StopListeningToCombat();

        Enemy& enemy = EnemyTemplate();
        enemy.m_HealthMax = c.m_EnemyHealth;
        Spawn(enemy, lane);
        ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
        // Runs on for 60 steps after the enemy is gone, so a late or repeated event would show up
        // as an extra line.
        Steps(60);
        EXPECT_EQ(recorder.m_Lines, c.m_Lines);
        EXPECT_TRUE(stopped.m_Lines.empty());
    }
}

}  // namespace
