/*
 * Reads, replaces, moves and deletes whole files through POSIX calls, turning each failure into a
 * log line and a plain result. Two process-wide settings steer it: the read-only flag, which the
 * changing calls test before they touch the disk, and the failure hook, which only WriteFileAtomic
 * consults, once before each step it reaches. Errors travel in errno from the failing call to the
 * log message, so code in between has to preserve it. The names CreateTemporary gives its files
 * are the ones RemoveStaleTemporaries later parses, so the two must change together.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace platform {

namespace {

FileSystem::FailureHook& Hook() {
    static FileSystem::FailureHook s_Hook;
    return s_Hook;
}

bool& ReadOnly() {
    static bool s_ReadOnly = false;
    return s_ReadOnly;
}

// A change refused while read-only, said like any other failure.
bool RefusedAsReadOnly(const std::string& a_Path) {
    if (ReadOnly()) {
        Log::Error("not changing \"" + a_Path + "\": the files are read-only here");
    }
    return ReadOnly();
}

// A step the hook fails behaves like the system refusing it.
bool HookFails(FileSystem::WriteStep a_Step) {
    // Calling an empty std::function throws, hence the first test. EIO gives the log message an
    // error to describe, as a real failure would.
    if (Hook() && Hook()(a_Step)) {
        errno = EIO;
        return true;
    }
    return false;
}

const char* StepName(FileSystem::WriteStep a_Step) {
    switch (a_Step) {
        case FileSystem::WriteStep::Create:
            return "creating the temporary file";
        case FileSystem::WriteStep::Write:
            return "writing";
        case FileSystem::WriteStep::Flush:
            return "flushing to the disk";
        case FileSystem::WriteStep::Replace:
            return "replacing the old file";
    }
    return "writing";
}

std::string Describe(int a_Error) {
    return std::strerror(a_Error);
}

// "saves/a.json" gives "saves", "a.json" gives "." and "/a.json" gives "/"; cutting at slash 0
// would leave an empty path, which cannot be opened.
std::string FolderOf(const std::string& a_Path) {
    const std::size_t slash = a_Path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : a_Path.substr(0, slash);
}

bool WriteAll(int a_File, std::string_view a_Contents) {
    while (!a_Contents.empty()) {
        // write() may take less than it was given: if 4,096 of 10,000 bytes go out, the next turn
        // offers the remaining 5,904. After EINTR nothing was taken, so the same bytes are offered
        // again.
        const ssize_t written = ::write(a_File, a_Contents.data(), a_Contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        a_Contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens a fresh temporary beside the target; the counter keeps two writes of one process apart.
int CreateTemporary(const std::string& a_Path, std::string& a_TemporaryPath) {
    static unsigned s_Counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        a_TemporaryPath =
            a_Path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(s_Counter++);
        // O_EXCL refuses a name that already exists, such as one left by a stopped process that
        // had the same pid; the next counter value is then tried, up to 16 times. Other errors
        // would not change with the name, so they end the loop at once.
        const int file =
            ::open(a_TemporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
}

}  // namespace

// True for a folder as well as a file, which CreateFolders relies on while read-only.
bool FileSystem::Exists(const std::string& a_Path) {
    struct stat info;
    return ::stat(a_Path.c_str(), &info) == 0;
}

std::optional<std::string> FileSystem::ReadFile(const std::string& a_Path, std::size_t a_MaxBytes) {
    const int file = ::open(a_Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // A missing file is an ordinary answer, so only other errors are logged.
        if (errno != ENOENT) {
            Log::Warning("could not open \"" + a_Path + "\": " + Describe(errno));
        }
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file, buffer, sizeof(buffer));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::Warning("could not read \"" + a_Path + "\": " + Describe(errno));
            ::close(file);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        // Past the limit, it is no file of ours: a huge file or an endless device such as
        // /dev/zero would otherwise take all the memory there is.
        if (contents.size() + static_cast<std::size_t>(count) > a_MaxBytes) {
            Log::Warning("could not read \"" + a_Path + "\": it is larger than " +
                         std::to_string(a_MaxBytes) + " bytes");
            ::close(file);
            return std::nullopt;
        }
        // Only a chunk that fits gets here, so contents never grows past a_MaxBytes, and a file of
        // exactly that size is accepted.
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(file);
    return contents;
}

bool FileSystem::WriteFileAtomic(const std::string& a_Path, std::string_view a_Contents) {
    if (RefusedAsReadOnly(a_Path)) {
        return false;
    }
    std::string temporary;
    // Follows the stage under way, so the message at the end can name the one that failed.
    WriteStep step = WriteStep::Create;
    int file = HookFails(step) ? -1 : CreateTemporary(a_Path, temporary);
    bool ok = file >= 0;
    if (ok) {
        step = WriteStep::Write;
        ok = !HookFails(step) && WriteAll(file, a_Contents);
    }
    if (ok) {
        // The flush has to come before the rename: otherwise a power cut could leave the final
        // name on a file whose data never reached the disk.
        step = WriteStep::Flush;
        ok = !HookFails(step) && ::fsync(file) == 0;
    }
    if (file >= 0) {
        // close() may overwrite errno, so the error of an earlier failed step is put back
        // afterwards. Only when close() is itself the first failure does its own error stay, and
        // it is then reported under the flush step.
        const int error = errno;
        // A failing close can mean the data never reached the disk.
        if (::close(file) != 0 && ok) {
            ok = false;
        } else {
            errno = error;
        }
    }
    if (ok) {
        step = WriteStep::Replace;
        // The temporary lies in the same folder as the target, so the rename stays within one file
        // system and swaps the file in a single step.
        ok = !HookFails(step) && ::rename(temporary.c_str(), a_Path.c_str()) == 0;
    }
    if (!ok) {
        // Saved before the unlink below, which may set errno itself.
        const int error = errno;
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        Log::Error("could not write \"" + a_Path + "\" (" + StepName(step) +
                   "): " + Describe(error) + "; the old file is kept");
        return false;
    }
    // Makes the rename itself survive a power cut; a folder that cannot be synced is no fault.
    const int folder = ::open(FolderOf(a_Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool FileSystem::RemoveFile(const std::string& a_Path) {
    if (RefusedAsReadOnly(a_Path)) {
        return false;
    }
    if (::unlink(a_Path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    Log::Error("could not delete \"" + a_Path + "\": " + Describe(errno));
    return false;
}

bool FileSystem::Rename(const std::string& a_From, const std::string& a_To) {
    if (RefusedAsReadOnly(a_To)) {
        return false;
    }
    // rename() works within one file system; a move to another one fails and is logged, with no
    // copy attempted.
    if (::rename(a_From.c_str(), a_To.c_str()) == 0) {
        return true;
    }
    Log::Error("could not move \"" + a_From + "\" to \"" + a_To + "\": " + Describe(errno));
    return false;
}

bool FileSystem::CreateFolders(const std::string& a_Path) {
    if (RefusedAsReadOnly(a_Path)) {
        return Exists(a_Path);
    }
    std::error_code error;
    // The return value is false for a folder that already existed, so success is judged by the
    // error code alone.
    std::filesystem::create_directories(a_Path, error);
    if (error) {
        Log::Error("could not create the folder \"" + a_Path + "\": " + error.message());
        return false;
    }
    return true;
}

// The hook stays for the whole process until replaced, so a test has to set an empty one when it
// is done.
void FileSystem::SetFailureHook(FailureHook a_Hook) {
    Hook() = std::move(a_Hook);
}

void FileSystem::SetReadOnly(bool a_ReadOnly) {
    ReadOnly() = a_ReadOnly;
}

int FileSystem::RemoveStaleTemporaries(const std::string& a_Folder) {
    if (RefusedAsReadOnly(a_Folder)) {
        return 0;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(a_Folder, error);
    if (error) {
        return 0;
    }
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The last ".tmp" counts, since the file's own name may contain one. For
        // "save.json.tmp4321.7" it is at 9, the tail is "4321.7", and the pid is 4321. At 0 there
        // would be no file name before it.
        const std::size_t tmp = name.rfind(".tmp");
        if (tmp == std::string::npos || tmp == 0) {
            continue;
        }
        // "<pid>.<n>", digits only, or it is not one of ours.
        const std::string tail = name.substr(tmp + 4);
        const std::size_t dot = tail.find('.');
        // Fewer than ten digits keeps the pid within the range of pid_t.
        const auto allDigits = [](std::string_view a_Text) {
            return !a_Text.empty() && a_Text.size() < 10 &&
                   std::all_of(a_Text.begin(), a_Text.end(),
                               [](unsigned char a_Char) { return std::isdigit(a_Char); });
        };
        if (dot == std::string::npos || !allDigits(std::string_view(tail).substr(0, dot)) ||
            !allDigits(std::string_view(tail).substr(dot + 1)) || !entry.is_regular_file(error)) {
            continue;
        }
        // A process still running may be in the middle of that write.
        const pid_t pid = static_cast<pid_t>(std::stol(tail.substr(0, dot)));
        // EPERM means the process exists but belongs to someone else, so its file stays too. This
        // process finds itself running and leaves its own temporaries alone.
        if (pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM)) {
            continue;
        }
        if (RemoveFile(entry.path().string())) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Debug("removed " + std::to_string(removed) + " unfinished write(s) from \"" +
                   a_Folder + "\"");
    }
    return removed;
}

std::string FileSystem::GetFreeDamagedCopyPath(const std::string& a_Path) {
    std::string aside = a_Path + ".bad";
    // With ".bad" and ".bad.2" present the result is ".bad.3". The name is only looked up and not
    // reserved, so asking again before a file is put there gives the same one.
    for (long long copy = 2; Exists(aside); ++copy) {
        aside = a_Path + ".bad." + std::to_string(copy);
    }
    return aside;
}

}  // namespace platform
