/*
 * Exercises reading, atomic writing, renaming and removing files, the clean-up of leftover
 * temporaries, the naming of damaged copies and the choice of the data folder, all on a real disk.
 * Each test works in its own ScopedDataFolder and judges the outcome by the return value, the
 * files left in the folder and often the captured log. The failure hook, the read-only switch, the
 * folder override and the environment variables belong to the whole process, so whatever changes
 * them has to put them back before the next test.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace {

using platform::DataFolder;
using platform::FileSystem;

// The iterator promises no order and the names aren't sorted, so compare the result only with an
// empty list or a single name.
std::vector<std::string> FolderContents(const std::string& a_Folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(a_Folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class FileSystemTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT left the test early. The body comes before the members are
    // destroyed, so the hook and the read-only switch are off again by the time m_Folder goes.
    ~FileSystemTest() override {
        FileSystem::SetFailureHook({});
        FileSystem::SetReadOnly(false);
    }

    platform::ScopedDataFolder m_Folder;
    platform::ScopedLogCapture m_Log;
    // Built from m_Folder, so it must stay declared after it.
    std::string m_Path = m_Folder.GetFilePath("SaveData.json");
};

TEST_F(FileSystemTest, ReadsBackExactlyWhatWasWritten) {
    // The length is given because a plain literal would end at the NUL: 11 bytes of first line
    // with its newline, the NUL, 6 letters and the 0xFF byte make 19.
    const std::string contents("first line\n\0binary\xff", 19);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, contents));
    EXPECT_EQ(FileSystem::ReadFile(m_Path), contents);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, ""));
    // An empty file reads as an empty string, which callers can tell from the nullopt of a missing
    // one.
    EXPECT_EQ(FileSystem::ReadFile(m_Path), "");
    EXPECT_EQ(FolderContents(m_Folder.GetPath()), std::vector<std::string>{"SaveData.json"});
    EXPECT_TRUE(m_Log.GetLines().empty());
}

TEST_F(FileSystemTest, MissingFileReadsAsNoneWithoutALogLine) {
    EXPECT_FALSE(FileSystem::Exists(m_Path));
    EXPECT_EQ(FileSystem::ReadFile(m_Path), std::nullopt);
    EXPECT_TRUE(m_Log.GetLines().empty());
}

TEST_F(FileSystemTest, UnreadableFileReadsAsNoneWithALogLine) {
    // A folder exists but can't be read as a file, so unlike a missing file this is worth a log
    // line.
    EXPECT_EQ(FileSystem::ReadFile(m_Folder.GetPath()), std::nullopt);
    EXPECT_EQ(m_Log.Count(m_Folder.GetPath()), 1);
}

// A file past the limit, or an endless device, is refused without reading it all.
TEST_F(FileSystemTest, FilesPastTheLimitReadAsNoneWithALogLine) {
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, std::string(40000, 'x')));
    // The limit itself is still allowed: 40000 bytes pass at 40000 and fail at 39999.
    EXPECT_EQ(FileSystem::ReadFile(m_Path, 40000)->size(), 40000u);
    EXPECT_EQ(FileSystem::ReadFile(m_Path, 39999), std::nullopt);
    EXPECT_EQ(m_Log.Count("larger than 39999 bytes"), 1);
    // The device never reports an end, so only counting the bytes while reading can stop this,
    // here at 1 MiB.
    EXPECT_EQ(FileSystem::ReadFile("/dev/zero", 1 << 20), std::nullopt);
}

// Every step of the write may fail; the player's old file must come through each untouched.
TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const FileSystem::WriteStep steps[] = {
        FileSystem::WriteStep::Create, FileSystem::WriteStep::Write, FileSystem::WriteStep::Flush,
        FileSystem::WriteStep::Replace};
    for (FileSystem::WriteStep failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        // The hook from the round before would make the write of the old contents fail.
        FileSystem::SetFailureHook({});
        ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, "old progress"));
        FileSystem::SetFailureHook(
            [failing](FileSystem::WriteStep a_Step) { return a_Step == failing; });
        // Drops the line of the previous round, so the single line expected below comes from this
        // failure.
        m_Log.Clear();

        EXPECT_FALSE(FileSystem::WriteFileAtomic(m_Path, "new progress"));
        EXPECT_EQ(FileSystem::ReadFile(m_Path), "old progress");
        EXPECT_EQ(FolderContents(m_Folder.GetPath()), std::vector<std::string>{"SaveData.json"});
        // Stops the test here if there is no line, as the checks below index the first one.
        ASSERT_EQ(m_Log.GetLines().size(), 1u);
        EXPECT_NE(m_Log.GetLines()[0].find(m_Path), std::string::npos);
        EXPECT_NE(m_Log.GetLines()[0].find("old file is kept"), std::string::npos);
    }
}

// Writing doesn't create missing parent folders; the caller has to do that first.
TEST_F(FileSystemTest, WriteIntoAMissingFolderFails) {
    const std::string path = m_Folder.GetFilePath("gone/SaveData.json");
    EXPECT_FALSE(FileSystem::WriteFileAtomic(path, "text"));
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_EQ(m_Log.Count(path), 1);
}

TEST_F(FileSystemTest, RemoveAndRename) {
    const std::string other = m_Folder.GetFilePath("Other.json");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, "a"));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(other, "b"));

    // Renaming onto an existing file replaces it: the "b" written above is gone and "a" stands in
    // its place.
    EXPECT_TRUE(FileSystem::Rename(m_Path, other));
    EXPECT_FALSE(FileSystem::Exists(m_Path));
    EXPECT_EQ(FileSystem::ReadFile(other), "a");
    // The source has already moved away, so this fails, and it must not harm the target on the
    // way.
    EXPECT_FALSE(FileSystem::Rename(m_Path, other));
    EXPECT_EQ(FileSystem::ReadFile(other), "a");

    EXPECT_TRUE(FileSystem::RemoveFile(other));
    EXPECT_FALSE(FileSystem::Exists(other));
    // Nothing left to remove is still success.
    EXPECT_TRUE(FileSystem::RemoveFile(other));
}

// A read-only process (the bot's trial copies) can change no file: not write, move nor remove.
TEST_F(FileSystemTest, ReadOnlyChangesNothingOnTheDisk) {
    const std::string other = m_Folder.GetFilePath("Other.json");
    const std::string folder = m_Folder.GetFilePath("New");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, "kept"));
    FileSystem::SetReadOnly(true);

    EXPECT_FALSE(FileSystem::WriteFileAtomic(m_Path, "lost"));
    EXPECT_FALSE(FileSystem::WriteFileAtomic(other, "lost"));
    EXPECT_FALSE(FileSystem::Rename(m_Path, other));
    EXPECT_FALSE(FileSystem::RemoveFile(m_Path));
    EXPECT_FALSE(FileSystem::CreateFolders(folder));
    EXPECT_EQ(FileSystem::ReadFile(m_Path), "kept");
    // Shows that no Other.json, no New folder and no temporary came into being.
    EXPECT_EQ(FolderContents(m_Folder.GetPath()), std::vector<std::string>{"SaveData.json"});

    FileSystem::SetReadOnly(false);
    EXPECT_TRUE(FileSystem::WriteFileAtomic(m_Path, "written"));
    EXPECT_EQ(FileSystem::ReadFile(m_Path), "written");
}

// A kill in the middle of a write leaves its temporary; the next start removes those of
// processes gone, and nothing that is not ours or that a running process may still be writing.
TEST_F(FileSystemTest, StaleTemporariesOfWritesAreRemoved) {
    // Yields a process id that is surely gone. The child leaves through _exit, so it runs none of
    // the exit handlers it inherited from the test program, and waitpid reaps it, since an
    // unreaped child would still hold its id.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> stale = {"SaveData.json.tmp" + gone + ".0",
                                            "Stats.json.tmp" + gone + ".17"};
    // Each name misses the pattern of a file name, ".tmp", a process id, a dot and a number in one
    // way: no temporary at all, a process still running (this one), no id, letters for the id, a
    // letter after the number, or nothing before ".tmp".
    const std::vector<std::string> kept = {
        "SaveData.json",          "SaveData.json.tmp" + alive + ".3", "notes.tmp",
        "SaveData.json.tmpabc.1", "SaveData.json.tmp" + gone + ".2x", ".tmp" + gone + ".1"};
    for (const std::vector<std::string>* names : {&stale, &kept}) {
        for (const std::string& name : *names) {
            ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Folder.GetFilePath(name), "x"));
        }
    }
    // Named just like a stale temporary, but a folder, so it has to stay.
    std::filesystem::create_directory(m_Folder.GetFilePath("Old.json.tmp" + gone + ".4"));

    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(m_Folder.GetPath()), 2);
    for (const std::string& name : stale) {
        EXPECT_FALSE(FileSystem::Exists(m_Folder.GetFilePath(name))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(FileSystem::Exists(m_Folder.GetFilePath(name))) << name;
    }
    EXPECT_TRUE(FileSystem::Exists(m_Folder.GetFilePath("Old.json.tmp" + gone + ".4")));
    // A folder that doesn't exist simply has nothing to remove.
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(m_Folder.GetFilePath("missing")), 0);
}

// The hundred-and-first damaged copy still finds a name of its own.
TEST_F(FileSystemTest, DamagedCopiesNeverReplaceEachOther) {
    EXPECT_EQ(FileSystem::GetFreeDamagedCopyPath(m_Path), m_Path + ".bad");
    ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path + ".bad", "first"));
    // Numbering starts at 2, as the plain ".bad" is the first copy. With it, 2 to 100 make a
    // hundred taken names, so the next free one ends in 101.
    for (int copy = 2; copy <= 100; ++copy) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path + ".bad." + std::to_string(copy), "x"));
    }
    EXPECT_EQ(FileSystem::GetFreeDamagedCopyPath(m_Path), m_Path + ".bad.101");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // A null value unsets the variable. The old value is copied, since the pointer from getenv may
    // no longer hold it once the variable changes.
    ScopedVariable(const char* a_Name, const char* a_Value) : m_Name(a_Name) {
        if (const char* old = std::getenv(a_Name)) {
            m_Old = old;
        }
        a_Value ? ::setenv(a_Name, a_Value, 1) : ::unsetenv(a_Name);
    }
    ~ScopedVariable() { m_Old ? ::setenv(m_Name, m_Old->c_str(), 1) : ::unsetenv(m_Name); }

private:
    // Only the pointer is kept, so pass a literal or a name that outlives this object.
    const char* m_Name;
    // None means the variable was not set, so the destructor removes it again instead of leaving
    // it empty.
    std::optional<std::string> m_Old;
};

TEST(DataFolderTest, DefaultFollowsTheDataHomeThenTheHomeFolder) {
    struct Case {
        const char* m_DataHome;
        const char* m_Home;
        const char* m_Expected;
    };
    const Case cases[] = {
        {"/data/home", "/home/player", "/data/home/shoreguard"},
        {"/data/home/", "/home/player", "/data/home/shoreguard"},
        {nullptr, "/home/player", "/home/player/.local/share/shoreguard"},
        {"", "/home/player", "/home/player/.local/share/shoreguard"},
        // A relative data home would move with the working folder.
        {"relative", "/home/player", "/home/player/.local/share/shoreguard"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Expected);
        ScopedVariable dataHome("XDG_DATA_HOME", test.m_DataHome);
        ScopedVariable home("HOME", test.m_Home);
        EXPECT_EQ(DataFolder::GetDefaultPath(), test.m_Expected);
    }
}

TEST(DataFolderTest, OverrideIsCreatedOnFirstUse) {
    platform::ScopedDataFolder scoped;
    const std::string folder = DataFolder::Join(scoped.GetPath(), "nested/folder");
    DataFolder::SetOverride(folder);
    // Setting the override touches nothing on the disk; asking for a file path in it creates the
    // folder, missing parents included.
    EXPECT_FALSE(FileSystem::Exists(folder));
    EXPECT_EQ(DataFolder::GetFilePath("Stats.json"), folder + "/Stats.json");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Points the override back at the scoped folder before that folder goes away.
    DataFolder::SetOverride(scoped.GetPath());
}

TEST(DataFolderTest, ScopedFolderIsFreshAndGoesAway) {
    const std::string before = DataFolder::GetOverride();
    std::string path;
    {
        platform::ScopedDataFolder scoped;
        path = scoped.GetPath();
        EXPECT_EQ(DataFolder::GetPath(), path);
        EXPECT_TRUE(FolderContents(path).empty());
        // Leaves a file behind, so the removal is shown to work on a folder that isn't empty.
        ASSERT_TRUE(FileSystem::WriteFileAtomic(scoped.GetFilePath("a.json"), "{}"));
    }
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_EQ(DataFolder::GetOverride(), before);
}

}  // namespace
