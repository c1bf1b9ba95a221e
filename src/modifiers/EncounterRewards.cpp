/*
 * Runs the offer that the reward encounters share. Offer clones a template into m_Rewards, and the
 * player then either collects a card, which OnFrame notices by polling, or presses the single
 * button. Both ways lead to OnCompleted, and m_IsCompleted shuts both off afterwards.
 */
#include "modifiers/EncounterRewards.h"

#include "core/RunGameHooks.h"
#include "core/RunServices.h"
#include "modifiers/Reward.h"
#include "modifiers/RewardFactory.h"

void EncounterRewards::OnFrame(float /*a_FrameTime*/) {
    if (!m_CloseAfterFirstChoice || m_IsCompleted ||
        RunServices::Get().GetGame().IsTileGroupWaitingToBePlaced()) {
        return;
    }
    for (const platform::Handle<Reward>& reward : m_Rewards) {
        if (reward && reward->m_WasCollected) {
            // Filled just before OnCompleted, which may read it; the m_IsCompleted test above
            // keeps later frames from adding the same cards again.
            m_ChosenRewards.push_back(reward);
        }
    }
    if (!m_ChosenRewards.empty()) {
        OnCompleted();
    }
}

std::vector<Encounter::Button> EncounterRewards::GetButtons() const {
    if (m_IsCompleted) {
        return {};
    }
    return {{IsRefusal() ? kRefuseKey : kContinueKey, true}};
}

void EncounterRewards::PressButton(std::size_t a_Index) {
    // Index 0 is the one button GetButtons returns; a late press after completion is ignored.
    if (a_Index == 0 && !m_IsCompleted) {
        OnContinueButtonPressed();
    }
}

std::vector<Reward*> EncounterRewards::GetOfferedRewards() const {
    return platform::GetLiveObjects(m_Rewards);
}

// Returns the clone so that the caller can set more fields on it, or null for a null template, in
// which case m_Rewards stays as it was.
Reward* EncounterRewards::Offer(const Reward* a_Template, bool a_IsPurchase) {
    if (!a_Template) {
        return nullptr;
    }
    Reward& reward = CreateReward(*a_Template, this);
    reward.m_IsPurchase = a_IsPurchase;
    m_Rewards.emplace_back(&reward);
    return &reward;
}
