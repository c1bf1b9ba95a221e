#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DataFolder.h"

namespace {

// A pid no process has: one that has run and been reaped.
pid_t GoneProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

// Only folders of this naming whose process is gone go; everything else in the shared
// temporary folder stays, a live process's folder above all.
TEST(DataFolderTest, StaleScopedFoldersOfGoneProcessesAreRemovedAndNothingElse) {
    const std::filesystem::path parent =
        testing::TempDir() + "stale_folders_" + std::to_string(getpid());
    std::filesystem::remove_all(parent);
    std::filesystem::create_directories(parent);
    const std::string gone = std::to_string(GoneProcess());
    const std::string stale = "shoreguard-" + gone + "-a1B2c3";
    std::filesystem::create_directories(parent / stale / "saves");
    std::ofstream(parent / stale / "saves" / "profile.json") << "{}";
    const char* kept[] = {
        "shoreguard-1-abcdef",  // a process still running (init)
        "shoreguard-abcdef",    // an older name, which says no process
        "shoreguard-12x-abcdef",
        "shoreguard--abcdef",
    };
    for (const char* name : kept) {
        std::filesystem::create_directories(parent / name);
    }
    const std::string file = "shoreguard-" + gone + "-zzzzzz";
    std::ofstream(parent / file) << "not a folder";
    const std::string live = "shoreguard-" + std::to_string(getpid()) + "-abcdef";
    std::filesystem::create_directories(parent / live);

    EXPECT_EQ(platform::ScopedDataFolder::RemoveStale(parent.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(parent / stale));
    std::vector<std::string> untouched(std::begin(kept), std::end(kept));
    untouched.insert(untouched.end(), {file, live});
    for (const std::string& name : untouched) {
        EXPECT_TRUE(std::filesystem::exists(parent / name)) << name;
    }
    std::filesystem::remove_all(parent);
}

TEST(DataFolderTest, AScopedFolderIsNamedForItsProcessAndGoesWithIt) {
    std::string path;
    {
        const platform::ScopedDataFolder folder;
        path = folder.GetPath();
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with(
            "shoreguard-" + std::to_string(getpid()) + "-"))
            << path;
        EXPECT_EQ(platform::DataFolder::GetPath(), path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
