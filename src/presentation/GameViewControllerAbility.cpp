/*
 * Turns the state of the held ability into what its button shows and what a press answers.
 * CheckAbility is the shared test: RefreshAbilityButton uses it to mark the button available, and
 * PressAbility runs it before activating. The ability is looked up afresh through GetHeldAbility,
 * so no pointer to it is kept between calls.
 */
#include <string>

#include "modifiers/AbilityManager.h"
#include "platform/Localisation.h"
#include "presentation/GameViewController.h"

// The ability button: shown while an ability is held, available where it can act now.

namespace {

using Readiness = AbilityManager::Readiness;

// Null when there is no manager as well as when it holds no ability, so one null check covers
// both, and a non-null result means the manager exists.
const Ability* GetHeldAbility() {
    return AbilityManager::HasInstance() ? AbilityManager::Instance().GetCurrentAbility() : nullptr;
}

// Ready maps to Done, so this reports success too. For WrongPhase, an ability usable in exactly
// one of the two phases gets the text naming that phase; one usable in both or neither gets the
// general text.
PressResult RefuseAbility(Readiness a_Readiness, const Ability& a_Ability) {
    switch (a_Readiness) {
        case Readiness::Ready:
            return PressResult::Done();
        case Readiness::NoAbility:
            return PressResult::Refused("UI_Refusal_NoAbility");
        case Readiness::NotEnoughMana:
            return PressResult::Refused("UI_Refusal_NotEnoughMana");
        case Readiness::WrongPhase:
            break;
    }
    const bool inBuildPhase = a_Ability.IsAvailableIn(Ability::Availability::Placement);
    const bool inWave = a_Ability.IsAvailableIn(Ability::Availability::Wave);
    if (inBuildPhase != inWave) {
        return PressResult::Refused(inBuildPhase ? "UI_Refusal_AbilityInBuildPhase"
                                                 : "UI_Refusal_AbilityInWave");
    }
    return PressResult::Refused("UI_Refusal_AbilityNotNow");
}

}  // namespace

PressResult GameViewController::CheckAbility() const {
    const Ability* ability = GetHeldAbility();
    if (!ability) {
        return PressResult::Refused("UI_Refusal_NoAbility");
    }
    const PressResult result = RefuseAbility(AbilityManager::Instance().GetReadiness(), *ability);
    // The run is where the ability acts, but a popup or the hand's dealing covers the button.
    if (result.m_IsDone && !IsIn(GameViewState::BuildPhase) && !IsIn(GameViewState::PlayWave)) {
        return PressResult::Refused("UI_Refusal_AbilityNotNow");
    }
    return result;
}

PressResult GameViewController::PressAbility() {
    const PressResult check = CheckAbility();
    if (!check.m_IsDone) {
        return check;
    }
    const Ability& ability = *GetHeldAbility();
    // ActivateAbility answers with a readiness of its own, so a refusal at this last step still
    // comes back with its reason.
    return RefuseAbility(AbilityManager::Instance().ActivateAbility(), ability);
}

std::string GameViewController::GetAbilityLabel() const {
    const Ability* ability = GetHeldAbility();
    if (!ability) {
        return {};
    }
    return platform::Localisation::Get().GetString("Other", ability->m_Title) + " (<sprite=5>" +
           std::to_string(ability->m_ManaCost) + ")";
}

std::string GameViewController::GetAbilityDescription() const {
    const Ability* ability = GetHeldAbility();
    return ability ? platform::Localisation::Get().GetString("Other", ability->m_Description)
                   : std::string();
}

void GameViewController::RefreshAbilityButton() {
    m_Display.m_AbilityButton = GetHeldAbility() != nullptr;
    m_Display.m_AbilityButtonAvailable = CheckAbility().m_IsDone;
}
