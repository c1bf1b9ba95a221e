/*
 * Turns records into JSON text and files and back, and checks that faulty input leaves the target
 * record as it was. Small structs listed with the field macros nest in one another, and
 * FilledRecord gives them values that differ from the defaults, so a field that is dropped on the
 * way shows up in a comparison. The first tests work on text in memory; the ones on the
 * JsonDocument fixture go through a file in a scoped folder and also look at the captured log.
 * Comparisons use the defaulted operator==, so a field added to a struct must also be added to its
 * macro, or it is compared without being written or read.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

using platform::DocumentStatus;
using platform::Json;

// The gap before 7 shows that the stored number is the enumerator's value, not its position. The
// fixed 32-bit type sets the range that the fault test goes past.
enum class Kind : std::int32_t { First = 0, Second = 1, Far = 7 };

struct Cell {
    int x = 0;
    int y = 0;
    PLATFORM_JSON_FIELDS(Cell, x, y)
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The default position is not zero, so a test can tell a piece built from its own defaults from
// one that was zeroed or reused.
struct Piece {
    std::string m_Name = "piece";
    Cell m_Position{3, 4};
    std::vector<Cell> m_Visited;
    PLATFORM_JSON_FIELDS(Piece, m_Name, m_Position, m_Visited)
    friend bool operator==(const Piece&, const Piece&) = default;
};

// Fields deliberately out of alphabetical order.
struct Record {
    std::int64_t m_Ticks = 0;
    bool m_Flag = false;
    Kind m_Kind = Kind::First;
    float m_Ratio = 0.5f;
    Piece m_Single;
    std::vector<Piece> m_Pieces;
    std::vector<Kind> m_Kinds;
    // Empty is written as null, and reading null makes it empty again, whereas leaving the member
    // out of the text keeps the old value.
    std::optional<std::string> m_Locale;
    std::uint64_t m_Big = 0;
    PLATFORM_JSON_FIELDS(Record, m_Ticks, m_Flag, m_Kind, m_Ratio, m_Single, m_Pieces, m_Kinds,
                         m_Locale, m_Big)
    friend bool operator==(const Record&, const Record&) = default;
};

// Listed by a macro outside the struct, unlike the other records. The vector<bool> matters because
// its elements are proxies, not bool objects, so code that binds a bool& to an element does not
// work on it.
struct Plain {
    int m_Value = 3;
    std::vector<bool> m_Switches;
    friend bool operator==(const Plain&, const Plain&) = default;
};
PLATFORM_JSON_FIELDS_EXTERNAL(Plain, m_Value, m_Switches)

Record FilledRecord() {
    Record record;
    record.m_Ticks = std::numeric_limits<std::int64_t>::min();
    record.m_Flag = true;
    record.m_Kind = Kind::Far;
    // 0.1f has no exact binary value. It is written as the double 0.10000000149011612, which
    // narrows back to the same float.
    record.m_Ratio = 0.1f;
    record.m_Single = {"single", {-1, 2}, {{5, 6}}};
    record.m_Pieces = {{"a", {0, 0}, {}}, {"b", {7, -7}, {{1, 1}, {2, 2}}}};
    record.m_Kinds = {Kind::Second, Kind::First};
    record.m_Locale = "de";
    // 2^64 - 1 has no exact double. A detour through floating point would round it to 2^64, so
    // this value shows that integers keep their own path.
    record.m_Big = std::numeric_limits<std::uint64_t>::max();
    return record;
}

TEST(Json, RoundTripGivesTheSameRecordAndTheSameText) {
    const Record record = FilledRecord();
    const std::string text = platform::ToJsonText(record);
    Record read;
    ASSERT_TRUE(platform::FromJsonText(text, read)) << text;
    EXPECT_EQ(read, record);
    // Writing the copy again also catches a difference in the text that operator== cannot see.
    EXPECT_EQ(platform::ToJsonText(read), text);

    Plain plain{9, {true, false, true}};
    Plain plainRead;
    ASSERT_TRUE(platform::FromJsonText(platform::ToJsonText(plain), plainRead));
    EXPECT_EQ(plainRead, plain);
}

// The expected text is one string joined from adjacent raw literals, without spaces, as dump()
// writes it. A container that sorts its keys would put m_Big first, so the order here fails as
// soon as fields stop following the macro's list.
TEST(Json, EncodesFieldsInDeclarationOrderWithIntegerEnumsAndExactIntegers) {
    const std::string expected =
        R"({"m_Ticks":-9223372036854775808,"m_Flag":true,"m_Kind":7,"m_Ratio":0.10000000149011612,)"
        R"("m_Single":{"m_Name":"single","m_Position":{"x":-1,"y":2},"m_Visited":[{"x":5,"y":6}]},)"
        R"("m_Pieces":[{"m_Name":"a","m_Position":{"x":0,"y":0},"m_Visited":[]},)"
        R"({"m_Name":"b","m_Position":{"x":7,"y":-7},"m_Visited":[{"x":1,"y":1},{"x":2,"y":2}]}],)"
        R"("m_Kinds":[1,0],"m_Locale":"de","m_Big":18446744073709551615})";
    EXPECT_EQ(platform::ToJson(FilledRecord()).dump(), expected);
    // No value is written as null unless it is an empty optional.
    EXPECT_EQ(platform::ToJson(Record{})["m_Locale"], Json(nullptr));
}

TEST(Json, MissingMembersKeepTheirValues) {
    Record record = FilledRecord();
    // The target is already filled, so what is absent from the text must come out unchanged. The
    // member that the record does not know is skipped without a fault.
    ASSERT_TRUE(platform::FromJsonText(R"({"m_Flag": false, "m_Unknown": 5})", record));
    Record expected = FilledRecord();
    expected.m_Flag = false;
    EXPECT_EQ(record, expected);

    // Elements of a list start from their own defaults, not from the old elements.
    ASSERT_TRUE(platform::FromJsonText(R"({"m_Pieces": [{"m_Name": "c"}]})", record));
    ASSERT_EQ(record.m_Pieces.size(), 1u);
    // The old first element stood at {0, 0}; {3, 4} comes from Piece's defaults.
    EXPECT_EQ(record.m_Pieces[0], (Piece{"c", {3, 4}, {}}));

    // A nested record overwrites only what it holds.
    ASSERT_TRUE(platform::FromJsonText(R"({"m_Single": {"m_Position": {"y": 9}}})", record));
    // Only y changes, from 2 to 9; x stays -1, and the name and the visited cells stay too.
    EXPECT_EQ(record.m_Single, (Piece{"single", {-1, 9}, {{5, 6}}}));

    ASSERT_TRUE(platform::FromJsonText(R"({"m_Locale": null})", record));
    EXPECT_EQ(record.m_Locale, std::nullopt);
}

// Each text is read into a fresh filled record, which must compare equal to an untouched one
// afterwards. The case with m_Pieces[1] fails after a good first element, so a reader that wrote
// into the record as it went along would be caught.
TEST(Json, FaultsNameTheMemberAndLeaveTheRecordUntouched) {
    struct Case {
        const char* m_Text;
        const char* m_Error;
    };
    // Numbers sit just outside their types: 4294967296 is 2^32, and 3000000000 exceeds the signed
    // 32-bit maximum of 2147483647. The unfinished object has 14 characters, so the parser meets
    // the end at column 15.
    const Case cases[] = {
        {R"({"m_Flag": 1})", "m_Flag: expected true or false, got an integer"},
        {R"({"m_Ticks": "5"})", "m_Ticks: expected an integer, got a string"},
        {R"({"m_Ticks": 1.5})", "m_Ticks: expected an integer, got a decimal number"},
        {R"({"m_Kind": "Far"})", "m_Kind: expected an integer, got a string"},
        {R"({"m_Ratio": "x"})", "m_Ratio: expected a number, got a string"},
        {R"({"m_Ratio": 1e300})", "m_Ratio: 1e+300 is out of range for this number"},
        {R"({"m_Single": []})", "m_Single: expected an object, got a list"},
        {R"({"m_Kinds": {}})", "m_Kinds: expected a list, got an object"},
        {R"({"m_Locale": 3})", "m_Locale: expected a string, got an integer"},
        {R"({"m_Pieces": [{}, {"m_Position": {"x": "a"}}]})",
         "m_Pieces[1].m_Position.x: expected an integer, got a string"},
        {R"({"m_Single": {"m_Visited": [{"y": 4294967296}]}})",
         "m_Single.m_Visited[0].y: 4294967296 is out of range for a 32-bit integer"},
        {R"({"m_Big": -1})", "m_Big: -1 is out of range for a 64-bit integer"},
        {R"({"m_Kind": 3000000000})", "m_Kind: 3000000000 is out of range for this enumeration"},
        {R"([1, 2])", "expected an object, got a list"},
        {R"({"m_Ticks": 5,)", "not valid JSON: parse error at line 1, column 15"},
        {"", "not valid JSON"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Text);
        Record record = FilledRecord();
        const platform::JsonResult result = platform::FromJsonText(test.m_Text, record);
        EXPECT_FALSE(result);
        // Matched as a part of the message, so the parser may add its own details after the
        // expected words.
        EXPECT_NE(result.m_Error.find(test.m_Error), std::string::npos) << result.m_Error;
        EXPECT_EQ(record, FilledRecord());
    }
}

// A value nested thousands deep, with a key after it, once crashed every start that read it:
// the library copied it recursively while adding the next key. It is refused before it is built;
// the deepest nesting allowed still reads.
TEST(Json, NestingPastTheLimitIsRefusedLikeAnyFault) {
    // The lists sit inside an object, which is a level of its own, so a_Depth brackets make
    // a_Depth + 1 levels.
    const auto nested = [](int a_Depth) {
        return R"({"m_Single": )" + std::string(static_cast<std::size_t>(a_Depth), '[') +
               std::string(static_cast<std::size_t>(a_Depth), ']') + R"(, "m_Ticks": 5})";
    };
    // The first depth is one level too many because of the outer object, the second is far beyond.
    // The expected message spells out the limit, so it has to change together with kMaxJsonDepth.
    for (const int depth : {platform::kMaxJsonDepth, 20000}) {
        SCOPED_TRACE(depth);
        Record record = FilledRecord();
        const platform::JsonResult result = platform::FromJsonText(nested(depth), record);
        EXPECT_FALSE(result);
        EXPECT_NE(result.m_Error.find("nested deeper than 64 levels"), std::string::npos)
            << result.m_Error;
        EXPECT_EQ(record, FilledRecord());
    }
    // Without the outer object the same number of brackets is exactly at the limit.
    platform::Json json;
    EXPECT_TRUE(platform::ParseJson(
        std::string(platform::kMaxJsonDepth, '[') + std::string(platform::kMaxJsonDepth, ']'),
        json));
}

TEST(Json, BrokenUtf8IsWrittenWithoutFailing) {
    Piece piece;
    // The byte 0xFF occurs nowhere in valid UTF-8. It comes back as EF BF BD, the encoding of the
    // replacement character U+FFFD, so this round trip is lossy by design. The space after \xff
    // ends the hex escape.
    piece.m_Name = "bad \xff name";
    const std::string text = platform::ToJsonText(piece);
    Piece read;
    ASSERT_TRUE(platform::FromJsonText(text, read));
    EXPECT_EQ(read.m_Name, "bad \xEF\xBF\xBD name");
}

// Gives each test its own folder and log capture. m_Path is built from m_Folder, so m_Folder has
// to be declared before it.
class JsonDocument : public ::testing::Test {
protected:
    platform::ScopedDataFolder m_Folder;
    platform::ScopedLogCapture m_Log;
    std::string m_Path = m_Folder.GetFilePath("Record.json");
};

TEST_F(JsonDocument, SavedRecordLoadsBack) {
    ASSERT_TRUE(platform::SaveJsonDocument(m_Path, FilledRecord()));
    Record record;
    EXPECT_EQ(platform::LoadJsonDocument(m_Path, record), DocumentStatus::Loaded);
    EXPECT_EQ(record, FilledRecord());
    EXPECT_TRUE(m_Log.GetLines().empty());
}

TEST_F(JsonDocument, MissingOrEmptyFileKeepsTheRecord) {
    Record record = FilledRecord();
    EXPECT_EQ(platform::LoadJsonDocument(m_Path, record), DocumentStatus::Missing);
    // A reset leaves the file empty on purpose; that is no damage.
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(m_Path, " \n"));
    // Whitespace alone counts as empty, not as broken JSON: the file stays in place and no .bad
    // copy appears.
    EXPECT_EQ(platform::LoadJsonDocument(m_Path, record), DocumentStatus::Empty);
    EXPECT_EQ(record, FilledRecord());
    EXPECT_TRUE(platform::FileSystem::Exists(m_Path));
    EXPECT_FALSE(platform::FileSystem::Exists(m_Path + ".bad"));
}

// Two faults follow each other at the same path: a wrong type, then a text that is cut off. The
// first file moves to .bad, the second to .bad.2, and one log line per fault names both the path
// and the new place.
TEST_F(JsonDocument, DamagedFileIsSetAsideAndTheDefaultsStay) {
    const std::string damaged[] = {R"({"m_Ticks": 5, "m_Flag": "yes"})", "{\"m_Ticks\": 5"};
    const std::string asides[] = {m_Path + ".bad", m_Path + ".bad.2"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(damaged[i]);
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(m_Path, damaged[i]));
        Record record;
        EXPECT_EQ(platform::LoadJsonDocument(m_Path, record), DocumentStatus::Damaged);
        // The first text holds a good m_Ticks before the bad flag, and even that value must not
        // reach the record.
        EXPECT_EQ(record, Record{});
        EXPECT_FALSE(platform::FileSystem::Exists(m_Path));
        // The older copy survives a second damage.
        for (int j = 0; j <= i; ++j) {
            // The contents are compared as well, so the set-aside copy must still hold exactly
            // what was damaged.
            EXPECT_EQ(platform::FileSystem::ReadFile(asides[j]), damaged[j]);
        }
        ASSERT_EQ(m_Log.GetLines().size(), static_cast<std::size_t>(i + 1));
        const std::string& line = m_Log.GetLines().back();
        EXPECT_NE(line.find(m_Path), std::string::npos) << line;
        EXPECT_NE(line.find(asides[i]), std::string::npos) << line;
    }
    EXPECT_EQ(m_Log.Count("m_Flag: expected true or false"), 1);
    EXPECT_EQ(m_Log.Count("not valid JSON"), 1);
}

}  // namespace
