/*
 * Draws the open encounter as a centred window, rebuilt each frame from the view the controller
 * gives: title, text, rows of cards, then one row of buttons. A press goes straight back to the
 * controller, by index for a card and by label for a button. What comes of it is seen when the
 * view is next read.
 */
#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "presentation/EncounterPanel.h"
#include "presentation/GameViewController.h"
#include "presentation/RichText.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"

// The open encounter over the island: its title and text, the cards it offers side by side and
// its buttons. Every press goes to the controller, which says what came of it.

namespace {

constexpr float kCardWidth = 230.0f;
constexpr float kCardHeight = 200.0f;
constexpr float kButtonWidth = 160.0f;

}  // namespace

void UiScreens::DrawEncounter() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    const EncounterPanelView panel = screen.GetEncounterPanel();
    if (!panel.m_IsOpen) {
        return;
    }
    // A closed encounter returns before this and leaves the flag as it was.
    m_IsPopupOpen = true;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // At least one, as the card loop takes a remainder by it and zero would crash.
    const std::size_t perRow = static_cast<std::size_t>(std::max(1, panel.m_CardsPerRow));
    // Never under two columns, so the text keeps a readable width with one card or none.
    const std::size_t columns = std::max<std::size_t>(std::min(panel.m_Cards.size(), perRow), 2);
    // The last column has no gap after it: two columns with a spacing of 8 give 2 * 238 - 8 = 468.
    const float width = static_cast<float>(columns) * (kCardWidth + spacing) - spacing;
    BeginCentred("Encounter");
    ImGui::SetWindowFontScale(1.25f);
    ImGui::TextUnformatted(RichText::ToPlainText(panel.m_Title).c_str());
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    DrawRichText(panel.m_Text, width);
    ImGui::Spacing();
    for (std::size_t i = 0; i < panel.m_Cards.size(); ++i) {
        // Each card stays on the line of the one before unless it starts a row; with two per row,
        // cards 0 and 2 do.
        if (i % perRow != 0) {
            ImGui::SameLine();
        }
        DrawEncounterCard(panel.m_Cards[i], i);
    }
    ImGui::Spacing();
    ImGui::Separator();
    for (std::size_t i = 0; i < panel.m_Buttons.size(); ++i) {
        const EncounterPanelView::Button& button = panel.m_Buttons[i];
        if (i > 0) {
            ImGui::SameLine();
        }
        ImGui::BeginDisabled(!button.m_IsAvailable);
        // Named apart from the end screen's buttons, which may read the same.
        if (Button(button.m_Label + "##encounter " + button.m_Label, kButtonWidth)) {
            screen.PressEncounterButton(button.m_Label);
        }
        ImGui::EndDisabled();
    }
    ImGui::End();
}

// The index serves twice: it keeps the ids of equal cards apart, and it tells the controller which
// card was pressed, so it must be the card's place in the panel's list.
void UiScreens::DrawEncounterCard(const RewardCardView& a_Card, std::size_t a_Index) {
    if (DrawCard(a_Card, "encounter card " + std::to_string(a_Index), {kCardWidth, kCardHeight},
                 true)) {
        ViewManager::Instance().GetGameViewController()->PressEncounterCard(a_Index);
    }
}
