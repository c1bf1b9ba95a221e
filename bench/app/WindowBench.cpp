#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/Crowd.h"
#include "app/GameApp.h"
#include "app/ShotScript.h"
#include "core/RunServices.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "presentation/ViewManager.h"

// The window needs a display: run under `xvfb-run -a -s "-screen 0 1280x720x24"` with
// LIBGL_ALWAYS_SOFTWARE=1 for the software renderer.
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMaxStartFrames = 600;
constexpr std::size_t kCrowd = 40;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void EndApp(std::unique_ptr<GameApp>& a_App) {
    a_App.reset();
    platform::ResetEngine();
    RunServices::Get().Reset();
}

bool IsOnMainMenu() {
    return ViewManager::HasInstance() &&
           ViewManager::Instance().GetScreen() == ViewManager::Screen::MainMenu;
}

// Starts the game from nothing, steps frames until a_IsThere holds, and ends it untimed, once
// per iteration.
template <class Condition>
void TimeWindowStart(benchmark::State& a_State, Condition a_IsThere) {
    const platform::ScopedDataFolder dataFolder;
    for (auto _ : a_State) {
        GameApp::Settings settings;
        settings.m_FixedFrameTime = kFrameTime;
        auto app = std::make_unique<GameApp>(settings);
        if (!app->Start()) {
            a_State.SkipWithError("the window cannot open (no display?)");
            break;
        }
        int frames = 0;
        do {
            app->Step(kFrameTime);
        } while (++frames < kMaxStartFrames && !a_IsThere(frames));
        a_State.PauseTiming();
        EndApp(app);
        a_State.ResumeTiming();
    }
    a_State.counters["peak_MB"] = PeakMegabytes();
}

// From nothing to the first drawn frame: the window, OpenGL, the font, the content and the
// start-up chain begun. What the player waits for beyond it is the authored logo (a second).
void BM_WindowStartToFirstFrame(benchmark::State& a_State) {
    TimeWindowStart(a_State, [](int) { return true; });
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// From nothing to the first frame that draws the main menu, with the logo's second and the fade
// stepped as fast as frames draw (about 60 of them).
void BM_WindowStartToMainMenu(benchmark::State& a_State) {
    TimeWindowStart(a_State, [](int) { return IsOnMainMenu(); });
}
BENCHMARK(BM_WindowStartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of a run with a full wave walking and being shot at, on the software renderer.
void BM_WindowFrameWithAFullWave(benchmark::State& a_State) {
    const platform::ScopedDataFolder dataFolder;
    GameApp::Settings settings;
    settings.m_FixedFrameTime = kFrameTime;
    std::string error;
    if (!ReadShotScript(std::string(SHOREGUARD_SOURCE_DIR) + "/tests/app/data/one-turn.script",
                        settings.m_Script, error)) {
        a_State.SkipWithError(error.c_str());
        return;
    }
    auto app = std::make_unique<GameApp>(settings);
    if (!app->Start()) {
        a_State.SkipWithError("the window cannot open (no display?)");
        return;
    }
    for (int frame = 0; frame < 2000 && !app->IsScriptDone(); ++frame) {
        app->Step(kFrameTime);
    }
    for (std::size_t i = 0; i < kCrowd * 2; ++i) {
        KeepCrowd(kCrowd);
        app->Step(kFrameTime);
    }
    double worst = 0.0;
    for (auto _ : a_State) {
        const auto start = std::chrono::steady_clock::now();
        KeepCrowd(kCrowd);
        app->Step(kFrameTime);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }
    a_State.counters["worst_ms"] = worst;
    a_State.counters["peak_MB"] = PeakMegabytes();
    EndApp(app);
}
BENCHMARK(BM_WindowFrameWithAFullWave)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
