/*
 * Forces stored settings into their allowed ranges and turns the volume levels into factors for
 * playback. Clamp corrects the fields themselves, while the two getters limit only the value they
 * read, so they stay within 0 to 1 even if Clamp has not run.
 */
#include "persistence/PreferencesSaveData.h"

#include <algorithm>

void PreferencesSaveData::Clamp(int a_NumScreenResolutions) {
    m_AmbianceLevel = std::clamp(m_AmbianceLevel, 0, kMaxVolumeLevel);
    m_EffectsLevel = std::clamp(m_EffectsLevel, 0, kMaxVolumeLevel);
    // std::clamp needs numbers here, so the enum goes through int and back; a stored 7 becomes
    // High.
    m_MobileGraphicsSetting = static_cast<MobileGraphicsSetting>(std::clamp(
        static_cast<int>(m_MobileGraphicsSetting), static_cast<int>(MobileGraphicsSetting::Low),
        static_cast<int>(MobileGraphicsSetting::High)));
    m_AntiAliasingLevel = std::clamp(m_AntiAliasingLevel, 0, kMaxAntiAliasingLevel);
    m_ShadowQualityLevel = std::clamp(m_ShadowQualityLevel, 0, kMaxShadowQualityLevel);
    m_DefaultSpeedStep = std::clamp(m_DefaultSpeedStep, 0, kMaxSpeedStep);
    // With 3 resolutions an index of 5 becomes 2.
    if (a_NumScreenResolutions > 0) {
        m_ScreenResolutionIndex =
            std::clamp(m_ScreenResolutionIndex, 0, a_NumScreenResolutions - 1);
    }
}

float PreferencesSaveData::GetEffectsVolume() const {
    return m_EffectsMuted ? 0.0f
                          : static_cast<float>(std::clamp(m_EffectsLevel, 0, kMaxVolumeLevel)) /
                                static_cast<float>(kMaxVolumeLevel);
}

float PreferencesSaveData::GetAmbianceVolume() const {
    return m_AmbianceMuted ? 0.0f
                           : static_cast<float>(std::clamp(m_AmbianceLevel, 0, kMaxVolumeLevel)) /
                                 static_cast<float>(kMaxVolumeLevel);
}
