#include "persistence/InventoryManager.h"
#include "platform/WallClock.h"

#include <algorithm>
#include <cctype>

#include "content/ContentEnums.h"
#include "generation/GenerationManager.h"
#include "persistence/RunSaveFile.h"
#include "persistence/Ticks.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// Reads a_Path into a_Record; true when the file was there and usable (an empty one keeps the
// record). A file that is there but gives nothing, for whatever reason, is moved aside first, so
// the fresh defaults the caller writes next never replace what the player had.
template <class T>
bool LoadDocument(const std::string& a_Path, T& a_Record) {
    std::string problem;
    try {
        switch (platform::LoadJsonDocument(a_Path, a_Record)) {
            case platform::DocumentStatus::Loaded:
            case platform::DocumentStatus::Empty:
                return true;
            case platform::DocumentStatus::Missing:
            case platform::DocumentStatus::Damaged:
                return false;
            case platform::DocumentStatus::Unreadable:
                problem = "it could not be read";
                break;
        }
    } catch (const std::exception& a_Error) {
        // The record is only replaced once the whole file has been read, so it is untouched.
        problem = a_Error.what();
    }
    platform::json_detail::SetAsideDamagedDocument(a_Path, problem);
    // Still there: writing over it now would lose it for good.
    return platform::FileSystem::Exists(a_Path);
}

// Keeps a_Text under the first free "<key>.bad", "<key>.bad.2", ...: the oldest copy may be the
// one that held the player's settings.
void SetAsideDamagedEntry(platform::PreferenceStore& a_Store, const std::string& a_Text,
                          const std::string& a_Problem) {
    const std::string base(InventoryManager::kDamagedPreferencesKey);
    std::string aside = base;
    for (long long copy = 2; a_Store.HasKey(aside); ++copy) {
        aside = base + "." + std::to_string(copy);
    }
    a_Store.SetString(aside, a_Text);
    platform::Log::Error("the preference entry \"" +
                         std::string(InventoryManager::kPreferencesKey) + "\" is damaged (" +
                         a_Problem + "); keeping the defaults, the old entry is kept as \"" +
                         aside + "\"");
}

}  // namespace

void InventoryManager::OnCreated() {
    // A write cut short by a kill leaves its temporary beside the file it was for.
    platform::FileSystem::RemoveStaleTemporaries(platform::DataFolder::GetPath());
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
    m_SaveData.m_SavedTimeTicks = ticks::LocalTicksAt(platform::WallClock::Now());
    return platform::SaveJsonDocument(GetSaveDataPath(), m_SaveData);
}

bool InventoryManager::LoadGameData() {
    if (!LoadDocument(GetSaveDataPath(), m_SaveData)) {
        return false;
    }
    KeepKnownChoices();
    return true;
}

// A file from a newer game, or edited by hand, may name a guild or a mode this one does not
// know. The choices fall back to what a new player has; entries of unknown guilds and campaigns
// stay in the record, so writing it again loses nothing.
void InventoryManager::KeepKnownChoices() {
    const std::string file(kSaveDataFileName);
    if (GetEnumName(m_SaveData.m_SelectedGuild) == "?") {
        platform::Log::Warning(file + " selects an unknown guild (" +
                               std::to_string(static_cast<int>(m_SaveData.m_SelectedGuild)) +
                               "); the Founders are selected instead");
        m_SaveData.m_SelectedGuild = Guild::Type::Founders;
    }
    const DescriptionGameMode::Type savedMode = m_SaveData.m_SaveGameState.m_GameMode;
    if (m_SaveData.m_HasSaveGameState && (savedMode < DescriptionGameMode::Type::Campaign ||
                                          savedMode > DescriptionGameMode::Type::Endless)) {
        platform::Log::Warning(file + " holds a run of an unknown mode (" +
                               std::to_string(static_cast<int>(savedMode)) +
                               "); it cannot be continued");
        m_SaveData.m_HasSaveGameState = false;
        m_SaveData.m_SaveGameState = SaveDataGameState{};
    }
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (GetEnumName(guild.m_GuildType) == "?") {
            platform::Log::Warning(file + " keeps progress of an unknown guild (" +
                                   std::to_string(static_cast<int>(guild.m_GuildType)) +
                                   "); it is kept but counts for nothing");
        }
        for (const SaveDataGuildCampaign& campaign : guild.m_CampaignData) {
            if (GetEnumName(campaign.m_CampaignType) == "?") {
                platform::Log::Warning(file + " keeps progress in an unknown campaign (" +
                                       std::to_string(static_cast<int>(campaign.m_CampaignType)) +
                                       "); it is kept but counts for nothing");
            }
        }
    }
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
    if (std::all_of(text.begin(), text.end(),
                    [](unsigned char a_Char) { return std::isspace(a_Char); })) {
        // Nothing the player had is in it, so the defaults may go over it.
        platform::Log::Debug("the preference entry is empty; keeping the defaults");
        return false;
    }
    std::string problem;
    try {
        const platform::JsonResult result = platform::FromJsonText(text, m_PreferencesSaveData);
        if (result) {
            // A hand-edited level out of its range would otherwise stick until the player moves
            // it.
            m_PreferencesSaveData.Clamp(m_NumScreenResolutions);
            return true;
        }
        problem = result.m_Error;
    } catch (const std::exception& a_Error) {
        problem = a_Error.what();
    }
    SetAsideDamagedEntry(store, text, problem);
    return false;
}

void InventoryManager::DestroyAllSaveData() {
    platform::PreferenceStore::Get().DeleteAll();
    platform::FileSystem::WriteFileAtomic(GetSaveDataPath(), "");
}

void InventoryManager::DeleteSaveGameState() {
    // The run's own file goes first: a crash before the progress is written leaves no run to
    // continue, never a run without its file.
    RunSaveFile::Remove();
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
