#include "WaveTrial.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/FileSystem.h"

namespace {

// Past the highest file a sim opens: every inherited one is covered.
constexpr int kTrialMaxInheritedFiles = 1024;

// The copy may not touch what the run writes: a recording, the player's files, the terminal.
void SilenceCopy(int a_Keep) {
    platform::FileSystem::SetReadOnly(true);
    const int nowhere = ::open("/dev/null", O_RDWR);
    for (int file = 0; file < kTrialMaxInheritedFiles; ++file) {
        if (file != a_Keep && file != nowhere && ::fcntl(file, F_GETFD) != -1) {
            ::dup2(nowhere, file);
        }
    }
}

bool ReadAll(int a_File, char* a_Into, std::size_t a_Size) {
    std::size_t done = 0;
    while (done < a_Size) {
        const ssize_t count = ::read(a_File, a_Into + done, a_Size - done);
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

std::optional<WaveTrial::Outcome> WaveTrial::Run(const std::function<Outcome()>& a_Play) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return std::nullopt;
    }
    // What is buffered belongs to the run: the copy must not print it a second time.
    std::fflush(nullptr);
    const pid_t copy = ::fork();
    if (copy < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (copy == 0) {
        ::close(ends[0]);
        SilenceCopy(ends[1]);
        const Outcome outcome = a_Play();
        const bool written =
            ::write(ends[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        // No exit handlers, no destructors: they belong to the run.
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    Outcome outcome;
    const bool read = ReadAll(ends[0], reinterpret_cast<char*>(&outcome), sizeof outcome);
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(copy, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return outcome;
}
