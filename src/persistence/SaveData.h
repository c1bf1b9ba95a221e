#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"
#include "persistence/Achievement.h"
#include "platform/Json.h"

// The best wave one guild reached in one campaign.
struct SaveDataGuildCampaign {
    Campaign::Type m_CampaignType = Campaign::Type::BaseGame;
    int m_Progress = 0;

    PLATFORM_JSON_FIELDS(SaveDataGuildCampaign, m_CampaignType, m_Progress)
    friend bool operator==(const SaveDataGuildCampaign&, const SaveDataGuildCampaign&) = default;
};

// Everything one guild has earned.
struct SaveDataGuild {
    Guild::Type m_GuildType = Guild::Type::Founders;
    std::vector<SaveDataGuildCampaign> m_CampaignData;
    // Gauntlet levels completed.
    int m_ChallengeModeLevel = 0;
    int m_EndlessLevelReachedMultiLane = 0;
    int m_EndlessLevelReachedSingleLane = 0;

    // The first entry of the campaign; null when the guild has none.
    const SaveDataGuildCampaign* FindCampaign(Campaign::Type a_Campaign) const;
    SaveDataGuildCampaign* FindCampaign(Campaign::Type a_Campaign);

    PLATFORM_JSON_FIELDS(SaveDataGuild, m_GuildType, m_CampaignData, m_ChallengeModeLevel,
                         m_EndlessLevelReachedMultiLane, m_EndlessLevelReachedSingleLane)
    friend bool operator==(const SaveDataGuild&, const SaveDataGuild&) = default;
};

// The run in progress. For now only what decides whether it may be continued; the rest of the
// run joins it with the run save.
struct SaveDataGameState {
    // The daily seed of the day the run was first saved; -1 for none.
    int m_Seed = -1;
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;

    PLATFORM_JSON_FIELDS(SaveDataGameState, m_Seed, m_GameMode)
    friend bool operator==(const SaveDataGameState&, const SaveDataGameState&) = default;
};

// What the player keeps between runs, kept in "SaveData.json".
struct SaveData {
    // Local time of the last write, in 100-nanosecond ticks since 1 January of the year 1.
    std::int64_t m_SavedTimeTicks = 0;
    // The next new run that is not a daily starts with the legacy tower.
    bool m_HasLegacyBonus = false;
    // At most one entry per guild.
    std::vector<SaveDataGuild> m_GuildSaveData;
    // Kept for older files; no rule reads it.
    int m_ChallengeLevel = 0;
    Guild::Type m_SelectedGuild = Guild::Type::Founders;
    // Each achievement at most once.
    std::vector<Achievement::Type> m_CompletedQuests;
    // The best daily score ever recorded.
    int m_DailyModeScore = 0;
    bool m_HasSaveGameState = false;
    SaveDataGameState m_SaveGameState;

    // The entry of the guild; null when it has none.
    const SaveDataGuild* FindGuild(Guild::Type a_Guild) const;
    SaveDataGuild* FindGuild(Guild::Type a_Guild);

    PLATFORM_JSON_FIELDS(SaveData, m_SavedTimeTicks, m_HasLegacyBonus, m_GuildSaveData,
                         m_ChallengeLevel, m_SelectedGuild, m_CompletedQuests, m_DailyModeScore,
                         m_HasSaveGameState, m_SaveGameState)
    friend bool operator==(const SaveData&, const SaveData&) = default;
};
