/*
 * Handles the claim of a reward card and its bookkeeping. OnCollected is the checked way in: it
 * tests the price, then calls the virtual Collect, which sets the flag, records a unique name and
 * takes the coins. UnCollect walks the same steps back. The viewer is reached through a handle, so
 * a reward works with or without a card on screen.
 */
#include "modifiers/Reward.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"

void Reward::OnCreated(const Reward& a_Template) {
    SetName(a_Template.GetName());
}

void Reward::OnDestroyed() {
    if (RewardViewer* viewer = m_RewardViewer.Get()) {
        // The viewer is told first, while this reward is still in the scene.
        viewer->OnRewardDestroyed();
    }
    platform::Scene::Get().Destroy(this);
}

// Does not test whether the coins suffice; OnCollected does that before calling it.
void Reward::Collect() {
    SetWasCollected(true);
    if (m_IsUnique) {
        ContentManager::Instance().m_CollectedUniqueRewards.push_back(GetName());
    }
    if (m_IsPurchase) {
        ResourceManager::Instance().AddResource(Resource::Coins, -GetPurchasePrice(), true, false);
    }
}

void Reward::UnCollect() {
    SetWasCollected(false);
    if (m_IsUnique) {
        std::vector<std::string>& collected = ContentManager::Instance().m_CollectedUniqueRewards;
        const auto found = std::find(collected.begin(), collected.end(), GetName());
        if (found != collected.end()) {
            // Erases a single entry, matching the single one Collect added; a name that is not
            // found is no error.
            collected.erase(found);
        }
    }
    if (m_IsPurchase) {
        ResourceManager::Instance().AddResource(Resource::Coins, GetPurchasePrice(), true, false);
    }
}

std::string Reward::GetRewardTitle() const {
    return m_LocalizedName.empty() ? "Missing Title" : m_LocalizedName;
}

std::string Reward::GetRewardDescription() const {
    return m_LocalizedDescription.empty() ? "Missing description" : m_LocalizedDescription;
}

int Reward::GetPurchasePrice() const {
    if (m_HasCustomPurchasePrice) {
        return ReducedPrice(m_PurchasePrice);
    }
    const DescriptionRarity* rarity = ContentManager::Instance().GetDescriptionByRarity(m_Rarity);
    // A rarity without a description counts as cost 0, which ReducedPrice lifts to 1.
    return ReducedPrice(rarity ? rarity->m_Cost : 0);
}

int Reward::ReducedPrice(int a_Price) {
    // With a reduction of 2, a price of 5 becomes 3, while a price of 1 would fall to -1 and is
    // held at 1.
    return std::max(1, a_Price - StatsManager::Instance().m_Stats.m_ShopPriceReduction);
}

bool Reward::IsPossiblePurchaseOrFree() const {
    // Having exactly the price is enough.
    return !m_IsPurchase ||
           ResourceManager::Instance().GetResource(Resource::Coins) >= GetPurchasePrice();
}

bool Reward::OnCollected() {
    if (!IsPossiblePurchaseOrFree()) {
        RunServices::Get().GetScreen().ShowFloatingMessage(
            platform::Localisation::Get().GetString("UI", kNotEnoughGoldKey));
        return false;
    }
    Collect();
    return true;
}

void Reward::SetWasCollected(bool a_WasCollected) {
    // The flag is set even when no card shows the reward; EncounterRewards::OnFrame polls it to
    // see what was taken.
    m_WasCollected = a_WasCollected;
    if (RewardViewer* viewer = m_RewardViewer.Get()) {
        viewer->SetCollected(a_WasCollected);
    }
}
