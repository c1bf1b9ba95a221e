#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Campaign.h"
#include "content/ProgressQueries.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"
#include "persistence/Achievement.h"
#include "persistence/DailyStatsWeek.h"
#include "persistence/PreferencesSaveData.h"
#include "persistence/SaveData.h"
#include "persistence/StatsSaveData.h"
#include "platform/Singleton.h"

// Everything the player keeps between runs: progress per guild and campaign, the selected guild,
// the daily results, the run in progress and the preferences. Loaded at start-up and written back
// after every change, one atomic write per change; a damaged file is set aside and the game goes
// on with fresh defaults.
class InventoryManager : public platform::Singleton<InventoryManager>, public ProgressQueries {
public:
    PLATFORM_OBJECT(InventoryManager)

    using MobileGraphicsSetting = ::MobileGraphicsSetting;

    static constexpr std::string_view kSaveDataFileName = "SaveData.json";
    static constexpr std::string_view kStatsFileName = "Stats.json";
    static constexpr std::string_view kPreferencesKey = "Preferences";
    // A preference entry that could not be read is kept under this key for the player (later
    // ones under "Preferences.bad.2", ...).
    static constexpr std::string_view kDamagedPreferencesKey = "Preferences.bad";
    // Days of daily results kept.
    static constexpr std::size_t kNumDailyStatsKept = 7;

    SaveData m_SaveData;
    StatsSaveData m_StatsSaveData;
    PreferencesSaveData m_PreferencesSaveData;

    // Filled in by the display: how many resolutions it offers (none: the index is left alone).
    int m_NumScreenResolutions = 0;
    // Raised after every preference operation, so the display and the audio can follow.
    std::function<void(const PreferencesSaveData&)> m_ApplyPreferences;
    // Raised after every preference operation with the effects and ambience volumes heard (0 to
    // 1, muting applied); whatever plays sound sets it, unset it does nothing.
    std::function<void(float a_EffectsVolume, float a_AmbianceVolume)> m_ApplyAudioVolumes;

    // Storage.
    void OnCreated();
    // Reads the three stores; a store that is missing (or was damaged and set aside) is written
    // with the defaults.
    void InitSaveData();
    // True when written; a failed write is logged and the record stays in memory.
    bool SaveGameData();
    // False when the defaults should be written: there was no file, or a damaged one was moved
    // aside. An empty file (a reset leaves it so) keeps the record and counts as read.
    bool LoadGameData();
    bool SaveStatsData();
    bool LoadStatsData();
    bool SavePreferencesData();
    // False when the defaults should be written: no entry, or a damaged one was copied aside.
    bool LoadPreferences();
    // Every preference entry goes and "SaveData.json" is left empty; the statistics stay.
    void DestroyAllSaveData();
    void DeleteSaveGameState();
    // A daily run can only be continued on the UTC day it was first saved.
    bool GetHasSaveGameInProgress() const;

    // Progress. Queries never write; every setter that changes something writes at once.
    // A copy: a reference into the list would not outlive the next guild's entry. Changes go
    // through the setters, which write them.
    SaveDataGuild GetGuildSaveData(Guild::Type a_Guild);
    void SaveGuildSelection(Guild::Type a_Guild);
    int GetCampaignProgress(Guild::Type a_Guild, Campaign::Type a_Campaign) const;
    // Progress only rises.
    void SetCampaignProgress(Guild::Type a_Guild, Campaign::Type a_Campaign, int a_Level);
    int GetBestGuildProgressForCampaign(Campaign::Type a_Campaign) const override;
    std::vector<Guild::Type> GetGuildsReachedLevelByCampaign(Campaign::Type a_Campaign,
                                                             int a_Level) const;
    bool IsCampaignCompleted(Campaign::Type a_Campaign) const override;
    bool IsGuildCompletedForCampaign(Guild::Type a_Guild, Campaign::Type a_Campaign) const;
    bool IsGuildCompletedForAnyCampaign(Guild::Type a_Guild) const;
    std::vector<Campaign::Type> GetCompletedCampaigns() const;
    bool IsLevelReachedForGuilInAnyCampaign(Guild::Type a_Guild, int a_Level) const;
    // The first campaign of the catalogue has nothing before it and is always open.
    bool IsCampaignUnlocked(Campaign::Type a_Campaign) const override;
    bool IsGuildUnlocked(Guild::Type a_Guild) const;
    // The template whose progress opens a_Campaign or a_Guild: the one before it in the
    // catalogue; null for the first, or for one the catalogue does not hold.
    static const Campaign* GetCampaignBefore(Campaign::Type a_Campaign);
    static const Guild* GetGuildBefore(Guild::Type a_Guild);
    bool IsGauntletModeUnlocked() const;
    bool IsDailyModeUnlocked() const;
    bool IsFastForwardUnlocked() const { return true; }
    int GetChallengeModeLevel(Guild::Type a_Guild) const;
    void SetChallengeModeLevel(Guild::Type a_Guild, int a_Level);
    void IncrementChallengeLevel(Guild::Type a_Guild);
    int GetEndlessLevelReached(Guild::Type a_Guild, DescriptionGameMode::Lanes a_Lanes) const;
    void SetEndlessLevelReached(Guild::Type a_Guild, int a_Level,
                                DescriptionGameMode::Lanes a_Lanes);
    int GetTotalEndlessLevelsReached(DescriptionGameMode::Lanes a_Lanes) const;
    // 0 to 100; 0 when the catalogue leaves nothing to reach.
    int GetCampaignModeProgressPercentage() const;
    // a_NumChallengeTemplates: the gauntlet's challenge list, which the challenges bring. 0 when
    // there is no challenge or no guild beside the students.
    int GetGauntletModeProgressPercentage(int a_NumChallengeTemplates) const;
    void SaveAchievementCompleted(Achievement::Type a_Achievement);
    void SaveAchievementCompleted(const Achievement& a_Achievement) {
        SaveAchievementCompleted(a_Achievement.m_Type);
    }
    bool GetIsAchievementComplete(Achievement::Type a_Achievement) const;
    bool GetIsAchievementComplete(const Achievement& a_Achievement) const {
        return GetIsAchievementComplete(a_Achievement.m_Type);
    }
    // Written at once, like every other change.
    void SetLegacyBonusEnabled(bool a_Enabled);
    // The debug option: every selectable guild far enough in every campaign to open everything.
    void UnlockAll();

    // Daily results.
    void SaveDailyModeScore(int a_Score);
    void SaveDailyModeStats(int a_Score, int a_Wave);
    // The entry of the day whose UTC midnight is a_Date; none when there is none.
    std::optional<DailyStats> GetDailyModeStats(std::int64_t a_Date) const;
    // Today and the six UTC days before, for the daily statistics.
    DailyStatsWeek GetDailyStatsWeek() const;

    // Preferences. Every operation clamps, writes when something changed, then applies.
    void ChangeAmbianceLevel(int a_Amount);
    void ChangeEffectsLevel(int a_Amount);
    float GetEffectsVolume() const;
    void ChangeMobileGraphicsSetting(int a_Direction);
    void SetAntiAliasingLevel(int a_Level);
    void ChangeAntiAliasingLevel(int a_Amount);
    int GetAntiAliasingSampleCount() const;
    void ChangeShadowQuality(int a_Direction);
    // Without a list of resolutions from the display nothing changes.
    void SetScreenResolution(int a_Index);
    void ToggleFullScreen();
    void SetVSync(bool a_Enabled);
    void SetScreenShake(bool a_Enabled);
    void SetCloudsEnabled(bool a_Enabled);
    void SetFastForwardEnabled(bool a_Enabled);
    void SetTutorialEnabled(bool a_Enabled);
    void SetKeyboardInputEnabled(bool a_Enabled);
    void SetEffectsMuted(bool a_Muted);
    void SetAmbianceMuted(bool a_Muted);
    // Clamped to the speed steps.
    void SetDefaultSpeedStep(int a_Step);
    void SaveLocale(std::string_view a_Locale);
    // Selects the stored language when it is one of the available ones.
    void LoadLoacale();

    const std::string& GetSaveDataPath();
    const std::string& GetStatsPath();

private:
    // Unknown guilds and modes in a loaded file fall back to the defaults, with a logged line.
    void KeepKnownChoices();
    // The guild's entry, appended when there is none; a_Added tells which.
    SaveDataGuild& FindOrAddGuildSaveData(Guild::Type a_Guild, bool& a_Added);
    // Stores a_Value in the guild's field, writing when that is a change.
    void SetGuildValue(Guild::Type a_Guild, int SaveDataGuild::*a_Field, int a_Value);
    // Stores a_Preferences when they differ from the current ones, then applies them.
    void UpdatePreferences(PreferencesSaveData a_Preferences);
    // One field changed, then the same as UpdatePreferences.
    void SetPreferenceFlag(bool PreferencesSaveData::*a_Flag, bool a_Enabled);
    void SetPreferenceLevel(int PreferencesSaveData::*a_Level, int a_Value);

    std::string m_SaveDataPath;
    std::string m_StatsPath;
};
