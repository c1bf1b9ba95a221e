/*
 * Chooses which campaign a run plays, which ones the player has completed, and whose look the
 * scene shows. The game mode in m_RunContext decides most answers at the moment of the call, so it
 * has to be set before asking. The base game is kept apart in m_BaseGameTemplate and is not in
 * m_CampaignTemplates, which is why several methods treat it separately. Completion is asked of
 * the progress object each time and not stored.
 */
#include "content/ContentManager.h"
#include "content/ProgressQueries.h"

namespace {

const Campaign* FindOfType(const std::vector<const Campaign*>& a_Campaigns, Campaign::Type a_Type) {
    for (const Campaign* campaign : a_Campaigns) {
        if (campaign->m_Type == a_Type) {
            return campaign;
        }
    }
    return nullptr;
}

}  // namespace

// A type without a campaign leaves the current one in place instead of clearing it.
void ContentManager::SetActiveCampaign(Campaign::Type a_Type) {
    if (a_Type == Campaign::Type::BaseGame) {
        m_CurrentCampaign = m_BaseGameTemplate;
    } else if (const Campaign* found = FindOfType(m_CampaignTemplates, a_Type)) {
        m_CurrentCampaign = found;
    }
}

// Only Campaign and Daily follow SetActiveCampaign; the other modes play on the base game whatever
// was chosen.
const Campaign* ContentManager::GetActiveCampaign() const {
    switch (m_RunContext.m_GameMode) {
        case DescriptionGameMode::Type::Campaign:
        case DescriptionGameMode::Type::Daily:
            return m_CurrentCampaign;
        case DescriptionGameMode::Type::Gauntlet:
        case DescriptionGameMode::Type::Endless:
        case DescriptionGameMode::Type::EndlessSingleLane:
            return m_BaseGameTemplate;
    }
    return nullptr;
}

// Asking for the base game finds nothing in the list and reaches it through the fallback, the same
// way as a type that has no campaign. The result is null only when there is no base game either.
const Campaign* ContentManager::GetCampaignByType(Campaign::Type a_Type) const {
    const Campaign* found = FindOfType(m_CampaignTemplates, a_Type);
    return found ? found : m_BaseGameTemplate;
}

std::vector<const Campaign*> ContentManager::GetAllCampaigns(bool a_IncludeTrainingGrounds) const {
    std::vector<const Campaign*> campaigns;
    for (const Campaign* campaign : m_CampaignTemplates) {
        if (a_IncludeTrainingGrounds || campaign->m_Type != Campaign::Type::TrainingGrounds) {
            campaigns.push_back(campaign);
        }
    }
    return campaigns;
}

// The base game, when asked for and completed, comes first; the others follow in the order of
// m_CampaignTemplates.
std::vector<const Campaign*> ContentManager::GetCompletedCampaigns(
    bool a_IncludeBaseGame, bool a_IncludeTrainingGrounds) const {
    std::vector<const Campaign*> completed;
    if (a_IncludeBaseGame && m_BaseGameTemplate &&
        GetProgress().IsCampaignCompleted(m_BaseGameTemplate->m_Type)) {
        completed.push_back(m_BaseGameTemplate);
    }
    for (const Campaign* campaign : GetAllCampaigns(a_IncludeTrainingGrounds)) {
        if (GetProgress().IsCampaignCompleted(campaign->m_Type)) {
            completed.push_back(campaign);
        }
    }
    return completed;
}

// With three completed campaigns and two challenges for each, the result is 6. It is not capped at
// the length of the gauntlet's list.
int ContentManager::GetNumChallengesAvailable() const {
    return static_cast<int>(GetCompletedCampaigns(false, false).size()) *
           m_NumChallengesPerCompletedCampaign;
}

int ContentManager::GetNumGauntletChallenges() const {
    return static_cast<int>(m_GauntletChallengeTemplates.size());
}

const Campaign* ContentManager::GetActiveCampaignGraphics() const {
    switch (m_RunContext.m_GameMode) {
        case DescriptionGameMode::Type::Campaign:
            return m_CurrentCampaign;
        case DescriptionGameMode::Type::Daily:
            return m_DailyModeGraphicsTemplate;
        case DescriptionGameMode::Type::Gauntlet:
            return m_GauntletModeGraphicsTemplate;
        case DescriptionGameMode::Type::Endless:
            return m_EndlessModeGraphicsTemplate;
        // This mode has no look of its own, so the result is null and SetCampaignGraphics falls
        // back on the campaign it was given.
        case DescriptionGameMode::Type::EndlessSingleLane:
            break;
    }
    return nullptr;
}

void ContentManager::SetCampaignGraphics(const Campaign* a_Campaign) {
    using Mode = DescriptionGameMode::Type;
    const Mode mode = m_RunContext.m_GameMode;
    // Campaign mode is left out on purpose: GetActiveCampaignGraphics would return
    // m_CurrentCampaign there and override the campaign asked for.
    const bool usesModeLook =
        mode == Mode::Gauntlet || mode == Mode::Endless || mode == Mode::Daily;
    // A mode without a look of its own keeps the one asked for.
    const Campaign* modeLook = GetActiveCampaignGraphics();
    // The mode's look wins only when all three conditions hold. A Daily run in the game scene
    // shows the daily look if one is set; outside the scene a_Campaign is recorded, even when
    // null.
    m_AppliedCampaignGraphics =
        m_RunContext.m_IsInGameScene && usesModeLook && modeLook ? modeLook : a_Campaign;
}
