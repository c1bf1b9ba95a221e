#pragma once

#include <optional>
#include <string>

#include "platform/DataFolder.h"

namespace CLI {
class App;
}

// Where a command reads the game's content and keeps the player's files.
struct SimFolders {
    // Empty: the source tree's content. Its string tables are read from "<folder>/../strings".
    std::string m_Content;
    // Empty: a temporary folder of the command's own, so the player's real files are never
    // touched unless asked for.
    std::string m_Data;

    std::string GetContentFolder() const;
};

void AddContentOption(CLI::App& a_Command, SimFolders& a_Folders);
void AddDataOption(CLI::App& a_Command, SimFolders& a_Folders);

// The data folder of a command, for as long as it lives: the one it was given, else a temporary
// one that goes with everything in it.
// A temporary one is removed when sim is stopped by a signal too (SignalCleanup).
class SimDataFolder {
public:
    // A temporary folder.
    SimDataFolder() : SimDataFolder(SimFolders{}) {}
    explicit SimDataFolder(const SimFolders& a_Folders);
    ~SimDataFolder();
    SimDataFolder(const SimDataFolder&) = delete;
    SimDataFolder& operator=(const SimDataFolder&) = delete;

    // A temporary folder is swapped for a new, empty one; a given folder stays. True when the
    // profile in the folder changed, so whoever read it reads it again.
    bool Renew();

private:
    void MakeTemporary();
    void RemoveTemporary();

    std::optional<platform::ScopedDataFolder> m_Temporary;
    std::string m_PreviousOverride;
};
