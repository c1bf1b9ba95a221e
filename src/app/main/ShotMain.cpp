/*
 * Reads the options, builds the game's settings from them and runs the game on a data folder of
 * its own. The day is fixed, the script read and the profile copied before the game is built, so a
 * failure in one of these ends the tool with 2 before the game starts. A failed start returns 1;
 * otherwise the result of Run is returned.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/Crowd.h"
#include "app/GameApp.h"
#include "app/ShotScript.h"
#include "platform/DataFolder.h"
#include "platform/WallClock.h"

namespace {

// A script whose button never shows gives up after this many frames (a hundred seconds of play).
constexpr int kFrameBudget = 6000;

// The player's files of a_Profile, copied into the tool's own data folder a_Into: progress to
// start from, while the profile itself stays as it was.
bool CopyProfile(const std::string& a_Profile, const std::string& a_Into) {
    std::error_code error;
    if (!std::filesystem::is_directory(a_Profile, error)) {
        std::fprintf(stderr, "--profile %s: not a folder\n", a_Profile.c_str());
        return false;
    }
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(a_Profile, error)) {
        // Only files directly in the folder are copied; subfolders are skipped.
        if (entry.is_regular_file()) {
            std::filesystem::copy_file(
                entry.path(), std::filesystem::path(a_Into) / entry.path().filename(), error);
        }
        // Checked after each entry, as the next copy would reset the error.
        if (error) {
            std::fprintf(stderr, "--profile %s: %s cannot be copied: %s\n", a_Profile.c_str(),
                         entry.path().filename().c_str(), error.message().c_str());
            return false;
        }
    }
    // Set here when the folder could not be opened, in which case the loop had no entries.
    if (error) {
        std::fprintf(stderr, "--profile %s: %s\n", a_Profile.c_str(), error.message().c_str());
    }
    return !error;
}

}  // namespace

// The game in a window played by a script, saving what the window shows at given frames.
int main(int a_Argc, char** a_Argv) {
    CLI::App cli("Plays the game in its window from a script and saves screenshots.");
    int seed = 1;
    std::string script;
    std::vector<int> frames;
    std::string folder = ".";
    bool report = false;
    int crowd = 0;
    cli.add_option("--seed", seed, "Run seed")->capture_default_str();
    cli.add_option("--script", script, "Player actions, one per line");
    cli.add_option("--screenshot-at", frames, "Frames to save, e.g. 120,480")->delimiter(',');
    cli.add_option("--screenshot-dir", folder, "Where the PNG files go")->capture_default_str();
    cli.add_flag("--report", report,
                 "Print the time to the main menu, frame times every second and the peak memory");
    cli.add_option("--crowd", crowd,
                   "After the script, keep this many enemies walking the lanes (frame times with a "
                   "full wave)");
    std::string profile;
    cli.add_option("--profile", profile,
                   "A folder of a player's files to start from (copied; the folder is not "
                   "changed)");
    std::string date;
    cli.add_option("--date", date, "The day the game takes for today, YYYY-MM-DD (noon UTC)");
    int totalFrames = 0;
    cli.add_option("--frames", totalFrames,
                   "Frames to run in all (default: until the script is done and the last "
                   "screenshot taken, at most " +
                       std::to_string(kFrameBudget) + ")");
    // Returns from main on a bad option and also on --help, with the code CLI11 picks.
    CLI11_PARSE(cli, a_Argc, a_Argv);

    GameApp::Settings settings;
    // With this step the budget of 6000 frames makes 6000 / 60 = 100 seconds.
    settings.m_FixedFrameTime = 1.0f / 60.0f;
    settings.m_Seed = seed;
    settings.m_ScreenshotFrames = frames;
    settings.m_ScreenshotFolder = folder;
    // The first case that fits wins. --frames 300 gives 300 whatever else is set; a script without
    // a crowd runs until it is done or the budget is spent; --screenshot-at 120,480 without a
    // script gives 480. A script with a crowd and no --frames also takes the highest screenshot
    // frame, or 120 when there is none.
    if (totalFrames > 0) {
        settings.m_MaxFrames = totalFrames;
    } else if (!script.empty() && crowd == 0) {
        // A crowd walks on after the script, for as long as --frames says.
        settings.m_StopWhenScriptDone = true;
        settings.m_MaxFrames = kFrameBudget;
    } else if (!frames.empty()) {
        settings.m_MaxFrames = *std::max_element(frames.begin(), frames.end());
    } else {
        settings.m_MaxFrames = 120;
    }
    settings.m_ReportFrameTimes = report;
    if (!date.empty()) {
        const std::optional<std::chrono::year_month_day> day = platform::WallClock::ParseDate(date);
        if (!day) {
            std::fprintf(stderr, "--date %s: not a day written YYYY-MM-DD\n", date.c_str());
            return 2;
        }
        // Set before the game is built, so that its start already sees the chosen day.
        platform::WallClock::SetFixed(platform::WallClock::NoonOf(*day));
    }
    if (!script.empty()) {
        std::string error;
        if (!ReadShotScript(script, settings.m_Script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    std::filesystem::create_directories(folder);
    // The player's own saves are never touched.
    const platform::ScopedDataFolder dataFolder;
    // The copy needs dataFolder to exist, and must be done before the game starts.
    if (!profile.empty() && !CopyProfile(profile, dataFolder.GetPath())) {
        return 2;
    }
    if (crowd > 0) {
        // Takes crowd by value, as the hook is kept in the settings that move into the game.
        settings.m_OnFrame = [crowd](int) { KeepCrowd(static_cast<std::size_t>(crowd)); };
    }
    // Declared after dataFolder, so it is destroyed first and the folder's override outlasts the
    // game.
    GameApp app(std::move(settings));
    if (!app.Start()) {
        return 1;
    }
    return app.Run();
}
