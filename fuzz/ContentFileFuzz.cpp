/*
 * Feeds one input at a time to the content loading a game start does, as one damaged or odd file
 * among sound ones. Folder() copies the fixture into the scratch folder once and keeps each text
 * in memory. An input then overwrites one of those files, the whole folder is loaded, every
 * reported error is checked as a message, and the kept text goes back, so that no input sees what
 * an earlier one wrote.
 */
#include <filesystem>
#include <map>

#include "FuzzSupport.h"
#include "content/ContentCatalogue.h"
#include "core/StartStats.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"

// One file of a small content folder, loaded with the rest of it as the game's start loads it.
// The input's first line names the file ("towers.json"); an input without a known name stands for
// the tile groups whole.

namespace {

// The fixture must hold this name, because the restore at the end looks it up without a check.
constexpr std::string_view kDefaultFile = "tile-groups.json";

struct ContentFolder {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::string m_Path;
    // Each file's own text, put back after every input.
    std::map<std::string, std::string, std::less<>> m_Files;
};

const ContentFolder& Folder() {
    static const ContentFolder s_Folder = [] {
        ContentFolder folder;
        folder.m_Path = platform::DataFolder::Join(fuzz::ScratchFolder(), "content");
        fuzz::Require(platform::FileSystem::CreateFolders(folder.m_Path), "the folder is made");
        for (const auto& entry :
             std::filesystem::directory_iterator(SHOREGUARD_FUZZ_CONTENT_FIXTURE)) {
            const std::string name = entry.path().filename().string();
            const std::optional<std::string> text =
                platform::FileSystem::ReadFile(entry.path().string());
            fuzz::Require(text.has_value(), "the fixture is read");
            fuzz::Require(platform::FileSystem::WriteFileAtomic(
                              platform::DataFolder::Join(folder.m_Path, name), *text),
                          "the fixture is copied");
            folder.m_Files.emplace(name, *text);
        }
        return folder;
    }();
    return s_Folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const ContentFolder& folder = Folder();
    std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::string_view file = kDefaultFile;
    // With "towers.json\n[]" the line end is at 11, so the file is towers.json and 12 characters
    // go, leaving "[]". Both views point into a_Data, so the name outlives remove_prefix. A first
    // line that is no known name stays part of the text.
    if (const std::size_t end = text.find('\n');
        end != std::string_view::npos && folder.m_Files.contains(text.substr(0, end))) {
        file = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    const std::string path = platform::DataFolder::Join(folder.m_Path, file);
    fuzz::Require(platform::FileSystem::WriteFileAtomic(path, text), "the input is written");

    ContentCatalogue catalogue;
    ContentErrors errors;
    catalogue.Load(folder.m_Path, errors);
    (void)StartStats::FromContent(catalogue, errors);
    for (const ContentError& error : errors) {
        fuzz::RequireMessage(error.ToString());
    }
    // Other files of the folder need not be JSON, so only a .json name makes a failed parse demand
    // an error.
    if (platform::Json json; file.ends_with(".json") && !platform::ParseJson(text, json)) {
        fuzz::Require(!errors.empty(), "a file that is not JSON is reported");
    }

    fuzz::Require(platform::FileSystem::WriteFileAtomic(path, folder.m_Files.find(file)->second),
                  "the fixture is put back");
    return 0;
}
