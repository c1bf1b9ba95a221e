/*
 * Prints how far a player has come, as plain lines on stdout. The saved files are read once and
 * copied into the InventoryManager singleton; the print functions then ask MenuScreens and that
 * singleton, so locks and percentages are the menus' own answers. They also share the current mode
 * of GameFlowManager, which stays at campaign with multi lanes except inside one helper that
 * switches it and puts it back. Content and saved data must be in place before the first print
 * function runs.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "RunSetup.h"
#include "SavedProgress.h"
#include "SimFolders.h"
#include "content/ContentManager.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "platform/DataFolder.h"
#include "platform/WallClock.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"

namespace {

// Exit codes: the folder named is none; a file in it cannot be read.
constexpr int kNoFolderExitCode = 2;
constexpr int kDamagedFileExitCode = 5;

using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

// Filled by CLI11 during parsing. An empty m_Folders.m_Data means --data was not given, which
// RunProgress treats differently from a given folder that does not exist.
struct ProgressOptions {
    SimFolders m_Folders;
    std::string m_Date;
};

void Print(const std::string& a_Line) {
    std::printf("%s\n", a_Line.c_str());
}

// The separator goes in front of a part once there is text: "a" and "b" give "a, b". An empty list
// gives an empty string, so callers whose list may be empty test for it and print words instead.
std::string Join(const std::vector<std::string>& a_Parts) {
    std::string joined;
    for (const std::string& part : a_Parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

std::string Plain(const std::string& a_RichText) {
    return RichText::ToPlainText(a_RichText);
}

// The guilds the guild selection offers for a_Mode, as the menus list them.
std::string DescribeOfferedGuilds(Mode a_Mode, Lanes a_Lanes) {
    // GetGuildButtons takes no arguments, so the mode to ask about has to be set on the shared
    // GameFlowManager first.
    GameFlowManager::Instance().SetGameMode(a_Mode, a_Lanes);
    std::vector<std::string> names;
    for (const GuildButton& button : MenuScreens::GetGuildButtons()) {
        names.push_back(Plain(button.m_Name));
    }
    // Goes back to the fixed mode RunProgress set, not to whatever was current before. PrintGuilds
    // later asks for the same buttons and would otherwise do so under the mode left here.
    GameFlowManager::Instance().SetGameMode(Mode::Campaign, Lanes::Multi);
    return names.empty() ? "no guild has completed a campaign yet" : "played by " + Join(names);
}

void PrintModes() {
    const ModeSelectionScreen modes = MenuScreens::GetModeSelection();
    const EndlessLanesScreen endless = MenuScreens::GetEndlessLanes();
    Print("modes:");
    Print("  " + MenuScreens::GetModeName(Mode::Campaign) + ": open, " +
          std::to_string(modes.m_CampaignPercentage) + "% of the campaign waves reached");
    Print("  " + MenuScreens::GetModeName(Mode::Gauntlet) + ": " +
          (modes.m_IsGauntletUnlocked ? "open, " + std::to_string(modes.m_GauntletPercentage) +
                                            "% of the challenges completed, " +
                                            DescribeOfferedGuilds(Mode::Gauntlet, Lanes::Multi)
                                      : "locked: " + Plain(modes.m_GauntletLockLabel)));
    Print("  " + MenuScreens::GetModeName(Mode::Daily) + ": " +
          (modes.m_IsDailyUnlocked ? std::string("open")
                                   : "locked: " + Plain(modes.m_DailyLockLabel)));
    Print("  " + MenuScreens::GetModeName(Mode::Endless) + ": open, " +
          DescribeOfferedGuilds(Mode::Endless, Lanes::Multi) + "; levels reached " +
          std::to_string(endless.m_MultiLaneTotal) + " multi lane, " +
          std::to_string(endless.m_SingleLaneTotal) + " single lane");
}

// The total is asked for campaign mode whatever mode is current. Progress 12 in a campaign of 30
// waves reads "wave 12 of 30".
std::string DescribeWaves(Campaign::Type a_Campaign, int a_Wave) {
    const Campaign* campaign = ContentManager::Instance().GetCampaignByType(a_Campaign);
    const int waves =
        GameFlowManager::Instance().GetNumWavesByGameModeAndCampaign(Mode::Campaign, campaign);
    return "wave " + std::to_string(a_Wave) + " of " + std::to_string(waves);
}

// The base game first, then the campaigns the campaign selection shows.
std::vector<const Campaign*> GetCampaigns() {
    const ContentManager& content = ContentManager::Instance();
    std::vector<const Campaign*> campaigns;
    if (content.m_BaseGameTemplate) {
        campaigns.push_back(content.m_BaseGameTemplate);
    }
    for (const Campaign* campaign : content.m_CampaignTemplates) {
        // Null templates are skipped, and so is the base game if the list holds it too: it was
        // pushed first and would otherwise appear twice in a guild's line.
        if (campaign && campaign != content.m_BaseGameTemplate) {
            campaigns.push_back(campaign);
        }
    }
    return campaigns;
}

// An empty a_Lock means open; other text is printed as the reason for the lock. The ", completed"
// at the end follows the inventory's own answer and is not worked out from the two wave numbers.
std::string DescribeCampaign(Campaign::Type a_Campaign, const std::string& a_Lock) {
    const InventoryManager& inventory = InventoryManager::Instance();
    std::string line =
        "  " + Plain(MenuScreens::GetCampaignName(a_Campaign)) + ": " +
        (a_Lock.empty() ? std::string("open") : "locked: " + Plain(a_Lock)) + "; best " +
        DescribeWaves(a_Campaign, inventory.GetBestGuildProgressForCampaign(a_Campaign));
    return inventory.IsCampaignCompleted(a_Campaign) ? line + ", completed" : line;
}

void PrintCampaigns() {
    Print("campaigns:");
    // The base game is no button of the campaign selection: it is always open.
    if (const Campaign* base = ContentManager::Instance().m_BaseGameTemplate) {
        Print(DescribeCampaign(base->m_Type, ""));
    }
    for (const CampaignButton& button : MenuScreens::GetCampaignButtons()) {
        Print(DescribeCampaign(button.m_Campaign, button.m_IsUnlocked ? "" : button.m_LockLabel));
    }
}

void PrintGuilds() {
    Print("guilds:");
    for (const GuildButton& button : MenuScreens::GetGuildButtons()) {
        Print(
            "  " + Plain(button.m_Name) + ": " +
            (button.m_IsUnlocked ? std::string("open") : "locked: " + Plain(button.m_Description)) +
            (button.m_IsSelected ? ", selected" : ""));
    }
}

void PrintGuildProgress() {
    const ContentManager& content = ContentManager::Instance();
    const InventoryManager& inventory = InventoryManager::Instance();
    Print("guild progress:");
    for (const Guild* guild : content.m_GuildTemplates) {
        if (!guild) {
            continue;
        }
        const Guild::Type type = guild->m_GuildType;
        std::vector<std::string> campaigns;
        for (const Campaign* campaign : GetCampaigns()) {
            const int progress = inventory.GetCampaignProgress(type, campaign->m_Type);
            // Campaigns without progress are left out, and a guild with none left reads "no
            // campaign waves yet". Wave 5 of 30 in one campaign and a completed one of 20 give "A
            // wave 5 of 30, B wave 20 of 20 (completed)".
            if (progress > 0) {
                campaigns.push_back(Plain(MenuScreens::GetCampaignName(campaign->m_Type)) + " " +
                                    DescribeWaves(campaign->m_Type, progress) +
                                    (inventory.IsGuildCompletedForCampaign(type, campaign->m_Type)
                                         ? " (completed)"
                                         : ""));
            }
        }
        Print(
            "  " + Plain(MenuScreens::GetGuildName(type)) + ": " +
            (campaigns.empty() ? std::string("no campaign waves yet") : Join(campaigns)) +
            "; gauntlet level " + std::to_string(inventory.GetChallengeModeLevel(type)) +
            "; endless best wave " +
            std::to_string(inventory.GetEndlessLevelReached(type, Lanes::Multi)) + " multi lane, " +
            std::to_string(inventory.GetEndlessLevelReached(type, Lanes::Single)) + " single lane");
    }
}

// RunProgress calls SetSimDate before this, so that --date decides which day counts as today.
void PrintDaily() {
    const InventoryManager& inventory = InventoryManager::Instance();
    const DailyStatsWeek week = inventory.GetDailyStatsWeek();
    Print("daily: best score ever " + std::to_string(inventory.m_SaveData.m_DailyModeScore) +
          ", today (" + platform::WallClock::FormatDate(platform::WallClock::Now()) + ") " +
          std::to_string(MenuScreens::GetDailyDetails().m_TodaysBestScore) + ", " +
          std::to_string(week.m_NumDailyPlayed) + " day(s) played");
    std::vector<std::string> scores;
    for (const int score : week.m_BestScores) {
        scores.push_back(std::to_string(score));
    }
    Print("daily week, today first: " + Join(scores) + "; weekly average " +
          std::to_string(week.m_WeeklyAverage) + ", best of the kept days " +
          std::to_string(week.m_BestDailyScore));
}

// Checks and reads the player's files before setting anything up, so a refused folder or an
// unreadable file ends the command before any report line. The reason goes to stderr, and
// CLI::RuntimeError carries the exit code.
void RunProgress(const ProgressOptions& a_Options) {
    // Only a folder named with --data has to exist. The default one may be missing, and the
    // report's first line then says that nothing is saved yet.
    const bool isGiven = !a_Options.m_Folders.m_Data.empty();
    const std::string folder =
        isGiven ? a_Options.m_Folders.m_Data : platform::DataFolder::GetDefaultPath();
    // With an error code the check does not throw: a path that cannot be examined gives false and
    // counts as missing.
    std::error_code error;
    const bool exists = std::filesystem::is_directory(folder, error);
    if (isGiven && !exists) {
        std::fprintf(stderr, "sim progress: there is no folder %s\n", folder.c_str());
        throw CLI::RuntimeError(kNoFolderExitCode);
    }
    const SavedProgress saved = SavedProgress::Read(folder);
    if (!saved.m_Problem.empty()) {
        std::fprintf(stderr, "sim progress: %s; nothing was changed\n", saved.m_Problem.c_str());
        throw CLI::RuntimeError(kDamagedFileExitCode);
    }
    // Whatever the game writes while it answers goes to a folder of its own, never the player's.
    const SimDataFolder scratch;
    SetSimDate(a_Options.m_Date);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    InventoryManager& inventory = InventoryManager::Instance();
    // Replaces what the singleton holds in memory, which is where the print functions look.
    // Without these two copies the report would not show the progress read from the folder.
    inventory.m_SaveData = saved.m_SaveData;
    inventory.m_StatsSaveData = saved.m_Stats;
    GameFlowManager::Instance().SetGameMode(Mode::Campaign, Lanes::Multi);

    Print("progress in " + folder + (exists ? "" : " (nothing saved yet)"));
    PrintModes();
    PrintCampaigns();
    PrintGuilds();
    PrintGuildProgress();
    Print(std::string("legacy bonus: ") +
          (inventory.m_SaveData.m_HasLegacyBonus
               ? "the next run that is not a daily starts with the legacy tower"
               : "none"));
    PrintDaily();
}

}  // namespace

void AddProgressCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "progress", "Print the progress saved in the player's files; nothing is written.");
    // CLI11 keeps references to these fields and fills them when the command line is parsed, after
    // this function has returned. The callback's copy of the pointer keeps them alive until then.
    auto options = std::make_shared<ProgressOptions>();
    AddContentOption(*command, options->m_Folders);
    command->add_option("--data", options->m_Folders.m_Data,
                        "The folder of the player's files (default: the player's own)");
    AddDateOption(*command, options->m_Date,
                  "The UTC day that is today for the daily results, YYYY-MM-DD (default: today)");
    command->callback([options]() { RunProgress(*options); });
}
