/*
 * Works out which campaigns, guilds and modes the player has finished or opened, from the saved
 * progress of each guild and the template lists of ContentManager. Nothing is stored here: every
 * answer is computed anew on each call. Completion compares a progress with the campaign's wave
 * count, while unlocking looks at the entry just before the asked one in its template list. The
 * order of those lists is therefore a game rule: moving a template changes what has to be played
 * to open it and its neighbours.
 */
#include <algorithm>

#include "content/ContentManager.h"
#include "persistence/GameFlowRules.h"
#include "persistence/InventoryManager.h"

namespace {

// Looks through the campaign list first and turns to the base game template only when the list has
// no match, so the base game is found whether or not it is listed. Null entries are skipped, and
// the first match wins.
const Campaign* FindCampaignTemplate(Campaign::Type a_Campaign) {
    const ContentManager& content = ContentManager::Instance();
    for (const Campaign* campaign : content.m_CampaignTemplates) {
        if (campaign && campaign->m_Type == a_Campaign) {
            return campaign;
        }
    }
    if (content.m_BaseGameTemplate && content.m_BaseGameTemplate->m_Type == a_Campaign) {
        return content.m_BaseGameTemplate;
    }
    return nullptr;
}

// A progress that reaches the campaign's wave count completes it; a campaign the catalogue does
// not know cannot be completed.
bool CompletesCampaign(Campaign::Type a_Campaign, int a_Progress) {
    const Campaign* campaign = FindCampaignTemplate(a_Campaign);
    // The null test must come first, because the wave count is read from the template. For a
    // campaign of 30 waves a progress of 30 completes it and 29 does not.
    return campaign && a_Progress >= game_flow::GetNumWavesOfCampaign(*campaign);
}

// The template before the first one of a_Templates that a_Matches; null when that one comes
// first. False when none matches.
template <class T, class Matches>
bool FindPreviousTemplate(const std::vector<const T*>& a_Templates, Matches a_Matches,
                          const T*& a_Previous) {
    // Cleared before the search, so a match on the first entry reports null and not what the
    // caller's variable held before.
    a_Previous = nullptr;
    for (const T* item : a_Templates) {
        if (!item) {
            continue;
        }
        if (a_Matches(*item)) {
            return true;
        }
        // Trails one entry behind the search and passes over nulls: in the list A, null, B a
        // search for B reports A.
        a_Previous = item;
    }
    return false;
}

bool Contains(const std::vector<Campaign::Type>& a_Campaigns, Campaign::Type a_Campaign) {
    return std::find(a_Campaigns.begin(), a_Campaigns.end(), a_Campaign) != a_Campaigns.end();
}

}  // namespace

// Guilds do not add up: with 12 waves by one guild and 20 by another the best is 20. It is 0 when
// no guild has a record of the campaign.
int InventoryManager::GetBestGuildProgressForCampaign(Campaign::Type a_Campaign) const {
    int best = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (const SaveDataGuildCampaign* data = guild.FindCampaign(a_Campaign)) {
            best = std::max(best, data->m_Progress);
        }
    }
    return best;
}

// Goes by the guild templates and not by the save, so the result has the template order and leaves
// out saved guilds that have no template. A guild without a record of the campaign is left out
// too, even when a_Level is 0.
std::vector<Guild::Type> InventoryManager::GetGuildsReachedLevelByCampaign(
    Campaign::Type a_Campaign, int a_Level) const {
    std::vector<Guild::Type> guilds;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        const SaveDataGuild* data = guild ? m_SaveData.FindGuild(guild->m_GuildType) : nullptr;
        const SaveDataGuildCampaign* campaign = data ? data->FindCampaign(a_Campaign) : nullptr;
        if (campaign && campaign->m_Progress >= a_Level) {
            guilds.push_back(guild->m_GuildType);
        }
    }
    return guilds;
}

// One guild that played every wave is enough, since the best progress among the guilds is what
// counts.
bool InventoryManager::IsCampaignCompleted(Campaign::Type a_Campaign) const {
    return CompletesCampaign(a_Campaign, GetBestGuildProgressForCampaign(a_Campaign));
}

bool InventoryManager::IsGuildCompletedForCampaign(Guild::Type a_Guild,
                                                   Campaign::Type a_Campaign) const {
    return CompletesCampaign(a_Campaign, GetCampaignProgress(a_Guild, a_Campaign));
}

// Only campaigns in the template list are tried; the base game template that FindCampaignTemplate
// falls back on is not looked at separately.
bool InventoryManager::IsGuildCompletedForAnyCampaign(Guild::Type a_Guild) const {
    const auto& campaigns = ContentManager::Instance().m_CampaignTemplates;
    return std::any_of(campaigns.begin(), campaigns.end(), [&](const Campaign* a_Campaign) {
        return a_Campaign && GetCampaignProgress(a_Guild, a_Campaign->m_Type) >=
                                 game_flow::GetNumWavesOfCampaign(*a_Campaign);
    });
}

std::vector<Campaign::Type> InventoryManager::GetCompletedCampaigns() const {
    std::vector<Campaign::Type> completed;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        const SaveDataGuild* data = guild ? m_SaveData.FindGuild(guild->m_GuildType) : nullptr;
        if (!data) {
            continue;
        }
        for (const SaveDataGuildCampaign& campaign : data->m_CampaignData) {
            // Several guilds may have finished the same campaign, so it is added only the first
            // time it turns up.
            if (CompletesCampaign(campaign.m_CampaignType, campaign.m_Progress) &&
                !Contains(completed, campaign.m_CampaignType)) {
                completed.push_back(campaign.m_CampaignType);
            }
        }
    }
    return completed;
}

// Progress is not summed over campaigns: 4 waves in one and 7 in another do not reach level 10.
bool InventoryManager::IsLevelReachedForGuilInAnyCampaign(Guild::Type a_Guild, int a_Level) const {
    const auto& campaigns = ContentManager::Instance().m_CampaignTemplates;
    return std::any_of(campaigns.begin(), campaigns.end(), [&](const Campaign* a_Campaign) {
        return a_Campaign && GetCampaignProgress(a_Guild, a_Campaign->m_Type) >= a_Level;
    });
}

bool InventoryManager::IsCampaignUnlocked(Campaign::Type a_Campaign) const {
    // These two are open from the start and are answered before the search, so they do not depend
    // on their place in the list.
    if (a_Campaign == Campaign::Type::Archery || a_Campaign == Campaign::Type::TrainingGrounds) {
        return true;
    }
    const Campaign* previous = nullptr;
    // A campaign that is not in the list stays locked.
    if (!FindPreviousTemplate(
            ContentManager::Instance().m_CampaignTemplates,
            [a_Campaign](const Campaign& a_Template) { return a_Template.m_Type == a_Campaign; },
            previous)) {
        return false;
    }
    // The first campaign has nothing before it to finish.
    return !previous || GetBestGuildProgressForCampaign(previous->m_Type) >=
                            game_flow::kNumWavesToUnlockCampaigns;
}

const Campaign* InventoryManager::GetCampaignBefore(Campaign::Type a_Campaign) {
    const Campaign* previous = nullptr;
    FindPreviousTemplate(
        ContentManager::Instance().m_CampaignTemplates,
        [a_Campaign](const Campaign& a_Template) { return a_Template.m_Type == a_Campaign; },
        previous);
    return previous;
}

// Any one campaign of the previous guild can open this guild, whereas a campaign needs progress in
// the one campaign before it.
bool InventoryManager::IsGuildUnlocked(Guild::Type a_Guild) const {
    const Guild* previous = nullptr;
    if (!FindPreviousTemplate(
            ContentManager::Instance().m_GuildTemplates,
            [a_Guild](const Guild& a_Template) { return a_Template.m_GuildType == a_Guild; },
            previous)) {
        return false;
    }
    // Tested after the search, unlike the two open campaigns above: these guilds are open from the
    // start only if they have a template in the list.
    if (a_Guild == Guild::Type::Founders || a_Guild == Guild::Type::Students) {
        return true;
    }
    // The first guild has nothing before it to play.
    return !previous || IsLevelReachedForGuilInAnyCampaign(previous->m_GuildType,
                                                           game_flow::kNumWavesToUnlockGuilds);
}

const Guild* InventoryManager::GetGuildBefore(Guild::Type a_Guild) {
    const Guild* previous = nullptr;
    FindPreviousTemplate(
        ContentManager::Instance().m_GuildTemplates,
        [a_Guild](const Guild& a_Template) { return a_Template.m_GuildType == a_Guild; }, previous);
    return previous;
}

// Completing the Archery campaign with a single guild opens the mode for all, since the completed
// list does not tell guilds apart.
bool InventoryManager::IsGauntletModeUnlocked() const {
    return Contains(GetCompletedCampaigns(), Campaign::Type::Archery);
}

bool InventoryManager::IsDailyModeUnlocked() const {
    return Contains(GetCompletedCampaigns(), Campaign::Type::TrainingGrounds);
}
