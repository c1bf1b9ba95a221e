#pragma once

#include "modifiers/Challenge.h"

// The challenges that change the enemies as they come, or when they fall.

// Armoured raiders absorb more hits.
class ChallengeBuffRaiderShield : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeBuffRaiderShield)
    explicit ChallengeBuffRaiderShield(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnEnemySpawned(Enemy& a_Enemy) override;
};

class ChallengeIncreaseEnemyHealth : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaseEnemyHealth)
    explicit ChallengeIncreaseEnemyHealth(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnEnemySpawned(Enemy& a_Enemy) override;
    float GetSpawnHealthFactor() const override { return 1.0f + m_Percentage; }
};

// Every enemy regenerates at the challenge's rate, whatever its own was.
class ChallengeIncreaseEnemyRegen : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaseEnemyRegen)
    explicit ChallengeIncreaseEnemyRegen(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnEnemySpawned(Enemy& a_Enemy) override;
};

class ChallengeIncreaseEnemyWalkSpeed : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaseEnemyWalkSpeed)
    explicit ChallengeIncreaseEnemyWalkSpeed(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnEnemySpawned(Enemy& a_Enemy) override;
};

// A fallen enemy leaves one of the template's enemies behind, walking on from where it fell.
// Enemies of the template's type leave nothing, so each kill spawns one generation only.
class ChallengeSpawnEnemiesOnDeath : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeSpawnEnemiesOnDeath)
    explicit ChallengeSpawnEnemiesOnDeath(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnEnemyKilled(Enemy& a_Enemy) override;
};
