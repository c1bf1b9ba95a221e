/*
 * Changes the player's preferences, saves them and passes them on to whatever displays or plays
 * them. The setters edit a copy of the current record and hand it to UpdatePreferences, the one
 * place here that clamps, stores, writes and raises the callbacks. They can therefore pass plain
 * sums without checking ranges. The stored language is the exception: saving it takes the same
 * path, but LoadLoacale has to be called for it to be selected.
 */
#include <algorithm>

#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"

void InventoryManager::UpdatePreferences(PreferencesSaveData a_Preferences) {
    // Clamping comes before the comparison: a step past the end of a range falls back to the
    // stored value, compares equal and causes no write.
    a_Preferences.Clamp(m_NumScreenResolutions);
    if (!(a_Preferences == m_PreferencesSaveData)) {
        // Stored before the callbacks run, so code they call that reads m_PreferencesSaveData sees
        // the new values.
        m_PreferencesSaveData = std::move(a_Preferences);
        SavePreferencesData();
    }
    // Applied also when nothing changed: start-up moves each level by 0 to apply what was loaded.
    if (m_ApplyPreferences) {
        m_ApplyPreferences(m_PreferencesSaveData);
    }
    // Raised after a change of any preference, not just a volume, so the receiver has to cope with
    // getting the same values again.
    if (m_ApplyAudioVolumes) {
        m_ApplyAudioVolumes(m_PreferencesSaveData.GetEffectsVolume(),
                            m_PreferencesSaveData.GetAmbianceVolume());
    }
}

void InventoryManager::SetPreferenceFlag(bool PreferencesSaveData::*a_Flag, bool a_Enabled) {
    // The edit is made on a copy because UpdatePreferences finds changes by comparing with the
    // current record; a flag set directly in that record would look unchanged and never be
    // written.
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.*a_Flag = a_Enabled;
    UpdatePreferences(std::move(preferences));
}

// Takes a pointer to the field, so one function serves all the int preferences. a_Value may lie
// outside the field's range, as UpdatePreferences clamps it.
void InventoryManager::SetPreferenceLevel(int PreferencesSaveData::*a_Level, int a_Value) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.*a_Level = a_Value;
    UpdatePreferences(std::move(preferences));
}

// The amount is relative and may be negative; 0 leaves the level alone but still raises the
// callbacks.
void InventoryManager::ChangeAmbianceLevel(int a_Amount) {
    SetPreferenceLevel(&PreferencesSaveData::m_AmbianceLevel,
                       m_PreferencesSaveData.m_AmbianceLevel + a_Amount);
}

void InventoryManager::ChangeEffectsLevel(int a_Amount) {
    SetPreferenceLevel(&PreferencesSaveData::m_EffectsLevel,
                       m_PreferencesSaveData.m_EffectsLevel + a_Amount);
}

float InventoryManager::GetEffectsVolume() const {
    // Both sides are cast because an integer division would give 0 for every level below the
    // highest. Muting is not considered here, unlike in the volumes passed to m_ApplyAudioVolumes.
    return static_cast<float>(m_PreferencesSaveData.m_EffectsLevel) /
           static_cast<float>(PreferencesSaveData::kMaxVolumeLevel);
}

void InventoryManager::ChangeMobileGraphicsSetting(int a_Direction) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    // Stepping goes through int and may leave the named settings until the clamp below.
    preferences.m_MobileGraphicsSetting = static_cast<MobileGraphicsSetting>(
        static_cast<int>(preferences.m_MobileGraphicsSetting) + a_Direction);
    // Clamped here as well as in UpdatePreferences because the next statement compares with High:
    // a step up from High would otherwise not match it and would switch the smoothing off.
    preferences.Clamp(m_NumScreenResolutions);
    // Only the highest level smooths edges; shadows and light bounce follow the level when
    // applied.
    preferences.m_AntiAliasingLevel =
        preferences.m_MobileGraphicsSetting == MobileGraphicsSetting::High ? 1 : 0;
    UpdatePreferences(std::move(preferences));
}

// a_Level is an index into kAntiAliasingSampleCounts, not a number of samples.
void InventoryManager::SetAntiAliasingLevel(int a_Level) {
    SetPreferenceLevel(&PreferencesSaveData::m_AntiAliasingLevel, a_Level);
}

void InventoryManager::ChangeAntiAliasingLevel(int a_Amount) {
    SetAntiAliasingLevel(m_PreferencesSaveData.m_AntiAliasingLevel + a_Amount);
}

int InventoryManager::GetAntiAliasingSampleCount() const {
    // The record is a public field that can be changed without UpdatePreferences, so the index is
    // clamped again before it reaches the table.
    const int level = std::clamp(m_PreferencesSaveData.m_AntiAliasingLevel, 0,
                                 PreferencesSaveData::kMaxAntiAliasingLevel);
    return PreferencesSaveData::kAntiAliasingSampleCounts[level];
}

void InventoryManager::ChangeShadowQuality(int a_Direction) {
    SetPreferenceLevel(&PreferencesSaveData::m_ShadowQualityLevel,
                       m_PreferencesSaveData.m_ShadowQualityLevel + a_Direction);
}

// The early return skips the callbacks too, unlike the other setters, which raise them even when
// nothing changes.
void InventoryManager::SetScreenResolution(int a_Index) {
    // Without a list of resolutions there is nothing to pick from.
    if (m_NumScreenResolutions <= 0) {
        return;
    }
    SetPreferenceLevel(&PreferencesSaveData::m_ScreenResolutionIndex, a_Index);
}

void InventoryManager::ToggleFullScreen() {
    SetPreferenceFlag(&PreferencesSaveData::m_FullScreenEnabled,
                      !m_PreferencesSaveData.m_FullScreenEnabled);
}

void InventoryManager::SetVSync(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_VsyncEnabled, a_Enabled);
}

void InventoryManager::SetScreenShake(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_ScreenShakeEnabled, a_Enabled);
}

void InventoryManager::SetCloudsEnabled(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_CloudsEnabled, a_Enabled);
}

void InventoryManager::SetFastForwardEnabled(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_FastForwardEnabled, a_Enabled);
}

void InventoryManager::SetTutorialEnabled(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_TutorialEnabled, a_Enabled);
}

void InventoryManager::SetKeyboardInputEnabled(bool a_Enabled) {
    SetPreferenceFlag(&PreferencesSaveData::m_KeyboardInputEnabled, a_Enabled);
}

void InventoryManager::SetEffectsMuted(bool a_Muted) {
    SetPreferenceFlag(&PreferencesSaveData::m_EffectsMuted, a_Muted);
}

void InventoryManager::SetAmbianceMuted(bool a_Muted) {
    SetPreferenceFlag(&PreferencesSaveData::m_AmbianceMuted, a_Muted);
}

void InventoryManager::SetDefaultSpeedStep(int a_Step) {
    SetPreferenceLevel(&PreferencesSaveData::m_DefaultSpeedStep, a_Step);
}

// Stores the name without checking that such a language exists; that check is made in LoadLoacale.
// The view is copied into a string, so the caller's text need not outlive the call.
void InventoryManager::SaveLocale(std::string_view a_Locale) {
    PreferencesSaveData preferences = m_PreferencesSaveData;
    preferences.m_Locale = std::string(a_Locale);
    UpdatePreferences(std::move(preferences));
}

void InventoryManager::LoadLoacale() {
    const std::string& locale = m_PreferencesSaveData.m_Locale;
    platform::Localisation& localisation = platform::Localisation::Get();
    // A stored language that is not available leaves the current selection alone, and its name
    // stays in the preferences.
    if (!locale.empty() && localisation.HasLanguage(locale)) {
        localisation.SelectLanguage(locale);
    }
}
