/*
 * Runs the sim binary through the shell and hands its exit code and captured output back to the
 * tests. Arguments go into the command line unescaped, after a fixed date is added where needed,
 * so callers quote their own paths.
 */
#include "SimRunner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "TestDate.h"
#include "platform/FileSystem.h"

namespace {

// The commands that play a run or read the daily results take the test's day, so no test
// lives on the real date.
std::string WithTestDate(const std::string& a_Arguments) {
    const std::string command = a_Arguments.substr(0, a_Arguments.find(' '));
    const bool readsToday = command == "run" || command == "play" || command == "bot" ||
                            command == "replay" || command == "progress" || command == "wave" ||
                            command == "encounter";
    // A date the caller gives wins; "start" passes through unchanged.
    if (!readsToday || a_Arguments.find("--date") != std::string::npos) {
        return a_Arguments;
    }
    return a_Arguments + " --date " + test_date::GetDate();
}

}  // namespace

SimResult RunSim(const std::string& a_Arguments) {
    // Own files per process and call: ctest runs the tests side by side.
    static int s_Calls = 0;
    const std::string stem =
        testing::TempDir() + "sim_" + std::to_string(getpid()) + "_" + std::to_string(++s_Calls);
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    const std::string command = std::string("'") + SHOREGUARD_SIM_PATH + "' " +
                                WithTestDate(a_Arguments) + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    SimResult run;
    // Real exit codes are 0 to 255, so -1 can only mean the shell did not exit normally.
    run.m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.m_Out = platform::FileSystem::ReadFile(out).value_or("");
    run.m_Err = platform::FileSystem::ReadFile(err).value_or("");
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

std::string FinalStateHash(const std::string& a_Out) {
    const std::string marker = "state hash ";
    const std::size_t line = a_Out.rfind(marker);
    // The marker must open its line: "score 5, state hash ..." yields an empty string.
    if (line == std::string::npos || (line > 0 && a_Out[line - 1] != '\n')) {
        return "";
    }
    const std::string hash = a_Out.substr(line + marker.size());
    // 17 is 16 characters plus the final newline, so output after the hash also yields an empty
    // string.
    return hash.size() == 17 && hash.back() == '\n' ? hash.substr(0, 16) : "";
}

// The same name gives the same path throughout a process.
std::string SimTempPath(const std::string& a_Name) {
    return testing::TempDir() + "shoreguard_sim_" + std::to_string(getpid()) + "_" + a_Name;
}
