#include <imgui.h>

#include <algorithm>
#include <string>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "app/ViewCamera.h"
#include "core/GameFlowManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/TileGroup.h"
#include "modifiers/Reward.h"
#include "presentation/GameViewController.h"
#include "presentation/RichText.h"
#include "presentation/TutorialPages.h"
#include "presentation/ViewManager.h"

// The run's screen: the HUD, the hand, the action buttons and the popups over the island.

namespace {

using Mode = DescriptionGameMode::Type;

GameViewController& GetScreen() {
    return *ViewManager::Instance().GetGameViewController();
}

}  // namespace

void UiScreens::DrawInGame(const ViewCamera& a_Camera) {
    GameViewController* screen = ViewManager::Instance().GetGameViewController();
    if (!screen) {
        return;
    }
    const GameViewDisplay& display = screen->m_Display;
    // What lies under a popup shows but answers nothing.
    const bool covered = display.m_OptionsPopup || display.m_TutorialPopup || display.m_EndDisplay;
    ImGui::BeginDisabled(covered);
    if (display.m_WavePreviewIndicators) {
        DrawWavePreviews(a_Camera);
    }
    if (display.m_TopPanel && display.m_ResourceLine) {
        DrawHud();
    }
    DrawHand();
    DrawActions();
    DrawMessages();
    ImGui::EndDisabled();
    if (display.m_OptionsPopup) {
        DrawOptions();
    }
    if (display.m_TutorialPopup) {
        DrawTutorial();
    }
    if (display.m_EndDisplay) {
        DrawRunEnd();
    }
}

void UiScreens::DrawHud() {
    const ResourceManager& resources = ResourceManager::Instance();
    const GameFlowManager& flow = GameFlowManager::Instance();
    ImGui::SetNextWindowPos({10.0f, 10.0f});
    ImGui::Begin("Resources", nullptr, kPanelFlags);
    const int wave = resources.GetResource(Resource::Wave) + 1;
    if (flow.m_GameMode == Mode::Endless) {
        ImGui::Text("Wave %d", wave);
    } else {
        ImGui::Text("Wave %d of %d", wave, flow.GetNumWavesByCurrentGameMode());
    }
    ImGui::SameLine();
    ImGui::Text("   Lives %d/%d   Coins %d (+%d)   Bridges %d   Bombs %d   Mana %d/%d",
                resources.GetResource(Resource::Lives), resources.GetResource(Resource::MaxLives),
                resources.GetResource(Resource::Coins), resources.GetResource(Resource::Income),
                resources.GetResource(Resource::Bridges), resources.GetResource(Resource::Bombs),
                resources.GetResource(Resource::Mana), resources.GetResource(Resource::MaxMana));
    ImGui::End();
}

void UiScreens::DrawHand() {
    GameViewController& screen = GetScreen();
    if (!screen.m_Display.m_Hand) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(
        {viewport->WorkPos.x + 10.0f, viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
        ImGuiCond_Always, {0.0f, 1.0f});
    ImGui::Begin("Hand", nullptr, kPanelFlags);
    ImGui::TextUnformatted("Hand");
    const HandViewer& hand = screen.m_HandViewer;
    const Reward* first = hand.GetFirstCard();
    int index = 0;
    for (const Reward* card : hand.GetHandCards()) {
        const std::string name =
            card->m_TileGroupTemplate ? card->m_TileGroupTemplate->GetName() : card->GetName();
        ImGui::SameLine();
        const bool takeable = card == first && !card->m_WasCollected;
        ImGui::BeginDisabled(!takeable);
        if (Button(name + "##card " + std::to_string(index++), 170.0f)) {
            screen.PressFirstCard();
        }
        ImGui::EndDisabled();
    }
    ImGui::SameLine();
    ImGui::BeginDisabled(!hand.m_IsRerollButtonAvailable);
    if (Button("Skip (" + RichText::ToPlainText(hand.m_RerollButtonLabel) + ")##skip")) {
        screen.PressSkip();
    }
    ImGui::EndDisabled();
    ImGui::End();
}

void UiScreens::DrawActions() {
    GameViewController& screen = GetScreen();
    const GameViewDisplay& display = screen.m_Display;
    // An empty panel would still draw its frame.
    if (!display.m_PlaceButton && !display.m_CancelButton && !display.m_StartWaveButton &&
        !display.m_FastForwardButton && !display.m_OptionsButtonAvailable) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x - 10.0f,
                             viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
                            ImGuiCond_Always, {1.0f, 1.0f});
    ImGui::Begin("Actions", nullptr, kPanelFlags);
    constexpr float kWidth = 220.0f;
    if (display.m_PlaceButton) {
        const TileGroup* held = GameManager::HasInstance()
                                    ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                    : nullptr;
        if (held && display.m_PlacementErrorButton) {
            // Why the group may not go down where it floats, as the player would be told.
            const TileGroup::PlacementResult result = held->CanTileGroupBePlaced();
            if (!result.m_CanBePlaced) {
                ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kWidth);
                ImGui::TextColored({1.0f, 0.55f, 0.45f, 1.0f}, "%s",
                                   RichText::ToPlainText(
                                       TileGroup::GetErrorMessageByPlacementError(result.m_Error))
                                       .c_str());
                ImGui::PopTextWrapPos();
            }
        }
        if (display.m_PlacementErrorButton) {
            if (Button("Why not here?##place", kWidth)) {
                screen.PressPlacementError();
            }
        } else if (Button(RichText::ToPlainText(screen.m_PlaceButtonLabel) + "##place", kWidth)) {
            screen.PressPlace();
        }
    }
    if (display.m_CancelButton && Button("Cancel", kWidth)) {
        screen.PressCancel();
    }
    if (display.m_StartWaveButton &&
        Button(RichText::ToPlainText(screen.GetStartWaveLabel()) + "##wave", kWidth)) {
        screen.PressStartWave();
    }
    // Each label names its own button, so a script can ask for the speed it wants.
    if (display.m_FastForwardButton &&
        Button(display.m_FastForwardIconEnabled ? "Normal speed" : "Fast forward", kWidth)) {
        screen.PressFastForward();
    }
    if (display.m_OptionsButtonAvailable && Button("Options", kWidth)) {
        screen.PressOptions();
    }
    ImGui::End();
}

void UiScreens::DrawWavePreviews(const ViewCamera& a_Camera) {
    if (!GridManager::HasInstance()) {
        return;
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (const Path* path : GridManager::Instance().GetPaths()) {
        if (!path->m_IsWavePreviewShown) {
            continue;
        }
        const std::optional<platform::Vec3> at =
            a_Camera.WorldToScreen(path->m_StartPoint + platform::Vec3{0.0f, 0.9f, 0.0f});
        if (!at) {
            continue;
        }
        const std::string label = std::to_string(path->m_WavePreviewCount) + " coming";
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        const ImVec2 min{at->x - size.x * 0.5f - 4.0f, at->y - size.y - 4.0f};
        draw->AddRectFilled(min, {min.x + size.x + 8.0f, min.y + size.y + 4.0f},
                            IM_COL32(30, 20, 20, 200), 4.0f);
        draw->AddText({min.x + 4.0f, min.y + 2.0f}, IM_COL32(255, 220, 200, 255), label.c_str());
    }
}

void UiScreens::DrawMessages() {
    GameViewController& screen = GetScreen();
    if (screen.m_FloatingMessages.empty()) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x * 0.5f, 60.0f},
                            ImGuiCond_Always, {0.5f, 0.0f});
    ImGui::Begin("Message", nullptr, kPanelFlags | ImGuiWindowFlags_NoInputs);
    ImGui::TextUnformatted(RichText::ToPlainText(screen.m_FloatingMessages.back()).c_str());
    ImGui::End();
}

void UiScreens::DrawOptions() {
    GameViewController& screen = GetScreen();
    m_IsPopupOpen = true;
    BeginCentred("Options");
    ImGui::TextUnformatted("Options");
    constexpr float kWidth = 240.0f;
    if (screen.m_Display.m_SaveAndQuitButton && Button("Save and quit", kWidth)) {
        screen.PressSaveAndQuit();
    }
    if (Button("How to play", kWidth)) {
        screen.PressHowToPlay();
    }
    if (Button("Restart", kWidth)) {
        screen.PressRestart();
    }
    if (Button("Abandon the run", kWidth)) {
        screen.PressAbandon();
    }
    if (Button("Close", kWidth)) {
        screen.PressCloseOptions();
    }
    ImGui::End();
}

void UiScreens::DrawTutorial() {
    GameViewController& screen = GetScreen();
    m_IsPopupOpen = true;
    const std::size_t count = screen.m_TutorialPages.size();
    if (count == 0) {
        return;
    }
    const std::size_t index = std::min(screen.m_TutorialPageIndex, count - 1);
    const TutorialPage page = screen.m_TutorialPages[index];
    constexpr float kTextWidth = 460.0f;
    constexpr float kWidth = 140.0f;
    BeginCentred("Tutorial");
    ImGui::SetWindowFontScale(1.15f);
    ImGui::TextUnformatted(RichText::ToPlainText(TutorialPages::GetTitle(page)).c_str());
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    DrawRichText(TutorialPages::GetText(page), kTextWidth);
    ImGui::Spacing();
    DrawHint(TutorialPages::FormatPageCounter(index, count), kTextWidth);
    const bool isLast = index + 1 == count;
    ImGui::BeginDisabled(index == 0);
    if (Button("Previous##Previous page", kWidth)) {
        screen.PressPreviousTutorialPage();
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(isLast);
    if (Button("Next##Next page", kWidth)) {
        screen.PressNextTutorialPage();
    }
    ImGui::EndDisabled();
    if (screen.m_IsTutorialSkipAllowed || isLast) {
        ImGui::SameLine();
        if (Button("Close##Close tutorial", kWidth)) {
            screen.PressCloseTutorial();
        }
    }
    ImGui::End();
}
