#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceStack.h"
#include "platform/Object.h"

class Encounter;
class Enemy;
class Slot;

// A run-long rule modifier: a gauntlet handicap or a daily modifier. m_Class picks the effect.
class Challenge : public platform::Object {
public:
    PLATFORM_OBJECT(Challenge)
    using Object::Object;

    enum class Type : std::int32_t { Positive = 0, Negative = 1 };
    enum class Class : std::int32_t {
        Challenge,
        ChallengeAddPaths,
        ChallengeAddStartingResources,
        ChallengeBuffRaiderShield,
        ChallengeIncreaeCoinDropChance,
        ChallengeIncreaseEnemyDamageToCrystal,
        ChallengeIncreaseEnemyHealth,
        ChallengeIncreaseEnemyRegen,
        ChallengeIncreaseEnemyWalkSpeed,
        ChallengeIncreaseNextTileCost,
        ChallengePlaceSlots,
        ChallengePreventTowersAdjacentPlacement,
        ChallengeRelicAtStart,
        ChallengeSetWaveBudgetMultiplier,
        ChallengeSpawnEnemiesOnDeath,
    };

    Class m_Class = Class::Challenge;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    Type m_Type = Type::Negative;
    // Parameters; each class reads the ones it names.
    int m_Amount = 1;
    std::vector<ResourceStack> m_ResourceStacks;
    int m_AddedHits = 2;
    float m_CoinDropChanceIncrease = 0.0f;
    int m_AddedDamage = 1;
    float m_Percentage = 0.1f;
    float m_Regeneration = 0.0f;
    float m_WalkSpeedIncrease = 0.0f;
    const Slot* m_SlotTemplate = nullptr;
    const Encounter* m_EncounterTemplate = nullptr;
    float m_Multiplier = 1.0f;
    const Enemy* m_EnemyTemplate = nullptr;
};
