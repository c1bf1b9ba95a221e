#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceStack.h"
#include "platform/Object.h"

class Encounter;
class Enemy;
class Slot;
class Tile;

// A run-long rule modifier: a gauntlet handicap or a daily modifier. m_Class picks the effect;
// the clone a run carries is made as that class (MakeChallengeOfClass) and answers its hooks.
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

    // A saved run names its challenges; the clones are made again from the templates.
    struct SaveData {
        std::string m_TemplateName;
    };
    SaveData GetSaveData() const { return {GetName()}; }

    // Right after the clone is made. a_FromSaveState: a restored run, whose saved stats already
    // hold what the challenge changed in them.
    virtual void OnCreated(bool /*a_FromSaveState*/) {}
    // Once, after a new run's island is laid out; never for a restored run.
    virtual void OnStartNewGame() {}
    // Every turn start but the first.
    virtual void OnBeginTurn() {}
    virtual void OnEnemySpawned(Enemy& /*a_Enemy*/) {}
    // What OnEnemySpawned multiplies every enemy's health by, for those who show it beforehand.
    virtual float GetSpawnHealthFactor() const { return 1.0f; }
    virtual void OnEnemyKilled(Enemy& /*a_Enemy*/) {}
    virtual void OnTilePlaced(Tile& /*a_Tile*/) {}
};
