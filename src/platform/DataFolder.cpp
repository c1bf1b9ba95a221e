#include "platform/DataFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {

namespace {

std::string& Override() {
    static std::string s_Override;
    return s_Override;
}

// The folder last created, so it is made once and not on every file access.
std::string& CreatedPath() {
    static std::string s_Created;
    return s_Created;
}

// Only absolute values count: a relative one would move with the working folder.
std::string AbsoluteVariable(const char* a_Name) {
    const char* value = std::getenv(a_Name);
    if (!value || value[0] != '/') {
        return {};
    }
    return value;
}

}  // namespace

std::string DataFolder::Join(std::string_view a_Folder, std::string_view a_Name) {
    std::string path(a_Folder);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += a_Name;
    return path;
}

std::string DataFolder::GetDefaultPath() {
    if (std::string data = AbsoluteVariable("XDG_DATA_HOME"); !data.empty()) {
        return Join(data, kFolderName);
    }
    if (std::string home = AbsoluteVariable("HOME"); !home.empty()) {
        return Join(Join(home, ".local/share"), kFolderName);
    }
    static bool s_Warned = false;
    if (!s_Warned) {
        s_Warned = true;
        Log::Warning("no home folder is set; the player's files go to the working folder");
    }
    return std::string(kFolderName);
}

std::string DataFolder::GetPath() {
    std::string path = Override().empty() ? GetDefaultPath() : Override();
    if (path != CreatedPath() && FileSystem::CreateFolders(path)) {
        CreatedPath() = path;
    }
    return path;
}

std::string DataFolder::GetFilePath(std::string_view a_FileName) {
    return Join(GetPath(), a_FileName);
}

void DataFolder::SetOverride(std::string a_Path) {
    Override() = std::move(a_Path);
}

const std::string& DataFolder::GetOverride() {
    return Override();
}

ScopedDataFolder::ScopedDataFolder() : m_PreviousOverride(DataFolder::GetOverride()) {
    std::error_code error;
    std::string pattern =
        DataFolder::Join(std::filesystem::temp_directory_path(error).string(), "shoreguard-XXXXXX");
    if (!::mkdtemp(pattern.data())) {
        // Going on would let a test write into the player's own folder.
        throw std::runtime_error("could not create a temporary data folder from " + pattern);
    }
    m_Path = pattern;
    DataFolder::SetOverride(m_Path);
}

ScopedDataFolder::~ScopedDataFolder() {
    DataFolder::SetOverride(m_PreviousOverride);
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

std::string ScopedDataFolder::GetFilePath(std::string_view a_FileName) const {
    return DataFolder::Join(m_Path, a_FileName);
}

}  // namespace platform
