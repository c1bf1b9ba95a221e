/*
 * Offers the content and data folders as command-line options and holds a command's data folder
 * while it runs. SimDataFolder saves the current override, then sets the given folder or makes a
 * temporary one that SignalCleanup knows about; its destructor undoes both.
 */
#include "SimFolders.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <system_error>

#include "RunSetup.h"
#include "SignalCleanup.h"

std::string SimFolders::GetContentFolder() const {
    return m_Content.empty() ? GetDefaultContentFolder() : m_Content;
}

void AddContentOption(CLI::App& a_Command, SimFolders& a_Folders) {
    a_Command
        .add_option("--content", a_Folders.m_Content,
                    "The content folder (default: the source tree's data/content); the string "
                    "tables are read from its ../strings")
        ->check(CLI::ExistingDirectory);
}

void AddDataOption(CLI::App& a_Command, SimFolders& a_Folders) {
    a_Command
        .add_option("--data", a_Folders.m_Data,
                    "The folder of the player's files, created when missing: progress is read "
                    "from and stored there (default: a temporary folder of the command's own)")
        ->check([](const std::string& a_Path) {
            std::error_code error;
            // Empty is refused because an empty m_Data stands for a temporary folder.
            if (a_Path.empty()) {
                return std::string("give a folder");
            }
            if (std::filesystem::exists(a_Path, error) &&
                !std::filesystem::is_directory(a_Path, error)) {
                return "\"" + a_Path + "\" is a file, not a folder";
            }
            // CLI11 takes an empty string as valid and any other as the error to show.
            return std::string();
        });
}

SimDataFolder::SimDataFolder(const SimFolders& a_Folders)
    : m_PreviousOverride(platform::DataFolder::GetOverride()) {
    if (a_Folders.m_Data.empty()) {
        MakeTemporary();
    } else {
        platform::DataFolder::SetOverride(a_Folders.m_Data);
    }
}

SimDataFolder::~SimDataFolder() {
    // The temporary folder goes before the saved override returns, so the saved one has the last
    // word.
    RemoveTemporary();
    platform::DataFolder::SetOverride(m_PreviousOverride);
}

void SimDataFolder::MakeTemporary() {
    m_Temporary.emplace();
    SignalCleanup::Remember(m_Temporary->GetPath());
}

void SimDataFolder::RemoveTemporary() {
    if (m_Temporary) {
        // Copied first, since the path is still needed once the reset has destroyed its owner.
        const std::string path = m_Temporary->GetPath();
        m_Temporary.reset();
        // Forgotten only after the removal: a signal in between still finds the folder listed, and
        // removing a missing one does no harm.
        SignalCleanup::Forget(path);
    }
}

bool SimDataFolder::Renew() {
    if (!m_Temporary) {
        return false;
    }
    // The old folder goes first, so the new one is the override afterwards.
    RemoveTemporary();
    MakeTemporary();
    return true;
}
