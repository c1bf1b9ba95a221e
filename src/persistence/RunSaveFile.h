#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/RunHooks.h"
#include "platform/Json.h"

// The saved run, kept in its own file beside the player's progress, so a damaged run never
// costs the progress.
struct RunSaveDocument {
    std::string m_Version;
    std::int64_t m_SavedTimeTicks = 0;
    SavedRunSummary m_Summary;
    platform::Json m_Records;

    PLATFORM_JSON_FIELDS(RunSaveDocument, m_Version, m_SavedTimeTicks, m_Summary, m_Records)
};

namespace RunSaveFile {

inline constexpr std::string_view kFileName = "RunSave.json";

std::string GetPath();
bool Exists();
// One atomic write: a crash at any moment leaves the old save or the new one.
bool Write(const RunSaveDocument& a_Document);
// The saved run; none when there is no file, or when it cannot be read, with a_Problem saying
// why in plain words. A damaged file is kept aside as a ".bad" copy.
std::optional<RunSaveDocument> Read(std::string& a_Problem);
// Keeps the file aside as a ".bad" copy, logging why.
void SetAside(const std::string& a_Problem);
void Remove();

// Empty when the summary names only what the game knows; otherwise what it does not know.
std::string CheckSummary(const SavedRunSummary& a_Summary);

}  // namespace RunSaveFile
