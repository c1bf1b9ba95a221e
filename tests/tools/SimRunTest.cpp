#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct SimRun {
    int m_ExitCode = -1;
    std::string m_Out;
};

// Runs the built sim tool and collects what it printed on stdout.
SimRun Sim(const std::string& a_Arguments) {
    const std::string command =
        std::string("'") + SHOREGUARD_SIM_PATH + "' " + a_Arguments + " 2>/dev/null";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        run.m_Out.append(buffer, read);
    }
    const int status = pclose(pipe);
    run.m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int CountLines(const std::string& a_Text, const std::string& a_Part) {
    int count = 0;
    for (std::size_t at = a_Text.find(a_Part); at != std::string::npos;
         at = a_Text.find(a_Part, at + 1)) {
        ++count;
    }
    return count;
}

// Every mode plays its turns, and the same seed prints the same lines on every run.
TEST(SimRunTest, EveryModePlaysItsTurnsTheSameWayEveryTime) {
    for (const char* mode : {"Campaign", "Gauntlet", "Daily", "Endless", "EndlessSingleLane"}) {
        SCOPED_TRACE(mode);
        const std::string arguments = std::string("run --mode ") + mode + " --seed 11 --turns 5";
        const SimRun first = Sim(arguments);
        EXPECT_EQ(first.m_ExitCode, 0);
        EXPECT_EQ(CountLines(first.m_Out, "for state OnPlayWave\n"), 5);
        EXPECT_EQ(CountLines(first.m_Out, "resource Wave 4 -> 5\n"), 1);
        EXPECT_NE(first.m_Out.find("\nscore "), std::string::npos);
        EXPECT_EQ(Sim(arguments).m_Out, first.m_Out);
    }
}

TEST(SimRunTest, AGuildAndACampaignCanBeChosen) {
    const SimRun run = Sim("run --mode Campaign --guild Merchants --campaign BaseGame --turns 2");
    EXPECT_EQ(run.m_ExitCode, 0);
    // Merchants take no income at the turn start: the coins never move.
    EXPECT_EQ(CountLines(run.m_Out, "resource Coins"), 1);
}

TEST(SimRunTest, UnknownChoicesAreRefused) {
    for (const char* arguments :
         {"run --mode Arcade --turns 1", "run --guild Pirates --turns 1", "run --turns 0"}) {
        EXPECT_NE(Sim(arguments).m_ExitCode, 0) << arguments;
    }
}

TEST(SimRunTest, StartEndsOnTheMainMenu) {
    for (const char* flags : {"", " --offline", " --remote-fails"}) {
        const SimRun run = Sim(std::string("start") + flags);
        EXPECT_EQ(run.m_ExitCode, 0) << flags;
        EXPECT_EQ(run.m_Out, "skin: default\nscreen: main menu\n") << flags;
    }
    EXPECT_EQ(Sim("start --winter --halloween").m_Out, "skin: halloween\nscreen: main menu\n");
}

}  // namespace
