/*
 * Maps four combat events, spawn, hit, kill and blink, to one sound kind each through
 * AudioManager; the event's details are ignored, so damage or enemy type does not change the
 * request.
 */
#include "presentation/CombatSounds.h"

#include "presentation/AudioManager.h"

void CombatSounds::OnEnemySpawned(const Enemy& /*a_Enemy*/) {
    AudioManager::PlayIfHeard(SoundKind::Spawn);
}

void CombatSounds::OnProjectileHit(const Projectile& /*a_Projectile*/, const Enemy& /*a_Enemy*/,
                                   float /*a_Damage*/) {
    AudioManager::PlayIfHeard(SoundKind::Hit);
}

void CombatSounds::OnEnemyKilled(const Enemy& /*a_Enemy*/) {
    AudioManager::PlayIfHeard(SoundKind::Death);
}

void CombatSounds::OnEnemyBlinked(const Enemy& /*a_Enemy*/, platform::Vec3 /*a_From*/) {
    AudioManager::PlayIfHeard(SoundKind::Teleport);
}
