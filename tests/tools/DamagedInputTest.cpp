/*
 * Feeds damaged files and out-of-range numbers to sim and checks that they are refused with a
 * message that says where and why. The first test calls the four readers directly: ReadWith brings
 * their results to one shape, FolderOf finds a reader's files, and a table gives the expected line
 * and message for each file. It ends by walking the corpus, so a new file there needs a row. The
 * other tests run sim itself and look at its exit code, its error text and its output, which must
 * stay empty when input is refused before anything is played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "MapFixture.h"
#include "PlacementList.h"
#include "ReplayFile.h"
#include "ScriptFile.h"
#include "tools/SimRunner.h"

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(SHOREGUARD_TEST_DATA_DIR) / "damaged";

// Limits lowered so a few bytes stand for a file too large or a line too long.
constexpr InputLimits kSmallLimits{256, 64};
// Stands for both the rows and the columns of a map when the limits are lowered; the expected
// messages quote this 8, as they quote the 64 and 256 above.
constexpr int kSmallMapSide = 8;

// A new reader needs a case in both switches below. Without one, ReadWith gives an empty result,
// with neither failure nor count, and FolderOf an empty folder name.
enum class Reader { Script, Placements, Map, Replay };

// The common shape of the four readers' results: a refusal has a failure and a count of 0, a file
// that was read has no failure and a count above 0.
struct Read {
    std::optional<InputFailure> m_Failure;
    // How many lines, placements or rows it gave.
    std::size_t m_Count = 0;
};

Read ReadWith(Reader a_Reader, std::istream& a_Input, bool a_Small) {
    // Default-made InputLimits are the real limits; the small ones let a file of a few hundred
    // bytes be too large.
    const InputLimits limits = a_Small ? kSmallLimits : InputLimits{};
    switch (a_Reader) {
        case Reader::Script: {
            const ScriptRead script = ReadScript(a_Input, limits);
            return {script.m_Failure, script.m_Lines.size()};
        }
        case Reader::Placements: {
            const PlacementListRead list = ReadPlacementList(a_Input, limits);
            return {list.m_Failure, list.m_Placements.size()};
        }
        case Reader::Map: {
            MapFixture map;
            MapFixture::Limits mapLimits;
            // The map has text limits like the other readers and limits on its sides besides; the
            // sides keep their defaults unless the small limits are asked for.
            mapLimits.m_Text = limits;
            if (a_Small) {
                mapLimits.m_MaxRows = mapLimits.m_MaxColumns = kSmallMapSide;
            }
            if (!map.Parse(a_Input, mapLimits)) {
                // The map's count is written by hand, 0 for refused and 1 for read, where the
                // other readers give the size of what they hold.
                return {map.GetFailure(), 0};
            }
            return {std::nullopt, 1};
        }
        case Reader::Replay: {
            const ReplayRead replay = ReadReplay(a_Input, limits, NamedRunChoice{});
            return {replay.m_Failure, replay.m_Lines.size()};
        }
    }
    return {};
}

const char* FolderOf(Reader a_Reader) {
    switch (a_Reader) {
        case Reader::Script:
            return "script";
        case Reader::Placements:
            return "placements";
        case Reader::Map:
            return "map";
        case Reader::Replay:
            return "replay";
    }
    return "";
}

// One file, the reader it goes to and what is expected. The line is compared only for a refusal,
// so the -1 in rows without a message is never looked at.
struct Case {
    Reader m_Reader;
    const char* m_File;
    // Read with kSmallLimits, else with the real ones.
    bool m_Small;
    // The line refused (0: the input as a whole), and what the message holds; no message: read.
    int m_Line;
    const char* m_Message;
};

// Every reader of sim over each kind of damage, from the files of tests/tools/data/damaged/,
// and what is just within its limits: refused at the right line with a message that says why,
// and nothing of a refused input kept.
TEST(DamagedInputTest, EachReaderRefusesEachKindOfDamageAtItsLine) {
    using enum Reader;
    // The messages are parts to be found in the real ones, so a row may quote just the telling
    // words. Cells at 2147483647 still fit an int and fail on the reach of 1000, whereas the seed
    // 2147483648 is one past what an int holds.
    const Case cases[] = {
        {Script, "binary.bin", false, 1, "byte 1 is no text (0x7F): is this a text file?"},
        {Script, "empty.txt", false, 0, "holds no action: a line holds one of take, skip"},
        {Script, "comments-only.txt", false, 0, "holds no action"},
        {Script, "overlong-line.txt", true, 2, "the line is longer than 64 bytes"},
        {Script, "oversized.txt", true, 52, "the input is larger than 256 bytes"},
        {Script, "latin1.txt", false, 2, "byte 5 is no text (0xE9): is this a UTF-8 text file?"},
        {Script, "carriage-return-inside.txt", false, 2, "byte 7 is no text (0x0D)"},
        {Script, "move-out-of-reach.txt", false, 2,
         "move needs a cell from -1000 to 1000 on each axis: \"1001\" is out of range"},
        {Script, "move-at-int-max.txt", false, 2, "\"2147483647\" is out of range: from -1000"},
        {Script, "move-at-int-min.txt", false, 2, "\"-2147483648\" is out of range: from -1000"},
        {Script, "move-not-a-number.txt", false, 2, "\"north\" is not a whole number"},
        {Script, "move-without-cell.txt", false, 2, "move needs a cell: move X Y"},
        {Script, "word-after-action.txt", false, 2, "place takes nothing after it, found \"now\""},
        {Script, "wave-with-another-word.txt", false, 2,
         "wave takes nothing or \"ability\" after it, found \"abilities\""},
        {Script, "choose-card-zero.txt", false, 2,
         "choose needs a card of the encounter from 1 to 99: \"0\" is out of range"},
        {Script, "press-without-label.txt", false, 2,
         "press needs the label of an encounter's button"},
        // A word that is no action is the game's to answer, as at the terminal.
        {Script, "move-at-reach.txt", false, -1, nullptr},

        {Placements, "binary.bin", false, 1, "byte 1 is no text (0x7F)"},
        {Placements, "empty.txt", false, 0, "holds no placement"},
        {Placements, "overlong-line.txt", true, 1, "the line is longer than 64 bytes"},
        {Placements, "oversized.txt", true, 17, "the input is larger than 256 bytes"},
        {Placements, "cell-at-int-max.txt", false, 2,
         "X \"2147483647\" is out of range: from -1000 to 1000"},
        {Placements, "cell-at-int-min.txt", false, 1,
         "X \"-2147483648\" is out of range: from -1000 to 1000"},
        {Placements, "cell-out-of-reach.txt", false, 2, "Y \"-1001\" is out of range"},
        {Placements, "turns-past-three.txt", false, 1, "TURNS \"4\" is out of range: from 0 to 3"},
        {Placements, "turns-below-zero.txt", false, 1, "TURNS \"-1\" is out of range"},
        {Placements, "no-name.txt", false, 1, "the line ends before the TILE GROUP NAME"},
        {Placements, "no-number.txt", false, 1, "X \"Long\" is not a whole number"},
        {Placements, "at-the-ends.txt", false, -1, nullptr},

        {Map, "binary.bin", false, 1, "byte 1 is no text (0x7F)"},
        {Map, "empty.txt", false, 0, "the map has no rows"},
        {Map, "overlong-line.txt", true, 1, "the line is longer than 64 bytes"},
        {Map, "oversized.txt", true, 18, "the input is larger than 256 bytes"},
        {Map, "too-many-rows.txt", true, 9, "the map has more than 8 rows"},
        {Map, "too-many-columns.txt", true, 1, "the row has more than 8 cells"},
        {Map, "bad-tile-line.txt", false, 1, "expected \"tile LETTER TILE NAME\""},
        {Map, "latin1.txt", false, 1, "byte 3 is no text (0xE9)"},
        {Map, "at-the-limits.txt", true, -1, nullptr},

        {Replay, "binary.bin", false, 1, "byte 1 is no text (0x7F)"},
        {Replay, "empty.txt", false, 0, "this is not a recording: the file is empty"},
        {Replay, "overlong-line.txt", true, 3, "the line is longer than 64 bytes"},
        {Replay, "oversized.txt", true, 40, "the input is larger than 256 bytes"},
        {Replay, "garbage-body.txt", false, 3, "unknown action \"asdf\": expected one of take"},
        {Replay, "binary-body.txt", false, 3, "byte 1 is no text (0x7F)"},
        {Replay, "seed-past-int-max.txt", false, 1,
         "the seed \"2147483648\" is out of range: from -2147483648 to 2147483647"},
        {Replay, "seed-below-int-min.txt", false, 1, "the seed \"-2147483649\" is out of range"},
        {Replay, "no-seed.txt", false, 1, "this is not a recording: it names no seed"},
        {Replay, "key-without-value.txt", false, 1, "\"guild\" has no value"},
        {Replay, "unknown-key.txt", false, 1, "\"speed\" is none of mode, guild"},
        {Replay, "bad-date.txt", false, 1, "the date \"2025-02-30\" is no day"},
        {Replay, "move-out-of-reach.txt", false, 3, "\"-1001\" is out of range: from -1000"},
        {Replay, "plain-script.txt", false, 1, "it does not start with \"# replay\""},
        {Replay, "seed-at-the-ends.txt", false, -1, nullptr},
    };
    // Whole paths are collected, because names such as empty.txt occur in several readers'
    // folders.
    std::set<std::filesystem::path> covered;
    for (const Case& test : cases) {
        const std::filesystem::path file = kCorpus / FolderOf(test.m_Reader) / test.m_File;
        SCOPED_TRACE(file.string());
        covered.insert(file);
        // Binary mode hands the bytes over unchanged, which the rows on carriage returns and on
        // byte positions depend on.
        std::ifstream input(file, std::ios::binary);
        ASSERT_TRUE(input) << file;
        const Read read = ReadWith(test.m_Reader, input, test.m_Small);
        if (!test.m_Message) {
            // The streamed message is evaluated only when the check fails, which is when there is
            // a failure to read it from.
            EXPECT_FALSE(read.m_Failure) << read.m_Failure->m_Message;
            EXPECT_GT(read.m_Count, 0u);
            continue;
        }
        // An ASSERT, as the lines below look into the failure and must not run without one.
        ASSERT_TRUE(read.m_Failure);
        EXPECT_EQ(read.m_Failure->m_Line, test.m_Line) << read.m_Failure->m_Message;
        EXPECT_TRUE(Contains(read.m_Failure->m_Message, test.m_Message))
            << read.m_Failure->m_Message;
        EXPECT_EQ(read.m_Count, 0u);
    }
    // Every file of the corpus says what it is here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus)) {
        if (entry.is_regular_file()) {
            // The walk starts from kCorpus, as the paths in the table do, so the two compare equal
            // without being normalised.
            EXPECT_TRUE(covered.count(entry.path())) << entry.path() << " has no case";
        }
    }
}

// What the commands do with such files: every one given junk exits with 3 and names the file and
// the fault, before it plays or draws anything.
TEST(DamagedInputTest, EachCommandRefusesAFileOfJunkBeforeItPlays) {
    // A folder that really exists, so that it is refused for being a directory and not for being
    // absent.
    const std::string directory = SimTempPath("a-folder");
    std::filesystem::create_directories(directory);
    struct Command {
        const char* m_Arguments;
        const char* m_Folder;
    };
    struct Junk {
        std::string m_File;
        std::string m_Message;
    };
    // The arguments end where the file's path belongs, and the folder names the corpus that holds
    // this command's own binary.bin and empty.txt.
    for (const Command& command :
         {Command{"play --script", "script"}, Command{"map --place", "placements"},
          Command{"wave --map", "map"}, Command{"replay", "replay"}}) {
        const std::filesystem::path corpus = kCorpus / command.m_Folder;
        // Four kinds of junk for four commands make sixteen runs. The directory and the absent
        // file are the same for each command.
        for (const Junk& junk : {
                 Junk{directory, directory + " is a directory, not a file"},
                 Junk{(corpus / "binary.bin").string(), ":1: byte 1 is no text (0x7F)"},
                 Junk{(corpus / "empty.txt").string(), "empty.txt: "},
                 Junk{"/nonexistent/file", "cannot read /nonexistent/file: there is no such file"},
             }) {
            SCOPED_TRACE(std::string(command.m_Arguments) + " " + junk.m_File);
            // The quotes keep a path with spaces in it together as one argument.
            const SimResult run =
                RunSim(std::string(command.m_Arguments) + " '" + junk.m_File + "'");
            EXPECT_EQ(run.m_ExitCode, 3) << run.m_Err;
            EXPECT_TRUE(Contains(run.m_Err, junk.m_Message)) << run.m_Err;
            EXPECT_EQ(run.m_Out, "");
        }
    }
    std::filesystem::remove_all(directory);
    // The first fault a tester found: a move far off the island, refused with its line.
    const SimResult far =
        RunSim("play --script '" + (kCorpus / "script" / "move-at-int-max.txt").string() + "'");
    EXPECT_EQ(far.m_ExitCode, 3);
    EXPECT_TRUE(Contains(far.m_Err, "move-at-int-max.txt:2: move needs a cell from -1000 to 1000"))
        << far.m_Err;
}

// Numbers on the command line are checked as the files' are: refused with the option and the
// range, before anything runs; a seed series may not count past the last seed.
TEST(DamagedInputTest, NumbersOnTheCommandLineAreRefusedOutsideTheirRange) {
    struct Case {
        const char* m_Arguments;
        const char* m_Message;
    };
    // Two runs from seed 2147483647 would need 2147483648, one past the last. Starting one lower
    // they end exactly on the last seed, which the run after the loop expects to work.
    for (const Case& test : {
             Case{"bot --seed 2147483647 --runs 2",
                  "--runs: the seeds of 2 runs from --seed 2147483647 would end past 2147483647"},
             Case{"bot --seed 2147483648",
                  "--seed: \"2147483648\" is out of range: from "
                  "-2147483648 to 2147483647"},
             Case{"map --seed -2147483649", "--seed: \"-2147483649\" is out of range"},
             Case{"wave --map x.map --wave 1001",
                  "--wave: \"1001\" is out of range: from 1 to 1000"},
             Case{"bot --runs 0", "--runs: \"0\" is out of range: from 1 to 10000"},
             Case{"bot --max-waves -1", "--max-waves: \"-1\" is out of range: from 0 to 1000"},
             Case{"run --turns 1e3", "--turns: \"1e3\" is not a whole number"},
         }) {
        SCOPED_TRACE(test.m_Arguments);
        const SimResult run = RunSim(test.m_Arguments);
        // Here a code other than 0 is enough, while a refused file must give exactly 3.
        EXPECT_NE(run.m_ExitCode, 0);
        EXPECT_TRUE(Contains(run.m_Err, test.m_Message)) << run.m_Err;
        EXPECT_EQ(run.m_Out, "");
    }
    // The last seed itself is fine.
    EXPECT_EQ(RunSim("bot --seed 2147483646 --runs 2 --max-waves 1").m_ExitCode, 0);
}

// A long value is cut where a message quotes it: a mode name of a few thousand letters in a
// recording's header is named in a short line.
TEST(DamagedInputTest, ALongValueIsCutInTheMessage) {
    const std::string path = SimTempPath("long-mode.txt");
    const std::string mode(4000, 'M');
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before sim opens it.
    std::ofstream(path) << "# replay mode " << mode << " seed 1\ntake\n";
    const SimResult run = RunSim("replay '" + path + "'");
    // Removed before the checks, so the file goes whatever they find.
    std::filesystem::remove(path);
    EXPECT_NE(run.m_ExitCode, 0);
    EXPECT_TRUE(Contains(run.m_Err, "unknown: MMMM")) << run.m_Err;
    // The length named is that of the whole value, all 4000 letters, though only its beginning is
    // quoted.
    EXPECT_TRUE(Contains(run.m_Err, "... (4000 bytes)")) << run.m_Err;
    // The bound covers the entire error text, so the full name cannot appear elsewhere in it
    // either.
    EXPECT_LT(run.m_Err.size(), 300u) << run.m_Err;
}

}  // namespace
