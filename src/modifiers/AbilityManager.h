#pragma once

#include <cstdint>

#include "modifiers/Ability.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

// The one ability a run holds, bought with mana.
class AbilityManager : public platform::Singleton<AbilityManager> {
public:
    PLATFORM_OBJECT(AbilityManager)

    // Whether the ability held can be used now, or why not.
    enum class Readiness : std::int32_t {
        Ready,
        NoAbility,
        // The run is not in a phase the ability names in m_Availabilities.
        WrongPhase,
        NotEnoughMana,
    };

    // Not read: a run starts without an ability.
    const Ability* m_StartAbilityTemplate = nullptr;
    platform::Handle<Ability> m_CurrentAbility;

    void OnCreated() {}

    Ability* GetCurrentAbility() const { return m_CurrentAbility.Get(); }
    // Replaces the ability held by a clone of a_Template, with the mana full at its cost.
    void EquipAbility(const Ability& a_Template);
    Readiness GetReadiness() const;
    bool CanActivate() const { return GetReadiness() == Readiness::Ready; }
    // Spends the mana and acts; otherwise nothing, and says why.
    Readiness ActivateAbility();
    void OnEndWave();
};
