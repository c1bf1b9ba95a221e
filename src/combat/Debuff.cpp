/*
 * Carries a timed effect on one enemy from application to expiry. Apply either restarts a matching
 * debuff or adds the new one to the enemy's list and then runs its effect. OnUpdated advances the
 * timers, and once the duration is up Detach takes the debuff out of the list and reverses its
 * speed and coin changes. Damage already dealt stays.
 */
#include "combat/Debuff.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"

namespace {

void RaiseApplied(const Enemy& a_Enemy, const DescriptionDebuff& a_Description) {
    CombatListener::Raise([&a_Enemy, &a_Description](CombatListener& a_Listener) {
        a_Listener.OnDebuffApplied(a_Enemy, a_Description);
    });
}

}  // namespace

// Matches by address, so two descriptions with equal values count as different debuffs.
Debuff* DebuffList::Find(const DescriptionDebuff& a_Description) const {
    for (const std::unique_ptr<Debuff>& debuff : m_Items) {
        if (debuff->m_Description == &a_Description) {
            return debuff.get();
        }
    }
    return nullptr;
}

std::unique_ptr<Debuff> DebuffList::Take(const Debuff& a_Debuff) {
    auto found = std::find_if(
        m_Items.begin(), m_Items.end(),
        [&](const std::unique_ptr<Debuff>& a_Item) { return a_Item.get() == &a_Debuff; });
    if (found == m_Items.end()) {
        return nullptr;
    }
    std::unique_ptr<Debuff> taken = std::move(*found);
    m_Items.erase(found);
    return taken;
}

void Debuff::Apply(std::unique_ptr<Debuff> a_Debuff, Enemy& a_Enemy) {
    // A debuff on an enemy that has just died would change nothing but leave it slowed.
    if (!a_Debuff || !a_Debuff->m_Description || !a_Enemy.m_IsAlive || !a_Enemy.IsAlive()) {
        return;
    }
    a_Debuff->m_Enemy = &a_Enemy;
    const DescriptionDebuff& description = *a_Debuff->m_Description;
    if (!description.m_IsStackable) {
        if (Debuff* existing = a_Enemy.m_Debuffs.Find(description)) {
            // Only the duration restarts: the tick timer runs on, damage on apply is not dealt
            // again, and the new debuff is freed.
            existing->m_DurationTimer = 0.0f;
            RaiseApplied(a_Enemy, description);
            return;
        }
    }
    Debuff& debuff = *a_Debuff;
    a_Enemy.m_Debuffs.Add(std::move(a_Debuff));
    RaiseApplied(a_Enemy, description);
    debuff.ApplyEffect();
}

void Debuff::ApplyEffect() {
    const DescriptionDebuff& description = *m_Description;
    m_Enemy->ChangeMovementSpeed(description.m_MovementSpeedModifier);
    m_Enemy->ChangeCoinDropRollModifier(description.m_IncreaseCoinDropChance);
    if (description.m_HasColor) {
        m_Enemy->RefreshTint();
    }
    if (description.m_DamageOnApply > 0.0f) {
        m_Enemy->TakeDamage(description.m_DamageOnApply);
    }
}

void Debuff::Remove() {
    // The returned owner dies at the end of this statement and frees this object, so no member may
    // be touched after it.
    Detach();
}

std::unique_ptr<Debuff> Debuff::Detach() {
    Enemy& enemy = *m_Enemy;
    const DescriptionDebuff& description = *m_Description;
    // Leaves the list before the tint is refreshed, or its own colour could be picked again; self
    // keeps this object alive meanwhile.
    std::unique_ptr<Debuff> self = enemy.m_Debuffs.Take(*this);
    enemy.ChangeMovementSpeed(-description.m_MovementSpeedModifier);
    enemy.ChangeCoinDropRollModifier(-description.m_IncreaseCoinDropChance);
    if (description.m_HasColor) {
        enemy.RefreshTint();
    }
    return self;
}

void Debuff::OnUpdated(float a_CombatDelta) {
    const DescriptionDebuff& description = *m_Description;
    Enemy& enemy = *m_Enemy;
    m_DurationTimer += a_CombatDelta;
    // Held here so an expiring debuff can still count its tick of this step.
    std::unique_ptr<Debuff> expired;
    if (m_DurationTimer >= description.m_Duration) {
        expired = Detach();
    }
    if (description.m_HasTick) {
        m_TickTimer += a_CombatDelta;
        if (m_TickTimer >= description.m_TickDuration) {
            // Restarts from zero, so a step deals one tick at most: steps of 0.2 with a tick of
            // 0.5 deal damage at 0.6 and 1.2.
            m_TickTimer = 0.0f;
            if (description.m_DamagePerTick > 0.0f) {
                enemy.TakeDamage(description.m_DamagePerTick);
            }
        }
    }
}
