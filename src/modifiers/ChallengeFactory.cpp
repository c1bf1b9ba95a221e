/*
 * Turns a challenge template, plain data tagged with m_Class, into a heap object of the matching
 * subclass. The constructors pass the template on to the Challenge base, and the subclasses differ
 * in the hooks they override, so the choice made here decides which moments of the run the object
 * reacts to. The caller owns the result and has to call OnCreated itself, as
 * ChallengeManager::CreateChallenge does.
 */
#include "modifiers/ChallengeFactory.h"

#include "modifiers/ChallengeEnemyClasses.h"
#include "modifiers/ChallengeRunClasses.h"

std::unique_ptr<Challenge> MakeChallengeOfClass(const Challenge& a_Template) {
    using Class = Challenge::Class;
    // There is no default label, so a compiler that checks enum switches can point at a class
    // without a case. Such a class would still give an object, but one with the base behaviour
    // only.
    switch (a_Template.m_Class) {
        case Class::Challenge:
            return std::make_unique<Challenge>(a_Template);
        case Class::ChallengeAddPaths:
            return std::make_unique<ChallengeAddPaths>(a_Template);
        case Class::ChallengeAddStartingResources:
            return std::make_unique<ChallengeAddStartingResources>(a_Template);
        case Class::ChallengeBuffRaiderShield:
            return std::make_unique<ChallengeBuffRaiderShield>(a_Template);
        case Class::ChallengeIncreaeCoinDropChance:
            return std::make_unique<ChallengeIncreaeCoinDropChance>(a_Template);
        case Class::ChallengeIncreaseEnemyDamageToCrystal:
            return std::make_unique<ChallengeIncreaseEnemyDamageToCrystal>(a_Template);
        case Class::ChallengeIncreaseEnemyHealth:
            return std::make_unique<ChallengeIncreaseEnemyHealth>(a_Template);
        case Class::ChallengeIncreaseEnemyRegen:
            return std::make_unique<ChallengeIncreaseEnemyRegen>(a_Template);
        case Class::ChallengeIncreaseEnemyWalkSpeed:
            return std::make_unique<ChallengeIncreaseEnemyWalkSpeed>(a_Template);
        case Class::ChallengeIncreaseNextTileCost:
            return std::make_unique<ChallengeIncreaseNextTileCost>(a_Template);
        case Class::ChallengePlaceSlots:
            return std::make_unique<ChallengePlaceSlots>(a_Template);
        case Class::ChallengePreventTowersAdjacentPlacement:
            return std::make_unique<ChallengePreventTowersAdjacentPlacement>(a_Template);
        case Class::ChallengeRelicAtStart:
            return std::make_unique<ChallengeRelicAtStart>(a_Template);
        case Class::ChallengeSetWaveBudgetMultiplier:
            return std::make_unique<ChallengeSetWaveBudgetMultiplier>(a_Template);
        case Class::ChallengeSpawnEnemiesOnDeath:
            return std::make_unique<ChallengeSpawnEnemiesOnDeath>(a_Template);
    }
    // Reached when m_Class holds a value that no case names, for instance one cast from an
    // integer; callers still get an object and not a null pointer.
    return std::make_unique<Challenge>(a_Template);
}
