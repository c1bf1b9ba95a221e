#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/ContentFixture.h"
#include "core/StartStats.h"
#include "platform/DamagedText.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"

namespace {

using damage_test::DamagedText;

// Whatever a content file came to, the rest of the folder loads and the start goes on with it;
// the first error names the file, and the entry and field where the fault sits in one.
TEST(DamagedContentFile, EveryKindOfDamageIsReportedAndTheRestLoads) {
    const damage_test::WithValue enemies = [](std::string_view a_Value) {
        return R"([{"name": "Crab", "m_WaveCost": )" + std::string(a_Value) +
               R"(, "m_HealthMax": 5}])";
    };
    for (const DamagedText& damage : damage_test::MakeDamagedTexts(
             enemies("1"), enemies,
             {"expected an integer, found a list",
              "expected an integer, found an integer too large for 64 bits"})) {
        SCOPED_TRACE(damage.m_Kind);
        const platform::ScopedDataFolder folder;
        ContentFixture().WriteTo(folder.GetPath());
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(folder.GetFilePath("enemies.json"),
                                                          damage.m_Text));

        ContentCatalogue catalogue;
        ContentErrors errors;
        catalogue.Load(folder.GetPath(), errors);
        const Stats start = StartStats::FromContent(catalogue, errors);

        if (errors.empty()) {
            ADD_FAILURE() << "no error";
            continue;
        }
        const ContentError& first = errors.front();
        EXPECT_EQ(first.m_File, "enemies.json");
        EXPECT_NE(first.m_Problem.find(damage.m_Message), std::string::npos)
            << DescribeErrors(errors);
        EXPECT_TRUE(damage_test::IsUtf8(first.ToString())) << first.ToString();
        // A fault inside the entry leaves the entry, with its field's default.
        const bool inEntry = !first.m_Field.empty();
        EXPECT_EQ(catalogue.m_Enemies.GetTemplates().size(), inEntry ? 1u : 0u);
        if (inEntry) {
            EXPECT_EQ(first.m_Entry, "\"Crab\"");
            EXPECT_EQ(first.m_Field, "m_WaveCost");
        }
        EXPECT_EQ(catalogue.m_Tiles.GetTemplates().size(), 6u);
        EXPECT_EQ(start.m_NumHandCards, 2);
    }
}

// Found by the content file's fuzz target: a budget cell's bytes went into the message as they
// were.
TEST(DamagedContentFile, BrokenUtf8InABudgetSheetIsQuotedAsText) {
    ContentFixture content;
    content.Text("tides.csv") = "age,budget\n1,caf\xC3(\xFF\n";
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().ToString(),
              "waves.json: entry \"Tides\": m_LinkedAsset: tides.csv line 2: budget "
              "\"caf\xEF\xBF\xBD(\xEF\xBF\xBD\" is not a whole number");
}

// Found through the content file's fuzz target: the sheet's grid padded every line to the
// widest, so this 40 KB sheet took some 8 GB. It reads as it is, in the memory its text takes.
TEST(DamagedContentFile, ABudgetSheetOfOneLongLineOverManyShortOnesReads) {
    const int lines = 10000;
    ContentFixture content;
    std::string& sheet = content.Text("tides.csv");
    sheet = "age,budget" + std::string(20000, ',');
    for (int line = 0; line < lines; ++line) {
        sheet += "\n1,2";
    }
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    EXPECT_TRUE(errors.empty()) << DescribeErrors(errors);
    ASSERT_EQ(catalogue.m_WaveTables.GetTemplates().size(), 1u);
    EXPECT_EQ(catalogue.m_WaveTables.GetTemplates()[0]->m_WaveBudget.size(),
              static_cast<std::size_t>(lines));
}

}  // namespace
