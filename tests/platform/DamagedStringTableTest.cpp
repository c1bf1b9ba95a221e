/*
 * Loads a language folder holding one damaged and one intact string table, once for each kind of
 * damage from MakeDamagedTexts, and checks the texts and the log line that come out.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "DamagedText.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Localisation.h"
#include "platform/Log.h"

namespace {

using damage_test::DamagedText;
using platform::FileSystem;

// Whatever a string table came to, the language and its other tables load, the texts it lost
// read as their keys, and one line names the file and the fault.
TEST(DamagedStringTable, EveryKindOfDamageIsReportedAndTheOtherTablesLoad) {
    // The valid text is built by the same function, so only the value of "Play" differs between
    // the sound table and those with a bad value.
    const damage_test::WithValue table = [](std::string_view a_Value) {
        return R"({"Play": )" + std::string(a_Value) + R"(, "Quit": "Leave"})";
    };
    const std::string skipped =
        "entry \"Play\": expected a text or an object with a \"text\" field";
    for (const DamagedText& damage : damage_test::MakeDamagedTexts(
             table("\"Start\""), table,
             {skipped + ", got a list", skipped + ", got an integer too large for 64 bits"})) {
        SCOPED_TRACE(damage.m_Kind);
        const platform::ScopedDataFolder folder;
        const std::string english = folder.GetFilePath("en");
        ASSERT_TRUE(FileSystem::CreateFolders(english));
        ASSERT_TRUE(FileSystem::WriteFileAtomic(english + "/Other.json", R"({"Good": "other"})"));
        const std::string path = english + "/UI.json";
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, damage.m_Text));

        // Capturing starts once the files are written, so only lines from loading count.
        const platform::ScopedLogCapture log;
        platform::Localisation localisation;
        localisation.Load(folder.GetPath());

        EXPECT_TRUE(localisation.HasLanguage("en"));
        EXPECT_EQ(localisation.GetString("Other", "Good"), "other");
        EXPECT_EQ(localisation.GetString("UI", "Play"), "Play");
        const std::string line = damage_test::OnlyLineWith(log, damage.m_Message);
        // Searching back from position 0 makes this a test for a prefix. OnlyLineWith gives an
        // empty line for no match or several, which fails here too.
        EXPECT_EQ(line.rfind(path + ": ", 0), 0u) << line;
        EXPECT_TRUE(damage_test::IsUtf8(line)) << line;
    }
}

}  // namespace
