#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/OverlapWorld.h"

class DescriptionDebuff;
class Enemy;
class TileTower;

// A projectile. Templates are plain data naming how the shot delivers its damage in m_Class; a
// fired clone is made as that family's class (MakeProjectileOfClass). The fields below the
// common ones are read only by the families that name them. Flights run on the combat clock.
class Projectile : public platform::Object {
public:
    PLATFORM_OBJECT(Projectile)
    using Object::Object;

    enum class Class : std::int32_t {
        ProjectileHoming,
        ProjectileCurving,
        ProjectileCannonball,
        ProjectileMortar,
        ProjectileBallista,
        ProjectileCannonballExplosion,
        ProjectileBoulder,
        ProjectileOrb,
        ProjectileLink,
    };

    // One point of a flight's height curve: height over flight progress, 0 to 1.
    struct CurveKey {
        float m_Time = 0.0f;
        float m_Value = 0.0f;

        friend bool operator==(const CurveKey&, const CurveKey&) = default;
    };

    Class m_Class = Class::ProjectileHoming;
    // Units per second (homing) or flights per second (curving) of combat clock.
    float m_Speed = 8.0f;
    // A shot with a visible part fades out before it is destroyed.
    bool m_HasGraphics = true;
    // Given with direct damage, or none.
    const DescriptionDebuff* m_DebuffToApply = nullptr;

    // Homing shots.
    float m_DestroyDelay = 0.5f;
    // Curving shots, in order of progress.
    std::vector<CurveKey> m_BallisticCurve;
    // Cannonballs, mortar shells and bolts: what they spawn where they land.
    const Projectile* m_ImpactProjectile = nullptr;
    bool m_AnticipateByOneTile = true;
    // Explosions: seconds of combat clock they hurt, and engine seconds they stay.
    float m_GroundDamageDuration = 0.5f;
    float m_Duration = 1.0f;
    // Boulders: what a spike trap turns them into.
    const Projectile* m_BoulderExplosionProjectileTemplate = nullptr;
    // Orbs.
    float m_OrbSpeed = 2.0f;

    // State of a fired projectile.
    float m_Damage = 0.0f;
    platform::Handle<Enemy> m_Target;
    platform::Vec3 m_TargetPosition;
    // In flight; set when a target is given (on creation for boulders and bolts).
    bool m_IsActive = false;
    // The tower that fired; it may be gone before the shot lands.
    platform::Handle<TileTower> m_OwningTower;
    // Horizontal facing, for flights that move along it.
    platform::Vec3 m_Forward{0.0f, 0.0f, 1.0f};
    // The trigger volume of explosions, boulders, orbs and links.
    platform::VolumeId m_Collider = platform::kNoVolume;

    // Virtual operations, in the order the families override them.
    virtual void OnCreated(float a_Damage, TileTower* a_OwningTower, bool a_PlaySound);
    virtual void SetAttackTarget(Enemy& a_Enemy);
    virtual void SetAttackPosition(platform::Vec3 a_TargetPosition) {
        m_TargetPosition = a_TargetPosition;
    }
    virtual void DestroyProjectile();
    // The damage, then the debuff the shot gives.
    void DealDamageToEnemy(Enemy& a_Enemy, float a_Damage);

    // Turns to face a point, height ignored.
    void FaceTowards(platform::Vec3 a_Point);
    // A trigger volume on the projectile layer, centred on the projectile.
    void AddTriggerVolume(platform::Vec3 a_HalfExtents);

protected:
    // The damage alone, told to the combat's listeners first.
    void HitEnemy(Enemy& a_Enemy, float a_Damage);
};

// A fired clone of the template, made as its family's class.
std::unique_ptr<Projectile> MakeProjectileOfClass(const Projectile& a_Template);
