#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"

// What the menu screens show, worked out from the saved progress and the content, so a window,
// the headless tool and the tests all read the same buttons, labels and numbers. Texts are rich
// text; a front end strips or draws the tags.

// One button of the guild selection.
struct GuildButton {
    Guild::Type m_Guild = Guild::Type::Founders;
    std::string m_Name;
    Guild::Crest m_Crest;
    // Campaign: "<sprite=2>12/30"; Gauntlet: "<sprite=6> 3"; Endless: "<sprite=2>27".
    std::string m_Progress;
    // The guild's description, or for a locked guild what unlocks it.
    std::string m_Description;
    bool m_IsUnlocked = false;
    bool m_IsSelected = false;
};

// One button of the campaign selection.
struct CampaignButton {
    Campaign::Type m_Campaign = Campaign::Type::BaseGame;
    std::string m_Name;
    bool m_IsUnlocked = false;
    // What unlocks it; empty when it is open.
    std::string m_LockLabel;
    // Best guild progress over the wave count, 0 to 1.
    float m_Progress = 0.0f;
    // Once some guild completed it: one flag per selectable guild (the students alone for the
    // training grounds), set for those that did.
    std::vector<bool> m_CompletedFlags;
};

// The game mode selection.
struct ModeSelectionScreen {
    bool m_IsGauntletUnlocked = false;
    bool m_IsDailyUnlocked = false;
    // What unlocks a locked mode.
    std::string m_GauntletLockLabel;
    std::string m_DailyLockLabel;
    int m_CampaignPercentage = 0;
    int m_GauntletPercentage = 0;
    // Endless levels of every guild, single and multi lane together.
    int m_EndlessTotal = 0;
};

// The endless lane screen's totals.
struct EndlessLanesScreen {
    int m_SingleLaneTotal = 0;
    int m_MultiLaneTotal = 0;
};

// The daily mode details.
struct DailyDetailsScreen {
    std::string m_GuildName;
    std::string m_CampaignName;
    // Until the next midnight UTC, "hh:mm:ss".
    std::string m_TimeLeft;
    // Today's best; 0 when the stored results are of other days.
    int m_TodaysBestScore = 0;
    // One paragraph per modifier: the name in colour, ": " and the description.
    std::vector<std::string> m_Modifiers;
    // The leaderboard's access state; empty until the online services say one.
    std::string m_LeaderboardState;
};

// The main menu's panel of the saved run.
struct RunInProgressPanel {
    std::string m_ModeName;
    std::string m_GuildName;
    // The guild's template's; the default crest when the content has no such guild.
    Guild::Crest m_GuildCrest;
    // "Wave 13": the wave being played.
    std::string m_WaveLabel;
};

namespace MenuScreens {

// Seconds between two refreshes of the daily countdown.
inline constexpr float kDailyCountdownRefreshSeconds = 0.5f;

// The guilds offered for the chosen mode, in catalogue order.
std::vector<GuildButton> GetGuildButtons();
// Gauntlet and Endless need a guild that completed some campaign.
bool IsGuildPlayButtonShown();
// Whether the guild may be chosen on the guild selection for the chosen mode.
bool IsGuildOffered(Guild::Type a_Guild);
// On opening the guild selection: a locked or students' selection becomes the founders.
void OnGuildSelectionOpened();

std::vector<CampaignButton> GetCampaignButtons();
ModeSelectionScreen GetModeSelection();
EndlessLanesScreen GetEndlessLanes();
DailyDetailsScreen GetDailyDetails();
RunInProgressPanel GetRunInProgress();

// Localised names.
std::string GetGuildName(Guild::Type a_Guild);
std::string GetCampaignName(Campaign::Type a_Campaign);
// The mode's name as the mode buttons show it.
std::string GetModeName(DescriptionGameMode::Type a_Mode);
// "hh:mm:ss" from a count of seconds, hours not wrapped.
std::string FormatCountdown(long long a_Seconds);

}  // namespace MenuScreens
