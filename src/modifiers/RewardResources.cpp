#include "core/GameManager.h"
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
    GameManager& game = GameManager::Instance();
    for (int i = 0; i < m_Amount; ++i) {
        game.m_RequestedEncounters.push_back(m_EncounterTemplate);
    }
    // Outside the build phase the requests wait for the next one.
    if (game.m_LastMainState ==
        Fsm::StateDelegate::Bind<&GameManager::OnBuildPhase>(&game, "OnBuildPhase")) {
        game.RequestEncounter();
    }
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
