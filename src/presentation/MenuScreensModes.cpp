/*
 * Builds the contents of the campaign selection, the mode screens, the daily details and the saved
 * run's panel. Each Get function reads the current state from the managers and returns a fresh
 * struct by value, so a front end calls it again to see changes. Nothing is cached or saved here.
 * Names and labels go through the localisation tables, and missing guilds, campaigns or daily
 * results leave the struct's defaults in place.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "persistence/Ticks.h"
#include "platform/Localisation.h"
#include "platform/WallClock.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"

// The campaign selection, the mode screens, the daily details and the saved run's panel.

namespace {

using Mode = DescriptionGameMode::Type;

std::string Text(const char* a_Table, const std::string& a_Key) {
    return platform::Localisation::Get().GetString(a_Table, a_Key);
}

// "Reach wave 35 in Longbow Coast to unlock", naming the campaign whose progress opens it.
std::string FormatLockLabel(const Campaign& a_Campaign) {
    // Null when no campaign comes before this one; "[Y]" is then replaced by nothing.
    const Campaign* previous = InventoryManager::GetCampaignBefore(a_Campaign.m_Type);
    std::string label = Text("Campaigns", "Campaign_Locked_Label");
    label = RichText::ReplaceAll(
        label, "[X]", std::to_string(GameFlowManager::Instance().m_NumWavesToUnlockCampaigns));
    return RichText::ReplaceAll(label, "[Y]",
                                previous ? MenuScreens::GetCampaignName(previous->m_Type) : "");
}

std::vector<bool> CompletedFlags(const Campaign& a_Campaign) {
    const InventoryManager& inventory = InventoryManager::Instance();
    // The students do not depend on the selectable guilds here: the training grounds have exactly
    // one flag, theirs.
    if (a_Campaign.m_Type == Campaign::Type::TrainingGrounds) {
        return {inventory.IsGuildCompletedForCampaign(Guild::Type::Students, a_Campaign.m_Type)};
    }
    std::vector<bool> flags;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        // The flags carry no guild, only a position: the order of m_GuildTemplates without null
        // and unselectable entries. Whoever matches flags to guilds has to skip the same ones.
        if (guild && guild->m_CanBeSelectedByPlayer) {
            flags.push_back(
                inventory.IsGuildCompletedForCampaign(guild->m_GuildType, a_Campaign.m_Type));
        }
    }
    return flags;
}

// One paragraph per daily modifier, the first name green, the second red.
std::vector<std::string> DescribeDailyModifiers() {
    static const char* const kColours[] = {"<color=#459003>", "<color=#E50005>"};
    std::vector<std::string> paragraphs;
    for (const Challenge* modifier : ContentManager::Instance().GetDailyModifierChallenges()) {
        if (!modifier) {
            continue;
        }
        // The colour follows the paragraphs written so far, not the loop position, so a null
        // modifier does not use up the green. Sizes 0, 1 and 2 give index 0, 1 and 1: anything
        // after the second stays red and inside the array.
        const char* colour = kColours[std::min<std::size_t>(paragraphs.size(), 1)];
        paragraphs.push_back(std::string(colour) + Text("Challenges", modifier->m_LocalizedName) +
                             "</color>: " + Text("Challenges", modifier->m_LocalizedDescription));
    }
    return paragraphs;
}

}  // namespace

namespace MenuScreens {

std::string GetCampaignName(Campaign::Type a_Campaign) {
    const Campaign* campaign = ContentManager::Instance().GetCampaignByType(a_Campaign);
    // Without a template or a name key, the key is built from the enum name, as for guilds.
    const std::string key = campaign && !campaign->m_LocalizedName.empty()
                                ? campaign->m_LocalizedName
                                : "Campaign_" + std::string(GetEnumName(a_Campaign)) + "_Title";
    return Text("Campaigns", key);
}

std::string GetModeName(Mode a_Mode) {
    switch (a_Mode) {
        case Mode::Campaign:
            return Text("UI", "UI_GameMode_Campaign");
        case Mode::Gauntlet:
            return Text("UI", "UI_GameMode_Gauntlet");
        case Mode::Daily:
            return Text("UI", "UI_GameMode_DailyDefense");
        // Both endless values share one name; the lanes are not part of it.
        case Mode::Endless:
        case Mode::EndlessSingleLane:
            return Text("UI", "UI_GameMode_Endless");
    }
    // Reached only by a value outside the cases above.
    return "";
}

std::string FormatCountdown(long long a_Seconds) {
    // A negative count, as when the moment has already passed, reads "00:00:00".
    a_Seconds = std::max(a_Seconds, 0LL);
    char text[32];
    // 3725 seconds give 1, 62 % 60 = 2 and 5, so "01:02:05". Hours may outgrow two digits: 90000
    // seconds read "25:00:00". Even the largest long long needs only 22 characters, which fits the
    // buffer.
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", a_Seconds / 3600, a_Seconds / 60 % 60,
                  a_Seconds % 60);
    return text;
}

std::vector<CampaignButton> GetCampaignButtons() {
    const InventoryManager& inventory = InventoryManager::Instance();
    const GameFlowManager& flow = GameFlowManager::Instance();
    std::vector<CampaignButton> buttons;
    for (const Campaign* campaign : ContentManager::Instance().m_CampaignTemplates) {
        if (!campaign) {
            continue;
        }
        CampaignButton button;
        button.m_Campaign = campaign->m_Type;
        button.m_Name = GetCampaignName(campaign->m_Type);
        button.m_IsUnlocked = inventory.IsCampaignUnlocked(campaign->m_Type);
        // Locked campaigns stay in the list, with the label naming what opens them.
        if (!button.m_IsUnlocked) {
            button.m_LockLabel = FormatLockLabel(*campaign);
        }
        const int waves = flow.GetNumWavesByGameModeAndCampaign(Mode::Campaign, campaign);
        // With no waves the progress stays 0 instead of dividing by zero. Otherwise a best of 12
        // in 30 waves gives 0.4, and 34 in 30 is held at 1.
        if (waves > 0) {
            button.m_Progress = std::clamp(
                static_cast<float>(inventory.GetBestGuildProgressForCampaign(campaign->m_Type)) /
                    static_cast<float>(waves),
                0.0f, 1.0f);
        }
        // The list stays empty until some guild has completed the campaign, which tells "no flags
        // to draw" apart from a row of unset ones.
        if (button.m_IsUnlocked && inventory.IsCampaignCompleted(campaign->m_Type)) {
            button.m_CompletedFlags = CompletedFlags(*campaign);
        }
        buttons.push_back(std::move(button));
    }
    return buttons;
}

ModeSelectionScreen GetModeSelection() {
    const InventoryManager& inventory = InventoryManager::Instance();
    ModeSelectionScreen screen;
    screen.m_IsGauntletUnlocked = inventory.IsGauntletModeUnlocked();
    screen.m_IsDailyUnlocked = inventory.IsDailyModeUnlocked();
    if (!screen.m_IsGauntletUnlocked) {
        screen.m_GauntletLockLabel = Text("UI", "UI_Label_GauntletModeUnlock");
    }
    if (!screen.m_IsDailyUnlocked) {
        screen.m_DailyLockLabel = Text("UI", "UI_Label_DailyModeUnlock");
    }
    screen.m_CampaignPercentage = inventory.GetCampaignModeProgressPercentage();
    screen.m_GauntletPercentage = inventory.GetGauntletModeProgressPercentage(
        ContentManager::Instance().GetNumGauntletChallenges());
    const EndlessLanesScreen endless = GetEndlessLanes();
    // The sum is made in long long because two large totals could overflow an int: 2000000000
    // twice gives 4000000000, which is then cut to the largest int, 2147483647.
    screen.m_EndlessTotal = static_cast<int>(std::min<long long>(
        static_cast<long long>(endless.m_SingleLaneTotal) + endless.m_MultiLaneTotal,
        std::numeric_limits<int>::max()));
    return screen;
}

EndlessLanesScreen GetEndlessLanes() {
    const InventoryManager& inventory = InventoryManager::Instance();
    // Single lane first, then multi lane, following the order of the struct's fields.
    return {inventory.GetTotalEndlessLevelsReached(DescriptionGameMode::Lanes::Single),
            inventory.GetTotalEndlessLevelsReached(DescriptionGameMode::Lanes::Multi)};
}

DailyDetailsScreen GetDailyDetails() {
    const ContentManager& content = ContentManager::Instance();
    DailyDetailsScreen screen;
    // Without a daily guild, or below without a daily campaign, the name stays empty.
    if (const Guild* guild = content.GetDailyGuild()) {
        screen.m_GuildName = GetGuildName(guild->m_GuildType);
    }
    if (const Campaign* campaign = content.GetDailyCampaign()) {
        screen.m_CampaignName = GetCampaignName(campaign->m_Type);
    }
    // The clock is read once, so the countdown and today's score belong to the same day even when
    // the call falls right at midnight.
    const platform::WallClock::TimePoint now = platform::WallClock::Now();
    // The start of the current day plus one day is strictly later than now. At 21:30:15 the
    // countdown reads "02:29:45", and exactly at midnight "24:00:00".
    const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1};
    screen.m_TimeLeft =
        FormatCountdown(std::chrono::duration_cast<std::chrono::seconds>(midnight - now).count());
    // No result for this UTC date leaves the score at 0.
    if (const std::optional<DailyStats> today =
            InventoryManager::Instance().GetDailyModeStats(ticks::UtcDateTicksAt(now))) {
        screen.m_TodaysBestScore = today->m_ScoreBest;
    }
    screen.m_Modifiers = DescribeDailyModifiers();
    return screen;
}

RunInProgressPanel GetRunInProgress() {
    // Does not ask whether a run is saved. The main menu raises this panel only after
    // GetHasSaveGameInProgress has said so.
    const SavedRunSummary saved = RunServices::Get().m_Save->GetSavedRun();
    RunInProgressPanel panel;
    panel.m_ModeName = GetModeName(saved.m_GameMode);
    panel.m_GuildName = GetGuildName(saved.m_Guild);
    if (const Guild* guild = ContentManager::Instance().GetGuildTemplateByType(saved.m_Guild)) {
        panel.m_GuildCrest = guild->m_GuildCrest;
    }
    // The saved wave counts from zero, so a stored 12 is shown as 13.
    panel.m_WaveLabel = Text("UI", "UI_Label_Wave") + " " + std::to_string(saved.m_Wave + 1);
    return panel;
}

}  // namespace MenuScreens
