#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder the player's files live in: $XDG_DATA_HOME/shoreguard, else
// $HOME/.local/share/shoreguard, unless an override names another one.
class DataFolder {
public:
    static constexpr std::string_view kFolderName = "shoreguard";

    // The folder, created the first time it is asked for.
    static std::string GetPath();
    // A file inside the folder.
    static std::string GetFilePath(std::string_view a_FileName);
    // Where the folder is when nothing overrides it.
    static std::string GetDefaultPath();

    // Makes a_Path the data folder; an empty path returns to the default.
    static void SetOverride(std::string a_Path);
    static const std::string& GetOverride();

    // Paths are joined with "/".
    static std::string Join(std::string_view a_Folder, std::string_view a_Name);
};

// A new, empty data folder for as long as it lives (tests); removed with everything in it after.
// It is made in the system's temporary folder as "shoreguard-<pid>-XXXXXX", so one a killed
// process left can be told from one still in use.
class ScopedDataFolder {
public:
    static constexpr std::string_view kNamePrefix = "shoreguard-";

    ScopedDataFolder();
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    const std::string& GetPath() const { return m_Path; }
    std::string GetFilePath(std::string_view a_FileName) const;

    // Removes the folders of a_Parent (default: the system's temporary folder) that processes no
    // longer running left, of this user and named as above; the number removed.
    static int RemoveStale(const std::string& a_Parent = {});

private:
    std::string m_Path;
    std::string m_PreviousOverride;
};

}  // namespace platform
