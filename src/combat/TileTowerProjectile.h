#pragma once

#include <memory>

#include "combat/TileTower.h"
#include "combat/TowerTemplate.h"

// The attack loop shared by most towers: a cooldown on the combat clock, the best targets of the
// range, and one projectile per target.
class TileTowerProjectile : public TileTower {
public:
    PLATFORM_OBJECT(TileTowerProjectile)
    explicit TileTowerProjectile(const Tile& a_Template);

    // Where shots start, above the tower's cell.
    static constexpr float kProjectileSpawnHeight = 0.6f;

    // What this wave's shots are cloned from, and the override fixed on the tower template
    // (the attack loop does not read it).
    const Projectile* m_ProjectileTemplate = nullptr;
    const Projectile* m_ProjectileOverride = nullptr;
    // Combat time gathered toward the next attack; at the cooldown the tower is ready.
    float m_AttackCounter = 0.0f;
    int m_CalculatedNumAttackTargets = 1;
    // Shots fired so far; the muzzle flash plays for each.
    int m_MuzzleFlashes = 0;

    void OnBeginWave() override;
    void OnUpdated(float a_CombatDelta) override;
    virtual void AttackTargetEnemy(Enemy& a_Enemy);

    platform::Vec3 GetProjectileSpawnPosition() const;
};

// A cannon: its balls may splash onto the road tile before the one they land on.
class TileTowerCannon : public TileTowerProjectile {
public:
    PLATFORM_OBJECT(TileTowerCannon)
    using TileTowerProjectile::TileTowerProjectile;
};

// Fires only while it holds charges; they reload one by one, and every wave end adds three.
class TileTowerAmmo : public TileTowerProjectile {
public:
    PLATFORM_OBJECT(TileTowerAmmo)
    explicit TileTowerAmmo(const Tile& a_Template);

    static constexpr int kRefill = 3;

    int m_AmmoMax = 3;
    int m_AmmoCurrent = 0;
    float m_AmmoRechargeTimer = 0.0f;

    void OnPlaced(bool a_FromSaveGameState) override;
    void OnEndWave() override;
    void OnBeginWave() override;
    void OnUpdated(float a_CombatDelta) override;
    void AttackTargetEnemy(Enemy& a_Enemy) override;

private:
    void AddAmmo(int a_Amount);
};

// Deals flat extra damage for every tile of one class next to it, or in its connected group.
class TileTowerAdjacentPower : public TileTowerProjectile {
public:
    PLATFORM_OBJECT(TileTowerAdjacentPower)
    explicit TileTowerAdjacentPower(const Tile& a_Template);

    float m_DamageBoostPerTile = 0.0f;
    int m_NumBoosts = 0;
    TowerTemplate::ConnectionType m_ConnectionType = TowerTemplate::ConnectionType::Adjacent;

    void OnGridChanged() override;
    float GetDamage() const override;
    void CalculateAdjacentTiles();
    void CalculatedConnected();
};

// Its range grows one upgrade for every neighbour of one class, and one more on high ground.
class TileTowerAdjacentRangeIncrease : public TileTowerProjectile {
public:
    PLATFORM_OBJECT(TileTowerAdjacentRangeIncrease)
    using TileTowerProjectile::TileTowerProjectile;

    int m_NumBoosts = 0;
    // Up, right, down, left: shown where the neighbour is water.
    bool m_Connectors[4] = {false, false, false, false};

    void OnGridChanged() override;
    void OnMoved() override;
    void OnPlaced(bool a_FromSaveGameState) override;
    void CalculateAdjacentTiles();
    bool HasConnectorInDirection(GridPosition a_Direction) const;
};

// A tower clone of the template, made as its tower family's class. Families whose attacks come
// later stand as towers that do not attack.
std::unique_ptr<Tile> MakeTowerOfClass(const Tile& a_Template);
