/*
 * Keeps the player's lasting progress: campaign waves, challenge and endless levels per guild,
 * achievements, the selected guild and the legacy bonus. Everything lives in m_SaveData; setters
 * look up or append the guild's entry, change it and call SaveGameData at once, skipping the write
 * when nothing changed. The const getters read a missing entry as 0 and add nothing. UnlockAll
 * goes round the setters to make many changes with a single write.
 */
#include <algorithm>
#include <limits>

#include "content/ContentManager.h"
#include "persistence/InventoryManager.h"

namespace {

// The lane mode's value of a guild entry; null for a lane mode that has none.
template <class GuildData>
auto FindEndlessLevel(GuildData& a_Guild, DescriptionGameMode::Lanes a_Lanes)
    -> decltype(&a_Guild.m_EndlessLevelReachedMultiLane) {
    // GuildData is deduced as const for a const entry, and the returned pointer is then const
    // int*, so one template serves readers and writers.
    switch (a_Lanes) {
        case DescriptionGameMode::Lanes::Multi:
            return &a_Guild.m_EndlessLevelReachedMultiLane;
        case DescriptionGameMode::Lanes::Single:
            return &a_Guild.m_EndlessLevelReachedSingleLane;
    }
    // Reached when a_Lanes holds a value other than the two named ones.
    return nullptr;
}

}  // namespace

// The reference points into a vector and holds only until another guild is appended, which may
// move the entries. Nothing is written here: the caller has to save, and a_Added tells it when a
// new entry alone makes that necessary.
SaveDataGuild& InventoryManager::FindOrAddGuildSaveData(Guild::Type a_Guild, bool& a_Added) {
    a_Added = false;
    if (SaveDataGuild* found = m_SaveData.FindGuild(a_Guild)) {
        return *found;
    }
    a_Added = true;
    SaveDataGuild& added = m_SaveData.m_GuildSaveData.emplace_back();
    added.m_GuildType = a_Guild;
    return added;
}

void InventoryManager::SetGuildValue(Guild::Type a_Guild, int SaveDataGuild::*a_Field,
                                     int a_Value) {
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    // A new entry is written even if its field already equals a_Value, or it would exist in memory
    // only. Setting 0 for an unknown guild writes once; setting 0 again does not.
    if (!added && guild.*a_Field == a_Value) {
        return;
    }
    guild.*a_Field = a_Value;
    SaveGameData();
}

// Not const, because asking for a guild without an entry appends one and saves it.
// GetCampaignProgress and the other const getters leave the record alone.
SaveDataGuild InventoryManager::GetGuildSaveData(Guild::Type a_Guild) {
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
    const SaveDataGuild* guild = m_SaveData.FindGuild(a_Guild);
    // Either the guild or its campaign entry may be missing; both cases give 0.
    const SaveDataGuildCampaign* data = guild ? guild->FindCampaign(a_Campaign) : nullptr;
    return data ? data->m_Progress : 0;
}

void InventoryManager::SetCampaignProgress(Guild::Type a_Guild, Campaign::Type a_Campaign,
                                           int a_Level) {
    bool added = false;
    SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
    if (SaveDataGuildCampaign* found = guild.FindCampaign(a_Campaign)) {
        // With 12 stored, 10 and 12 return without a write and 15 is stored.
        if (a_Level <= found->m_Progress) {
            return;
        }
        found->m_Progress = a_Level;
    } else {
        // A first result has nothing to be compared with, so it is stored whatever its level, even
        // 0.
        guild.m_CampaignData.push_back({a_Campaign, a_Level});
    }
    SaveGameData();
}

int InventoryManager::GetChallengeModeLevel(Guild::Type a_Guild) const {
    const SaveDataGuild* guild = m_SaveData.FindGuild(a_Guild);
    return guild ? guild->m_ChallengeModeLevel : 0;
}

// Unlike campaign progress, this level can also go down, as SetGuildValue only looks for a
// difference.
void InventoryManager::SetChallengeModeLevel(Guild::Type a_Guild, int a_Level) {
    SetGuildValue(a_Guild, &SaveDataGuild::m_ChallengeModeLevel, a_Level);
}

void InventoryManager::IncrementChallengeLevel(Guild::Type a_Guild) {
    // A guild without an entry reads as 0, so its first increment adds the entry with level 1.
    SetChallengeModeLevel(a_Guild, GetChallengeModeLevel(a_Guild) + 1);
}

int InventoryManager::GetEndlessLevelReached(Guild::Type a_Guild,
                                             DescriptionGameMode::Lanes a_Lanes) const {
    const SaveDataGuild* guild = m_SaveData.FindGuild(a_Guild);
    const int* level = guild ? FindEndlessLevel(*guild, a_Lanes) : nullptr;
    return level ? *level : 0;
}

void InventoryManager::SetEndlessLevelReached(Guild::Type a_Guild, int a_Level,
                                              DescriptionGameMode::Lanes a_Lanes) {
    // Each lane mode has its own field, so a level in one never touches the other. Any other value
    // of a_Lanes stores and writes nothing.
    switch (a_Lanes) {
        case DescriptionGameMode::Lanes::Multi:
            SetGuildValue(a_Guild, &SaveDataGuild::m_EndlessLevelReachedMultiLane, a_Level);
            return;
        case DescriptionGameMode::Lanes::Single:
            SetGuildValue(a_Guild, &SaveDataGuild::m_EndlessLevelReachedSingleLane, a_Level);
            return;
    }
}

int InventoryManager::GetTotalEndlessLevelsReached(DescriptionGameMode::Lanes a_Lanes) const {
    // Levels come from the file: summed wide, so any that were stored give a total, not an
    // overflow.
    long long total = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (const int* level = FindEndlessLevel(guild, a_Lanes)) {
            // A negative level counts as 0 and takes nothing from the others: 12, -3 and 8 add up
            // to 20.
            total += std::max(*level, 0);
        }
    }
    // Capped while still wide, since casting a larger total to int would not keep its value.
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

void InventoryManager::SaveAchievementCompleted(Achievement::Type a_Achievement) {
    // Checking first keeps an achievement from being listed twice and saves a write when it is
    // completed again.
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
    // Above both thresholds in game_flow, 30 waves for the next guild and 35 for the next
    // campaign.
    constexpr int kUnlockedProgress = 40;
    constexpr int kUnlockedTrainingProgress = 25;
    constexpr Guild::Type kGuilds[] = {Guild::Type::Founders, Guild::Type::Architects,
                                       Guild::Type::Cannoneers, Guild::Type::Merchants,
                                       Guild::Type::Pathfinders};
    // Changes the record without saving, so added is not needed: the one SaveGameData at the end
    // covers new entries and changed ones alike. Calling SetCampaignProgress instead would write
    // the file for every raised pair of guild and campaign.
    const auto set = [this](Guild::Type a_Guild, Campaign::Type a_Campaign, int a_Level) {
        bool added = false;
        SaveDataGuild& guild = FindOrAddGuildSaveData(a_Guild, added);
        if (SaveDataGuildCampaign* found = guild.FindCampaign(a_Campaign)) {
            found->m_Progress = a_Level;
        } else {
            guild.m_CampaignData.push_back({a_Campaign, a_Level});
        }
    };
    for (const Campaign* campaign : ContentManager::Instance().m_CampaignTemplates) {
        // The training belongs to the students, who are not in kGuilds; their entry is set after
        // the loop. That call and the one for the Founders do not depend on the catalogue, so they
        // take effect even when it is empty.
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
