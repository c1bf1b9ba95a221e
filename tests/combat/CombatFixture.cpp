/*
 * Builds and drives the fights of the combat tests. The template helpers append to deques and
 * return references, which stay valid as more are added, so stats, tiles and presets can point at
 * them until the fixture is destroyed. PlaceTower and Spawn turn templates into live objects
 * through the grid and the wave manager, and Steps moves them on by running the clock.
 */
#include "combat/CombatFixture.h"

#include <cstdlib>

#include "combat/Debuff.h"
#include "combat/WaveManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "platform/Clock.h"

void CombatTest::SetUp() {
    GridTest::SetUp();
    Stats& stats = StatsManager::Instance().m_Stats;
    stats.m_EnemySpawnDelay = 1.0f;
    stats.m_EnemyDamageToCrystal = 1;
    stats.m_CoinDropChance = 0.0f;
    stats.m_NumCoinsPerDrop = 1;
    stats.m_InvincibleForWaves = 0;
    // Entries hold pointers to projectile and range templates owned by the fixture that set them,
    // so entries from an earlier test would point at destroyed objects.
    stats.m_TowerStats.clear();
    ResourceManager& resources = ResourceManager::Instance();
    resources.SetResource(Resource::MaxLives, 10);
    resources.SetResource(Resource::Lives, 10);
}

void CombatTest::TearDown() {
    // Waves are reset first, while the lanes the enemies walk on are still there.
    WaveManager::Instance().Reset();
    GridTest::TearDown();
}

Enemy& CombatTest::EnemyTemplate(Enemy::Class a_Class, const std::string& a_Name) {
    Enemy& enemy = m_Enemies.emplace_back(a_Name);
    // The class chosen here decides which type Spawn creates, so a test may cast the result to
    // EnemyShield after asking for that class.
    enemy.m_Class = a_Class;
    return enemy;
}

DescriptionDebuff& CombatTest::DebuffTemplate(const std::string& a_Name) {
    return m_Debuffs.emplace_back(a_Name);
}

Range& CombatTest::RangeTemplate(std::vector<GridPosition> a_Cells, Range::Class a_Class) {
    Range& range = m_Ranges.emplace_back("Range");
    range.m_Class = a_Class;
    range.m_IncludedPositions = std::move(a_Cells);
    return range;
}

Range& CombatTest::DiamondRange(int a_Radius) {
    std::vector<GridPosition> cells;
    for (int y = a_Radius; y >= -a_Radius; --y) {
        for (int x = -a_Radius; x <= a_Radius; ++x) {
            // Radius 1 gives the four direct neighbours and radius 2 gives twelve cells; radius 0
            // gives none, as the centre is left out.
            if ((x != 0 || y != 0) && std::abs(x) + std::abs(y) <= a_Radius) {
                cells.push_back({x, y});
            }
        }
    }
    return RangeTemplate(std::move(cells));
}

Projectile& CombatTest::ProjectileTemplate(Projectile::Class a_Class, const std::string& a_Name) {
    Projectile& projectile = m_Projectiles.emplace_back(a_Name);
    projectile.m_Class = a_Class;
    return projectile;
}

TowerTemplate& CombatTest::TowerTemplateOf(TowerTemplate::Class a_Class, TowerType a_Type,
                                           const Range& a_Range) {
    TowerTemplate& tower = m_Towers.emplace_back("Tower");
    tower.m_Class = a_Class;
    tower.m_Type = a_Type;
    tower.m_RangeTemplate = &a_Range;
    return tower;
}

TowerStats& CombatTest::SetTowerStats(TowerType a_Type, float a_Damage, float a_Cooldown,
                                      const Projectile& a_Projectile, const Range& a_Range,
                                      int a_Targets) {
    std::vector<TowerStats>& all = StatsManager::Instance().m_Stats.m_TowerStats;
    // Keeps one entry per tower type, so a lookup by type cannot find older values.
    std::erase_if(all, [a_Type](const TowerStats& a_Stats) { return a_Stats.m_Type == a_Type; });
    // This is a reference into a vector, unlike the templates: a later call may move the entries,
    // so use it before setting another type.
    TowerStats& stats = all.emplace_back();
    stats.m_Type = a_Type;
    stats.m_Damage = a_Damage;
    stats.m_AttakCooldown = a_Cooldown;
    stats.m_NumAttackTargets = a_Targets;
    stats.m_Projectile = &a_Projectile;
    stats.m_Range = &a_Range;
    return stats;
}

TileTower& CombatTest::PlaceTower(const TowerTemplate& a_Tower, GridPosition a_Cell,
                                  int a_Rotation) {
    Tile& tile = m_TowerTiles.emplace_back("Tower");
    tile.m_Class = Tile::Class::TileTower;
    tile.m_TowerTemplate = &a_Tower;
    tile.m_TowerType = a_Tower.m_Type;
    Tile& placed = Grid().CreateTile(tile, a_Cell);
    // The rotation is set before the two calls that follow, so both find the tower already turned.
    placed.m_Rotation = a_Rotation;
    placed.OnSpawnedOnGrid();
    Grid().PlaceTileOnGrid(placed, false, false, false);
    // The cast relies on the tile class set above, which makes the grid create a TileTower.
    return static_cast<TileTower&>(placed);
}

Enemy& CombatTest::Spawn(const Enemy& a_Template, Path& a_Path, float a_CoinDropRoll) {
    EnemyPreset preset;
    preset.m_EnemyTemplate = &a_Template;
    // A fixed roll makes coin drops repeatable: a roll of 0.30 drops nothing at a chance of 0.25
    // and a coin at 0.35.
    preset.m_CoinDropRoll = a_CoinDropRoll;
    return WaveManager::Instance().CreateEnemy(preset, a_Path, 0.0f);
}

void CombatTest::BeginWave() {
    // Goes over the tiles on the grid at this moment; a tower placed later needs another call.
    for (Tile* tile : Grid().GetTilesOfType<Tile>()) {
        tile->OnBeginWave();
    }
}

void CombatTest::Steps(int a_Steps) {
    platform::Clock::Get().RunFrames(a_Steps);
}

bool CombatTest::StepUntil(const std::function<bool()>& a_Condition, int a_MaxSteps) {
    for (int i = 0; i < a_MaxSteps; ++i) {
        // Checked before each step and once more after the last, so a condition that already holds
        // costs no step, and a condition that counts its calls counts one more than the steps
        // taken.
        if (a_Condition()) {
            return true;
        }
        Steps(1);
    }
    return a_Condition();
}

std::size_t CombatTest::LivingEnemies() const {
    return WaveManager::Instance().GetEnemies().size();
}

int CombatTest::Lives() const {
    return ResourceManager::Instance().GetResource(Resource::Lives);
}

int CombatTest::Coins() const {
    return ResourceManager::Instance().GetResource(Resource::Coins);
}

void CombatModifierHooks::OnChallengesEnemySpawned(Enemy& /*a_Enemy*/) {
    ++m_Spawned;
    if (m_Log) {
        m_Log->push_back("challenges");
    }
}

void CombatModifierHooks::OnChallengesEnemyKilled(Enemy& /*a_Enemy*/) {
    ++m_Killed;
}

CombatModifierHooks& CombatTest::RecordModifiers() {
    auto hooks = std::make_shared<CombatModifierHooks>();
    // The run services share ownership, so the returned reference stays good until another object
    // is installed.
    RunServices::Get().m_Modifiers = hooks;
    return *hooks;
}

void CombatTest::ApplyDebuff(const DescriptionDebuff& a_Description, Enemy& a_Enemy) {
    auto debuff = std::make_unique<Debuff>();
    // The debuff takes its values from the description before Apply takes it over.
    debuff->OnCreated(a_Description);
    Debuff::Apply(std::move(debuff), a_Enemy);
}
