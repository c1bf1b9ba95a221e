#include <algorithm>
#include <cmath>

#include "content/ContentManager.h"
#include "persistence/GameFlowRules.h"
#include "persistence/InventoryManager.h"

namespace {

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
    return campaign && a_Progress >= game_flow::GetNumWavesOfCampaign(*campaign);
}

// The first entry of the campaign, or null; const when a_Guild is.
template <class GuildData>
auto FindCampaignData(GuildData& a_Guild, Campaign::Type a_Campaign)
    -> decltype(a_Guild.m_CampaignData.data()) {
    for (auto& data : a_Guild.m_CampaignData) {
        if (data.m_CampaignType == a_Campaign) {
            return &data;
        }
    }
    return nullptr;
}

template <class Records>
auto FindGuildData(Records& a_Guilds, Guild::Type a_Guild) -> decltype(a_Guilds.data()) {
    for (auto& data : a_Guilds) {
        if (data.m_GuildType == a_Guild) {
            return &data;
        }
    }
    return nullptr;
}

// floor(a_Sum / a_Total * 100) in single precision, within 0..100; nothing to reach gives 0.
int CampaignPercentage(long long a_Sum, long long a_Total) {
    if (a_Total <= 0) {
        return 0;
    }
    const float ratio = static_cast<float>(a_Sum) / static_cast<float>(a_Total);
    const float percent = std::floor(ratio * 100.0f);
    return static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
}

int GetEndlessLevel(const SaveDataGuild& a_Guild, DescriptionGameMode::Lanes a_Lanes) {
    switch (a_Lanes) {
        case DescriptionGameMode::Lanes::Multi:
            return a_Guild.m_EndlessLevelReachedMultiLane;
        case DescriptionGameMode::Lanes::Single:
            return a_Guild.m_EndlessLevelReachedSingleLane;
    }
    return 0;
}

}  // namespace

const SaveDataGuild* InventoryManager::FindGuildSaveData(Guild::Type a_Guild) const {
    return FindGuildData(m_SaveData.m_GuildSaveData, a_Guild);
}

SaveDataGuild& InventoryManager::FindOrAddGuildSaveData(Guild::Type a_Guild, bool& a_Added) {
    a_Added = false;
    if (SaveDataGuild* found = FindGuildData(m_SaveData.m_GuildSaveData, a_Guild)) {
        return *found;
    }
    a_Added = true;
    SaveDataGuild& added = m_SaveData.m_GuildSaveData.emplace_back();
    added.m_GuildType = a_Guild;
    return added;
}

SaveDataGuild& InventoryManager::GetGuildSaveData(Guild::Type a_Guild) {
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    if (added) {
        SaveGameData();
    }
    return guild;
}

void InventoryManager::SaveGuildSelection(Guild::Type a_Guild) {
    if (m_SaveData.m_SelectedGuild == a_Guild) {
        return;
    }
    m_SaveData.m_SelectedGuild = a_Guild;
    SaveGameData();
}

int InventoryManager::GetCampaignProgress(Guild::Type a_Guild, Campaign::Type a_Campaign) const {
    const SaveDataGuild* guild = FindGuildSaveData(a_Guild);
    const SaveDataGuildCampaign* data = guild ? FindCampaignData(*guild, a_Campaign) : nullptr;
    return data ? data->m_Progress : 0;
}

void InventoryManager::SetCampaignProgress(Guild::Type a_Guild, Campaign::Type a_Campaign,
                                           int a_Level) {
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    if (SaveDataGuildCampaign* found = FindCampaignData(guild, a_Campaign)) {
        if (a_Level <= found->m_Progress) {
            return;
        }
        found->m_Progress = a_Level;
    } else {
        guild.m_CampaignData.push_back({a_Campaign, a_Level});
    }
    SaveGameData();
}

int InventoryManager::GetBestGuildProgressForCampaign(Campaign::Type a_Campaign) const {
    int best = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (const SaveDataGuildCampaign* data = FindCampaignData(guild, a_Campaign)) {
            best = std::max(best, data->m_Progress);
        }
    }
    return best;
}

std::vector<Guild::Type> InventoryManager::GetGuildsReachedLevelByCampaign(
    Campaign::Type a_Campaign, int a_Level) const {
    std::vector<Guild::Type> guilds;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        const SaveDataGuild* data = guild ? FindGuildSaveData(guild->m_GuildType) : nullptr;
        const SaveDataGuildCampaign* campaign =
            data ? FindCampaignData(*data, a_Campaign) : nullptr;
        if (campaign && campaign->m_Progress >= a_Level) {
            guilds.push_back(guild->m_GuildType);
        }
    }
    return guilds;
}

bool InventoryManager::IsCampaignCompleted(Campaign::Type a_Campaign) const {
    return CompletesCampaign(a_Campaign, GetBestGuildProgressForCampaign(a_Campaign));
}

bool InventoryManager::IsGuildCompletedForCampaign(Guild::Type a_Guild,
                                                   Campaign::Type a_Campaign) const {
    return CompletesCampaign(a_Campaign, GetCampaignProgress(a_Guild, a_Campaign));
}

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
        const SaveDataGuild* data = guild ? FindGuildSaveData(guild->m_GuildType) : nullptr;
        if (!data) {
            continue;
        }
        for (const SaveDataGuildCampaign& campaign : data->m_CampaignData) {
            if (CompletesCampaign(campaign.m_CampaignType, campaign.m_Progress) &&
                std::find(completed.begin(), completed.end(), campaign.m_CampaignType) ==
                    completed.end()) {
                completed.push_back(campaign.m_CampaignType);
            }
        }
    }
    return completed;
}

bool InventoryManager::IsLevelReachedForGuilInAnyCampaign(Guild::Type a_Guild, int a_Level) const {
    const auto& campaigns = ContentManager::Instance().m_CampaignTemplates;
    return std::any_of(campaigns.begin(), campaigns.end(), [&](const Campaign* a_Campaign) {
        return a_Campaign && GetCampaignProgress(a_Guild, a_Campaign->m_Type) >= a_Level;
    });
}

bool InventoryManager::IsCampaignUnlocked(Campaign::Type a_Campaign) const {
    if (a_Campaign == Campaign::Type::Archery || a_Campaign == Campaign::Type::TrainingGrounds) {
        return true;
    }
    const auto& campaigns = ContentManager::Instance().m_CampaignTemplates;
    const auto found =
        std::find_if(campaigns.begin(), campaigns.end(), [a_Campaign](const Campaign* a_Template) {
            return a_Template && a_Template->m_Type == a_Campaign;
        });
    if (found == campaigns.end()) {
        return false;
    }
    // The first campaign has nothing before it to finish.
    if (found == campaigns.begin()) {
        return true;
    }
    const Campaign* previous = *(found - 1);
    return GetBestGuildProgressForCampaign(previous->m_Type) >=
           game_flow::kNumWavesToUnlockCampaigns;
}

bool InventoryManager::IsGuildUnlocked(Guild::Type a_Guild) const {
    const auto& guilds = ContentManager::Instance().m_GuildTemplates;
    const auto found =
        std::find_if(guilds.begin(), guilds.end(), [a_Guild](const Guild* a_Template) {
            return a_Template && a_Template->m_GuildType == a_Guild;
        });
    if (found == guilds.end()) {
        return false;
    }
    if (a_Guild == Guild::Type::Founders || a_Guild == Guild::Type::Students) {
        return true;
    }
    // The first guild has nothing before it to play.
    if (found == guilds.begin()) {
        return true;
    }
    const Guild* previous = *(found - 1);
    return IsLevelReachedForGuilInAnyCampaign(previous->m_GuildType,
                                              game_flow::kNumWavesToUnlockGuilds);
}

bool InventoryManager::IsGauntletModeUnlocked() const {
    const std::vector<Campaign::Type> completed = GetCompletedCampaigns();
    return std::find(completed.begin(), completed.end(), Campaign::Type::Archery) !=
           completed.end();
}

bool InventoryManager::IsDailyModeUnlocked() const {
    const std::vector<Campaign::Type> completed = GetCompletedCampaigns();
    return std::find(completed.begin(), completed.end(), Campaign::Type::TrainingGrounds) !=
           completed.end();
}

int InventoryManager::GetChallengeModeLevel(Guild::Type a_Guild) const {
    const SaveDataGuild* guild = FindGuildSaveData(a_Guild);
    return guild ? guild->m_ChallengeModeLevel : 0;
}

void InventoryManager::SetChallengeModeLevel(Guild::Type a_Guild, int a_Level) {
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    if (!added && guild.m_ChallengeModeLevel == a_Level) {
        return;
    }
    guild.m_ChallengeModeLevel = a_Level;
    SaveGameData();
}

void InventoryManager::IncrementChallengeLevel(Guild::Type a_Guild) {
    SetChallengeModeLevel(a_Guild, GetChallengeModeLevel(a_Guild) + 1);
}

int InventoryManager::GetEndlessLevelReached(Guild::Type a_Guild,
                                             DescriptionGameMode::Lanes a_Lanes) const {
    const SaveDataGuild* guild = FindGuildSaveData(a_Guild);
    return guild ? GetEndlessLevel(*guild, a_Lanes) : 0;
}

void InventoryManager::SetEndlessLevelReached(Guild::Type a_Guild, int a_Level,
                                              DescriptionGameMode::Lanes a_Lanes) {
    if (a_Lanes != DescriptionGameMode::Lanes::Multi &&
        a_Lanes != DescriptionGameMode::Lanes::Single) {
        return;
    }
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    int& level = a_Lanes == DescriptionGameMode::Lanes::Multi
                     ? guild.m_EndlessLevelReachedMultiLane
                     : guild.m_EndlessLevelReachedSingleLane;
    if (!added && level == a_Level) {
        return;
    }
    level = a_Level;
    SaveGameData();
}

int InventoryManager::GetTotalEndlessLevelsReached(DescriptionGameMode::Lanes a_Lanes) const {
    int total = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        total += GetEndlessLevel(guild, a_Lanes);
    }
    return total;
}

int InventoryManager::GetCampaignModeProgressPercentage() const {
    const ContentManager& content = ContentManager::Instance();
    // Training is played by the students alone; every other campaign by every other guild.
    const long long otherGuilds = static_cast<long long>(content.m_GuildTemplates.size()) - 1;
    long long sum = 0;
    long long total = 0;
    for (const Campaign* campaign : content.m_CampaignTemplates) {
        if (!campaign) {
            continue;
        }
        const int waves = game_flow::GetNumWavesOfCampaign(*campaign);
        if (campaign->m_Type == Campaign::Type::TrainingGrounds) {
            sum += GetCampaignProgress(Guild::Type::Students, Campaign::Type::TrainingGrounds);
            total += waves;
            continue;
        }
        for (const Guild* guild : content.m_GuildTemplates) {
            if (guild) {
                sum += GetCampaignProgress(guild->m_GuildType, campaign->m_Type);
            }
        }
        total += waves * otherGuilds;
    }
    return CampaignPercentage(sum, total);
}

int InventoryManager::GetGauntletModeProgressPercentage(int a_NumChallengeTemplates) const {
    long long sum = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (guild.m_GuildType != Guild::Type::Students) {
            sum += guild.m_ChallengeModeLevel;
        }
    }
    const long long otherGuilds =
        static_cast<long long>(ContentManager::Instance().m_GuildTemplates.size()) - 1;
    const long long total = otherGuilds * a_NumChallengeTemplates;
    return total <= 0 ? 0 : static_cast<int>(std::clamp(sum * 100 / total, 0LL, 100LL));
}

void InventoryManager::SaveAchievementCompleted(Achievement::Type a_Achievement) {
    if (GetIsAchievementComplete(a_Achievement)) {
        return;
    }
    m_SaveData.m_CompletedQuests.push_back(a_Achievement);
    SaveGameData();
}

bool InventoryManager::GetIsAchievementComplete(Achievement::Type a_Achievement) const {
    const auto& quests = m_SaveData.m_CompletedQuests;
    return std::find(quests.begin(), quests.end(), a_Achievement) != quests.end();
}

void InventoryManager::SetLegacyBonusEnabled(bool a_Enabled) {
    // Written at once: a bonus earned just before the game is closed must not be lost.
    if (m_SaveData.m_HasLegacyBonus == a_Enabled) {
        return;
    }
    m_SaveData.m_HasLegacyBonus = a_Enabled;
    SaveGameData();
}

void InventoryManager::UnlockAll() {
    constexpr int kUnlockedProgress = 40;
    constexpr int kUnlockedTrainingProgress = 25;
    constexpr Guild::Type kGuilds[] = {Guild::Type::Founders, Guild::Type::Architects,
                                       Guild::Type::Cannoneers, Guild::Type::Merchants,
                                       Guild::Type::Pathfinders};
    const auto set = [this](Guild::Type a_Guild, Campaign::Type a_Campaign, int a_Level) {
        bool added = false;
        SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
        if (SaveDataGuildCampaign* found = FindCampaignData(guild, a_Campaign)) {
            found->m_Progress = a_Level;
        } else {
            guild.m_CampaignData.push_back({a_Campaign, a_Level});
        }
    };
    for (const Campaign* campaign : ContentManager::Instance().m_CampaignTemplates) {
        if (!campaign || campaign->m_Type == Campaign::Type::TrainingGrounds) {
            continue;
        }
        for (Guild::Type guild : kGuilds) {
            set(guild, campaign->m_Type, kUnlockedProgress);
        }
    }
    set(Guild::Type::Students, Campaign::Type::TrainingGrounds, kUnlockedTrainingProgress);
    set(Guild::Type::Founders, Campaign::Type::BaseGame, kUnlockedProgress);
    // One write for the whole change.
    SaveGameData();
}
