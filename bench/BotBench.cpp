#include <benchmark/benchmark.h>

#include <chrono>

#include "BotPlayer.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace {

constexpr int kBotBenchWaves = 40;

// Whole runs of the bot, forty waves or defeat, one seed after another: runs per second and the
// combat time they fought over the wall time they took.
void BM_BotRuns(benchmark::State& a_State) {
    const platform::ScopedDataFolder dataFolder;
    NamedRunChoice choice;
    choice.m_Mode = "Campaign";
    double combatSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : a_State) {
        a_State.PauseTiming();
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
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
BENCHMARK(BM_BotRuns)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
