/*
 * Lists the run's current challenges and its guild as translated texts for the HUD. Both methods
 * only read, and give an empty result when the manager they ask does not exist.
 */
#include "core/flow/GameManager.h"
#include "modifiers/ChallengeManager.h"
#include "platform/Localisation.h"
#include "presentation/GameViewController.h"
#include "presentation/MenuScreens.h"

// What the HUD lists of the run's modifiers.

std::vector<HudEntryView> GameViewController::GetChallengesShown() {
    std::vector<HudEntryView> challenges;
    if (!ChallengeManager::HasInstance()) {
        return challenges;
    }
    const platform::Localisation& strings = platform::Localisation::Get();
    // The loop reads through the pointers without a check, so it relies on GetLiveObjects to hand
    // over none that are null.
    for (const Challenge* challenge :
         platform::GetLiveObjects(ChallengeManager::Instance().m_CurrentChallenges)) {
        challenges.push_back({strings.GetString("Challenges", challenge->m_LocalizedName),
                              strings.GetString("Challenges", challenge->m_LocalizedDescription)});
    }
    return challenges;
}

GuildBadgeView GameViewController::GetGuildShown() {
    const Guild* guild = GameManager::HasInstance() ? GameManager::Instance().GetGuild() : nullptr;
    // A missing game manager and a run without a guild both end here, and the caller cannot tell
    // them apart from the default badge.
    if (!guild) {
        return {};
    }
    return {MenuScreens::GetGuildName(guild->m_GuildType),
            platform::Localisation::Get().GetString("Campaigns", guild->m_LocalizedDescription),
            guild->m_GuildCrest};
}
