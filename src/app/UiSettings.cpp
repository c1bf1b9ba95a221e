#include <imgui.h>

#include <string>
#include <string_view>

#include "app/UiScreens.h"
#include "presentation/SettingsScreen.h"
#include "presentation/UiStrings.h"

// The settings: each row its label, its value and the buttons that change it, stored at once.

namespace {

// "-" and "+" around the value, named "<id> -" and "<id> +" for scripts.
int StepRow(std::string_view a_LabelKey, const std::string& a_Id, const std::string& a_Value) {
    ImGui::TextUnformatted(UiStrings::Get(a_LabelKey).c_str());
    ImGui::SameLine(220.0f);
    int step = 0;
    if (ImGui::Button(("-##" + a_Id + " -").c_str(), {28.0f, 0.0f})) {
        step = -1;
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(a_Value.c_str());
    ImGui::SameLine(360.0f);
    if (ImGui::Button(("+##" + a_Id + " +").c_str(), {28.0f, 0.0f})) {
        step = 1;
    }
    return step;
}

bool CheckRow(std::string_view a_LabelKey, const std::string& a_Id, bool a_Value) {
    bool value = a_Value;
    return ImGui::Checkbox((UiStrings::Get(a_LabelKey) + "##" + a_Id).c_str(), &value);
}

}  // namespace

void UiScreens::DrawSettings() {
    const SettingsView settings = SettingsScreen::Get();
    ImGui::TextUnformatted(UiStrings::Get("UI_Title_Settings").c_str());
    ImGui::Separator();
    if (const int step = StepRow("UI_Label_EffectsVolume", "Effects volume",
                                 std::to_string(settings.m_EffectsLevel))) {
        SettingsScreen::ChangeEffectsLevel(step);
    }
    if (CheckRow("UI_Label_MuteEffects", "Mute sounds", settings.m_EffectsMuted)) {
        SettingsScreen::ToggleEffectsMuted();
    }
    NameLastItem("Mute sounds");
    if (const int step = StepRow("UI_Label_AmbianceVolume", "Ambience volume",
                                 std::to_string(settings.m_AmbianceLevel))) {
        SettingsScreen::ChangeAmbianceLevel(step);
    }
    if (CheckRow("UI_Label_MuteAmbiance", "Mute ambience", settings.m_AmbianceMuted)) {
        SettingsScreen::ToggleAmbianceMuted();
    }
    NameLastItem("Mute ambience");
    ImGui::Separator();
    if (const int step = StepRow("UI_Label_WindowSize", "Window size", settings.m_WindowSize)) {
        SettingsScreen::ChangeWindowSize(step);
    }
    if (CheckRow("UI_Label_FullScreen", "Full screen", settings.m_FullScreen)) {
        SettingsScreen::ToggleFullScreen();
    }
    NameLastItem("Full screen");
    if (const int step =
            StepRow("UI_Label_DefaultSpeed", "Default speed", settings.m_DefaultSpeed)) {
        SettingsScreen::ChangeDefaultSpeed(step);
    }
    ImGui::Separator();
}
