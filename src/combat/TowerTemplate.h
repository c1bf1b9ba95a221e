#pragma once

#include <cstdint>
#include <vector>

#include "combat/Range.h"
#include "core/TowerType.h"
#include "platform/Object.h"

class Projectile;
class Tile;

// What a tower tile attacks with. The class names the tower's behaviour family; the fields below
// the common ones are read only by the classes that name them. Damage, cooldown and targets per
// attack are run values of the type (tower stats), not of the template.
class TowerTemplate : public platform::Object {
public:
    PLATFORM_OBJECT(TowerTemplate)
    using Object::Object;

    enum class Class : std::int32_t {
        TileTowerProjectile,
        TileTowerAmmo,
        TileTowerAdjacentPower,
        TileTowerAdjacentRangeIncrease,
        TileTowerBallista,
        TileTowerBeam,
        TileTowerBlooming,
        TileTowerBoulder,
        TileTowerCannon,
        TileTowerCluster,
        TileTowerFlame,
        TileTowerLink,
        TileTowerLinkHybrid,
        TileTowerOrb,
        TileTowerScaffold,
        TileTowerTech,
        TileTowerTimed,
    };
    enum class ConnectionType : std::int32_t { Adjacent = 0, Surrounding = 1, Connected = 2 };

    static constexpr int kLinkMaxDist = 60;
    static constexpr int kLinkHybridMaxDist = 100;

    Class m_Class = Class::TileTowerProjectile;
    TowerType m_Type = TowerType::None;
    // The range the tower spawns with.
    const Range* m_RangeTemplate = nullptr;
    float m_AttackSpeed = 1.0f;
    Range::TargetingMode m_TargetingMode = Range::TargetingMode::LowestHealth;
    // Fixed on the template; the attack loop fires the type's projectile instead.
    const Projectile* m_ProjectileOverride = nullptr;

    // Ammunition towers.
    int m_AmmoMax = 3;
    // Adjacent-power and range-increase towers: the tile class counted next to the tower, and the
    // classes a connected group may run through.
    const Tile* m_AdjacentTileType = nullptr;
    std::vector<const Tile*> m_AdjacentTileTypes;
    float m_DamageBoostPerTile = 0.0f;
    ConnectionType m_ConnectionType = ConnectionType::Adjacent;
    // Beam towers: hits until the full ramp, and seconds between hits.
    int m_DamageIncrementSteps = 5;
    float m_AttackCooldown = 1.0f;
    // Blooming towers: a bloom every that many turns (0 once, -1 always).
    int m_BloomingTurns = 2;
    const Range* m_BloomingRangeTemplate = nullptr;
    const Range* m_DormantRangeTemplate = nullptr;
    // Cluster towers: damage per other connected cluster tower.
    float m_DamagePerTower = 0.2f;
    // Link towers.
    const Projectile* m_LinkProjectileTemplate = nullptr;
    int m_MaxDistBetweenTowers = kLinkMaxDist;
    // Orb towers.
    const Projectile* m_ProjectileOrbTemplate = nullptr;
    // Scaffold towers; not read.
    const Range* m_UpgradedRange = nullptr;
    // Timed towers: seconds open without a shot, after the grace period.
    float m_UpTime = 5.0f;
    float m_GracePeriod = 1.0f;
};
