/*
 * Reads the save data and then the statistics from a data folder into a SavedProgress, reporting
 * trouble as text and leaving the files as they are.
 */
#include "SavedProgress.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "persistence/InventoryManager.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"

namespace {

// The game's own load would move a damaged file aside; this one only says so.
template <class T>
std::string ReadRecord(const std::string& a_Folder, std::string_view a_File, T& a_Record) {
    const std::string path = platform::DataFolder::Join(a_Folder, a_File);
    if (!platform::FileSystem::Exists(path)) {
        return {};
    }
    const std::optional<std::string> text = platform::FileSystem::ReadFile(path);
    if (!text) {
        return path + " could not be read";
    }
    // An empty file passes this test too and leaves the record at its defaults. The character is
    // taken as unsigned because std::isspace is undefined for negative values.
    if (std::all_of(text->begin(), text->end(),
                    [](unsigned char a_Char) { return std::isspace(a_Char); })) {
        return {};
    }
    if (const platform::JsonResult result = platform::FromJsonText(*text, a_Record); !result) {
        return path + " is damaged (" + result.m_Error + ")";
    }
    return {};
}

}  // namespace

SavedProgress SavedProgress::Read(const std::string& a_Folder) {
    SavedProgress progress;
    progress.m_Problem =
        ReadRecord(a_Folder, InventoryManager::kSaveDataFileName, progress.m_SaveData);
    // The statistics are read only if the save data gave no problem, so m_Problem names the first
    // failure and m_Stats then keeps its defaults.
    if (progress.m_Problem.empty()) {
        progress.m_Problem =
            ReadRecord(a_Folder, InventoryManager::kStatsFileName, progress.m_Stats);
    }
    return progress;
}
