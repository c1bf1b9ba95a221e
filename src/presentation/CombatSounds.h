#pragma once

#include "core/flow/LayerGuard.h"

#include "combat/CombatEvents.h"

// Lets the fight be heard: a hit, a death, a spawn and a blink each play their clip as they
// happen. Only where a backend plays; it only watches.
class CombatSounds : public CombatListener {
public:
    void OnEnemySpawned(const Enemy& a_Enemy) override;
    void OnProjectileHit(const Projectile& a_Projectile, const Enemy& a_Enemy,
                         float a_Damage) override;
    void OnEnemyKilled(const Enemy& a_Enemy) override;
    void OnEnemyBlinked(const Enemy& a_Enemy, platform::Vec3 a_From) override;
};
