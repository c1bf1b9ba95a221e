/*
 * Draws the menus in one centred window, with DrawMenu picking the contents by the screen
 * ViewManager reports. Each screen method draws into that window, reads a snapshot from
 * MenuScreens or MenuDetails and sends presses to MenuController, so none of them switches screens
 * itself. Most snapshots are fetched anew each frame; the run in progress and the daily details
 * are kept in members instead, and DrawMenu drops them once their panel or screen is no longer up.
 * The Back button below the contents is shared, except by the run in progress panel, which brings
 * its own.
 */
#include <imgui.h>

#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "presentation/MenuController.h"
#include "presentation/MenuDetails.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"

// The menu screens: one panel in the middle of the screen, its numbers and labels read from
// MenuScreens, its buttons pressed through MenuController.

namespace {

using Screen = ViewManager::Screen;
using Button = MenuController::Button;
using Mode = DescriptionGameMode::Type;

constexpr float kWidth = 260.0f;
constexpr float kTextWidth = 420.0f;

// Shows the string exactly as it is, percent signs and markup included. Strings that may carry
// rich text marks go through Plain.
void Text(const std::string& a_Text) {
    ImGui::TextUnformatted(a_Text.c_str());
}

// The font scale belongs to the window, not to the one text, so it has to be put back for whatever
// follows.
void Heading(const std::string& a_Text) {
    ImGui::SetWindowFontScale(1.15f);
    ImGui::TextUnformatted(a_Text.c_str());
    ImGui::SetWindowFontScale(1.0f);
}

void Plain(const std::string& a_Text) {
    ImGui::TextUnformatted(RichText::ToPlainText(a_Text).c_str());
}

// A bar with its share as a whole percentage in it.
void Progress(float a_Share, float a_Width) {
    // Adding a half before the cut rounds to the nearest whole number: 0.376 gives 38.1 and reads
    // 38. A share of 0.996 already reads 100, although the bar is not quite full.
    const std::string overlay =
        UiStrings::Format("UI_Label_Percent", static_cast<int>(a_Share * 100.0f + 0.5f));
    ImGui::ProgressBar(a_Share, {a_Width, 0.0f}, overlay.c_str());
}

}  // namespace

void UiScreens::DrawMenu(float a_FrameTime) {
    ViewManager& view = ViewManager::Instance();
    // Set on every call, so the menu counts as an open popup whichever screen it shows.
    m_IsPopupOpen = true;
    // Leaving the daily screen throws its details away, so the next visit fetches them at once
    // instead of showing old ones until the timer runs out. The run in progress below is dropped
    // for the same reason.
    if (view.GetScreen() != Screen::DailyModeDetails) {
        m_DailyDetails.reset();
    }
    if (!view.m_IsRunInProgressPanelShown) {
        m_RunInProgress.reset();
    }
    BeginCentred("Menu");
    ImGui::SetWindowFontScale(1.2f);
    ImGui::TextUnformatted("SHOREGUARD");
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    // This panel takes the place of the current screen. It returns before the shared Back button,
    // as it draws its own, and so has to call End here.
    if (view.m_IsRunInProgressPanelShown) {
        DrawRunInProgress();
        ImGui::End();
        return;
    }
    switch (view.GetScreen()) {
        case Screen::MainMenu:
            if (TextButton("UI_Button_Play", "Play", kWidth)) {
                MenuController::Press(Button::Play);
            }
            if (TextButton("UI_Button_Settings", "Settings", kWidth)) {
                MenuController::Press(Button::Options);
            }
            break;
        case Screen::GameModeSelection:
            DrawModeSelection();
            break;
        case Screen::CampaignSelection:
            DrawCampaignSelection();
            break;
        case Screen::CampaignDetails:
            DrawCampaignDetails();
            break;
        case Screen::GuildSelection:
            DrawGuildSelection();
            break;
        case Screen::Gauntlet:
            DrawGauntlet();
            break;
        case Screen::DailyModeDetails:
            DrawDailyDetails(a_FrameTime);
            break;
        case Screen::EndlessLanes:
            DrawEndlessLanes();
            break;
        case Screen::Options:
            DrawSettings();
            break;
        // A screen without a drawing method of its own shows its name, and still gets the Back
        // button below.
        default:
            ImGui::TextUnformatted(ViewManager::GetScreenName(view.GetScreen()));
            break;
    }
    // The screen is asked for again here, not remembered from the switch, so a press above that
    // has already changed it counts. The main menu has nowhere to go back to.
    if (view.GetScreen() != Screen::MainMenu && TextButton("UI_Button_Back", "Back", kWidth)) {
        MenuController::Press(Button::Back);
    }
    ImGui::End();
}

// The panel's contents are fetched on the first frame it is shown and then reused. DrawMenu clears
// them when the panel goes away, which is what makes the next showing fresh.
void UiScreens::DrawRunInProgress() {
    if (!m_RunInProgress) {
        m_RunInProgress = MenuScreens::GetRunInProgress();
    }
    const RunInProgressPanel& panel = *m_RunInProgress;
    Heading(UiStrings::Get("UI_Title_RunInProgress"));
    constexpr float kCrestHeight = 44.0f;
    DrawCrest(panel.m_GuildCrest, kCrestHeight);
    ImGui::SameLine();
    Plain(panel.m_ModeName + ", " + panel.m_GuildName + ", " + panel.m_WaveLabel);
    if (TextButton("UI_Button_Continue", "Continue", kWidth)) {
        MenuController::Press(Button::Continue);
    }
    if (TextButton("UI_Button_Abandon", "Abandon", kWidth)) {
        MenuController::Press(Button::Abandon);
    }
    if (TextButton("UI_Button_Back", "Back", kWidth)) {
        MenuController::Press(Button::Back);
    }
}

// The modes are laid out as a table and drawn by one loop, so a new mode needs only a row.
// Campaign and endless are fixed as unlocked and have no lock label.
void UiScreens::DrawModeSelection() {
    const ModeSelectionScreen screen = MenuScreens::GetModeSelection();
    Heading(UiStrings::Get("UI_Title_ChooseMode"));
    struct ModeRow {
        Mode m_Mode;
        MenuController::Button m_Button;
        // Names the button for scripts, whatever the mode's name reads.
        const char* m_Id;
        // Decides which of the two strings below is used: the detail beside an unlocked button, or
        // the lock label under a locked one.
        bool m_IsUnlocked;
        std::string m_Detail;
        std::string m_LockLabel;
    };
    const ModeRow rows[] = {
        {Mode::Campaign, Button::ModeCampaign, "Campaign", true,
         UiStrings::Format("UI_Label_PercentComplete", screen.m_CampaignPercentage), ""},
        {Mode::Gauntlet, Button::ModeGauntlet, "Gauntlet", screen.m_IsGauntletUnlocked,
         UiStrings::Format("UI_Label_PercentComplete", screen.m_GauntletPercentage),
         screen.m_GauntletLockLabel},
        {Mode::Daily, Button::ModeDaily, "Daily island", screen.m_IsDailyUnlocked, "",
         screen.m_DailyLockLabel},
        // One lane or many is asked first, so both can be played from here.
        {Mode::Endless, Button::ModeEndlessLanes, "Endless", true,
         UiStrings::Format("UI_Label_WavesReached", screen.m_EndlessTotal), ""},
    };
    for (const ModeRow& row : rows) {
        ImGui::BeginDisabled(!row.m_IsUnlocked);
        if (Button(MenuScreens::GetModeName(row.m_Mode) + "##" + row.m_Id, kWidth)) {
            MenuController::Press(row.m_Button);
        }
        ImGui::EndDisabled();
        if (!row.m_IsUnlocked) {
            DrawHint(row.m_LockLabel, kWidth);
        } else if (!row.m_Detail.empty()) {
            ImGui::SameLine();
            Text(row.m_Detail);
        }
    }
}

void UiScreens::DrawCampaignSelection() {
    Heading(UiStrings::Get("UI_Title_ChooseCampaign"));
    for (const CampaignButton& campaign : MenuScreens::GetCampaignButtons()) {
        // Only the button is disabled. The progress bar, the flags and the reason for the lock
        // stand outside the block, so they look the same for a locked campaign.
        ImGui::BeginDisabled(!campaign.m_IsUnlocked);
        if (Button(campaign.m_Name, kWidth)) {
            MenuController::SelectCampaign(campaign.m_Campaign);
        }
        ImGui::EndDisabled();
        ImGui::SameLine();
        Progress(campaign.m_Progress, 90.0f);
        if (!campaign.m_CompletedFlags.empty()) {
            ImGui::SameLine();
            DrawFlags(campaign.m_CompletedFlags);
        }
        if (!campaign.m_IsUnlocked) {
            DrawHint(campaign.m_LockLabel, kTextWidth);
        }
    }
}

void UiScreens::DrawCampaignDetails() {
    const CampaignDetailsScreen campaign = MenuDetails::GetCampaignDetails();
    Heading(campaign.m_Name);
    DrawRichText(campaign.m_Description, kTextWidth);
    Text(UiStrings::Format("UI_Label_BestWave", campaign.m_BestWave, campaign.m_NumWaves));
    Progress(campaign.m_Progress, kTextWidth);
    // The students play the training grounds; elsewhere the guild comes next.
    const bool pressed = campaign.m_IsGuildChosen
                             ? TextButton("UI_Button_ChooseGuild", "Choose a guild", kWidth)
                             : TextButton("UI_Button_StartRun", "Start the run", kWidth);
    // Both labels lead to the same press. m_IsGuildChosen set means that choosing a guild is the
    // next step, not that one has been picked.
    if (pressed) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawGuildSelection() {
    Heading(UiStrings::Get("UI_Title_ChooseGuild"));
    constexpr float kCrestHeight = 44.0f;
    for (const GuildButton& guild : MenuScreens::GetGuildButtons()) {
        DrawCrest(guild.m_Crest, kCrestHeight, !guild.m_IsUnlocked);
        ImGui::SameLine();
        // Keeps the button, the progress and the description together to the right of the crest.
        // Without the group the description would start under the crest.
        ImGui::BeginGroup();
        ImGui::BeginDisabled(!guild.m_IsUnlocked);
        // The marker changes only the part that is shown. The bare name after ## stays the same
        // whether or not the guild is selected.
        const std::string label = (guild.m_IsSelected ? "> " : "") + guild.m_Name;
        if (Button(label + "##" + guild.m_Name, kWidth)) {
            MenuController::SelectGuild(guild.m_Guild);
        }
        ImGui::EndDisabled();
        ImGui::SameLine();
        Plain(guild.m_Progress);
        DrawHint(guild.m_Description, kTextWidth);
        ImGui::EndGroup();
    }
    // Asked after the loop, so a guild selected above in this frame can already bring up the
    // button.
    if (MenuScreens::IsGuildPlayButtonShown() &&
        TextButton("UI_Button_StartRun", "Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawGauntlet() {
    const GauntletScreen gauntlet = MenuDetails::GetGauntlet();
    Heading(MenuScreens::GetModeName(Mode::Gauntlet) + ": " + gauntlet.m_GuildName);
    Text(UiStrings::Format("UI_Label_ChallengeLevel", gauntlet.m_ChallengeLevel,
                           gauntlet.m_NumChallengesOpen));
    if (TextButton("UI_Button_StartRun", "Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawEndlessLanes() {
    const EndlessLanesScreen lanes = MenuScreens::GetEndlessLanes();
    Heading(MenuScreens::GetModeName(Mode::Endless));
    if (TextButton("UI_Button_SingleLane", "One lane", kWidth)) {
        MenuController::Press(Button::SingleLane);
    }
    ImGui::SameLine();
    Text(UiStrings::Format("UI_Label_WavesReached", lanes.m_SingleLaneTotal));
    if (TextButton("UI_Button_MultiLane", "Many lanes", kWidth)) {
        MenuController::Press(Button::MultiLane);
    }
    ImGui::SameLine();
    Text(UiStrings::Format("UI_Label_WavesReached", lanes.m_MultiLaneTotal));
}

// The details are kept between refreshes, so the time left changes only when they are fetched
// again, not with each frame.
void UiScreens::DrawDailyDetails(float a_FrameTime) {
    // Runs down only while this screen is drawn. With an interval of 1 second and frames of 0.25
    // the fourth frame reaches zero and fetches again; the timer then restarts at the full
    // interval, dropping any overshoot.
    m_DailyRefreshSeconds -= a_FrameTime;
    if (!m_DailyDetails || m_DailyRefreshSeconds <= 0.0f) {
        m_DailyDetails = MenuScreens::GetDailyDetails();
        m_DailyRefreshSeconds = MenuScreens::kDailyCountdownRefreshSeconds;
    }
    // Taken after the refresh above, which fills the optional on the first frame and replaces its
    // contents later.
    const DailyDetailsScreen& daily = *m_DailyDetails;
    Heading(MenuScreens::GetModeName(Mode::Daily));
    Plain(UiStrings::Format("UI_Label_DailyIsland", daily.m_CampaignName, daily.m_GuildName));
    Text(UiStrings::Format("UI_Label_DailyCountdown", daily.m_TimeLeft));
    // A best score of zero counts as not having played today.
    Text(daily.m_TodaysBestScore > 0
             ? UiStrings::Format("UI_Label_TodaysBest", daily.m_TodaysBestScore)
             : UiStrings::Get("UI_Label_NoScoreToday"));
    for (const std::string& modifier : daily.m_Modifiers) {
        DrawRichText(modifier, kTextWidth);
    }
    DrawHint(daily.m_LeaderboardState, kTextWidth);
    if (TextButton("UI_Button_StartRun", "Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}
