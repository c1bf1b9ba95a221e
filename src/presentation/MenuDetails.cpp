/*
 * Fills the campaign details and gauntlet screens from the active campaign, the selected guild and
 * the saved progress, taking names and the progress share from MenuScreens so they match the
 * selection screens.
 */
#include "presentation/MenuDetails.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"
#include "presentation/MenuScreens.h"

namespace MenuDetails {

CampaignDetailsScreen GetCampaignDetails() {
    const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
    if (!campaign) {
        return {};
    }
    CampaignDetailsScreen screen;
    screen.m_Name = MenuScreens::GetCampaignName(campaign->m_Type);
    screen.m_Description =
        platform::Localisation::Get().GetString("Campaigns", campaign->m_LocalizedDescritption);
    screen.m_NumWaves = GameFlowManager::Instance().GetNumWavesByGameModeAndCampaign(
        DescriptionGameMode::Type::Campaign, campaign);
    // Capped at the campaign's waves: with 30 waves, a stored best of 34 shows as 30.
    screen.m_BestWave =
        std::min(InventoryManager::Instance().GetBestGuildProgressForCampaign(campaign->m_Type),
                 screen.m_NumWaves);
    // The same share as the campaign's button on the selection.
    for (const CampaignButton& button : MenuScreens::GetCampaignButtons()) {
        // If no button matches, m_Progress stays 0.
        if (button.m_Campaign == campaign->m_Type) {
            screen.m_Progress = button.m_Progress;
        }
    }
    screen.m_IsGuildChosen = campaign->m_Type != Campaign::Type::TrainingGrounds;
    return screen;
}

GauntletScreen GetGauntlet() {
    const Guild::Type guild = InventoryManager::Instance().m_SaveData.m_SelectedGuild;
    // The values fill GauntletScreen in the order its fields are declared, so reordering those
    // fields means reordering these.
    return {MenuScreens::GetGuildName(guild),
            InventoryManager::Instance().GetChallengeModeLevel(guild),
            ContentManager::Instance().GetNumChallengesAvailable()};
}

}  // namespace MenuDetails
