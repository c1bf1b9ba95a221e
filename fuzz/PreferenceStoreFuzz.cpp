#include "FuzzSupport.h"
#include "persistence/InventoryManager.h"
#include "platform/FileSystem.h"
#include "platform/PreferenceStore.h"

// PreferenceStore.json: every preference as text under its key, the settings' entry among them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::map<std::string, std::string, std::less<>> entries;
    const bool reads = platform::FromJsonText(text, entries).IsOk();

    const std::string path = fuzz::WriteScratchFile(platform::PreferenceStore::kFileName, text);
    const platform::PreferenceStore store(path);
    if (reads || fuzz::IsBlank(text)) {
        fuzz::Require(platform::FileSystem::Exists(path), "a store that reads stays where it is");
    } else {
        fuzz::RequireSetAside(path, text);
    }
    for (const auto& [key, value] : entries) {
        fuzz::Require(store.GetString(key, "\x01") == value, "every entry of a store is read");
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
    }
    // The settings the game takes from the store at its start.
    PreferencesSaveData preferences;
    (void)platform::FromJsonText(store.GetString(InventoryManager::kPreferencesKey), preferences);
    return 0;
}
