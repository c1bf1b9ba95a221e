/*
 * Holds what the relic classes share: copying a record's fields, noting the wave of equipping,
 * paying, showing messages and matching tiles. Derived relics call these helpers from their own
 * hooks. Resource changes go through ResourceManager and messages through the run's screen.
 */
#include "modifiers/ArtifactRelic.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "grid/GridManager.h"
#include "platform/Localisation.h"

ArtifactRelic::ArtifactRelic(const Artifact& a_Record)
    : ArtifactHooks(a_Record.GetName()),
      m_Class(a_Record.m_Class),
      m_LocalizedName(a_Record.m_LocalizedName),
      m_LocalizedDescription(a_Record.m_LocalizedDescription) {}

ArtifactResourceRelic::ArtifactResourceRelic(const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_Resource(a_Record.m_Resource), m_Amount(a_Record.m_Amount) {}

// A derived class that overrides this must still call it, since relics that count turns subtract
// m_CreatedAtWave from the current wave.
void ArtifactRelic::OnCreated(bool /*a_FromSaveState*/) {
    m_CreatedAtWave = ResourceManager::Instance().GetResource(Resource::Wave);
}

void ArtifactRelic::Gain(Resource a_Resource, int a_Amount) {
    ResourceManager::Instance().AddResource(a_Resource, a_Amount, true, false);
}

void ArtifactRelic::ShowMessage(Resource a_Resource, int a_Amount) const {
    RunServices::Get().GetScreen().ShowFloatingMessage(
        platform::Localisation::Get().GetString("Other", m_LocalizedName) + ": " +
        ResourceManager::GetResourceIconString(a_Resource) + std::to_string(a_Amount));
}

void ArtifactRelic::GainWithMessage(Resource a_Resource, int a_Amount) const {
    Gain(a_Resource, a_Amount);
    ShowMessage(a_Resource, a_Amount);
}

// The null test comes first because the template is dereferenced right after it.
bool ArtifactRelic::IsOfClass(const Tile& a_Tile, const Tile* a_Template) {
    return a_Template && a_Tile.HasSameClassAs(*a_Template);
}

bool ArtifactRelic::HasNeighbourOfClass(const Tile& a_Tile, const Tile* a_Template,
                                        bool a_IncludeDiagonals) {
    const std::vector<Tile*> neighbours =
        GridManager::Instance().GetAdjacentTilesOfType<Tile>(a_Tile.m_Position, a_IncludeDiagonals);
    // With no neighbours, or with a null template, any_of finds no match and the answer is false.
    return std::any_of(neighbours.begin(), neighbours.end(), [a_Template](const Tile* a_Neighbour) {
        return IsOfClass(*a_Neighbour, a_Template);
    });
}
