/*
 * Pays resources when a turn or wave begins, an encounter comes up, a blueprint is completed, the
 * stockpile is skipped or a watched resource changes. Constructors copy the record's parameters,
 * and the hooks test a condition before paying through the base class helpers. Most conditions are
 * read fresh from the run; only the spending relic keeps a counter of its own. The reroll relic
 * acts once, on being equipped.
 */
#include "modifiers/ArtifactResourceRelics.h"

#include <cstdlib>

#include "content/CustomRandom.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"

ArtifactResourceChanceOnBeginTurn::ArtifactResourceChanceOnBeginTurn(const Artifact& a_Record)
    : ArtifactResourceRelic(a_Record), m_Chance(a_Record.m_Chance) {}

void ArtifactResourceChanceOnBeginTurn::OnBeginTurn() {
    // The comparison is strict, so a chance of 0 never pays, even on a roll of exactly 0.
    if (Custom::Random::Range(0.0f, 1.0f) < m_Chance) {
        Pay();
    }
}

ArtifactResourceOnBeginTurn::ArtifactResourceOnBeginTurn(const Artifact& a_Record)
    : ArtifactResourceRelic(a_Record), m_TurnsToCharge(a_Record.m_TurnsToCharge) {}

void ArtifactResourceOnBeginTurn::OnBeginTurn() {
    // Charged on the last turn of every k: with k = 3 the 2nd, 5th, 8th turn after equipping.
    const int age = ResourceManager::Instance().GetResource(Resource::Wave) - m_CreatedAtWave;
    // The first test keeps a charge time of 0 out of the modulo, which would divide by zero. With
    // a charge time of 1 the remainder is always 0, so it pays every turn.
    if (m_TurnsToCharge >= 1 && age % m_TurnsToCharge == m_TurnsToCharge - 1) {
        Pay();
    }
}

ArtifactResourceOnBlueprintCompleted::ArtifactResourceOnBlueprintCompleted(const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_ResourcesGained(a_Record.m_ResourcesGained) {}

void ArtifactResourceOnBlueprintCompleted::OnBlueprintCompleted(Blueprint& /*a_Blueprint*/) {
    ShowMessage(m_ResourcesGained.m_Resource, m_ResourcesGained.m_Amount);
    Gain(m_ResourcesGained.m_Resource, m_ResourcesGained.m_Amount);
}

ArtifactResourceOnEncounter::ArtifactResourceOnEncounter(const Artifact& a_Record)
    : ArtifactResourceRelic(a_Record), m_EncounterCategory(a_Record.m_EncounterCategory) {}

void ArtifactResourceOnEncounter::OnEncounter(Encounter::Category a_Category) {
    if (a_Category == m_EncounterCategory) {
        Pay();
    }
}

void ArtifactResourceOnPassTurn::OnBeginWave() {
    if (RunServices::Get().GetGame().GetTilesPlacedThisTurn() == 0) {
        Pay();
    }
}

void ArtifactResourceOnPerfectWave::OnBeginTurn() {
    if (RunServices::Get().GetGame().GetLivesLostThisTurn() == 0) {
        Pay();
    }
}

ArtifactResourceOnResourceSpent::ArtifactResourceOnResourceSpent(const Artifact& a_Record)
    : ArtifactRelic(a_Record),
      m_ResourceSpent(a_Record.m_ResourceSpent),
      m_ResourceGained(a_Record.m_ResourceGained),
      m_Buffer(a_Record.m_Buffer),
      m_Amount(a_Record.m_Amount) {}

void ArtifactResourceOnResourceSpent::OnResourceChanged(Resource a_Resource, int a_Amount) {
    // The payout is a change of its own (a loss when the amount is negative): it is not counted.
    if (a_Resource != m_ResourceSpent || m_IsPaying) {
        return;
    }
    // The change that fills the buffer does not pay; the next one does, and its own amount is not
    // counted. With a buffer of 10 and changes of 4, the counter goes 4, 8, 12, and the fourth
    // change pays and resets it to 0.
    if (m_BufferCounter < m_Buffer) {
        m_BufferCounter += std::abs(a_Amount);
        return;
    }
    m_BufferCounter = 0;
    m_IsPaying = true;
    Gain(m_ResourceGained, m_Amount);
    m_IsPaying = false;
}

void ArtifactResourceOnSkipStockpile::OnStockpileSkipped() {
    Pay();
}

ArtifactResourceOnZeroResource::ArtifactResourceOnZeroResource(const Artifact& a_Record)
    : ArtifactRelic(a_Record),
      m_InputResource(a_Record.m_InputResource),
      m_RewardResource(a_Record.m_RewardResource),
      m_Amount(a_Record.m_Amount) {}

void ArtifactResourceOnZeroResource::OnBeginWave() {
    if (ResourceManager::Instance().GetResource(m_InputResource) == 0) {
        GainWithMessage(m_RewardResource, m_Amount);
    }
}

void ArtifactReduceRerollCost::OnCreated(bool a_FromSaveState) {
    // The base call runs before the early return, so a restored relic gets its wave stamp too.
    ArtifactRelic::OnCreated(a_FromSaveState);
    // A restored relic was paid for in the run it came from.
    if (a_FromSaveState) {
        return;
    }
    StatsManager::Instance().m_Stats.m_NextTileCost -= 1;
    Gain(Resource::Lives, -kLivesPaid);
    // The displayed cost is refreshed last, after m_NextTileCost has changed.
    RunServices::Get().GetScreen().UpdateRerollCost();
}
