/*
 * Makes an encounter of the class its template names and tells whether a class has a subclass of
 * its own. The second function finds out by calling the first on a throwaway template, so a new
 * case in the switch is enough for a class to count as built.
 */
#include "modifiers/EncounterFactory.h"

#include <typeinfo>

#include "modifiers/EncounterRewardClasses.h"

std::unique_ptr<Encounter> MakeEncounterOfClass(const Encounter& a_Template) {
    using Class = Encounter::Class;
    switch (a_Template.m_Class) {
        case Class::EncounterRandomRewards:
            return std::make_unique<EncounterRandomRewards>(a_Template);
        case Class::EncounterRandomRelic:
            return std::make_unique<EncounterRandomRelic>(a_Template);
        case Class::EncounterRewardsFromList:
            return std::make_unique<EncounterRewardsFromList>(a_Template);
        case Class::EncounterRewardsFromDeck:
            return std::make_unique<EncounterRewardsFromDeck>(a_Template);
        case Class::EncounterShopFromGuild:
            return std::make_unique<EncounterShopFromGuild>(a_Template);
        case Class::EncounterShopFromList:
            return std::make_unique<EncounterShopFromList>(a_Template);
        // Class::Encounter and the classes without a case become the plain base, which offers no
        // buttons and ignores presses.
        default:
            return std::make_unique<Encounter>(a_Template);
    }
}

bool IsEncounterClassBuilt(Encounter::Class a_Class) {
    // The classes made as something more than the base are the built ones: one list, above.
    Encounter probe;
    probe.m_Class = a_Class;
    const std::unique_ptr<Encounter> made = MakeEncounterOfClass(probe);
    const Encounter& encounter = *made;
    // Encounter has virtual functions, so typeid on the reference gives the class really made:
    // EncounterShopFromList answers true, EncounterBeggar falls to the default and answers false.
    return typeid(encounter) != typeid(Encounter);
}
