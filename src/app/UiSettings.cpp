/*
 * Draws the settings rows and passes each change on in the frame it is made. The two lambdas draw
 * a row and only report what was pressed; the calls below them decide which setting it changes.
 * The values shown come from one reading at the top, so a change appears when the panel is next
 * drawn.
 */
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/UiScreens.h"
#include "presentation/SettingsScreen.h"
#include "presentation/UiStrings.h"

// The settings: each row its label, its value and the buttons that change it, stored at once.
void UiScreens::DrawSettings() {
    // "-" and "+" around the value, named "<id> -" and "<id> +" for scripts.
    const auto stepRow = [this](std::string_view a_LabelKey, const std::string& a_Id,
                                const std::string& a_Value) {
        ImGui::TextUnformatted(UiStrings::Get(a_LabelKey).c_str());
        // Fixed columns keep the values and the "+" buttons aligned, whatever the length of the
        // translated label.
        ImGui::SameLine(220.0f);
        int step = 0;
        // The id after "##" also keeps ImGui's widgets apart, since each step row shows the same
        // "-" and "+".
        if (Button("-##" + a_Id + " -", 28.0f)) {
            step = -1;
        }
        ImGui::SameLine();
        ImGui::TextUnformatted(a_Value.c_str());
        ImGui::SameLine(360.0f);
        if (Button("+##" + a_Id + " +", 28.0f)) {
            step = 1;
        }
        return step;
    };
    const auto checkRow = [this](std::string_view a_LabelKey, const std::string& a_Id,
                                 bool a_Value) {
        // ImGui flips this copy only; the caller toggles the stored setting when told of a change.
        bool value = a_Value;
        const bool changed =
            ImGui::Checkbox((UiStrings::Get(a_LabelKey) + "##" + a_Id).c_str(), &value);
        // A checkbox does not go through Button, so it is named here.
        NameLastItem(a_Id);
        return changed;
    };
    const SettingsView settings = SettingsScreen::Get();
    ImGui::TextUnformatted(UiStrings::Get("UI_Title_Settings").c_str());
    ImGui::Separator();
    // A step of 0 skips the branch, so the setting is touched only on a press.
    if (const int step = stepRow("UI_Label_EffectsVolume", "Effects volume",
                                 std::to_string(settings.m_EffectsLevel))) {
        SettingsScreen::ChangeEffectsLevel(step);
    }
    if (checkRow("UI_Label_MuteEffects", "Mute sounds", settings.m_EffectsMuted)) {
        SettingsScreen::ToggleEffectsMuted();
    }
    if (const int step = stepRow("UI_Label_AmbianceVolume", "Ambience volume",
                                 std::to_string(settings.m_AmbianceLevel))) {
        SettingsScreen::ChangeAmbianceLevel(step);
    }
    if (checkRow("UI_Label_MuteAmbiance", "Mute ambience", settings.m_AmbianceMuted)) {
        SettingsScreen::ToggleAmbianceMuted();
    }
    ImGui::Separator();
    if (const int step = stepRow("UI_Label_WindowSize", "Window size", settings.m_WindowSize)) {
        SettingsScreen::ChangeWindowSize(step);
    }
    if (checkRow("UI_Label_FullScreen", "Full screen", settings.m_FullScreen)) {
        SettingsScreen::ToggleFullScreen();
    }
    if (const int step =
            stepRow("UI_Label_DefaultSpeed", "Default speed", settings.m_DefaultSpeed)) {
        SettingsScreen::ChangeDefaultSpeed(step);
    }
    ImGui::Separator();
}
