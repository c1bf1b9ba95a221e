#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/Range.h"
#include "combat/TileTower.h"
#include "combat/TowerTemplate.h"
#include "core/RunHooks.h"
#include "core/TowerStats.h"
#include "grid/GridFixture.h"

class Debuff;

// Counts what enemies tell the challenges and the guild; a test installs it with
// CombatTest::RecordModifiers. Spawn hooks also write to the shared log, so their order
// against the relics' hooks shows.
class CombatModifierHooks : public RunModifierHooks {
public:
    void OnChallengesEnemySpawned(Enemy& a_Enemy) override;
    void OnChallengesEnemyKilled(Enemy& a_Enemy) override;
    void OnGuildLostLifeFromEnemy() override { ++m_LivesLostFromEnemies; }

    int m_Spawned = 0;
    int m_Killed = 0;
    int m_LivesLostFromEnemies = 0;
    std::vector<std::string>* m_Log = nullptr;
};

// A fight on a small text-map island (see GridTest): templates made per test, enemies spawned on
// lanes, towers placed on cells, and the combat clock stepped one fixed step at a time.
// The run starts with 10 lives, a spawn delay of 1 second, 1 life per enemy at the crystal and
// no coin drops.
class CombatTest : public GridTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Enemy& EnemyTemplate(Enemy::Class a_Class = Enemy::Class::Enemy,
                         const std::string& a_Name = "Enemy");
    DescriptionDebuff& DebuffTemplate(const std::string& a_Name = "Debuff");
    // A compound range covering the offsets (before the tower's rotation).
    Range& RangeTemplate(std::vector<GridPosition> a_Cells,
                         Range::Class a_Class = Range::Class::RangeCompound);
    // Every cell within a_Radius steps (Manhattan), the tower's own cell left out.
    Range& DiamondRange(int a_Radius);
    Projectile& ProjectileTemplate(Projectile::Class a_Class = Projectile::Class::ProjectileHoming,
                                   const std::string& a_Name = "Shot");
    TowerTemplate& TowerTemplateOf(TowerTemplate::Class a_Class, TowerType a_Type,
                                   const Range& a_Range);
    // The run's values of a tower type (replacing any earlier ones of that type).
    TowerStats& SetTowerStats(TowerType a_Type, float a_Damage, float a_Cooldown,
                              const Projectile& a_Projectile, const Range& a_Range,
                              int a_Targets = 1);
    // A tower tile standing for the tower template, placed on a cell.
    TileTower& PlaceTower(const TowerTemplate& a_Tower, GridPosition a_Cell, int a_Rotation = 0);

    // An enemy from a wave preset, spawned at the lane's spawn end.
    Enemy& Spawn(const Enemy& a_Template, Path& a_Path, float a_CoinDropRoll = 1.0f);
    // Towers get ready as at a wave start.
    void BeginWave();
    // Fixed steps of the combat clock, with a frame after each (sequences on frame time run).
    void Steps(int a_Steps);
    // Steps until the condition holds; false when it did not within a_MaxSteps.
    bool StepUntil(const std::function<bool()>& a_Condition, int a_MaxSteps = 5000);

    std::size_t LivingEnemies() const;
    int Lives() const;
    int Coins() const;

    // Installs a recorder of the challenge and guild hooks for the rest of the test.
    CombatModifierHooks& RecordModifiers();
    // A debuff of the description put on the enemy, as a projectile or a trap does.
    static void ApplyDebuff(const DescriptionDebuff& a_Description, Enemy& a_Enemy);

private:
    std::deque<Enemy> m_Enemies;
    std::deque<DescriptionDebuff> m_Debuffs;
    std::deque<Range> m_Ranges;
    std::deque<Projectile> m_Projectiles;
    std::deque<TowerTemplate> m_Towers;
    std::deque<Tile> m_TowerTiles;
};
