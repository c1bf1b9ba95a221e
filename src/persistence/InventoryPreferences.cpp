#include <algorithm>

#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"

void InventoryManager::UpdatePreferences(PreferencesSaveData a_Preferences) {
    a_Preferences.Clamp(m_NumScreenResolutions);
    if (!(a_Preferences == m_PreferencesSaveData)) {
        m_PreferencesSaveData = std::move(a_Preferences);
        SavePreferencesData();
    }
    // Applied also when nothing changed: start-up moves each level by 0 to apply what was loaded.
    if (m_ApplyPreferences) {
        m_ApplyPreferences(m_PreferencesSaveData);
    }
}

void InventoryManager::ChangeAmbianceLevel(int a_Amount) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_AmbianceLevel += a_Amount;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::ChangeEffectsLevel(int a_Amount) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_EffectsLevel += a_Amount;
    UpdatePreferences(std::move(preferences));
}

float InventoryManager::GetEffectsVolume() const {
    return static_cast<float>(m_PreferencesSaveData.m_EffectsLevel) /
           static_cast<float>(PreferencesSaveData::kMaxVolumeLevel);
}

void InventoryManager::ChangeMobileGraphicsSetting(int a_Direction) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_MobileGraphicsSetting = static_cast<MobileGraphicsSetting>(
        static_cast<int>(preferences.m_MobileGraphicsSetting) + a_Direction);
    preferences.Clamp(m_NumScreenResolutions);
    // Only the highest level smooths edges; shadows and light bounce follow the level when
    // applied.
    preferences.m_AntiAliasingLevel =
        preferences.m_MobileGraphicsSetting == MobileGraphicsSetting::High ? 1 : 0;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetAntiAliasingLevel(int a_Level) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_AntiAliasingLevel = a_Level;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::ChangeAntiAliasingLevel(int a_Amount) {
    SetAntiAliasingLevel(m_PreferencesSaveData.m_AntiAliasingLevel + a_Amount);
}

int InventoryManager::GetAntiAliasingSampleCount() const {
    const int level = std::clamp(m_PreferencesSaveData.m_AntiAliasingLevel, 0,
                                 PreferencesSaveData::kMaxAntiAliasingLevel);
    return PreferencesSaveData::kAntiAliasingSampleCounts[level];
}

void InventoryManager::ChangeShadowQuality(int a_Direction) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_ShadowQualityLevel += a_Direction;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetScreenResolution(int a_Index) {
    // Without a list of resolutions there is nothing to pick from.
    if (m_NumScreenResolutions <= 0) {
        return;
    }
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_ScreenResolutionIndex = a_Index;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::ToggleFullScreen() {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_FullScreenEnabled = !preferences.m_FullScreenEnabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetVSync(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_VsyncEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetScreenShake(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_ScreenShakeEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetCloudsEnabled(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_CloudsEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetFastForwardEnabled(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_FastForwardEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetTutorialEnabled(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_TutorialEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SetKeyboardInputEnabled(bool a_Enabled) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_KeyboardInputEnabled = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::SaveLocale(std::string_view a_Locale) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_Locale = std::string(a_Locale);
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::LoadLoacale() {
    const std::string& locale = m_PreferencesSaveData.m_Locale;
    platform::Localisation& localisation = platform::Localisation::Get();
    if (!locale.empty() && localisation.HasLanguage(locale)) {
        localisation.SelectLanguage(locale);
    }
}
