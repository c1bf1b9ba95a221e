#pragma once

#include <cstdint>
#include <vector>

#include "platform/Object.h"

class DescriptionDebuff;

// A projectile template. The class names how it delivers its damage; the fields below the
// common ones are read only by the classes that name them.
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
};
