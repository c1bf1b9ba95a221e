/*
 * Starts the built sim as a child process with pipes on its input and output, signals it while it
 * waits at its prompt, and checks how it ended and what is left on disk. Each signal gets a round
 * of its own, with a new child and an emptied temporary folder. The order within a round matters:
 * the prompt is read before the folder is listed, and the child is reaped before the folder is
 * listed again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "TestDate.h"

extern char** environ;

namespace {

std::vector<std::string> FolderNames(const std::filesystem::path& a_Folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(a_Folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Above the largest pid Linux gives (2^22): no process has it.
constexpr const char* kGoneProcess = "999999999";

// A sim starts by removing the folder a killed one left; stopped while it waits for the player's
// next action, its own temporary data folder goes with it, and it dies of the signal, as it
// would have without the clean-up.
TEST(SimSignalTest, AStoppedSimRemovesItsTemporaryFolderAndDiesOfTheSignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const std::filesystem::path temporary =
            testing::TempDir() + "sim_signal_" + std::to_string(getpid());
        std::filesystem::remove_all(temporary);
        std::filesystem::create_directories(temporary);
        // Same shape as the sim's own folder name, with the number of no process where the live
        // one has its pid.
        const std::string left = std::string("shoreguard-") + kGoneProcess + "-abcdef";
        std::filesystem::create_directories(temporary / left);

        int input[2];
        int output[2];
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The child drops the test's ends; holding the writing end of its own input, it could
        // never see that input end.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<std::string> environment = {"TMPDIR=" + temporary.string()};
        // The inherited TMPDIR is left out, so the one set above is the only entry of that name.
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("TMPDIR=")) {
                environment.emplace_back(*variable);
            }
        }
        // These pointers reach into the strings of environment, which must not change before the
        // spawn.
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string date = test_date::GetDate();
        std::vector<std::string> arguments = {SHOREGUARD_SIM_PATH, "play", "--interactive",
                                              "--date", date};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t sim = 0;
        ASSERT_EQ(
            posix_spawn(&sim, SHOREGUARD_SIM_PATH, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With the child's writing end still open here, a sim that died early would leave the read
        // below waiting forever instead of returning 0.
        close(input[0]);
        close(output[1]);

        // The prompt comes once the run is on the player's turn, its folder made.
        std::string shown;
        char buffer[4096];
        // One read may bring only part of the prompt, so the search goes over all the text so far.
        while (shown.find("\n> ") == std::string::npos) {
            const ssize_t got = read(output[0], buffer, sizeof buffer);
            ASSERT_GT(got, 0) << shown;
            shown.append(buffer, static_cast<std::size_t>(got));
        }
        const std::vector<std::string> folders = FolderNames(temporary);
        // Exactly one folder means the planted one is gone and the sim's own is there.
        ASSERT_EQ(folders.size(), 1u);
        EXPECT_TRUE(folders[0].starts_with("shoreguard-" + std::to_string(sim) + "-"))
            << folders[0];
        kill(sim, signal);
        int status = 0;
        ASSERT_EQ(waitpid(sim, &status, 0), sim);
        // Kept open until the sim is reaped, so the end of its input cannot be what stopped it.
        close(input[1]);
        close(output[0]);
        // A sim that caught the signal and called exit would fail here, whatever its exit code.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(FolderNames(temporary).empty());
        std::filesystem::remove_all(temporary);
    }
}

}  // namespace
