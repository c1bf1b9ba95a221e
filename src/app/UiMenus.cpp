#include <imgui.h>

#include <cstdio>
#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "presentation/MenuController.h"
#include "presentation/MenuDetails.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"
#include "presentation/ViewManager.h"

// The menu screens: one panel in the middle of the screen, its numbers and labels read from
// MenuScreens, its buttons pressed through MenuController.

namespace {

using Screen = ViewManager::Screen;
using Button = MenuController::Button;
using Mode = DescriptionGameMode::Type;

constexpr float kWidth = 260.0f;
constexpr float kTextWidth = 420.0f;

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
    char overlay[16];
    std::snprintf(overlay, sizeof(overlay), "%d%%", static_cast<int>(a_Share * 100.0f + 0.5f));
    ImGui::ProgressBar(a_Share, {a_Width, 0.0f}, overlay);
}

}  // namespace

void UiScreens::DrawMenu(float a_FrameTime) {
    ViewManager& view = ViewManager::Instance();
    m_IsPopupOpen = true;
    if (view.GetScreen() != Screen::DailyModeDetails) {
        m_DailyDetails.reset();
    }
    BeginCentred("Menu");
    ImGui::SetWindowFontScale(1.2f);
    ImGui::TextUnformatted("SHOREGUARD");
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    if (view.m_IsRunInProgressPanelShown) {
        DrawRunInProgress();
        ImGui::End();
        return;
    }
    switch (view.GetScreen()) {
        case Screen::MainMenu:
            if (Button("Play", kWidth)) {
                MenuController::Press(Button::Play);
            }
            if (Button("Options", kWidth)) {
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
        default:
            ImGui::TextUnformatted(ViewManager::GetScreenName(view.GetScreen()));
            break;
    }
    if (view.GetScreen() != Screen::MainMenu && Button("Back", kWidth)) {
        MenuController::Press(Button::Back);
    }
    ImGui::End();
}

void UiScreens::DrawRunInProgress() {
    const RunInProgressPanel panel = MenuScreens::GetRunInProgress();
    Heading("A run is in progress");
    Plain(panel.m_ModeName + ", " + panel.m_GuildName + ", " + panel.m_WaveLabel);
    if (Button("Continue", kWidth)) {
        MenuController::Press(Button::Continue);
    }
    if (Button("Abandon", kWidth)) {
        MenuController::Press(Button::Abandon);
    }
    if (Button("Back", kWidth)) {
        MenuController::Press(Button::Back);
    }
}

void UiScreens::DrawModeSelection() {
    const ModeSelectionScreen screen = MenuScreens::GetModeSelection();
    Heading("Choose a mode");
    struct ModeRow {
        Mode m_Mode;
        MenuController::Button m_Button;
        const char* m_Name;
        bool m_IsUnlocked;
        std::string m_Detail;
        std::string m_LockLabel;
    };
    const ModeRow rows[] = {
        {Mode::Campaign, Button::ModeCampaign, "Campaign", true,
         std::to_string(screen.m_CampaignPercentage) + "% complete", ""},
        {Mode::Gauntlet, Button::ModeGauntlet, "Gauntlet", screen.m_IsGauntletUnlocked,
         std::to_string(screen.m_GauntletPercentage) + "% complete", screen.m_GauntletLockLabel},
        {Mode::Daily, Button::ModeDaily, "Daily island", screen.m_IsDailyUnlocked, "",
         screen.m_DailyLockLabel},
        {Mode::Endless, Button::ModeEndless, "Endless", true,
         std::to_string(screen.m_EndlessTotal) + " waves reached", ""},
    };
    for (const ModeRow& row : rows) {
        ImGui::BeginDisabled(!row.m_IsUnlocked);
        if (Button(MenuScreens::GetModeName(row.m_Mode) + "##" + row.m_Name, kWidth)) {
            MenuController::Press(row.m_Button);
        }
        ImGui::EndDisabled();
        if (!row.m_IsUnlocked) {
            DrawHint(row.m_LockLabel, kWidth);
        } else if (!row.m_Detail.empty()) {
            ImGui::SameLine();
            ImGui::TextUnformatted(row.m_Detail.c_str());
        }
    }
}

void UiScreens::DrawCampaignSelection() {
    Heading("Choose a campaign");
    for (const CampaignButton& campaign : MenuScreens::GetCampaignButtons()) {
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
    ImGui::Text("Best: wave %d of %d", campaign.m_BestWave, campaign.m_NumWaves);
    Progress(campaign.m_Progress, kTextWidth);
    // The students play the training grounds; elsewhere the guild comes next.
    if (Button(campaign.m_IsGuildChosen ? "Choose a guild" : "Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawGuildSelection() {
    Heading("Choose a guild");
    for (const GuildButton& guild : MenuScreens::GetGuildButtons()) {
        ImGui::BeginDisabled(!guild.m_IsUnlocked);
        const std::string label = (guild.m_IsSelected ? "> " : "") + guild.m_Name;
        if (Button(label + "##" + guild.m_Name, kWidth)) {
            MenuController::SelectGuild(guild.m_Guild);
        }
        ImGui::EndDisabled();
        ImGui::SameLine();
        Plain(guild.m_Progress);
        DrawHint(guild.m_Description, kTextWidth);
    }
    if (MenuScreens::IsGuildPlayButtonShown() && Button("Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawGauntlet() {
    const GauntletScreen gauntlet = MenuDetails::GetGauntlet();
    Heading(MenuScreens::GetModeName(Mode::Gauntlet) + ": " + gauntlet.m_GuildName);
    ImGui::Text("Challenge level %d (%d challenges open)", gauntlet.m_ChallengeLevel,
                gauntlet.m_NumChallengesOpen);
    if (Button("Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}

void UiScreens::DrawEndlessLanes() {
    const EndlessLanesScreen lanes = MenuScreens::GetEndlessLanes();
    Heading(MenuScreens::GetModeName(Mode::Endless));
    if (Button("One lane", kWidth)) {
        MenuController::Press(Button::SingleLane);
    }
    ImGui::SameLine();
    ImGui::Text("%d waves reached", lanes.m_SingleLaneTotal);
    if (Button("Many lanes", kWidth)) {
        MenuController::Press(Button::MultiLane);
    }
    ImGui::SameLine();
    ImGui::Text("%d waves reached", lanes.m_MultiLaneTotal);
}

void UiScreens::DrawDailyDetails(float a_FrameTime) {
    m_DailyRefreshSeconds -= a_FrameTime;
    if (!m_DailyDetails || m_DailyRefreshSeconds <= 0.0f) {
        m_DailyDetails = MenuScreens::GetDailyDetails();
        m_DailyRefreshSeconds = MenuScreens::kDailyCountdownRefreshSeconds;
    }
    const DailyDetailsScreen& daily = *m_DailyDetails;
    Heading(MenuScreens::GetModeName(Mode::Daily));
    Plain(daily.m_CampaignName + " with the " + daily.m_GuildName);
    ImGui::Text("A new island in %s", daily.m_TimeLeft.c_str());
    if (daily.m_TodaysBestScore > 0) {
        ImGui::Text("Today's best: %d", daily.m_TodaysBestScore);
    } else {
        ImGui::TextUnformatted("No score yet today");
    }
    for (const std::string& modifier : daily.m_Modifiers) {
        DrawRichText(modifier, kTextWidth);
    }
    DrawHint(daily.m_LeaderboardState, kTextWidth);
    if (Button("Start the run", kWidth)) {
        MenuController::Press(Button::Play);
    }
}
