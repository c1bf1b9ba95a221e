/*
 * Keeps the saved run in a single JSON file and hands it back only when its summary makes sense to
 * this game. Read turns each way of failing into a sentence for a_Problem, and sets aside a file
 * that parses but names unknown things. The contents of m_Records are not examined here.
 */
#include "persistence/RunSaveFile.h"

#include "content/ContentEnums.h"
#include "persistence/Ticks.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace RunSaveFile {

std::string GetPath() {
    return platform::DataFolder::GetFilePath(kFileName);
}

bool Exists() {
    return platform::FileSystem::Exists(GetPath());
}

bool Write(const RunSaveDocument& a_Document) {
    // The time is stamped on a copy, so the caller's document stays unchanged and any time it
    // already carried is not written.
    RunSaveDocument document = a_Document;
    document.m_SavedTimeTicks = ticks::LocalTicksAt(platform::WallClock::Now());
    return platform::SaveJsonDocument(GetPath(), document);
}

std::optional<RunSaveDocument> Read(std::string& a_Problem) {
    a_Problem.clear();
    RunSaveDocument document;
    switch (platform::LoadJsonDocument(GetPath(), document)) {
        case platform::DocumentStatus::Loaded:
            break;
        case platform::DocumentStatus::Missing:
        case platform::DocumentStatus::Empty:
            a_Problem = "there is no saved run";
            return std::nullopt;
        case platform::DocumentStatus::Unreadable:
            a_Problem = "the saved run could not be read";
            return std::nullopt;
        case platform::DocumentStatus::Damaged:
            a_Problem = "the saved run is damaged; it is kept as a .bad copy";
            return std::nullopt;
    }
    // The file parsed, so loading did not set it aside; that has to be done here before giving up.
    if (a_Problem = CheckSummary(document.m_Summary); !a_Problem.empty()) {
        SetAside(a_Problem);
        return std::nullopt;
    }
    return document;
}

void SetAside(const std::string& a_Problem) {
    platform::json_detail::SetAsideDamagedDocument(GetPath(), a_Problem);
}

void Remove() {
    if (Exists()) {
        platform::FileSystem::RemoveFile(GetPath());
    }
}

// Checks in a fixed order and reports only the first problem found.
std::string CheckSummary(const SavedRunSummary& a_Summary) {
    using Mode = DescriptionGameMode::Type;
    // The range holds only while Campaign is the lowest mode and Endless the highest; a mode added
    // outside them would be refused.
    if (a_Summary.m_GameMode < Mode::Campaign || a_Summary.m_GameMode > Mode::Endless) {
        return "the saved run is of a mode this game does not know (" +
               std::to_string(static_cast<int>(a_Summary.m_GameMode)) + ")";
    }
    if (a_Summary.m_LaneMode != DescriptionGameMode::Lanes::Multi &&
        a_Summary.m_LaneMode != DescriptionGameMode::Lanes::Single) {
        return "the saved run has a lane mode this game does not know (" +
               std::to_string(static_cast<int>(a_Summary.m_LaneMode)) + ")";
    }
    // A guild counts as known when it has an enum name, so a new one needs its name before its
    // runs can be resumed.
    if (GetEnumName(a_Summary.m_Guild) == "?") {
        return "the saved run is played by a guild this game does not know (" +
               std::to_string(static_cast<int>(a_Summary.m_Guild)) + ")";
    }
    if (GetEnumName(a_Summary.m_Campaign) == "?") {
        return "the saved run is of a campaign this game does not know (" +
               std::to_string(static_cast<int>(a_Summary.m_Campaign)) + ")";
    }
    if (a_Summary.m_Wave < 0) {
        return "the saved run is at a wave below zero";
    }
    return {};
}

}  // namespace RunSaveFile
