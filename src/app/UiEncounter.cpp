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

// The rarity in its own colour, through the rich text's colour tag.
void DrawRarity(const RewardCardView& a_Card, float a_WrapWidth) {
    if (a_Card.m_RarityColour.empty()) {
        DrawRichText(a_Card.m_Rarity, a_WrapWidth);
    } else {
        DrawRichText("<color=" + a_Card.m_RarityColour + ">" + a_Card.m_Rarity + "</color>",
                     a_WrapWidth);
    }
}

std::string GetPriceLabel(const RewardCardView& a_Card) {
    return a_Card.m_Price > 0 ? UiStrings::Format("UI_Label_CardPrice", a_Card.m_Price)
                              : UiStrings::Get("UI_Label_CardFree");
}

// Why the card cannot be taken; empty while it can.
std::string GetRefusalLabel(const RewardCardView& a_Card) {
    if (a_Card.m_IsTaken) {
        return UiStrings::Get("UI_Label_CardTaken");
    }
    if (!a_Card.m_IsAffordable) {
        return UiStrings::Get("UI_Error_NotEnoughGold");
    }
    if (!a_Card.m_IsAvailable) {
        return UiStrings::Get("UI_Refusal_CardNotAvailable");
    }
    return {};
}

void DrawCardTooltip(const RewardCardView& a_Card, const std::string& a_Refusal) {
    constexpr float kWidth = 320.0f;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(a_Card.m_Title.c_str());
    DrawRarity(a_Card, kWidth);
    ImGui::SameLine();
    ImGui::TextUnformatted(("- " + GetPriceLabel(a_Card)).c_str());
    ImGui::Separator();
    DrawRichText(a_Card.m_Description, kWidth);
    DrawHint(a_Refusal, kWidth);
    ImGui::EndTooltip();
}

}  // namespace

void UiScreens::DrawEncounter() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    const EncounterPanelView panel = screen.GetEncounterPanel();
    if (!panel.m_IsOpen) {
        return;
    }
    m_IsPopupOpen = true;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const std::size_t perRow = static_cast<std::size_t>(std::max(1, panel.m_CardsPerRow));
    const std::size_t columns = std::max<std::size_t>(std::min(panel.m_Cards.size(), perRow), 2);
    const float width = static_cast<float>(columns) * (kCardWidth + spacing) - spacing;
    BeginCentred("Encounter");
    ImGui::SetWindowFontScale(1.25f);
    ImGui::TextUnformatted(RichText::ToPlainText(panel.m_Title).c_str());
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    DrawRichText(panel.m_Text, width);
    ImGui::Spacing();
    for (std::size_t i = 0; i < panel.m_Cards.size(); ++i) {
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

void UiScreens::DrawEncounterCard(const RewardCardView& a_Card, std::size_t a_Index) {
    const std::string refusal = GetRefusalLabel(a_Card);
    const std::string id = "encounter card " + std::to_string(a_Index);
    const float textWidth = kCardWidth - 2.0f * ImGui::GetStyle().WindowPadding.x;
    ImGui::BeginChild(id.c_str(), {kCardWidth, kCardHeight}, true, ImGuiWindowFlags_NoScrollbar);
    ImGui::BeginDisabled(!refusal.empty());
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + textWidth);
    ImGui::TextUnformatted(a_Card.m_Title.c_str());
    ImGui::PopTextWrapPos();
    DrawRarity(a_Card, textWidth);
    ImGui::SameLine();
    ImGui::TextUnformatted(("- " + GetPriceLabel(a_Card)).c_str());
    ImGui::Separator();
    DrawRichText(a_Card.m_Description, textWidth);
    // The press or the refusal sits at the foot of the card, level across the row.
    ImGui::SetCursorPosY(kCardHeight - ImGui::GetFrameHeightWithSpacing() -
                         ImGui::GetStyle().WindowPadding.y + ImGui::GetStyle().ItemSpacing.y);
    if (refusal.empty()) {
        if (Button(UiStrings::Get("UI_Button_TakeCard") + "##" + id, textWidth)) {
            ViewManager::Instance().GetGameViewController()->PressEncounterCard(a_Index);
        }
    } else {
        ImGui::TextUnformatted(refusal.c_str());
    }
    ImGui::EndDisabled();
    ImGui::EndChild();
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        DrawCardTooltip(a_Card, refusal);
    }
}
