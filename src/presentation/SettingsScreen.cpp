/*
 * Turns the stored preferences into what the settings screen shows, and passes each button press
 * on to InventoryManager. Nothing is kept here: a step or a toggle starts from the value stored at
 * that moment. Changes go through Inventory(), which first tells the manager how many window sizes
 * exist, while Get() only reads.
 */
#include "presentation/SettingsScreen.h"

#include <algorithm>

#include "persistence/InventoryManager.h"

namespace SettingsScreen {

namespace {

InventoryManager& Inventory() {
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.m_NumScreenResolutions = static_cast<int>(kWindowSizes.size());
    return inventory;
}

}  // namespace

std::string GetSpeedStepLabel(int a_Step) {
    // The escape is the multiplication sign. The clamp below uses kMaxSpeedStep and not the
    // table's size, so the table needs a label for each step from 0 to that constant.
    static constexpr const char* kLabels[] = {"1\u00d7", "1.5\u00d7", "2\u00d7", "3\u00d7"};
    return kLabels[std::clamp(a_Step, 0, PreferencesSaveData::kMaxSpeedStep)];
}

SettingsView Get() {
    const PreferencesSaveData& preferences = InventoryManager::Instance().m_PreferencesSaveData;
    // An index outside the table shows the nearest size: -1 gives 1280 x 720 and 9 gives 2560 x
    // 1440. The stored value is left as it is.
    const WindowSize size = kWindowSizes[static_cast<std::size_t>(std::clamp(
        preferences.m_ScreenResolutionIndex, 0, static_cast<int>(kWindowSizes.size()) - 1))];
    return {
        .m_EffectsLevel = preferences.m_EffectsLevel,
        .m_AmbianceLevel = preferences.m_AmbianceLevel,
        .m_EffectsMuted = preferences.m_EffectsMuted,
        .m_AmbianceMuted = preferences.m_AmbianceMuted,
        .m_WindowSize = std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height),
        .m_FullScreen = preferences.m_FullScreenEnabled,
        .m_DefaultSpeed = GetSpeedStepLabel(preferences.m_DefaultSpeedStep),
    };
}

void ChangeEffectsLevel(int a_Amount) {
    Inventory().ChangeEffectsLevel(a_Amount);
}

void ChangeAmbianceLevel(int a_Amount) {
    Inventory().ChangeAmbianceLevel(a_Amount);
}

void ToggleEffectsMuted() {
    InventoryManager& inventory = Inventory();
    inventory.SetEffectsMuted(!inventory.m_PreferencesSaveData.m_EffectsMuted);
}

void ToggleAmbianceMuted() {
    InventoryManager& inventory = Inventory();
    inventory.SetAmbianceMuted(!inventory.m_PreferencesSaveData.m_AmbianceMuted);
}

void ChangeWindowSize(int a_Direction) {
    InventoryManager& inventory = Inventory();
    // The sum may be -1 or one past the last size; it is handed over without a range check here.
    inventory.SetScreenResolution(inventory.m_PreferencesSaveData.m_ScreenResolutionIndex +
                                  a_Direction);
}

void ToggleFullScreen() {
    Inventory().ToggleFullScreen();
}

void ChangeDefaultSpeed(int a_Direction) {
    InventoryManager& inventory = Inventory();
    inventory.SetDefaultSpeedStep(inventory.m_PreferencesSaveData.m_DefaultSpeedStep + a_Direction);
}

}  // namespace SettingsScreen
