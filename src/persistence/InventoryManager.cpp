#include "persistence/InventoryManager.h"

#include "generation/GenerationManager.h"
#include "persistence/Ticks.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// Reads a_Path into a_Record; true when the file was there and usable (an empty one keeps the
// record). A file that is there but gives nothing is moved aside first, so the fresh defaults the
// caller writes next never replace what the player had.
template <class T>
bool LoadDocument(const std::string& a_Path, T& a_Record) {
    switch (platform::LoadJsonDocument(a_Path, a_Record)) {
        case platform::DocumentStatus::Loaded:
        case platform::DocumentStatus::Empty:
            return true;
        case platform::DocumentStatus::Missing:
        case platform::DocumentStatus::Damaged:
            return false;
        case platform::DocumentStatus::Unreadable:
            platform::json_detail::SetAsideDamagedDocument(a_Path, "it could not be read");
            // Still there: writing over it now would lose it for good.
            return platform::FileSystem::Exists(a_Path);
    }
    return false;
}

}  // namespace

void InventoryManager::OnCreated() {
    m_SaveDataPath = platform::DataFolder::GetFilePath(kSaveDataFileName);
    m_StatsPath = platform::DataFolder::GetFilePath(kStatsFileName);
    InitSaveData();
}

const std::string& InventoryManager::GetSaveDataPath() {
    if (m_SaveDataPath.empty()) {
        m_SaveDataPath = platform::DataFolder::GetFilePath(kSaveDataFileName);
    }
    return m_SaveDataPath;
}

const std::string& InventoryManager::GetStatsPath() {
    if (m_StatsPath.empty()) {
        m_StatsPath = platform::DataFolder::GetFilePath(kStatsFileName);
    }
    return m_StatsPath;
}

void InventoryManager::InitSaveData() {
    m_SaveData = SaveData{};
    if (!LoadGameData()) {
        SaveGameData();
    }
    if (!LoadStatsData()) {
        SaveStatsData();
    }
    if (!LoadPreferences()) {
        SavePreferencesData();
    }
}

bool InventoryManager::SaveGameData() {
    m_SaveData.m_SavedTimeTicks = ticks::LocalTicksAt(GenerationManager::Now());
    return platform::SaveJsonDocument(GetSaveDataPath(), m_SaveData);
}

bool InventoryManager::LoadGameData() {
    return LoadDocument(GetSaveDataPath(), m_SaveData);
}

bool InventoryManager::SaveStatsData() {
    return platform::SaveJsonDocument(GetStatsPath(), m_StatsSaveData);
}

bool InventoryManager::LoadStatsData() {
    return LoadDocument(GetStatsPath(), m_StatsSaveData);
}

bool InventoryManager::SavePreferencesData() {
    return platform::PreferenceStore::Get().SetString(kPreferencesKey,
                                                      platform::ToJsonText(m_PreferencesSaveData));
}

bool InventoryManager::LoadPreferences() {
    platform::PreferenceStore& store = platform::PreferenceStore::Get();
    if (!store.HasKey(kPreferencesKey)) {
        return false;
    }
    const std::string text = store.GetString(kPreferencesKey);
    if (platform::JsonResult result = platform::FromJsonText(text, m_PreferencesSaveData);
        !result) {
        store.SetString(kDamagedPreferencesKey, text);
        platform::Log::Error("the preference entry \"" + std::string(kPreferencesKey) +
                             "\" is damaged (" + result.m_Error +
                             "); keeping the defaults, the old entry is kept as \"" +
                             std::string(kDamagedPreferencesKey) + "\"");
        return false;
    }
    // A hand-edited level out of its range would otherwise stick until the player moves it.
    m_PreferencesSaveData.Clamp(m_NumScreenResolutions);
    return true;
}

void InventoryManager::DestroyAllSaveData() {
    platform::PreferenceStore::Get().DeleteAll();
    platform::FileSystem::WriteFileAtomic(GetSaveDataPath(), "");
}

void InventoryManager::DeleteSaveGameState() {
    if (!m_SaveData.m_HasSaveGameState) {
        return;
    }
    m_SaveData.m_HasSaveGameState = false;
    m_SaveData.m_SaveGameState = SaveDataGameState{};
    SaveGameData();
}

bool InventoryManager::GetHasSaveGameInProgress() const {
    if (!m_SaveData.m_HasSaveGameState) {
        return false;
    }
    if (m_SaveData.m_SaveGameState.m_GameMode != DescriptionGameMode::Type::Daily) {
        return true;
    }
    return m_SaveData.m_SaveGameState.m_Seed == GenerationManager::Instance().ForceGetDailySeed();
}
