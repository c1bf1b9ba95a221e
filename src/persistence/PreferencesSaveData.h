#pragma once

#include <cstdint>
#include <string>

#include "platform/Json.h"

// The graphics level the player picks; also reached as InventoryManager::MobileGraphicsSetting.
enum class MobileGraphicsSetting : std::int32_t {
    Low = 0,
    Medium = 1,
    High = 2,
};

// The player's settings, kept as JSON text under the preference entry "Preferences".
struct PreferencesSaveData {
    static constexpr int kMaxVolumeLevel = 10;
    // Indices into the anti-aliasing sample counts.
    static constexpr int kAntiAliasingSampleCounts[] = {0, 2, 4, 8};
    static constexpr int kMaxAntiAliasingLevel = 3;
    // 0 is no shadows; 1 to 4 are hard shadows at resolution steps 0 to 3.
    static constexpr int kMaxShadowQualityLevel = 4;
    // Index of the fastest speed step of a run (1, 1.5, 2, 3).
    static constexpr int kMaxSpeedStep = 3;

    int m_AmbianceLevel = kMaxVolumeLevel;
    // Effects volume is this level / 10.
    int m_EffectsLevel = kMaxVolumeLevel;
    MobileGraphicsSetting m_MobileGraphicsSetting = MobileGraphicsSetting::Medium;
    int m_AntiAliasingLevel = 0;
    int m_ShadowQualityLevel = 2;
    int m_ScreenResolutionIndex = 0;
    bool m_FullScreenEnabled = true;
    bool m_VsyncEnabled = false;
    bool m_ScreenShakeEnabled = true;
    // Kept for files written before the speed steps; m_DefaultSpeedStep is read instead.
    bool m_FastForwardEnabled = false;
    bool m_KeyboardInputEnabled = true;
    bool m_CloudsEnabled = true;
    bool m_TutorialEnabled = true;
    // The language the player chose; empty leaves the choice to the system.
    std::string m_Locale;
    // Silence a kind of sound without losing its level.
    bool m_EffectsMuted = false;
    bool m_AmbianceMuted = false;
    // The speed step every run starts at.
    int m_DefaultSpeedStep = 0;

    PLATFORM_JSON_FIELDS(PreferencesSaveData, m_AmbianceLevel, m_EffectsLevel,
                         m_MobileGraphicsSetting, m_AntiAliasingLevel, m_ShadowQualityLevel,
                         m_ScreenResolutionIndex, m_FullScreenEnabled, m_VsyncEnabled,
                         m_ScreenShakeEnabled, m_FastForwardEnabled, m_KeyboardInputEnabled,
                         m_CloudsEnabled, m_TutorialEnabled, m_Locale, m_EffectsMuted,
                         m_AmbianceMuted, m_DefaultSpeedStep)
    friend bool operator==(const PreferencesSaveData&, const PreferencesSaveData&) = default;

    // Brings every level back into its range; a_NumScreenResolutions <= 0 leaves the resolution
    // index alone, since there is no list to fit it into.
    void Clamp(int a_NumScreenResolutions);
    // What is heard, 0 to 1: the level / 10, or nothing when muted.
    float GetEffectsVolume() const;
    float GetAmbianceVolume() const;
};
