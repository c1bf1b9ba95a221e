#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/GameApp.h"
#include "persistence/InventoryManager.h"
#include "persistence/PreferencesSaveData.h"
#include "platform/DataFolder.h"
#include "presentation/SettingsScreen.h"

namespace {

// The player's own folder for saves and preferences, made when it is not there yet. The reason
// on stderr, and false, when it cannot be used; nothing is read or written then.
bool UseDataFolder(const std::string& a_Folder) {
    if (a_Folder.empty()) {
        std::fprintf(stderr, "--data needs a folder\n");
        return false;
    }
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(a_Folder, error);
    if (error) {
        std::fprintf(stderr, "--data %s: %s\n", a_Folder.c_str(), error.message().c_str());
        return false;
    }
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "--data %s: not a folder\n", a_Folder.c_str());
        return false;
    }
    std::filesystem::create_directories(path, error);
    if (error) {
        std::fprintf(stderr, "--data %s: the folder cannot be made: %s\n", a_Folder.c_str(),
                     error.message().c_str());
        return false;
    }
    // Relative paths would move with the working folder.
    platform::DataFolder::SetOverride(path.lexically_normal().string());
    return true;
}

}  // namespace

// The preferences configure the game; the one option picks whose files it plays with.
int main(int a_Argc, char** a_Argv) {
    CLI::App cli("Shoreguard, the desktop game.");
    std::string dataFolder;
    const CLI::Option* dataOption =
        cli.add_option("--data", dataFolder,
                       "Folder of the player's saves and preferences (default: " +
                           platform::DataFolder::GetDefaultPath() + "); one per profile");
    CLI11_PARSE(cli, a_Argc, a_Argv);
    if (*dataOption && !UseDataFolder(dataFolder)) {
        return 2;
    }

    InventoryManager& inventory = InventoryManager::Instance();
    inventory.LoadPreferences();
    const PreferencesSaveData& preferences = inventory.m_PreferencesSaveData;
    GameApp::Settings settings;
    const int count = static_cast<int>(kWindowSizes.size());
    inventory.m_NumScreenResolutions = count;
    const WindowSize size = kWindowSizes[static_cast<std::size_t>(
        std::clamp(preferences.m_ScreenResolutionIndex, 0, count - 1))];
    settings.m_Width = size.m_Width;
    settings.m_Height = size.m_Height;
    settings.m_FullScreen = preferences.m_FullScreenEnabled;
    GameApp app(std::move(settings));
    if (!app.Start()) {
        return 1;
    }
    return app.Run();
}
