#pragma once

#include "core/flow/LayerGuard.h"

#include <array>
#include <string>

// The window sizes the settings offer, by the preferences' resolution index.
struct WindowSize {
    int m_Width = 0;
    int m_Height = 0;
};
inline constexpr std::array<WindowSize, 4> kWindowSizes{
    {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

// What the settings screen shows, from the main menu and from the in-game options alike.
struct SettingsView {
    int m_EffectsLevel = 0;
    int m_AmbianceLevel = 0;
    bool m_EffectsMuted = false;
    bool m_AmbianceMuted = false;
    // "1600 x 900".
    std::string m_WindowSize;
    bool m_FullScreen = false;
    // "1.5×".
    std::string m_DefaultSpeed;
};

// The settings screen's buttons; each stores the preferences at once (clamped).
namespace SettingsScreen {
SettingsView Get();
void ChangeEffectsLevel(int a_Amount);
void ChangeAmbianceLevel(int a_Amount);
void ToggleEffectsMuted();
void ToggleAmbianceMuted();
void ChangeWindowSize(int a_Direction);
void ToggleFullScreen();
void ChangeDefaultSpeed(int a_Direction);
// "1×" to "3×" by speed step.
std::string GetSpeedStepLabel(int a_Step);
}  // namespace SettingsScreen
