/*
 * Checks how PreferenceStore keeps text, int and float entries in a file, and what it does when
 * that file is damaged or cannot be written. Most tests write through one store object and read
 * through another opened on the same path, so the second object shows what reached the disk rather
 * than what the first holds in memory. The fixture supplies the scoped data folder, the log
 * capture and the path that the tests share.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace {

using platform::FileSystem;
using platform::PreferenceStore;

// Stands in for the game's preferences record, which lives in one entry as a JSON text.
struct Settings {
    int m_EffectsLevel = 10;
    bool m_VsyncEnabled = false;
    std::string m_Locale;
    PLATFORM_JSON_FIELDS(Settings, m_EffectsLevel, m_VsyncEnabled, m_Locale)
    friend bool operator==(const Settings&, const Settings&) = default;
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The hook is set through a static call and outlasts the test object, so it is cleared here
    // even when a test ends early.
    ~PreferenceStoreTest() override { FileSystem::SetFailureHook({}); }

    platform::ScopedDataFolder m_Folder;
    platform::ScopedLogCapture m_Log;
    // Built from m_Folder, so it must stay declared after it.
    std::string m_Path = m_Folder.GetFilePath(PreferenceStore::kFileName);
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReload) {
    {
        PreferenceStore store(m_Path);
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_EQ(store.GetString("Name", "nobody"), "nobody");
        EXPECT_TRUE(store.SetString("Name", "Quote \" and \\ and \n"));
        EXPECT_TRUE(store.SetInt("Level", -42));
        EXPECT_TRUE(store.SetFloat("Volume", 0.1f));
        EXPECT_TRUE(store.SetString("Empty", ""));
    }
    PreferenceStore store(m_Path);
    // An empty string is a stored value, not a missing key.
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Name"), "Quote \" and \\ and \n");
    EXPECT_EQ(store.GetInt("Level"), -42);
    // Exact comparison: the stored form must keep enough digits to give back the same float.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    EXPECT_TRUE(m_Log.GetLines().empty());
}

TEST_F(PreferenceStoreTest, PreferencesEntryHoldsARecordAsJsonText) {
    // Each value differs from its default, so a read that changed nothing would fail the
    // comparison.
    const Settings settings{3, true, "de"};
    PreferenceStore(m_Path).SetString("Preferences", platform::ToJsonText(settings));

    Settings read;
    ASSERT_TRUE(platform::FromJsonText(PreferenceStore(m_Path).GetString("Preferences"), read));
    EXPECT_EQ(read, settings);
}

TEST_F(PreferenceStoreTest, DeletionsArePersisted) {
    PreferenceStore store(m_Path);
    store.SetString("A", "1");
    store.SetString("B", "2");
    EXPECT_TRUE(store.DeleteKey("A"));
    // Deleting an absent key counts as success.
    EXPECT_TRUE(store.DeleteKey("Never there"));
    EXPECT_FALSE(PreferenceStore(m_Path).HasKey("A"));
    EXPECT_TRUE(PreferenceStore(m_Path).HasKey("B"));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(PreferenceStore(m_Path).HasKey("B"));
}

TEST_F(PreferenceStoreTest, DamagedStoreIsSetAsideAndStartsEmpty) {
    // The first text lacks its closing brace, the second is valid JSON but an array, and the third
    // holds a number where the store expects text.
    const char* damaged[] = {"{\"A\": \"1\"", "[\"A\"]", "{\"A\": 1}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The previous round left its own set-aside copy here.
        FileSystem::RemoveFile(m_Path + ".bad");
        ASSERT_TRUE(FileSystem::WriteFileAtomic(m_Path, text));
        m_Log.Clear();

        PreferenceStore store(m_Path);
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(m_Log.Count(m_Path), 1);
        // The next write starts a fresh file and leaves the player's old one alone.
        EXPECT_TRUE(store.SetString("B", "2"));
        EXPECT_EQ(FileSystem::ReadFile(m_Path + ".bad"), text);
        EXPECT_TRUE(PreferenceStore(m_Path).HasKey("B"));
    }
}

TEST_F(PreferenceStoreTest, NumberGettersFallBackOnText) {
    PreferenceStore store(m_Path);
    // The leading 12 must not be accepted as a number; each getter returns its fallback and logs
    // the key once.
    store.SetString("Level", "12abc");
    EXPECT_EQ(store.GetInt("Level", 5), 5);
    EXPECT_EQ(store.GetFloat("Level", 0.5f), 0.5f);
    EXPECT_EQ(m_Log.Count("\"Level\""), 2);
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedAndTheChangeGoesOutLater) {
    PreferenceStore store(m_Path);
    store.SetString("A", "old");
    FileSystem::SetFailureHook([](FileSystem::WriteStep) { return true; });
    EXPECT_FALSE(store.SetString("A", "new"));
    // After a failed write the store's memory is ahead of the file, and Save() brings them level.
    EXPECT_EQ(store.GetString("A"), "new");
    EXPECT_EQ(PreferenceStore(m_Path).GetString("A"), "old");

    FileSystem::SetFailureHook({});
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(m_Path).GetString("A"), "new");
}

TEST_F(PreferenceStoreTest, SharedStoreFollowsTheDataFolder) {
    PreferenceStore::Get().SetString("A", "outer");
    EXPECT_EQ(PreferenceStore::Get().GetPath(), m_Path);
    {
        platform::ScopedDataFolder inner;
        // The inner folder is current now, so Get() must stop serving entries loaded from the
        // outer one.
        EXPECT_FALSE(PreferenceStore::Get().HasKey("A"));
    }
    EXPECT_EQ(PreferenceStore::Get().GetString("A"), "outer");
}

}  // namespace
