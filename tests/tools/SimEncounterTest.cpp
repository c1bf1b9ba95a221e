/*
 * Runs the sim's encounter command over a table of argument strings and checks exit code, output
 * and error text. Each row takes the same path: one run is held against the row's expectations,
 * then a second run of the same string is held against the first. The rows cover an encounter left
 * open, one answered by a choice, one left by its button, and three kinds of refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/SimRunner.h"

namespace {

// A refusal by the command line's own checks, whatever its code.
constexpr int kAnyFailure = -2;

// One encounter opened on its own in the first build phase and answered press by press; the
// same arguments print the same bytes every time.
TEST(SimEncounterTest, OpensTheNamedEncounterAndAppliesThePresses) {
    struct Case {
        const char* m_Arguments;
        int m_ExitCode;
        // Fragments that must all occur, in whatever order. An empty list checks nothing, so an
        // empty m_Err does not demand a silent error stream.
        std::vector<std::string> m_Out;
        std::vector<std::string> m_Err;
        // Printed only when the command goes wrong.
        const char* m_Absent;
    };
    // In the first row the fragments show choices 1 to 3 and the absent "  4. " rules out another,
    // which pins the list at exactly three.
    const Case cases[] = {
        {"--name 'Relic Shrine' --seed 1",
         0,
         {"encounter Relic Shrine: Choose one relic.\n  1. Gilded Anchor (Rare relic",
          "\n  2. Frugal Knot (Common relic", "\n  3. Crystal Shard (Epic relic",
          "  buttons: Continue\n"},
         {},
         "  4. "},
        {"--name 'Relic Shrine' --seed 1 --press 'choose 1'",
         0,
         {"> choose 1\n  done [OnBuildPhase]\nno encounter is open\n", "relics: Gilded Anchor\n"},
         {},
         "relics: Frugal Knot"},
        {"--name 'Black Market' --seed 1 --press 'press Continue'",
         0,
         {"encounter Black Market: Buy what you can afford.",
          "> press Continue\n  done [OnBuildPhase]\nno encounter is open\n"},
         {},
         "refused"},
        {"--name 'Nowhere' --seed 1",
         2,
         {},
         {"unknown encounter \"Nowhere\"", "Supply Cache", "Relic Shrine", "Black Market"},
         "encounter Nowhere"},
        {"--name 'Coin Toss' --seed 1",
         2,
         {},
         {"the game cannot run the encounter \"Coin Toss\" yet: its class EncounterGamble"},
         "encounter Coin Toss"},
        {"--name 'Relic Shrine' --seed 1 --press wave",
         kAnyFailure,
         {},
         {"\"wave\" is neither \"choose N\" nor \"press LABEL\""},
         "encounter Relic Shrine"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Arguments);
        const std::string arguments = std::string("encounter ") + test.m_Arguments;
        const SimResult run = RunSim(arguments);
        // The marker is sorted out before the comparison, since -2 is not a code to expect: 1, 2
        // or another nonzero exit passes.
        if (test.m_ExitCode == kAnyFailure) {
            EXPECT_NE(run.m_ExitCode, 0) << run.m_Err;
        } else {
            EXPECT_EQ(run.m_ExitCode, test.m_ExitCode) << run.m_Err;
        }
        for (const std::string& part : test.m_Out) {
            EXPECT_TRUE(Contains(run.m_Out, part)) << part << "\nin\n" << run.m_Out;
        }
        for (const std::string& part : test.m_Err) {
            EXPECT_TRUE(Contains(run.m_Err, part)) << part << "\nin\n" << run.m_Err;
        }
        // Only m_Out is searched. A refused row must not have opened the encounter there, while
        // its error text may still name it.
        EXPECT_FALSE(Contains(run.m_Out, test.m_Absent)) << run.m_Out;
        const SimResult again = RunSim(arguments);
        EXPECT_EQ(again.m_Out, run.m_Out);
        EXPECT_EQ(again.m_Err, run.m_Err);
    }
}

}  // namespace
