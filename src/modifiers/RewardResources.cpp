#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "modifiers/Artifact.h"
#include "modifiers/RewardClasses.h"

void RewardArtifact::Collect() {
    Reward::Collect();
    if (m_ArtifactTemplate) {
        RunServices::Get().m_Modifiers->EquipArtifact(*m_ArtifactTemplate, false);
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
        ResourceManager::Instance().SetResource(stack.m_Resource, stack.m_Amount);
    }
}
