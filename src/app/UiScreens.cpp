/*
 * Draws one frame of the interface and keeps a map of where each named item was drawn. Draw
 * empties m_Buttons, the screens it calls refill it through NameLastItem, and m_SettledButtons
 * follows the result for GetButtons to hand out. The screen the ViewManager reports picks between
 * the logo, the run and the menus.
 */
#include "app/UiScreens.h"

#include <imgui.h>

#include <string>

#include "presentation/AudioManager.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"

bool UiScreens::Button(const std::string& a_Label, float a_Width) {
    const bool pressed = ImGui::Button(a_Label.c_str(), {a_Width, 0.0f});
    // ImGui shows what stands before "##": "-##Window size -" draws "-" and is recorded as "Window
    // size -", the 2 skipping the hashes.
    const std::size_t hidden = a_Label.find("##");
    NameLastItem(hidden == std::string::npos ? a_Label : a_Label.substr(hidden + 2));
    if (pressed) {
        AudioManager::Get().PlaySound(SoundKind::Button);
    }
    return pressed;
}

void UiScreens::NameLastItem(const std::string& a_Name) {
    // ImGui keeps only the last item's rectangle, so this must run before another item is drawn; a
    // repeated name overwrites the earlier rectangle.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    m_Buttons[a_Name] = {min.x, min.y, max.x, max.y};
}

bool UiScreens::TextButton(std::string_view a_Key, std::string_view a_Id, float a_Width) {
    return Button(UiStrings::Get(a_Key) + "##" + std::string(a_Id), a_Width);
}

bool UiScreens::IsLogoShown() {
    return !ViewManager::HasInstance() ||
           ViewManager::Instance().GetScreen() == ViewManager::Screen::None;
}

void UiScreens::Draw(const ViewCamera& a_Camera, float a_FrameTime) {
    using Screen = ViewManager::Screen;
    m_Buttons.clear();
    m_IsPopupOpen = false;
    if (IsLogoShown()) {
        // The start-up logo, while the game loads.
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        const char* kLogo = "SHOREGUARD";
        const ImVec2 size = ImGui::CalcTextSize(kLogo);
        ImGui::GetForegroundDrawList()->AddText(
            nullptr, 48.0f,
            {viewport->WorkPos.x + viewport->WorkSize.x * 0.5f - size.x * 1.35f,
             viewport->WorkPos.y + viewport->WorkSize.y * 0.5f - 24.0f},
            IM_COL32(235, 225, 200, 255), kLogo);
        m_SettledButtons.Clear();
        return;
    }
    ViewManager& view = ViewManager::Instance();
    // Buttons do nothing while the screen fades, so they show as disabled then.
    const bool fading = view.IsFading() || view.m_IsScreenBlack;
    ImGui::BeginDisabled(fading);
    if (view.GetScreen() == Screen::InGame) {
        // A run played since may have saved another: the panel reads it again when it opens.
        m_RunInProgress.reset();
        DrawInGame(a_Camera);
    } else {
        DrawMenu(a_FrameTime);
    }
    ImGui::EndDisabled();
    if (fading) {
        // Emptied before Follow, so that a fading screen offers scripts no button that would
        // ignore their click.
        m_Buttons.clear();
    }
    m_SettledButtons.Follow(m_Buttons);
}
