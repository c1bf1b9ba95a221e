#pragma once

#include <algorithm>

#include "core/ResourceStack.h"
#include "modifiers/ArtifactRelic.h"

// Relics that pay a resource when the turn, the wave, an encounter or the player's spending
// comes round, and the one that lowers the skip cost.

class ArtifactResourceChanceOnBeginTurn : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceChanceOnBeginTurn)
    explicit ArtifactResourceChanceOnBeginTurn(const Artifact& a_Record);

    float m_Chance;

    void OnBeginTurn() override;
};

class ArtifactResourceOnBeginTurn : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnBeginTurn)
    explicit ArtifactResourceOnBeginTurn(const Artifact& a_Record);

    int m_TurnsToCharge;

    void OnBeginTurn() override;
};

class ArtifactResourceOnBlueprintCompleted : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnBlueprintCompleted)
    explicit ArtifactResourceOnBlueprintCompleted(const Artifact& a_Record);

    ResourceStack m_ResourcesGained;

    void OnBlueprintCompleted(Blueprint& a_Blueprint) override;
};

class ArtifactResourceOnEncounter : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnEncounter)
    explicit ArtifactResourceOnEncounter(const Artifact& a_Record);

    Encounter::Category m_EncounterCategory;

    void OnEncounter(Encounter::Category a_Category) override;
};

// Pays at a wave's start when no tile was placed in its build phase.
class ArtifactResourceOnPassTurn : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnPassTurn)
    using ArtifactResourceRelic::ArtifactResourceRelic;

    void OnBeginWave() override;
};

// Pays at a turn's start when the turn just ended lost no life.
class ArtifactResourceOnPerfectWave : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnPerfectWave)
    using ArtifactResourceRelic::ArtifactResourceRelic;

    void OnBeginTurn() override;
};

// Counts what is spent of one resource and pays once the count has reached the buffer.
class ArtifactResourceOnResourceSpent : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnResourceSpent)
    explicit ArtifactResourceOnResourceSpent(const Artifact& a_Record);

    Resource m_ResourceSpent;
    Resource m_ResourceGained;
    int m_Buffer;
    int m_Amount;
    // Run state, kept with a saved run.
    int m_BufferCounter = 0;

    void OnResourceChanged(Resource a_Resource, int a_Amount) override;
    int GetRunCounter() const override { return m_BufferCounter; }
    void SetRunCounter(int a_Counter) override { m_BufferCounter = std::max(0, a_Counter); }

private:
    bool m_IsPaying = false;
};

class ArtifactResourceOnSkipStockpile : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnSkipStockpile)
    using ArtifactResourceRelic::ArtifactResourceRelic;

    void OnStockpileSkipped() override;
};

// Pays at a wave's start while the run holds none of one resource.
class ArtifactResourceOnZeroResource : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnZeroResource)
    explicit ArtifactResourceOnZeroResource(const Artifact& a_Record);

    Resource m_InputResource;
    Resource m_RewardResource;
    int m_Amount;

    void OnBeginWave() override;
};

// Skipping to the next card costs one less, for three lives paid once when it is equipped.
class ArtifactReduceRerollCost : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactReduceRerollCost)
    using ArtifactRelic::ArtifactRelic;

    static constexpr int kLivesPaid = 3;

    void OnCreated(bool a_FromSaveState) override;
};
