#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file access. Every failure is logged where it happens and reported to the caller.
class FileSystem {
public:
    // The steps of an atomic write, in order.
    enum class WriteStep { Create, Write, Flush, Replace };
    // Returns true to make that step fail (tests).
    using FailureHook = std::function<bool(WriteStep)>;

    static bool Exists(const std::string& a_Path);

    // Larger than any file the game keeps or ships.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

    // The whole file; none when it is missing (silently), cannot be read or is larger than
    // a_MaxBytes (logged).
    static std::optional<std::string> ReadFile(const std::string& a_Path,
                                               std::size_t a_MaxBytes = kMaxFileBytes);

    // Writes a temporary file beside a_Path, flushes it to the disk and renames it over a_Path,
    // so a_Path holds either the old or the new contents, never a mix. On failure the old file is
    // untouched, the temporary is gone and false is returned.
    static bool WriteFileAtomic(const std::string& a_Path, std::string_view a_Contents);

    // True when the file is gone afterwards (also when there was none).
    static bool RemoveFile(const std::string& a_Path);

    // Moves a file, replacing whatever a_To named.
    static bool Rename(const std::string& a_From, const std::string& a_To);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateFolders(const std::string& a_Path);

    // Removes what atomic writes of processes no longer running left in a_Folder (a kill in the
    // middle of a write): only files named "<file>.tmp<pid>.<n>". The number removed.
    static int RemoveStaleTemporaries(const std::string& a_Folder);

    // a_Path + ".bad", else the first free ".bad.2", ".bad.3", ...: damaged copies never replace
    // each other, the first may be what held the player's progress.
    static std::string GetFreeDamagedCopyPath(const std::string& a_Path);

    // An empty hook lets every step run normally.
    static void SetFailureHook(FailureHook a_Hook);

    // While read-only, every call that would change the disk refuses and changes nothing: for a
    // copy of the process that must leave the player's files as they are.
    static void SetReadOnly(bool a_ReadOnly);
};

}  // namespace platform
