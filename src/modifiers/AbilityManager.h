#pragma once

#include "modifiers/Ability.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

// The one ability a run holds, bought with mana.
class AbilityManager : public platform::Singleton<AbilityManager> {
public:
    PLATFORM_OBJECT(AbilityManager)

    platform::Handle<Ability> m_CurrentAbility;

    void OnCreated() {}

    // Replaces the ability held by a clone of a_Template, with the mana full at its cost.
    void EquipAbility(const Ability& a_Template);
    // Spends the mana and acts; without enough mana, nothing.
    void ActivateAbility();
    void OnEndWave();
};
