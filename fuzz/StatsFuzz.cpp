/*
 * Runs the daily results through FuzzPlayerFile, which resets m_StatsSaveData before the load, so
 * nothing carries over between inputs.
 */
#include "FuzzSupport.h"
#include "persistence/InventoryManager.h"

// Stats.json: the week of daily results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    InventoryManager& inventory = InventoryManager::Instance();
    fuzz::FuzzPlayerFile(fuzz::AsText(a_Data, a_Size), InventoryManager::kStatsFileName,
                         inventory.m_StatsSaveData, [&] { return inventory.LoadStatsData(); });
    return 0;
}
