#pragma once

#include "core/flow/LayerGuard.h"

#include "combat/CombatEvents.h"

// Shows the fight as it happens: hits flash, deaths burst in their lane's colour, spawns puff,
// coin drops pop up, a leak flashes the crystal and the screen's frame, a blink leaves ghosts
// behind, frost sparkles on a chilled enemy and a bolt throws up splinters. It only watches.
class CombatEffects : public CombatListener {
public:
    void OnEnemySpawned(const Enemy& a_Enemy) override;
    void OnProjectileHit(const Projectile& a_Projectile, const Enemy& a_Enemy,
                         float a_Damage) override;
    void OnEnemyKilled(const Enemy& a_Enemy) override;
    void OnEnemyArrived(const Enemy& a_Enemy, int a_LivesLost) override;
    void OnEnemyBlinked(const Enemy& a_Enemy, platform::Vec3 a_From) override;
    void OnDebuffApplied(const Enemy& a_Enemy, const DescriptionDebuff& a_Debuff) override;
    void OnBoltLanded(platform::Vec3 a_Point) override;
};
