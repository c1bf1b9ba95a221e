/*
 * Gives each enemy family its one behaviour by overriding the spawn, step or damage method of
 * Enemy and building on the base version. The families with timers call Walk first and stop when
 * it returns true, because the enemy has then arrived and been handed over for removal.
 * MakeEnemyOfClass turns a template into the matching class, copying the authored fields while the
 * family's own counters start from their defaults.
 */
#include "combat/EnemyClasses.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/WaveManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"

void EnemyArmored::TakeDamage(float a_Amount) {
    if (m_IsAlive && m_Armor > 0) {
        // Armour counts hits, not damage, and the hit that uses it up is still reduced. With
        // armour 2 and a reduction of 0.4, three hits of 10 deal 6, 6 and 10.
        --m_Armor;
        // At least a tenth of the hit gets through, and a negative reduction cannot raise it.
        a_Amount *= std::clamp(1.0f - m_DamageReduction, 0.1f, 1.0f);
        if (m_Armor == 0) {
            // Changed before RefreshTint, so that the refresh runs on the new state.
            m_ShowsArmour = false;
            RefreshTint();
        }
    }
    Enemy::TakeDamage(a_Amount);
}

void EnemyBlink::OnUpdated(float a_CombatDelta) {
    if (Walk(a_CombatDelta)) {
        return;
    }
    if (m_BlinkCounter < m_BlinkCooldown) {
        m_BlinkCounter += a_CombatDelta;
        return;
    }
    // Reset before the road is checked, so a blink that cannot happen waits a full cooldown for
    // its next try.
    m_BlinkCounter = 0.0f;
    GridManager& grid = GridManager::Instance();
    const auto* road = dynamic_cast<const TilePath*>(
        grid.GetTileByPosition(GridManager::WorldToGridPosition(GetPosition())));
    const std::vector<platform::Vec3>& points = GetPathPoints();
    const int lastIndex = static_cast<int>(points.size()) - 1;
    // The cast yields null off the road. The index may reach the last point but not pass it, which
    // leaves the arrival to Walk: with five points, 3 can become 4, but 4 stays.
    if (road && grid.GetPathTileByOffset(*road, 1) && m_PathPointIndex < lastIndex) {
        const platform::Vec3 from = GetPosition();
        ++m_PathPointIndex;
        SetPosition(points[static_cast<std::size_t>(m_PathPointIndex)]);
        CombatListener::Raise(
            [this, from](CombatListener& a_Listener) { a_Listener.OnEnemyBlinked(*this, from); });
    }
}

void EnemyHealing::OnUpdated(float a_CombatDelta) {
    if (Walk(a_CombatDelta)) {
        return;
    }
    if (m_CooldownCounter < m_HealCooldown) {
        // The counter is compared before it grows, so with a cooldown of 5 and steps of 0.5 ten
        // steps fill it and the eleventh heals.
        m_CooldownCounter += a_CombatDelta;
        return;
    }
    Heal(m_HealAmount);
    m_CooldownCounter = 0.0f;
}

void EnemyPhasing::OnCreated(int a_Level, float a_HPScaling) {
    Enemy::OnCreated(a_Level, a_HPScaling);
    // Has to follow the base call, which creates the volume that phasing switches off.
    SetPhasingEnabled(true);
}

void EnemyPhasing::OnUpdated(float a_CombatDelta) {
    if (Walk(a_CombatDelta) || !m_IsPhasing) {
        return;
    }
    if (m_PhasingDurationCounter >= m_PhasingDuration) {
        SetPhasingEnabled(false);
    } else {
        m_PhasingDurationCounter += a_CombatDelta;
    }
}

void EnemyPhasing::SetPhasingEnabled(bool a_Enabled) {
    m_IsPhasing = a_Enabled;
    platform::OverlapWorld::Get().SetEnabled(m_Collider, !a_Enabled);
}

void EnemyShield::OnCreated(int a_Level, float a_HPScaling) {
    Enemy::OnCreated(a_Level, a_HPScaling);
    m_ShieldRegenerationCounter = m_ShieldRegenerationTime;
    SetShieldEnabled(true);
}

void EnemyShield::TakeDamage(float a_Amount) {
    if (!m_HasShield || !m_IsAlive) {
        Enemy::TakeDamage(a_Amount);
        return;
    }
    // The hit is dropped whole, whatever its size, and debuff damage breaks the shield just the
    // same. The base is not called, so health and health bar stay untouched, and regeneration
    // counts from zero.
    m_ShieldRegenerationCounter = 0.0f;
    SetShieldEnabled(false);
}

void EnemyShield::OnUpdated(float a_CombatDelta) {
    if (Walk(a_CombatDelta) || m_HasShield) {
        return;
    }
    if (m_ShieldRegenerationCounter >= m_ShieldRegenerationTime) {
        SetShieldEnabled(true);
    } else {
        m_ShieldRegenerationCounter += a_CombatDelta;
    }
}

void EnemySpeedup::OnUpdated(float a_CombatDelta) {
    if (Walk(a_CombatDelta) || m_NumSpeedUpsCounter >= m_NumSpeedUps) {
        return;
    }
    if (m_IncrementTimer < m_IncrementCooldown) {
        m_IncrementTimer += a_CombatDelta;
        return;
    }
    ++m_NumSpeedUpsCounter;
    m_IncrementTimer = 0.0f;
    // Adds to the same sum as the debuffs, so a slow and a speed-up offset each other. Ten
    // increments of 0.1 raise a base of 1 to 2, within the speed limits.
    ChangeMovementSpeed(m_IncrementAmount);
}

std::unique_ptr<Enemy> MakeEnemyOfClass(const Enemy& a_Template) {
    using Class = Enemy::Class;
    switch (a_Template.m_Class) {
        case Class::Enemy:
            break;
        case Class::EnemyArmored:
            return std::make_unique<EnemyArmored>(a_Template);
        case Class::EnemyBlink:
            return std::make_unique<EnemyBlink>(a_Template);
        case Class::EnemyFlying:
            return std::make_unique<EnemyFlying>(a_Template);
        case Class::EnemyHealing:
            return std::make_unique<EnemyHealing>(a_Template);
        case Class::EnemyPhasing:
            return std::make_unique<EnemyPhasing>(a_Template);
        case Class::EnemyShield:
            return std::make_unique<EnemyShield>(a_Template);
        case Class::EnemySpeedup:
            return std::make_unique<EnemySpeedup>(a_Template);
    }
    // Plain enemies end here, as does a class value that no case names.
    return std::make_unique<Enemy>(a_Template);
}
