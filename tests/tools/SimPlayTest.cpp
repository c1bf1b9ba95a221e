#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataFolder.h"
#include "tools/SimRunner.h"

namespace {

const std::string kFiveTurns = std::string(SHOREGUARD_TEST_DATA_DIR) + "/play-five-turns.txt";

TEST(SimPlayTest, AScriptPlaysFiveTurnsTheSameWayEveryTime) {
    const std::string command =
        "play --seed 1 --mode Campaign --guild Founders --script '" + kFiveTurns + "'";
    const SimResult first = RunSim(command);
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
    EXPECT_EQ(RunSim(command).m_Out, first.m_Out);
    const std::string& out = first.m_Out;
    for (const char* expected : {
             // A placement the stock cannot pay for says why and leaves the group held.
             "> place\n  Must be placed on ground [OnPlaceTileGroup]\n",
             "> cancel\n  done [OnBuildPhase]\n",
             "lane 0: crystal (2,-1) leaving Up, route (2,1) (2,0) (2,-1)",
             "> place\n  Cannot be placed on a crystal [OnPlaceTileGroup]\n",
             "> wave\n  A wave starts only from the build phase [OnPlaceTileGroup]\n",
             // Each hand card on its own line: rarity, price, why it waits, text and shape.
             "  card 1. Grand Causeway (Legendary tile group, free): 4 tiles, shape │/│/│/│\n",
             "  card 2. Founders Beacon (Legendary tile group, free) Only the first card can be "
             "taken: 1 tile, shape T\n",
             "  card 1. Founders Beacon (Legendary tile group, free) This card has been taken "
             "already: 1 tile, shape T\n",
             "  1. Bowman Post (Common tile group, free): 1 tile, shape T\n",
             // Two towers hold the gentle first waves but for a scout and a gull slipping by.
             "  summary: kills 0, lives lost 1, coins gained 1\nwave 4 of 30: lives 9,",
             "wave 6 of 30: lives 8,",
         }) {
        EXPECT_TRUE(Contains(out, expected)) << expected << "\nin\n" << out;
    }
}

TEST(SimPlayTest, AnUnknownActionIsRefusedAndTheRunGoesOnUnchanged) {
    // The same script without the unknown action must play exactly the same run.
    std::ifstream script(kFiveTurns);
    const std::string withoutPath = SimTempPath("play-without-jump.txt");
    std::ofstream without(withoutPath);
    for (std::string line; std::getline(script, line);) {
        if (line != "jump") {
            without << line << '\n';
        }
    }
    without.close();

    const std::string with = RunSim("play --seed 1 --script '" + kFiveTurns + "'").m_Out;
    const std::string plain = RunSim("play --seed 1 --script '" + withoutPath + "'").m_Out;
    std::filesystem::remove(withoutPath);
    const std::string refusal =
        "> jump\n  unknown action \"jump\": expected one of " +
        std::string(
            "take, skip, move X Y, rotate, place, cancel, choose N, press LABEL, encounter, wave "
            "[ability], ability, fast, pause, resume, options, close, abandon, restart, save-quit, "
            "howto, escape, "
            "map; at the end: next, continue, again\n");
    const std::size_t refused = with.find(refusal);
    ASSERT_NE(refused, std::string::npos) << with;
    EXPECT_EQ(std::string(with).erase(refused, refusal.size()), plain);
}

TEST(SimPlayTest, TheOptionsRestartTheRunOrSaveItAndLeave) {
    const std::string path = SimTempPath("play-options.txt");
    std::ofstream(path) << "restart\noptions\nrestart\ntake\nclose\noptions\nsave-quit\ntake\n";
    const SimResult result = RunSim("play --seed 1 --script '" + path + "'");
    std::filesystem::remove(path);
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    for (const char* expected : {
             "> restart\n  This is in the options [OnBuildPhase]\n",
             "> restart\n  a new run [OnBuildPhase]\n",
             "> save-quit\n  saved; back on the main menu\n",
         }) {
        EXPECT_TRUE(Contains(result.m_Out, expected)) << expected << "\nin\n" << result.m_Out;
    }
}

// The Supply Cache after the first wave hands out Lightning Strike, an ability for waves: the
// build phase refuses it, a wave started with it strikes once its enemies have come.
TEST(SimPlayTest, TheAbilityIsPressedWhereItActsAndTheTurnShowsIt) {
    const std::string path = SimTempPath("play-ability.txt");
    std::ofstream(path) << "ability\ntake\nrotate\nmove -1 -1\nplace\nwave\nchoose 1\nability\n"
                           "wave ability\n";
    const SimResult result =
        RunSim("play --seed 7 --mode Endless --guild Cannoneers --script '" + path + "'");
    std::filesystem::remove(path);
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    for (const char* expected : {
             "> ability\n  No ability is held [OnBuildPhase]\n",
             "mana 3\n",
             "ability: Lightning Strike (Mana 3); This ability is used only during a wave\n",
             "> ability\n  This ability is used only during a wave [OnBuildPhase]\n",
             "> wave ability\n  ability: done [OnPlayWave]\n  wave over\n",
         }) {
        EXPECT_TRUE(Contains(result.m_Out, expected)) << expected << "\nin\n" << result.m_Out;
    }
}

TEST(SimPlayTest, WithoutAScriptOrATerminalThereIsNothingToPlay) {
    EXPECT_NE(RunSim("play --seed 1").m_ExitCode, 0);
    EXPECT_EQ(RunSim("play --script /nonexistent/actions.txt").m_ExitCode, 3);
}

}  // namespace

namespace {

// What a new run answers with: the state a fresh run of the same choice waits in before its first
// action. A day whose modifiers bring a relic opens on that encounter, not on the build phase.
std::string NewRunLine(const std::string& a_Action, const std::string& a_FreshOut) {
    const std::string opening = a_FreshOut.substr(0, a_FreshOut.find("\n> "));
    const char* state = Contains(opening, "\nencounter ") ? "OnEncounter" : "OnBuildPhase";
    return "> " + a_Action + "\n  a new run [" + state + "]\n";
}

// A forced seed deals the same run again on Restart: what is played after it ends where it ends
// without the turns before.
TEST(SimPlayTest, ARestartWithAForcedSeedDealsTheSameRunAgain) {
    struct Case {
        const char* m_Arguments;
        const char* m_Actions;
    };
    for (const Case& test : {
             Case{"--seed 1 --mode Campaign --guild Founders", "campaign-founders.txt"},
             Case{"--seed 3 --mode Gauntlet --guild Merchants", "gauntlet-merchants.txt"},
             Case{"--seed 7 --mode Endless --guild Cannoneers", "endless-cannoneers.txt"},
             Case{"--seed 5 --mode Daily", "campaign-founders.txt"},
         }) {
        SCOPED_TRACE(test.m_Arguments);
        const std::string actions =
            std::string(SHOREGUARD_TEST_DATA_DIR) + "/replays/" + test.m_Actions;
        // A turn of its own (a card skipped, a wave fought, the encounter after it left), the
        // options' restart, then the actions from the start. Nothing here depends on the island,
        // which for Daily is the day's.
        const std::string restarted = SimTempPath("restarted.txt");
        std::ofstream(restarted) << "skip\nwave\npress Continue\noptions\nrestart\n"
                                 << std::ifstream(actions).rdbuf();
        const std::string play = std::string("play ") + test.m_Arguments + " --script '";
        const SimResult plain = RunSim(play + actions + "'");
        const SimResult again = RunSim(play + restarted + "'");
        std::remove(restarted.c_str());
        ASSERT_EQ(plain.m_ExitCode, 0) << plain.m_Err;
        ASSERT_EQ(again.m_ExitCode, 0) << again.m_Err;
        EXPECT_TRUE(Contains(again.m_Out, NewRunLine("restart", plain.m_Out))) << again.m_Out;
        EXPECT_FALSE(FinalStateHash(plain.m_Out).empty()) << plain.m_Out;
        EXPECT_EQ(FinalStateHash(again.m_Out), FinalStateHash(plain.m_Out));
    }
}

int CountOf(const std::string& a_Text, const std::string& a_Part) {
    int count = 0;
    for (std::size_t at = a_Text.find(a_Part); at != std::string::npos;
         at = a_Text.find(a_Part, at + a_Part.size())) {
        ++count;
    }
    return count;
}

// An ended run answers only its end screen: the unlocks two at a time, then Play again (the same
// choice afresh, on the profile the run left) or Continue back to the menus, after which the
// script is read no further.
TEST(SimPlayTest, TheEndScreenPagesTheUnlocksThenPlaysAgainOrLeaves) {
    const std::string script = SimTempPath("end-screen.txt");
    {
        std::ofstream out(script);
        // Nothing built or taken from the encounters: the island falls within these waves, and
        // the rest are refused.
        for (int wave = 0; wave < 12; ++wave) {
            out << "wave\npress Continue\n";
        }
        out << "continue\nnext\nnext\nnext\nnext\nnext\nagain\n"
            << "wave\npress Continue\noptions\nabandon\nabandon\ncontinue\ntake\n";
    }
    const SimResult run =
        RunSim("play --seed 1 --mode Campaign --guild Founders --script '" + script + "'");
    std::remove(script.c_str());
    ASSERT_EQ(run.m_ExitCode, 0) << run.m_Err;
    const std::string& out = run.m_Out;

    const std::size_t report = out.find("\nrun over: defeat, ");
    ASSERT_NE(report, std::string::npos) << out;
    const std::size_t unlocked = out.find("\nunlocked: ", report);
    ASSERT_NE(unlocked, std::string::npos) << out;
    const std::string unlocks = out.substr(unlocked, out.find('\n', unlocked + 1) - unlocked);
    const int items = CountOf(unlocks, " at level ");
    // The report shows the first page; each next one more, and one after the last.
    ASSERT_GE(items, 3) << unlocks;
    const int pages = (items + 1) / 2;
    EXPECT_EQ(CountOf(out, "\n  end screen: unlocked "), pages - 1) << out;
    EXPECT_TRUE(Contains(out, "\nend screen: unlocked ")) << out;
    for (const char* expected : {
             "> wave\n  the run is over: next, continue, again\n",
             "> continue\n  See every unlock first [OnGameOver]\n",
             "  end screen: continue or again\n",
             "> again\n  a new run [OnBuildPhase]\nwave 1 of 30: ",
             // The profile already has more than this run reaches.
             "run over: abandoned, 1 of 30 waves completed, score ",
             // The total broken down by the sheet's parts, right below it.
             "\nscore sheet: Completed waves 8 (1 x 8), Perfect waves ",
             "\nunlocked: nothing new\nend screen: continue or again\n",
             "> continue\n  back on the main menu\nthe run is over\nstate hash ",
         }) {
        EXPECT_TRUE(Contains(out, expected)) << expected << "\nin\n" << out;
    }
    EXPECT_FALSE(Contains(out, "> take")) << out;
    // Each end says what the run fought and where the mode's record stands: the first run set
    // it, the second, abandoned early, stays below it.
    const std::size_t defeatFacts = out.find("\nrun facts: waves fought ", report);
    const std::size_t abandoned = out.find("\nrun over: abandoned, 1 of 30");
    ASSERT_NE(abandoned, std::string::npos) << out;
    const std::size_t abandonFacts = out.find("\nrun facts: waves fought 1, ", abandoned);
    ASSERT_LT(defeatFacts, abandoned) << out;
    ASSERT_NE(abandonFacts, std::string::npos) << out;
    const auto lineAt = [&out](std::size_t a_At) {
        return out.substr(a_At + 1, out.find('\n', a_At + 1) - a_At - 1);
    };
    EXPECT_TRUE(Contains(lineAt(defeatFacts), "(new best)")) << lineAt(defeatFacts);
    EXPECT_TRUE(Contains(lineAt(abandonFacts), ", best wave ")) << lineAt(abandonFacts);
    EXPECT_FALSE(Contains(lineAt(abandonFacts), "(new best)")) << lineAt(abandonFacts);
    EXPECT_TRUE(Contains(out, "\nopened: nothing\nunlocked: nothing new\n")) << out;
}

}  // namespace

namespace {

// Play again starts afresh in the same process, on the profile the ended run left: it ends where
// the same actions end in a new process on that profile. Nothing else of the run goes with it.
TEST(SimPlayTest, PlayAgainPlaysAsANewProcessOnTheProfileTheRunLeft) {
    const std::string actions =
        std::string(SHOREGUARD_TEST_DATA_DIR) + "/replays/" + "campaign-founders.txt";
    // Nothing built or taken from the encounters: the island falls within these waves, and the
    // pages of unlocks are seen.
    std::string ending;
    for (int wave = 0; wave < 12; ++wave) {
        ending += "wave\npress Continue\n";
    }
    ending += "next\nnext\nnext\nnext\nnext\nnext\n";
    const std::string again = SimTempPath("again.txt");
    const std::string leave = SimTempPath("leave.txt");
    std::ofstream(again) << ending << "again\n" << std::ifstream(actions).rdbuf();
    std::ofstream(leave) << ending << "continue\n";
    for (const char* choice :
         {"--mode Campaign --guild Founders", "--mode Gauntlet --guild Merchants", "--mode Daily",
          "--mode Endless --guild Cannoneers"}) {
        SCOPED_TRACE(choice);
        const platform::ScopedDataFolder played;
        const platform::ScopedDataFolder left;
        const std::string play = std::string("play --seed 1 ") + choice + " --data '";
        const SimResult inOne = RunSim(play + played.GetPath() + "' --script '" + again + "'");
        const SimResult first = RunSim(play + left.GetPath() + "' --script '" + leave + "'");
        const SimResult second = RunSim(play + left.GetPath() + "' --script '" + actions + "'");
        ASSERT_EQ(inOne.m_ExitCode, 0) << inOne.m_Err;
        EXPECT_TRUE(Contains(inOne.m_Out, NewRunLine("again", second.m_Out))) << inOne.m_Out;
        EXPECT_TRUE(Contains(first.m_Out, "> continue\n  back on the ")) << first.m_Out;
        EXPECT_FALSE(FinalStateHash(second.m_Out).empty()) << second.m_Out;
        EXPECT_EQ(FinalStateHash(inOne.m_Out), FinalStateHash(second.m_Out));
    }
    std::remove(again.c_str());
    std::remove(leave.c_str());
}

}  // namespace
