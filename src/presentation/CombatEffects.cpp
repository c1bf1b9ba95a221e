/*
 * Turns combat events into calls on the shared EffectsManager, passing positions and colours read
 * from the enemy during the event. It keeps no state; the manager decides how an effect looks, how
 * long it lasts and whether an invincible run hides it.
 */
#include "presentation/CombatEffects.h"

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "core/StatsManager.h"
#include "grid/Path.h"
#include "presentation/EffectsManager.h"

void CombatEffects::OnEnemySpawned(const Enemy& a_Enemy) {
    EffectsManager::Instance().PlayEnemySpawnEffect(a_Enemy.GetPosition());
}

void CombatEffects::OnProjectileHit(const Projectile& /*a_Projectile*/, const Enemy& a_Enemy,
                                    float /*a_Damage*/) {
    EffectsManager::Instance().PlayHitEffect(a_Enemy.GetPosition());
}

void CombatEffects::OnEnemyKilled(const Enemy& a_Enemy) {
    EffectsManager& effects = EffectsManager::Instance();
    effects.PlayDeathEffect(a_Enemy);
    // The pop-up only displays the amount from the stats; no coins are paid out here.
    if (a_Enemy.DropsCoins()) {
        effects.PlayResourceCollectionEffect(Resource::Coins,
                                             StatsManager::Instance().m_Stats.m_NumCoinsPerDrop,
                                             a_Enemy.GetPosition());
    }
}

void CombatEffects::OnEnemyArrived(const Enemy& a_Enemy, int a_LivesLost) {
    EffectsManager& effects = EffectsManager::Instance();
    const Path* path = a_Enemy.m_Path.Get();
    // The path's end stands for the crystal; an enemy without a path uses its own position.
    const platform::Vec3 crystal = path ? path->m_EndPoint : a_Enemy.GetPosition();
    effects.PlayCrystalDamageEffect(crystal);
    effects.PlayLifeLossEffect(crystal);
    // An arrival that costs no lives still asks for the effects at the crystal, but not for the
    // screen's frame.
    if (a_LivesLost > 0) {
        effects.PlayLifeLossVignetteEffect();
    }
}

void CombatEffects::OnEnemyBlinked(const Enemy& a_Enemy, platform::Vec3 a_From) {
    EffectsManager::Instance().PlayBlinkEffect(a_Enemy.GetPosition(), a_From,
                                               EffectsManager::GetLaneColour(a_Enemy));
}

void CombatEffects::OnDebuffApplied(const Enemy& a_Enemy, const DescriptionDebuff& a_Debuff) {
    // Other debuff types show nothing here.
    if (a_Debuff.m_Type == DescriptionDebuff::Type::Ice) {
        EffectsManager::Instance().PlayIceEffect(a_Enemy.GetPosition());
    }
}

void CombatEffects::OnBoltLanded(platform::Vec3 a_Point) {
    EffectsManager::Instance().PlayBallistaImpactEffect(a_Point);
}
