#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BotPlayer.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "core/RunServices.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace {

constexpr int kBotBenchWaves = 40;

// Whole runs of the bot, forty waves or defeat, one seed after another: runs per second and the
// combat time they fought over the wall time they took. a_Saves false plays them without the run
// save, for the figure a save every turn is weighed against.
void PlayBotRuns(benchmark::State& a_State, bool a_Saves) {
    const platform::ScopedDataFolder dataFolder;
    NamedRunChoice choice;
    choice.m_Mode = "Campaign";
    double combatSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        if (!a_Saves) {
            RunServices::Get().m_Save = std::make_shared<RunSaveHooks>();
        }
        ++choice.m_Seed;
        a_State.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        PlaySession session(choice);
        // Untried placements: the trials run in copies, whose fights this clock never sees.
        BotPlayer bot(session, false, 0);
        const BotPlayer::RunReport report = bot.PlayRun(kBotBenchWaves, BotPlayer::kStuckAfterTurns,
                                                        [](const BotPlayer::WaveReport&) {});
        benchmark::DoNotOptimize(report.m_Score);
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        combatSeconds += platform::Clock::Get().GetTotalCombatTime();
    }
    a_State.SetItemsProcessed(a_State.iterations());
    a_State.counters["x_real_time"] = wallSeconds > 0.0 ? combatSeconds / wallSeconds : 0.0;
    a_State.counters["combat_s_per_run"] =
        combatSeconds / static_cast<double>(a_State.iterations());
}

// The run is saved at every build phase.
void BM_BotRuns(benchmark::State& a_State) {
    PlayBotRuns(a_State, true);
}
BENCHMARK(BM_BotRuns)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BotRunsWithoutSaves(benchmark::State& a_State) {
    PlayBotRuns(a_State, false);
}
BENCHMARK(BM_BotRunsWithoutSaves)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same runs, each continued from its save in a fresh engine at every build phase: what
// saving and restoring a whole run every turn costs beside BM_BotRuns (which saves every turn
// too).
void BM_BotRunsResumingEveryTurn(benchmark::State& a_State) {
    const platform::ScopedDataFolder dataFolder;
    NamedRunChoice choice;
    choice.m_Mode = "Campaign";
    int resumes = 0;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        ++choice.m_Seed;
        a_State.ResumeTiming();
        PlaySession session(choice);
        session.m_OnBuildPhaseReached = [&session, &resumes] {
            resumes += session.ContinueInFreshEngine(GetDefaultContentFolder()) ? 1 : 0;
        };
        // Untried, as BM_BotRuns plays: the difference is the saving and restoring.
        BotPlayer bot(session, false, 0);
        const BotPlayer::RunReport report = bot.PlayRun(kBotBenchWaves, BotPlayer::kStuckAfterTurns,
                                                        [](const BotPlayer::WaveReport&) {});
        benchmark::DoNotOptimize(report.m_Score);
    }
    a_State.SetItemsProcessed(a_State.iterations());
    a_State.counters["resumes_per_run"] =
        static_cast<double>(resumes) / static_cast<double>(a_State.iterations());
}
BENCHMARK(BM_BotRunsResumingEveryTurn)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
