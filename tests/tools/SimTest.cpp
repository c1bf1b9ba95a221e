/*
 * Runs the built sim tool as a command and compares its exit code, output and error text with
 * fixed expectations. The commands covered are the seeded draws, the daily seed and the content
 * check. A refused date gives exit code 2 with its message on the error output and nothing on the
 * standard output, while faults in the content give exit code 1 and are listed on the standard
 * output.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestDate.h"
#include "content/ContentFixture.h"
#include "platform/DataFolder.h"
#include "tools/SimRunner.h"

namespace {

// Fixed output of the shared generator: a change here changes every seeded run.
TEST(SimTest, RngPrintsTheSeededDraws) {
    const SimResult run = RunSim("rng --seed 7 --draws 5");
    EXPECT_EQ(run.m_ExitCode, 0) << run.m_Err;
    EXPECT_EQ(run.m_Out,
              "80 0.94192183\n"
              "89 0.515463829\n"
              "50 0.496423692\n"
              "29 0.387974769\n"
              "82 0.00598162459\n");
}

// The seed is the day as eight digits: on a leap day, at a year's end, far ahead and on the day
// the tests live on.
TEST(SimTest, DailySeedOfADateIsTheDayAsEightDigits) {
    std::string testDay = test_date::GetDate();
    // The expected seed is the date without its dashes, as 2025-03-14 becomes 20250314.
    std::erase(testDay, '-');
    struct Case {
        std::string m_Date;
        std::string m_Seed;
    };
    for (const Case& test : {Case{"2025-03-14", "20250314"}, Case{"2024-02-29", "20240229"},
                             Case{"2025-12-31", "20251231"}, Case{"2099-12-31", "20991231"},
                             Case{test_date::GetDate(), testDay}}) {
        const SimResult run = RunSim("daily-seed --date " + test.m_Date);
        EXPECT_EQ(run.m_ExitCode, 0) << run.m_Err;
        EXPECT_EQ(run.m_Out, test.m_Seed + "\n") << test.m_Date;
    }
}

TEST(SimTest, BadDatesAreRefusedWithExitCodeTwo) {
    // The inner single quotes are for the shell: without them the trailing space would be lost and
    // the empty date would be no argument at all.
    for (const char* date : {"2025-02-30", "2025-13-01", "2025-3-14", "14.03.2025", "'2025-03-14 '",
                             "abcd-ef-gh", "''"}) {
        const SimResult run = RunSim(std::string("daily-seed --date ") + date);
        EXPECT_EQ(run.m_ExitCode, 2) << date;
        EXPECT_EQ(run.m_Out, "") << date;
        EXPECT_NE(run.m_Err.find("is not a date: expected an existing day written as YYYY-MM-DD"),
                  std::string::npos)
            << date << ": " << run.m_Err;
    }
}

}  // namespace

namespace {

TEST(SimTest, ContentCheckPassesTheShippedContent) {
    const SimResult run = RunSim("content check");
    EXPECT_EQ(run.m_ExitCode, 0) << run.m_Out;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the text.
    EXPECT_EQ(run.m_Out.rfind("content ok: ", 0), 0u) << run.m_Out;
}

TEST(SimTest, ContentCheckNamesEachFaultAndExitsWithOne) {
    ContentFixture content;
    // Two faults in different files: a cost one below its minimum and a file left out. Both must
    // show up in a single run, so a check that stopped at the first would fail.
    content["enemies.json"][0]["m_WaveCost"] = 0;
    content.Remove("waves.json");
    platform::ScopedDataFolder folder;
    content.WriteTo(folder.GetPath());
    const SimResult run = RunSim("content check --content '" + folder.GetPath() + "'");
    EXPECT_EQ(run.m_ExitCode, 1);
    EXPECT_NE(run.m_Out.find("enemies.json: entry \"Crab\": m_WaveCost: value 0 is below the "
                             "minimum 1 (allowed: 1 to 100000)\n"),
              std::string::npos)
        << run.m_Out;
    EXPECT_NE(run.m_Out.find("waves.json: the file is missing"), std::string::npos) << run.m_Out;
    EXPECT_NE(run.m_Out.find(" errors in "), std::string::npos) << run.m_Out;
}

}  // namespace
