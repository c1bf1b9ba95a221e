/*
 * Carries the behaviour the projectile families share and turns a plain template into an object of
 * its family. OnCreated stores the damage and the tower, then SetAttackTarget stores the enemy and
 * puts the shot in flight. The families' own steps and overlaps call DealDamageToEnemy, or
 * HitEnemy for damage without a debuff. m_IsActive ties the two ends together: aiming sets it and
 * DestroyProjectile clears it.
 */
#include "combat/Projectile.h"

#include <cmath>

#include "combat/CombatEvents.h"
#include "combat/CombatLayers.h"
#include "combat/Debuff.h"
#include "combat/Enemy.h"
#include "combat/ProjectileClasses.h"
#include "combat/TileTower.h"
#include "platform/Scene.h"

void Projectile::OnCreated(float a_Damage, TileTower* a_OwningTower, bool /*a_PlaySound*/) {
    m_Damage = a_Damage;
    // Without a tower the handle keeps what the template clone already held.
    if (a_OwningTower) {
        m_OwningTower = a_OwningTower;
    }
}

void Projectile::SetAttackTarget(Enemy& a_Enemy) {
    m_Target = &a_Enemy;
    FaceTowards(a_Enemy.GetProjectileTarget());
    m_IsActive = true;
}

void Projectile::DestroyProjectile() {
    // The flag lets only the first call remove the shot, so an impact that explodes several times
    // may call this after each explosion. A shot that was never active is not removed here.
    if (!m_IsActive) {
        return;
    }
    m_IsActive = false;
    platform::Scene::Get().Destroy(this);
}

void Projectile::HitEnemy(Enemy& a_Enemy, float a_Damage) {
    // An enemy already down takes no damage, so it is not hit either.
    if (CombatListener::HasListeners() && a_Enemy.m_IsAlive && a_Enemy.IsAlive()) {
        CombatListener::Raise([this, &a_Enemy, a_Damage](CombatListener& a_Listener) {
            a_Listener.OnProjectileHit(*this, a_Enemy, a_Damage);
        });
    }
    a_Enemy.TakeDamage(a_Damage);
}

void Projectile::DealDamageToEnemy(Enemy& a_Enemy, float a_Damage) {
    HitEnemy(a_Enemy, a_Damage);
    if (m_DebuffToApply) {
        auto debuff = std::make_unique<Debuff>();
        debuff->OnCreated(*m_DebuffToApply);
        Debuff::Apply(std::move(debuff), a_Enemy);
    }
}

void Projectile::FaceTowards(platform::Vec3 a_Point) {
    const platform::Vec3 offset = a_Point - GetPosition();
    const float length = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    // An offset of (3, y, 4) has length 5 and gives (0.6, 0, 0.8). Straight above or below there
    // is no direction to divide out, so the old facing stays.
    if (length > 0.0f) {
        m_Forward = {offset.x / length, 0.0f, offset.z / length};
    }
}

void Projectile::AddTriggerVolume(platform::Vec3 a_HalfExtents) {
    // Later calls keep the first box, whatever extents they pass; ProjectileLink therefore sets
    // its box again itself.
    if (m_Collider == platform::kNoVolume) {
        CombatLayers::SetUpLayerCollisions();
        m_Collider = platform::OverlapWorld::Get().AddVolume(*this, {{}, a_HalfExtents},
                                                             CombatLayers::kProjectile);
    }
}

std::unique_ptr<Projectile> MakeProjectileOfClass(const Projectile& a_Template) {
    using Class = Projectile::Class;
    switch (a_Template.m_Class) {
        case Class::ProjectileHoming:
            return std::make_unique<ProjectileHoming>(a_Template);
        case Class::ProjectileCurving:
            return std::make_unique<ProjectileCurving>(a_Template);
        case Class::ProjectileCannonball:
            return std::make_unique<ProjectileCannonball>(a_Template);
        case Class::ProjectileMortar:
            return std::make_unique<ProjectileMortar>(a_Template);
        case Class::ProjectileBallista:
            return std::make_unique<ProjectileBallista>(a_Template);
        case Class::ProjectileCannonballExplosion:
            return std::make_unique<ProjectileCannonballExplosion>(a_Template);
        case Class::ProjectileBoulder:
            return std::make_unique<ProjectileBoulder>(a_Template);
        case Class::ProjectileOrb:
            return std::make_unique<ProjectileOrb>(a_Template);
        case Class::ProjectileLink:
            return std::make_unique<ProjectileLink>(a_Template);
    }
    // Reached only by a value outside the enum, which then flies as a homing shot.
    return std::make_unique<ProjectileHoming>(a_Template);
}
