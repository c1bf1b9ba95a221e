#pragma once

#include "core/flow/LayerGuard.h"

#include "combat/CombatEvents.h"

// Shows the fight as it happens: hits flash, deaths burst in their lane's colour, spawns puff,
// coin drops pop up and a leak flashes the crystal and the screen's frame. It only watches.
class CombatEffects : public CombatListener {
public:
    void OnEnemySpawned(const Enemy& a_Enemy) override;
    void OnProjectileHit(const Projectile& a_Projectile, const Enemy& a_Enemy,
                         float a_Damage) override;
    void OnEnemyKilled(const Enemy& a_Enemy) override;
    void OnEnemyArrived(const Enemy& a_Enemy, int a_LivesLost) override;
};
