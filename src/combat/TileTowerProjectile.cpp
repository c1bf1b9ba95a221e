/*
 * Runs the cooldown and the shooting. OnBeginWave fixes the target count and the projectile
 * template for the wave, OnUpdated fills the counter and then asks the range for targets, and
 * AttackTargetEnemy launches one projectile at each. Before the first OnBeginWave there is no
 * projectile template, so nothing is shot.
 */
#include "combat/TileTowerProjectile.h"

#include "combat/CombatEvents.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/TowerTemplate.h"
#include "core/StatsManager.h"
#include "platform/Scene.h"

TileTowerProjectile::TileTowerProjectile(const Tile& a_Template) : TileTower(a_Template) {
    if (a_Template.m_TowerTemplate) {
        m_ProjectileOverride = a_Template.m_TowerTemplate->m_ProjectileOverride;
    }
}

void TileTowerProjectile::OnBeginWave() {
    CalculateStats();
    // Ready at once: the first enemy to come in range is shot in that step.
    m_AttackCounter = m_CalculatedAttackCooldown;
    const TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_Type);
    m_CalculatedNumAttackTargets = stats ? stats->m_NumAttackTargets : 1;
    m_ProjectileTemplate = GetProjectileTemplateOverride();
}

void TileTowerProjectile::OnUpdated(float a_CombatDelta) {
    // The step that fills the counter does not shoot yet: with a cooldown of 1, speed 1 and steps
    // of 0.25, four steps fill it and the fifth attacks.
    if (m_AttackCounter < m_CalculatedAttackCooldown) {
        m_AttackCounter += a_CombatDelta * GetAttackSpeed();
        return;
    }
    const Range* range = GetRange();
    if (!range || !m_ProjectileTemplate) {
        return;
    }
    const std::optional<std::vector<Enemy*>> targets =
        range->GetBestEnemies(m_CalculatedNumAttackTargets, m_TargetingMode);
    if (!targets) {
        return;
    }
    for (Enemy* enemy : *targets) {
        // Checked per target, since earlier shots and their listeners ran after the list was made.
        // Resetting the counter only on a shot keeps a tower without targets ready.
        if (enemy->IsAlive()) {
            AttackTargetEnemy(*enemy);
            m_AttackCounter = 0.0f;
        }
    }
}

void TileTowerProjectile::AttackTargetEnemy(Enemy& a_Enemy) {
    auto& projectile = static_cast<Projectile&>(
        platform::Scene::Get().Adopt(MakeProjectileOfClass(*m_ProjectileTemplate)));
    projectile.SetPosition(GetProjectileSpawnPosition());
    projectile.OnCreated(GetDamage(), this, true);
    projectile.SetAttackTarget(a_Enemy);
    ++m_MuzzleFlashes;
    // Raised last, so listeners see the projectile placed, created and aimed.
    CombatListener::Raise([this, &projectile, &a_Enemy](CombatListener& a_Listener) {
        a_Listener.OnTowerShot(*this, projectile, a_Enemy);
    });
}

platform::Vec3 TileTowerProjectile::GetProjectileSpawnPosition() const {
    return GetPosition() + platform::Vec3{0.0f, kProjectileSpawnHeight + m_GraphicsHeight, 0.0f};
}
