/*
 * Turns an ability record into an object of the class its m_Class names, copying the record into
 * it and handing ownership to the caller.
 */
#include "modifiers/AbilityFactory.h"

#include "modifiers/AbilityClasses.h"

std::unique_ptr<Ability> MakeAbilityOfClass(const Ability& a_Record) {
    using Class = Ability::Class;
    switch (a_Record.m_Class) {
        case Class::Ability:
            return std::make_unique<Ability>(a_Record);
        case Class::AbilityCreateTemporaryTiles:
            return std::make_unique<AbilityCreateTemporaryTiles>(a_Record);
        case Class::AbilityKillRandomEnemies:
            return std::make_unique<AbilityKillRandomEnemies>(a_Record);
        case Class::AbilityDuplicateHandReward:
            return std::make_unique<AbilityDuplicateHandReward>(a_Record);
        case Class::AbilityReroll:
            return std::make_unique<AbilityReroll>(a_Record);
        case Class::AbilitySpawnTreasure:
            return std::make_unique<AbilitySpawnTreasure>(a_Record);
        case Class::AbilitySwitchHand:
            return std::make_unique<AbilitySwitchHand>(a_Record);
    }
    // Reached when m_Class holds a value outside the enumerators. A new class needs its own case
    // above, or it ends up here as a plain Ability whose hooks do nothing.
    return std::make_unique<Ability>(a_Record);
}
