/*
 * Keeps a mutex-guarded list of folders and deletes them when a stop signal arrives. Start blocks
 * the signals and hands the same set to a detached thread, which waits in sigwait, removes what is
 * remembered and raises the signal again under its default action.
 */
#include "SignalCleanup.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Folders {
    std::mutex m_Mutex;
    std::vector<std::string> m_Paths;
};

Folders& GetFolders() {
    static Folders s_Folders;
    return s_Folders;
}

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    return signals;
}

[[noreturn]] void WaitForStop(sigset_t a_Signals) {
    int signal = SIGTERM;
    while (sigwait(&a_Signals, &signal) != 0) {
    }
    {
        Folders& folders = GetFolders();
        // Held to the end: no folder is made or forgotten meanwhile.
        folders.m_Mutex.lock();
        for (const std::string& path : folders.m_Paths) {
            std::error_code error;
            // With an error code a failed removal does not throw, so the folders after it still
            // get their turn.
            std::filesystem::remove_all(path, error);
        }
    }
    // Dies of the signal, so whoever started sim sees what stopped it.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // This thread has the signal blocked too; without this the raise would only leave it pending.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    // Reached only if the raise did not end the process: SIGTERM, 15, then gives 143.
    std::_Exit(128 + signal);
}

}  // namespace

namespace SignalCleanup {

void Start() {
    const sigset_t signals = StopSignals();
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) {
        return;
    }
    std::thread(WaitForStop, signals).detach();
}

void Remember(const std::string& a_Folder) {
    Folders& folders = GetFolders();
    const std::lock_guard lock(folders.m_Mutex);
    folders.m_Paths.push_back(a_Folder);
}

void Forget(const std::string& a_Folder) {
    Folders& folders = GetFolders();
    const std::lock_guard lock(folders.m_Mutex);
    // Drops every equal entry; a path not in the list is no error.
    std::erase(folders.m_Paths, a_Folder);
}

}  // namespace SignalCleanup
