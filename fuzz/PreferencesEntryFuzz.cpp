/*
 * Drives the settings' way from the preference store into InventoryManager. The input is first
 * parsed by itself, which tells what LoadPreferences must do with it. The store and the inventory
 * outlive an input, so both are reset before the load.
 */
#include "FuzzSupport.h"
#include "persistence/InventoryManager.h"
#include "platform/PreferenceStore.h"

// The preference entry "Preferences": the player's settings as JSON text inside the store.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    PreferencesSaveData record;
    const bool reads = platform::FromJsonText(text, record).IsOk();
    if (reads) {
        fuzz::RequireRoundTrip(record);
    }

    platform::PreferenceStore& store = platform::PreferenceStore::Get();
    // Also clears a damaged copy kept from an earlier input, which the last check could mistake
    // for this one's.
    store.DeleteAll();
    fuzz::Require(store.SetString(InventoryManager::kPreferencesKey, text), "the entry is stored");
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.m_PreferencesSaveData = PreferencesSaveData{};
    if (inventory.LoadPreferences()) {
        fuzz::Require(reads, "only an entry that reads loads");
        // Clamping a copy must change nothing; a difference means that the load let a value out of
        // range through.
        PreferencesSaveData clamped = inventory.m_PreferencesSaveData;
        clamped.Clamp(inventory.m_NumScreenResolutions);
        fuzz::Require(clamped == inventory.m_PreferencesSaveData, "a loaded entry is in range");
        return 0;
    }
    // Blank text is let off here and below: it may fail to load without being damage, and no copy
    // of it is asked for.
    fuzz::Require(!reads || fuzz::IsBlank(text), "an entry that reads loads");
    fuzz::Require(inventory.m_PreferencesSaveData == PreferencesSaveData{},
                  "a damaged entry leaves the defaults");
    fuzz::Require(
        fuzz::IsBlank(text) || store.GetString(InventoryManager::kDamagedPreferencesKey) == text,
        "a damaged entry is kept whole beside the defaults");
    return 0;
}
