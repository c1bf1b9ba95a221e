/*
 * Holds the run's single ability and guards its use. Equipping swaps the object and refills the
 * mana, activation passes through GetReadiness before anything is spent, and the end of a wave is
 * forwarded to the ability held.
 */
#include "modifiers/AbilityManager.h"

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "modifiers/AbilityFactory.h"
#include "platform/Scene.h"

void AbilityManager::EquipAbility(const Ability& a_Template) {
    platform::Scene& scene = platform::Scene::Get();
    if (Ability* current = m_CurrentAbility.Get()) {
        // Must come before Destroy: the ability still needs its own record of spawned tiles to
        // clear them from the island.
        current->OnRemoved();
        scene.Destroy(current);
    }
    m_CurrentAbility.Reset();
    // The factory's object lives only until the end of this statement; the scene's clone is the
    // one kept.
    Ability& ability = scene.Clone(*MakeAbilityOfClass(a_Template), this);
    m_CurrentAbility = &ability;
    ability.OnCreated();
    ResourceManager& resources = ResourceManager::Instance();
    resources.SetResource(Resource::MaxMana, ability.m_ManaCost);
    resources.SetResource(Resource::Mana, ability.m_ManaCost);
    RunServices::Get().GetScreen().RefreshAbilityButton();
}

AbilityManager::Readiness AbilityManager::GetReadiness() const {
    const Ability* ability = m_CurrentAbility.Get();
    if (!ability) {
        return Readiness::NoAbility;
    }
    const RunPhase phase = RunServices::Get().GetGame().GetRunPhase();
    // Other also maps to Wave here, but the next test rejects that phase before the mapping
    // matters.
    const Ability::Availability needed =
        phase == RunPhase::Build ? Ability::Availability::Placement : Ability::Availability::Wave;
    if (phase == RunPhase::Other || !ability->IsAvailableIn(needed)) {
        return Readiness::WrongPhase;
    }
    if (ResourceManager::Instance().GetResource(Resource::Mana) < ability->m_ManaCost) {
        return Readiness::NotEnoughMana;
    }
    return Readiness::Ready;
}

AbilityManager::Readiness AbilityManager::ActivateAbility() {
    const Readiness readiness = GetReadiness();
    if (readiness != Readiness::Ready) {
        return readiness;
    }
    Ability& ability = *m_CurrentAbility;
    // The cost is taken before the effect runs, so OnActivated already sees the reduced mana.
    ResourceManager::Instance().AddResource(Resource::Mana, -ability.m_ManaCost, true, false);
    ability.OnActivated();
    RunServices::Get().GetScreen().RefreshAbilityButton();
    return Readiness::Ready;
}

void AbilityManager::OnEndWave() {
    if (Ability* ability = m_CurrentAbility.Get()) {
        ability->OnEndWave();
    }
}
