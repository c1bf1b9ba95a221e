#include "modifiers/AbilityManager.h"

void AbilityManager::EquipAbility(const Ability& /*a_Template*/) {}

void AbilityManager::ActivateAbility() {}

void AbilityManager::OnEndWave() {}
