/*
 * Fills only the mode and guild from the save data; wave 0, seeds of -1 and other defaults stay.
 */
#include "core/RunHooks.h"

#include "persistence/InventoryManager.h"

SavedRunSummary RunSaveHooks::GetSavedRun() const {
    const SaveData& save = InventoryManager::Instance().m_SaveData;
    SavedRunSummary summary;
    summary.m_GameMode = save.m_SaveGameState.m_GameMode;
    summary.m_Guild = save.m_SelectedGuild;
    return summary;
}
