/*
 * Checks where a run's starting values come from: the entry in the content file, or the built-in
 * record when that entry can't be used. Each test loads content into a catalogue together with its
 * list of errors, hands both to FromContent and captures the log around that call. The fallback
 * returns a record that looks like any other, so the log line is what tells the two sources apart.
 */
#include "core/StartStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ContentCatalogue.h"
#include "content/ContentFixture.h"
#include "core/StatsManager.h"
#include "platform/Log.h"

namespace {

// Serves both as the key into the fixture's files and as the text a fallback's log line must begin
// with.
constexpr const char* kFile = "run-stats.json";
constexpr const char* kFallback = "runs start from the built-in values";

TEST(StartStatsTest, ARunStartsFromTheEntryWithTheBuiltInTowerValues) {
    ContentFixture content;
    content[kFile][0]["m_NumHandCards"] = 4;
    // 0.75 has an exact float value, so the number read from JSON can equal 0.75f below.
    content[kFile][0]["m_EnemySpawnDelay"] = 0.75;
    // A fault in another file leaves the start record alone.
    content["traps.json"][0]["m_Colour"] = "red";
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    // Exactly one error means the fault in the traps file was noticed and the start file gave
    // none; otherwise the test would not show that unrelated errors are ignored.
    ASSERT_EQ(errors.size(), 1u) << DescribeErrors(errors);

    const platform::ScopedLogCapture log;
    Stats expected = StatsManager::GetDefaultStartStats();
    expected.m_NumHandCards = 4;
    expected.m_EnemySpawnDelay = 0.75f;
    EXPECT_EQ(StartStats::FromContent(catalogue, errors), expected);
    EXPECT_EQ(log.Count(kFallback), 0);
}

// Whatever is wrong with the file, the run plays the built-in record whole and the log says why.
TEST(StartStatsTest, ADamagedOrMissingEntryFallsBackToTheBuiltInRecord) {
    struct Case {
        const char* m_What;
        std::function<void(ContentFixture&)> m_Break;
        const char* m_Why;
    };
    const Case cases[] = {
        {"missing file", [](ContentFixture& a_Content) { a_Content.Remove(kFile); },
         "the file is missing"},
        {"malformed file",
         [](ContentFixture& a_Content) {
             // The parsed entry goes first, then raw text takes its place. The text stops after a
             // comma inside an object, so it can't be parsed.
             a_Content.Remove(kFile);
             a_Content.Text(kFile) = "[{\"name\": \"Start\",";
         },
         "not valid JSON"},
        {"one value out of range",
         [](ContentFixture& a_Content) { a_Content[kFile][0]["m_NumHandCards"] = 0; },
         "entry \"Start\": m_NumHandCards: value 0 is below the minimum 1"},
        {"one value left out",
         [](ContentFixture& a_Content) { a_Content[kFile][0].erase("m_OrbTowerNumOrbs"); },
         "m_OrbTowerNumOrbs: missing field"},
        {"no entry", [](ContentFixture& a_Content) { a_Content[kFile] = platform::Json::array(); },
         "no entry gives the values"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.m_What);
        ContentFixture content;
        // The fallback must show: the entry's values differ from the built-in ones.
        content[kFile][0]["m_NextTileCost"] = 5;
        // Must run after the tile cost is changed. In the cases with one bad or absent field the
        // entry still holds that cost of 5, so a result equal to the built-in record proves the
        // whole entry was dropped, not just the faulty field.
        broken.m_Break(content);
        ContentCatalogue catalogue;
        const ContentErrors errors = LoadFixture(content, catalogue);

        const platform::ScopedLogCapture log;
        EXPECT_EQ(StartStats::FromContent(catalogue, errors), StatsManager::GetDefaultStartStats());
        // Stops the test here if nothing was logged, since front() on an empty list is undefined.
        ASSERT_EQ(log.GetLines().size(), 1u);
        const std::string& line = log.GetLines().front();
        // Searching backwards from position 0 can match nowhere but at the start, so this asks
        // whether the line begins with the file name.
        EXPECT_EQ(line.rfind(kFile, 0), 0u) << line;
        EXPECT_NE(line.find(broken.m_Why), std::string::npos) << line;
        EXPECT_NE(line.find(kFallback), std::string::npos) << line;
    }
}

// The built-in record stands in for the file, so the two must never drift apart.
TEST(StartStatsTest, TheShippedEntryEqualsTheBuiltInRecord) {
    ContentCatalogue catalogue;
    ContentErrors errors;
    catalogue.Load(std::string(SHOREGUARD_DATA_DIR) + "/content", errors);
    ASSERT_TRUE(errors.empty()) << DescribeErrors(errors);

    const platform::ScopedLogCapture log;
    const Stats stats = StartStats::FromContent(catalogue, errors);
    // Needed beside the equality check: a fallback would return the built-in record itself, and
    // the comparison would pass without the shipped entry having been used.
    EXPECT_EQ(log.Count(kFallback), 0);
    EXPECT_EQ(stats, StatsManager::GetDefaultStartStats())
        << platform::DumpJson(platform::ToJson(stats));
}

}  // namespace
