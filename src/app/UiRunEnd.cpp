/*
 * Draws the popup that closes a run. DrawRunEnd opens the window, lets DrawRunEndResults and
 * DrawUnlocks fill it, and puts the buttons the display flags allow at the bottom. The figures
 * come from the controller's m_RunEnd and the score sheet from the GameManager's run score, while
 * RunEndLabels turns most of them into text. Presses go back to the controller, which turns the
 * pages of unlocks and leaves the run.
 */
#include <imgui.h>

#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "core/flow/GameManager.h"
#include "core/flow/RunEndRecord.h"
#include "presentation/GameViewController.h"
#include "presentation/RichText.h"
#include "presentation/RunEndLabels.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"

// The end of a run: how it ended, the score counting up with its parts, the run's waves, kills,
// coins and best wave, what it earned and opened, then
// back to the menus or straight into another run. Everything shown is the end display's report.

namespace {

constexpr float kWidth = 240.0f;
constexpr float kTextWidth = 440.0f;
const ImVec4 kGood{0.55f, 0.85f, 0.45f, 1.0f};

// The score's parts beside their names, as the run's score sheet gives them.
void DrawScoreSheet() {
    // Without a GameManager or a run score the table is left out, and the rest of the popup is
    // drawn as usual.
    const Score* score =
        GameManager::HasInstance() ? GameManager::Instance().GetRunScore() : nullptr;
    if (!score) {
        return;
    }
    // EndTable may be called only when BeginTable has returned true, hence the return here.
    if (!ImGui::BeginTable("Score", 3, ImGuiTableFlags_SizingFixedFit)) {
        return;
    }
    for (const Score::SheetLine& line : score->GetScoreSheet()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(RichText::ToPlainText(line.m_Label).c_str());
        ImGui::TableNextColumn();
        ImGui::TextDisabled("%s", line.m_Reckoning.c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(std::to_string(line.m_Points).c_str());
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
    // The popup flag is already set at this point, so the screen counts as covered even before
    // there is a report to draw.
    if (!screen.m_RunEnd.IsShown()) {
        return;
    }
    const RunEndReport& report = screen.m_RunEnd.GetReport();
    BeginCentred("End of the run");
    ImGui::SetWindowFontScale(1.3f);
    ImGui::TextUnformatted(RunEndLabels::GetTitle(report).c_str());
    ImGui::SetWindowFontScale(1.0f);
    DrawRunEndResults(report);
    // The flag is tested twice on purpose of layout: the unlocked items belong above the
    // separator, the button that turns to the next ones below it.
    if (screen.m_Display.m_NextUnlocksButton) {
        DrawUnlocks();
    }
    ImGui::Separator();
    if (screen.m_Display.m_NextUnlocksButton &&
        TextButton("UI_Button_Next", "Next unlocks", kWidth)) {
        screen.PressNextUnlocks();
    }
    if (screen.m_Display.m_ContinueButton) {
        if (TextButton("UI_Button_Continue", "Continue", kWidth)) {
            screen.PressBackToMenu();
        }
        ImGui::SameLine();
        if (TextButton("UI_Button_PlayAgain", "Play again", kWidth)) {
            screen.PressPlayAgain();
        }
    }
    ImGui::End();
}

// Draws into the window DrawRunEnd has opened and needs the controller to exist, as it does there.
void UiScreens::DrawRunEndResults(const RunEndReport& a_Report) {
    const GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    ImGui::TextUnformatted(RunEndLabels::GetOutcome(a_Report).c_str());
    if (!a_Report.m_DefeatLine.empty()) {
        DrawRichText(a_Report.m_DefeatLine, kTextWidth);
    }
    ImGui::Spacing();
    ImGui::SetWindowFontScale(1.2f);
    // The number comes from m_RunEnd and not from the report passed in, because the score shown
    // may still be counting up.
    ImGui::TextUnformatted(
        UiStrings::Format("UI_Label_Score", screen.m_RunEnd.GetDisplayedScore()).c_str());
    ImGui::SetWindowFontScale(1.0f);
    DrawScoreSheet();
    ImGui::Spacing();
    const RunEndFacts& facts = screen.m_RunEnd.GetFacts();
    for (const std::string& fact : RunEndLabels::GetFacts(facts)) {
        ImGui::TextUnformatted(fact.c_str());
    }
    // Results and openings share the green of Earned, which sets them apart from the plain facts
    // above.
    for (const std::string& result : RunEndLabels::GetResults(a_Report)) {
        Earned(result);
    }
    for (const std::string& opened : RunEndLabels::GetOpened(facts)) {
        Earned(opened);
    }
}

void UiScreens::DrawUnlocks() {
    const GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    ImGui::Spacing();
    ImGui::TextUnformatted(UiStrings::Get("UI_Label_Unlocked").c_str());
    // Only the items of the current page are listed; PressNextUnlocks is what asks for the next
    // page.
    for (const UnlockedItem& item : screen.m_RunEnd.GetPageItems()) {
        ImGui::Bullet();
        ImGui::TextColored(kGood, "%s", RichText::ToPlainText(item.m_Name).c_str());
        ImGui::SameLine();
        DrawHint(RunEndLabels::DescribeUnlock(item), kTextWidth);
    }
}
