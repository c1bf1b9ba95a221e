#include "FuzzSupport.h"
#include "persistence/InventoryManager.h"

// SaveData.json: the player's progress and the run in progress.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    InventoryManager& inventory = InventoryManager::Instance();
    fuzz::FuzzPlayerFile(fuzz::AsText(a_Data, a_Size), InventoryManager::kSaveDataFileName,
                         inventory.m_SaveData, [&] { return inventory.LoadGameData(); });
    return 0;
}
