#pragma once

#include "core/Resource.h"
#include "modifiers/Challenge.h"

class Guild;

// The challenges that change the run itself: its start, its stats, its island, its rules.

// More lanes from the first turn: new-path groups of the guild dropped off the island.
class ChallengeAddPaths : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeAddPaths)
    explicit ChallengeAddPaths(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnStartNewGame() override;
};

// Changes the guild's start values before the run grants them.
class ChallengeAddStartingResources : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeAddStartingResources)
    explicit ChallengeAddStartingResources(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnCreated(bool a_FromSaveState) override;
    // Lives stay within 1 and the maximum reached so far, the maximum at 1 or more, the others
    // at 0 or more; a resource the guild has no start value for is ignored.
    static void AddRessource(Guild& a_Guild, Resource a_Resource, int a_Amount);
};

class ChallengeIncreaeCoinDropChance : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaeCoinDropChance)
    explicit ChallengeIncreaeCoinDropChance(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnCreated(bool a_FromSaveState) override;
};

class ChallengeIncreaseEnemyDamageToCrystal : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaseEnemyDamageToCrystal)
    explicit ChallengeIncreaseEnemyDamageToCrystal(const Challenge& a_Template)
        : Challenge(a_Template) {}

    void OnStartNewGame() override;
};

class ChallengeIncreaseNextTileCost : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeIncreaseNextTileCost)
    explicit ChallengeIncreaseNextTileCost(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnCreated(bool a_FromSaveState) override;
};

// A slot on a free cell every turn start.
class ChallengePlaceSlots : public Challenge {
public:
    PLATFORM_OBJECT(ChallengePlaceSlots)
    explicit ChallengePlaceSlots(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnBeginTurn() override;
};

class ChallengePreventTowersAdjacentPlacement : public Challenge {
public:
    PLATFORM_OBJECT(ChallengePreventTowersAdjacentPlacement)
    explicit ChallengePreventTowersAdjacentPlacement(const Challenge& a_Template)
        : Challenge(a_Template) {}

    void OnCreated(bool a_FromSaveState) override;
};

// The run opens with the encounter, a relic to choose.
class ChallengeRelicAtStart : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeRelicAtStart)
    explicit ChallengeRelicAtStart(const Challenge& a_Template) : Challenge(a_Template) {}

    void OnStartNewGame() override;
};

class ChallengeSetWaveBudgetMultiplier : public Challenge {
public:
    PLATFORM_OBJECT(ChallengeSetWaveBudgetMultiplier)
    explicit ChallengeSetWaveBudgetMultiplier(const Challenge& a_Template)
        : Challenge(a_Template) {}

    void OnCreated(bool a_FromSaveState) override;
};
