#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "modifiers/Guild.h"
#include "platform/Json.h"

// What the menu shows of a saved run, and what a resume sets up before the run starts.
struct RunSaveSummary {
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;
    DescriptionGameMode::Lanes m_LaneMode = DescriptionGameMode::Lanes::Multi;
    Guild::Type m_GuildType = Guild::Type::Founders;
    Campaign::Type m_CampaignType = Campaign::Type::BaseGame;
    // Completed waves.
    int m_Wave = 0;
    // The daily seed of the UTC day the run was first saved.
    int m_Seed = -1;
    // The seed the run was dealt from; the island's layout is drawn from it again.
    int m_RunSeed = -1;

    PLATFORM_JSON_FIELDS(RunSaveSummary, m_GameMode, m_LaneMode, m_GuildType, m_CampaignType,
                         m_Wave, m_Seed, m_RunSeed)
};

// The saved run, kept in its own file beside the player's progress, so a damaged run never
// costs the progress.
struct RunSaveDocument {
    std::string m_Version;
    std::int64_t m_SavedTimeTicks = 0;
    RunSaveSummary m_Summary;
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
std::string CheckSummary(const RunSaveSummary& a_Summary);

}  // namespace RunSaveFile
