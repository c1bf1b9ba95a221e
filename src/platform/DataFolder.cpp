/*
 * Works out which folder holds the player's files and creates it on demand. A process-wide
 * override wins over the path built from the environment, and GetPath reads both afresh on each
 * call, so a change of override takes effect at the next file access. ScopedDataFolder builds on
 * that: it points the override at a fresh temporary folder and puts the former value back when it
 * ends. RemoveStale reads the process id out of such folder names to find those whose owner has
 * stopped.
 */
#include "platform/DataFolder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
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
    // An empty value fails the '/' test as well, so it counts as unset.
    if (!value || value[0] != '/') {
        return {};
    }
    return value;
}

std::string TemporaryParent() {
    std::error_code error;
    return std::filesystem::temp_directory_path(error).string();
}

// The process a scoped folder's name says made it: "shoreguard-<pid>-XXXXXX".
std::optional<pid_t> ScopedFolderOwner(std::string_view a_Name) {
    const std::string_view prefix = ScopedDataFolder::kNamePrefix;
    constexpr std::size_t kUniqueLength = 6;
    // The 2 stands for one pid digit and the dash after it, so the subtractions below cannot wrap
    // around.
    if (!a_Name.starts_with(prefix) || a_Name.size() < prefix.size() + kUniqueLength + 2) {
        return std::nullopt;
    }
    // "shoreguard-4321-Ab12Cd" has 22 characters: 22 - 11 - 6 - 1 leaves the 4 of "4321".
    const std::string_view pid =
        a_Name.substr(prefix.size(), a_Name.size() - prefix.size() - kUniqueLength - 1);
    if (a_Name[a_Name.size() - kUniqueLength - 1] != '-' || pid.size() > 9 ||
        !std::all_of(pid.begin(), pid.end(),
                     [](unsigned char a_Char) { return std::isdigit(a_Char); })) {
        return std::nullopt;
    }
    // At most nine digits get here, so the value fits a pid_t. Zero is refused because kill()
    // takes it as the caller's whole process group.
    const pid_t value = static_cast<pid_t>(std::stol(std::string(pid)));
    return value > 0 ? std::optional<pid_t>(value) : std::nullopt;
}

}  // namespace

std::string DataFolder::Join(std::string_view a_Folder, std::string_view a_Name) {
    std::string path(a_Folder);
    // An empty folder gets no slash, so the name stays relative instead of landing in the root
    // folder.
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
    // The path is remembered only after success, so a failed creation is tried again on the next
    // call. The path is returned either way.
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
    // mkdtemp writes the unique letters over the six X in place, so afterwards pattern is the real
    // path.
    std::string pattern = DataFolder::Join(
        TemporaryParent(), std::string(kNamePrefix) + std::to_string(::getpid()) + "-XXXXXX");
    if (!::mkdtemp(pattern.data())) {
        // Going on would let a test write into the player's own folder.
        throw std::runtime_error("could not create a temporary data folder from " + pattern);
    }
    m_Path = pattern;
    DataFolder::SetOverride(m_Path);
}

// Each scope restores the override it found, so nested scopes must end in reverse order. A removal
// that fails is not raised as a filesystem_error, since an exception leaving a destructor ends the
// process.
ScopedDataFolder::~ScopedDataFolder() {
    DataFolder::SetOverride(m_PreviousOverride);
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

std::string ScopedDataFolder::GetFilePath(std::string_view a_FileName) const {
    return DataFolder::Join(m_Path, a_FileName);
}

int ScopedDataFolder::RemoveStale(const std::string& a_Parent) {
    std::error_code error;
    std::filesystem::directory_iterator entries(a_Parent.empty() ? TemporaryParent() : a_Parent,
                                                error);
    if (error) {
        return 0;
    }
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        // The pid test comes first in the condition below, so the later parts may dereference it.
        // Signal 0 sends nothing and only asks whether the process exists; just ESRCH means it is
        // gone, while EPERM means it runs under another user.
        const std::optional<pid_t> pid = ScopedFolderOwner(entry.path().filename().string());
        struct stat status {};
        // Not through a link, and only what this user made: the temporary folder is everyone's.
        if (!pid || ::lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != ::geteuid() || ::kill(*pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        // On failure remove_all returns the largest uintmax_t, which is also above 0, so the error
        // has to be checked as well.
        if (std::filesystem::remove_all(entry.path(), error) > 0 && !error) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Debug("removed " + std::to_string(removed) + " data folder(s) of stopped processes");
    }
    return removed;
}

}  // namespace platform
