#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/WaveManager.h"

namespace {

using CombatSmokeTest = CombatTest;

// An enemy walks a straight lane to the crystal and costs one life; a tower beside the lane
// kills the next one first.
TEST_F(CombatSmokeTest, EnemiesWalkToTheCrystalOrDieOnTheWay) {
    Build({"──────"});
    Path& lane = AddLane({0, 0}, {1, 0});
    Enemy& walker = EnemyTemplate();
    Spawn(walker, lane);
    ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
    EXPECT_EQ(Lives(), 9);

    const Range& range = DiamondRange(2);
    const Projectile& arrow = ProjectileTemplate();
    SetTowerStats(TowerType::Arrow, 5.0f, 1.0f, arrow, range);
    Build({"."}, {3, 1});
    PlaceTower(TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
               {3, 1});
    BeginWave();
    Spawn(walker, lane);
    ASSERT_TRUE(StepUntil([&] { return LivingEnemies() == 0; }));
    EXPECT_EQ(Lives(), 9);
}

}  // namespace
