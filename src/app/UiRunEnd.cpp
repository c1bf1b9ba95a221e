#include <imgui.h>

#include <sstream>
#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "core/GameManager.h"
#include "core/RunEndRecord.h"
#include "platform/Localisation.h"
#include "presentation/GameViewController.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"
#include "presentation/ViewManager.h"

// The end of a run: how it ended, the score counting up, what the run earned and opened, then
// back to the menus or straight into another run. Everything shown is the end display's report.

namespace {

constexpr float kWidth = 240.0f;
constexpr float kTextWidth = 440.0f;
const ImVec4 kGood{0.55f, 0.85f, 0.45f, 1.0f};

const char* GetTitle(GameEndState a_State) {
    switch (a_State) {
        case GameEndState::Victory:
            return "Victory! The island holds.";
        case GameEndState::Defeat:
            return "The island has fallen.";
        case GameEndState::Abandon:
            return "Run abandoned.";
    }
    return "";
}

const char* GetKindName(ExpansionUnlockable::Type a_Kind) {
    switch (a_Kind) {
        case ExpansionUnlockable::Type::TileGroup:
            return "Tile group";
        case ExpansionUnlockable::Type::Encounter:
            return "Encounter";
        case ExpansionUnlockable::Type::BonusReward:
            return "Bonus card";
        case ExpansionUnlockable::Type::Relic:
            return "Relic";
    }
    return "";
}

std::vector<std::string> SplitLines(const std::string& a_Text) {
    std::vector<std::string> lines;
    std::istringstream stream(a_Text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(RichText::ToPlainText(line));
    }
    return lines;
}

// The score's parts beside their names, as the run's score sheet gives them.
void DrawScoreSheet() {
    const Score* score =
        GameManager::HasInstance() ? GameManager::Instance().GetRunScore() : nullptr;
    if (!score) {
        return;
    }
    const std::vector<std::string> labels = SplitLines(score->GetScoreLabels());
    const std::vector<std::string> values = SplitLines(score->GetScoreDetails());
    if (!ImGui::BeginTable("Score", 2, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(labels[i].c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(values[i].c_str());
    }
    ImGui::EndTable();
}

void Earned(const std::string& a_Text) {
    ImGui::TextColored(kGood, "%s", a_Text.c_str());
}

}  // namespace

void UiScreens::DrawRunEnd() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    m_IsPopupOpen = true;
    if (!screen.m_RunEnd.IsShown()) {
        return;
    }
    const RunEndReport& report = screen.m_RunEnd.GetReport();
    BeginCentred("End of the run");
    ImGui::SetWindowFontScale(1.3f);
    ImGui::TextUnformatted(GetTitle(report.m_EndState));
    ImGui::SetWindowFontScale(1.0f);
    DrawRunEndResults(report);
    if (screen.m_Display.m_NextUnlocksButton) {
        DrawUnlocks();
    }
    ImGui::Separator();
    if (screen.m_Display.m_NextUnlocksButton && Button("Next##Next unlocks", kWidth)) {
        screen.PressNextUnlocks();
    }
    if (screen.m_Display.m_ContinueButton) {
        if (Button("Continue", kWidth)) {
            screen.PressContinue();
        }
        ImGui::SameLine();
        if (Button("Play again", kWidth)) {
            screen.PressPlayAgain();
        }
    }
    ImGui::End();
}

void UiScreens::DrawRunEndResults(const RunEndReport& a_Report) {
    const GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    std::string where = MenuScreens::GetModeName(a_Report.m_GameMode);
    if (a_Report.m_EndState == GameEndState::Victory) {
        where += ": all " + std::to_string(a_Report.m_Wave) + " waves held";
    }
    ImGui::TextUnformatted(where.c_str());
    if (!a_Report.m_DefeatLine.empty()) {
        DrawRichText(a_Report.m_DefeatLine, kTextWidth);
    }
    ImGui::Spacing();
    ImGui::SetWindowFontScale(1.2f);
    ImGui::Text("Score %d", screen.m_RunEnd.GetDisplayedScore());
    ImGui::SetWindowFontScale(1.0f);
    DrawScoreSheet();
    if (a_Report.m_NewEndlessLevel) {
        Earned("A new best: wave " + std::to_string(a_Report.m_Wave));
    }
    if (a_Report.m_ChallengeLevelRaised) {
        Earned("Challenge level raised");
    }
    if (a_Report.m_ShowGauntletUnlocks) {
        Earned(platform::Localisation::Get().GetString("UI", "UI_Label_GauntletUnlocks"));
    }
    if (a_Report.m_LegacyBonusEarned) {
        Earned("Legacy bonus earned: your next run starts with a legacy tower");
    }
    if (a_Report.m_DailyRecorded) {
        Earned("Today's score is recorded");
    }
}

void UiScreens::DrawUnlocks() {
    const GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    ImGui::Spacing();
    ImGui::TextUnformatted("Unlocked");
    for (const UnlockedItem& item : screen.m_RunEnd.GetPageItems()) {
        ImGui::Bullet();
        ImGui::TextColored(kGood, "%s", RichText::ToPlainText(item.m_Name).c_str());
        ImGui::SameLine();
        DrawHint(
            std::string(GetKindName(item.m_Kind)) + ", from wave " + std::to_string(item.m_Level),
            kTextWidth);
    }
}
