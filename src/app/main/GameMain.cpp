#include <algorithm>

#include "app/GameApp.h"
#include "persistence/InventoryManager.h"
#include "persistence/PreferencesSaveData.h"

namespace {

// Window sizes by the preferences' resolution index.
constexpr int kResolutions[][2] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}};

}  // namespace

// The game takes no options: its preferences configure it.
int main(int, char**) {
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.LoadPreferences();
    const PreferencesSaveData& preferences = inventory.m_PreferencesSaveData;
    GameApp::Settings settings;
    const int count = static_cast<int>(sizeof(kResolutions) / sizeof(kResolutions[0]));
    const int index = std::clamp(preferences.m_ScreenResolutionIndex, 0, count - 1);
    settings.m_Width = kResolutions[index][0];
    settings.m_Height = kResolutions[index][1];
    settings.m_FullScreen = preferences.m_FullScreenEnabled;
    GameApp app(std::move(settings));
    if (!app.Start()) {
        return 1;
    }
    return app.Run();
}
