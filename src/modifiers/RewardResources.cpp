/*
 * Collects relics, encounters and resources. Apart from a relic whose class is already worn, each
 * reward books itself first and then hands its content to the artifact, game or resource code.
 */
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "modifiers/Artifact.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/RewardClasses.h"

void RewardArtifact::Collect() {
    // A relic of a class already worn could not be equipped: it is not paid for either.
    if (m_ArtifactTemplate && ContentManager::Instance().IsArtifactClassWorn(*this)) {
        return;
    }
    Reward::Collect();
    if (m_ArtifactTemplate) {
        EquipArtifact(*m_ArtifactTemplate, false);
    }
}

std::string RewardArtifact::GetRewardTitle() const {
    return m_ArtifactTemplate ? m_ArtifactTemplate->m_LocalizedName : Reward::GetRewardTitle();
}

std::string RewardArtifact::GetRewardDescription() const {
    return m_ArtifactTemplate ? m_ArtifactTemplate->m_LocalizedDescription
                              : Reward::GetRewardDescription();
}

void RewardEncounter::Collect() {
    Reward::Collect();
    // Without a template the reward is still booked, but no encounter is requested.
    if (!m_EncounterTemplate) {
        return;
    }
    RunServices::Get().GetGame().RequestEncounters(*m_EncounterTemplate, m_Amount);
}

void RewardResource::Collect() {
    Reward::Collect();
    for (const ResourceStack& stack : m_ResourceStacks) {
        ResourceManager::Instance().AddResource(stack.m_Resource, stack.m_Amount, true, false);
    }
}

void RewardResourceSet::Collect() {
    Reward::Collect();
    for (const ResourceStack& stack : m_ResourceStacks) {
        // With 12 held, a stack of 5 leaves 5, where RewardResource would leave 17; a later stack
        // of the same resource wins.
        ResourceManager::Instance().SetResource(stack.m_Resource, stack.m_Amount);
    }
}
