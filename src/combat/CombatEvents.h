#pragma once

#include <cstddef>
#include <vector>

#include "platform/Transform.h"

class DescriptionDebuff;
class Enemy;
class Projectile;
class TileTower;

// What a fight tells those who show or record it, as it happens, with the objects involved. An
// enemy killed or at the crystal is still whole when it is told: it is freed at the end of the
// step. Listeners only watch; the fight never reads what they do, and while none listens raising
// an event costs one test of a counter.
// Listeners are registered for the whole process and are dropped when they are freed. A hook must
// not change the fight (its enemies, shots and resources): it runs in the middle of a step.
class CombatListener {
public:
    CombatListener() = default;
    // A copy starts unregistered.
    CombatListener(const CombatListener&) {}
    CombatListener& operator=(const CombatListener&) { return *this; }
    virtual ~CombatListener();

    // Registered last: hooks are raised in registration order.
    void StartListeningToCombat();
    void StopListeningToCombat();
    bool IsListeningToCombat() const;

    // After the spawn's own handlers have had it; its lane is its m_Path.
    virtual void OnEnemySpawned(const Enemy& /*a_Enemy*/) {}
    // a_Projectile has just left a_Tower for a_Target.
    virtual void OnTowerShot(const TileTower& /*a_Tower*/, const Projectile& /*a_Projectile*/,
                             const Enemy& /*a_Target*/) {}
    // Before the damage lands: a_Damage is what the hit deals, of which an armour or a shield may
    // take a share. Only an enemy still standing is hit.
    virtual void OnProjectileHit(const Projectile& /*a_Projectile*/, const Enemy& /*a_Enemy*/,
                                 float /*a_Damage*/) {}
    virtual void OnEnemyKilled(const Enemy& /*a_Enemy*/) {}
    // At its lane's crystal; a_LivesLost is 0 while the run is invincible.
    virtual void OnEnemyArrived(const Enemy& /*a_Enemy*/, int /*a_LivesLost*/) {}
    // The enemy skipped ahead from a_From to where it now stands.
    virtual void OnEnemyBlinked(const Enemy& /*a_Enemy*/, platform::Vec3 /*a_From*/) {}
    // A debuff took hold of the enemy, or one it already carried started over.
    virtual void OnDebuffApplied(const Enemy& /*a_Enemy*/, const DescriptionDebuff& /*a_Debuff*/) {}
    // A ballista's bolt struck the ground at a_Point.
    virtual void OnBoltLanded(platform::Vec3 /*a_Point*/) {}

    static bool HasListeners() { return s_Count > 0; }

    // Raises a_Hook(listener) on every listener registered when the call starts that is still
    // registered when its turn comes.
    template <class F>
    static void Raise(F&& a_Hook) {
        if (s_Count == 0) {
            return;
        }
        const std::vector<CombatListener*> listeners = Registry();
        for (CombatListener* listener : listeners) {
            if (listener->IsListeningToCombat()) {
                a_Hook(*listener);
            }
        }
    }

private:
    static std::vector<CombatListener*>& Registry();

    // The registry's size, read on every event without a call.
    static inline std::size_t s_Count = 0;
};
