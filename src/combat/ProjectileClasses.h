#pragma once

#include <vector>

#include "combat/Projectile.h"
#include "grid/GridPosition.h"

// The ways a projectile delivers its damage.

// Flies to its target's aim point and hits it; vanishes when the target is gone.
class ProjectileHoming : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileHoming)
    explicit ProjectileHoming(const Projectile& a_Template) : Projectile(a_Template) {}

    static constexpr float kHitDistanceSquared = 0.03f;

    // True while a fading shot waits to go.
    bool m_IsFading = false;

    void DestroyProjectile() override;
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;
};

// Follows a height curve to a point on the ground in 1 / speed seconds, whatever the distance,
// and acts there. Hits nothing in flight.
class ProjectileCurving : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileCurving)
    explicit ProjectileCurving(const Projectile& a_Template) : Projectile(a_Template) {}

    float m_BallisticCurveCounter = 0.0f;
    platform::Vec3 m_StartPosition;

    void OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) override;
    void SetAttackTarget(Enemy& a_Enemy) override;
    virtual void OnImpact() {}
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;

    // The curve's height at a progress, straight between its keys.
    float EvaluateCurve(float a_Progress) const;

protected:
    // One step of the flight; true once it has landed (and gone).
    bool Fly(float a_CombatDelta);
};

// Lands a tile ahead of a moving enemy when that is still in range, and may splash backwards.
class ProjectileCannonball : public ProjectileCurving {
public:
    PLATFORM_OBJECT(ProjectileCannonball)
    explicit ProjectileCannonball(const Projectile& a_Template) : ProjectileCurving(a_Template) {}

    GridPosition m_TargetGridPosition;

    void SetAttackTarget(Enemy& a_Enemy) override;
    void OnImpact() override;
    void SpawnExplosionAtPosition(platform::Vec3 a_Position);
};

// Explodes over three cells in a line along its tower's facing.
class ProjectileMortar : public ProjectileCurving {
public:
    PLATFORM_OBJECT(ProjectileMortar)
    explicit ProjectileMortar(const Projectile& a_Template) : ProjectileCurving(a_Template) {}

    GridPosition m_TargetGridPosition;

    void SetAttackTarget(Enemy& a_Enemy) override;
    void OnImpact() override;
    void SpawnExplosionAtPosition(platform::Vec3 a_Position);
};

// Aimed by position; lands near its cell and leaves what it carries there.
class ProjectileBallista : public ProjectileCurving {
public:
    PLATFORM_OBJECT(ProjectileBallista)
    explicit ProjectileBallista(const Projectile& a_Template) : ProjectileCurving(a_Template) {}

    GridPosition m_TargetGridPosition;

    void OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) override;
    void SetAttackTarget(Enemy& a_Enemy) override;
    void OnImpact() override;
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;
};

// Hurts every enemy that enters it during its first half second of combat clock.
class ProjectileCannonballExplosion : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileCannonballExplosion)
    explicit ProjectileCannonballExplosion(const Projectile& a_Template) : Projectile(a_Template) {}

    float m_Timer = 0.0f;

    void OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) override;
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;
    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
};

// Rolls along its facing, hitting everything on its way; picks up trap debuffs, stops at its
// target point or on spikes.
class ProjectileBoulder : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileBoulder)
    explicit ProjectileBoulder(const Projectile& a_Template) : Projectile(a_Template) {}

    static constexpr float kRollSpeed = 2.0f;
    static constexpr float kSpikeDamageFactor = 1.7f;

    bool m_IsSnowball = false;
    bool m_IsBroken = false;
    float m_SpinDegrees = 0.0f;

    void OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound) override;
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;
    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
    void BoulderEndRoutine();
};

// Circles over its tower's range cells from wave start to wave end.
class ProjectileOrb : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileOrb)
    explicit ProjectileOrb(const Projectile& a_Template) : Projectile(a_Template) {}

    std::vector<platform::Vec3> m_PathPoints;
    int m_PathPointIndex = 0;
    bool m_IsAnimatingOut = false;

    void AnimateOut() { m_IsAnimatingOut = true; }
    void SetPathPoints(const std::vector<GridPosition>& a_Positions, int a_StartIndex);
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override;
    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
};

// A beam between two towers that hurts every enemy walking into it.
class ProjectileLink : public Projectile {
public:
    PLATFORM_OBJECT(ProjectileLink)
    explicit ProjectileLink(const Projectile& a_Template) : Projectile(a_Template) {}

    static constexpr float kOpacity = 0.4f;

    void SetVolume(const TileTower& a_TowerA, const TileTower& a_TowerB);
    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
};
