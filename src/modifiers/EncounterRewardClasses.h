#pragma once

#include "modifiers/EncounterRewards.h"

// The reward encounters a clone is made as; each fills its offer as its name says.

// The stockpile: the next cards of the run's reward deck, as many as the run's stats say.
class EncounterRandomRewards : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterRandomRewards)
    using EncounterRewards::EncounterRewards;

    void CreateRewards() override;
    void OnContinueButtonPressed() override;
};

// Relics drawn from the run's relic stack; a stack that ran empty offers fewer, or none.
class EncounterRandomRelic : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterRandomRelic)
    using EncounterRewards::EncounterRewards;

    void CreateRewards() override;
    void OnContinueButtonPressed() override;
};

// The first cards of an authored list, free.
class EncounterRewardsFromList : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterRewardsFromList)
    using EncounterRewards::EncounterRewards;

    void CreateRewards() override;

protected:
    bool IsRefusal() const override { return m_CloseAfterFirstChoice; }
};

// The next three tile groups the hand would get; the one taken leaves the deal.
class EncounterRewardsFromDeck : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterRewardsFromDeck)
    using EncounterRewards::EncounterRewards;

    static constexpr int kNumCards = 3;

    void CreateRewards() override;
    void OnCompleted() override;
};

// The black market: the run guild's wares, for coins.
class EncounterShopFromGuild : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterShopFromGuild)
    using EncounterRewards::EncounterRewards;

    void CreateRewards() override;
};

// An authored list of wares, for coins.
class EncounterShopFromList : public EncounterRewards {
public:
    PLATFORM_OBJECT(EncounterShopFromList)
    using EncounterRewards::EncounterRewards;

    void CreateRewards() override;
};
