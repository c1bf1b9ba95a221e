#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/Crowd.h"
#include "app/GameApp.h"
#include "app/ShotScript.h"
#include "platform/DataFolder.h"

namespace {

// A script whose button never shows gives up after this many frames (several minutes of play).
constexpr int kFrameBudget = 20000;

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
    int totalFrames = 0;
    cli.add_option("--frames", totalFrames,
                   "Frames to run in all (default: until the script is done and the last "
                   "screenshot taken, at most " +
                       std::to_string(kFrameBudget) + ")");
    CLI11_PARSE(cli, a_Argc, a_Argv);

    GameApp::Settings settings;
    settings.m_FixedFrameTime = 1.0f / 60.0f;
    settings.m_Seed = seed;
    settings.m_ScreenshotFrames = frames;
    settings.m_ScreenshotFolder = folder;
    if (totalFrames > 0) {
        settings.m_MaxFrames = totalFrames;
    } else {
        settings.m_StopWhenScriptDone = true;
        if (!script.empty()) {
            settings.m_MaxFrames = kFrameBudget;
        } else if (!frames.empty()) {
            settings.m_MaxFrames = *std::max_element(frames.begin(), frames.end());
        } else {
            settings.m_MaxFrames = 120;
        }
    }
    settings.m_ReportFrameTimes = report;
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
    if (crowd > 0) {
        settings.m_OnFrame = [crowd](int) { KeepCrowd(static_cast<std::size_t>(crowd)); };
    }
    GameApp app(std::move(settings));
    if (!app.Start()) {
        return 1;
    }
    return app.Run();
}
