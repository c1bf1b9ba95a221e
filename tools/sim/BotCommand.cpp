#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "BotPlayer.h"
#include "Commands.h"
#include "NumberRange.h"
#include "PlaySession.h"
#include "RunEndText.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "core/flow/RunEndRecord.h"
#include "platform/Engine.h"
#include "platform/SilentAudioBackend.h"
#include "presentation/AudioManager.h"

namespace {

// Exit code when a run neither won nor lost in time, or could not be left for the next one.
constexpr int kBotStuckExitCode = 4;
constexpr int kBotRecordExitCode = 3;
constexpr int kMaxRuns = 10000;
// Every wave of the longest run is a turn, and there may be some more.
constexpr int kMaxStuckAfter = 10 * kMaxWave;

struct BotOptions {
    NamedRunChoice m_Choice;
    SimFolders m_Folders;
    int m_Runs = 1;
    int m_MaxWaves = 0;
    int m_StuckAfter = BotPlayer::kStuckAfterTurns;
    // Every this many turns the run is saved and continued in a fresh engine; 0: never.
    int m_ResumeEvery = 0;
    bool m_Trace = false;
    int m_Trials = BotPlayer::kDefaultTrials;
    std::string m_Record;
    // none: no sound at all, as headless runs go; silent: every sound asked of a backend that
    // plays nothing; muted: the same with both mute switches on.
    std::string m_Sound = "none";
};

// The sound the series runs with; the silent backend when there is one, to count what it played.
std::shared_ptr<platform::SilentAudioBackend> SetUpBotSound(const std::string& a_Sound) {
    if (a_Sound == "none") {
        AudioManager::SetBackend(nullptr);
        return nullptr;
    }
    auto backend = std::make_shared<platform::SilentAudioBackend>();
    AudioManager::SetBackend(backend);
    auto manager = std::make_unique<AudioManager>();
    manager->m_MuteSounds = a_Sound == "muted";
    manager->m_MuteAmbience = a_Sound == "muted";
    AudioManager::SetTemplate(std::move(manager));
    AudioManager::Get();
    return backend;
}

// Every K-th build phase was just saved as it began: the run goes on from that file in a fresh
// engine, as after a quit.
void ResumeWhenDue(PlaySession& a_Session, const BotOptions& a_Options, int& a_BuildPhases) {
    if (a_Options.m_ResumeEvery <= 0 || ++a_BuildPhases < a_Options.m_ResumeEvery ||
        a_Session.IsOver() || !a_Session.IsInBuildPhase()) {
        return;
    }
    a_BuildPhases = 0;
    if (!a_Session.ContinueInFreshEngine(a_Options.m_Folders.GetContentFolder())) {
        std::printf("the saved run could not be continued\n");
    }
}

// Plays the run the session shows and leaves it for the menus; false when it would not go.
bool BotPlayOneRun(PlaySession& a_Session, const BotOptions& a_Options,
                   BotPlayer::RunReport& a_Report) {
    int buildPhases = 0;
    a_Session.m_OnBuildPhaseReached = [&] { ResumeWhenDue(a_Session, a_Options, buildPhases); };
    if (!a_Options.m_Record.empty() && !a_Session.StartRecording(a_Options.m_Record)) {
        std::fprintf(stderr, "cannot write the recording %s\n", a_Options.m_Record.c_str());
        throw CLI::RuntimeError(kBotRecordExitCode);
    }
    BotPlayer bot(a_Session, a_Options.m_Trace, a_Options.m_Trials);
    a_Report = bot.PlayRun(
        a_Options.m_MaxWaves, a_Options.m_StuckAfter, [](const BotPlayer::WaveReport& a_Wave) {
            std::printf("wave %d: lives %d, coins %d, towers %d, kills %d\n", a_Wave.m_Wave,
                        a_Wave.m_Lives, a_Wave.m_Coins, a_Wave.m_Towers, a_Wave.m_EnemiesKilled);
        });
    // The hash is the one `sim replay` prints for the run's recording: leaving comes after it.
    std::printf("%s at wave %d, score %d, state hash %s%s%s\n",
                BotPlayer::GetOutcomeName(a_Report.m_Outcome), a_Report.m_WaveReached,
                a_Report.m_Score, a_Session.GetStateHash().c_str(),
                a_Report.m_Reason.empty() ? "" : ": ", a_Report.m_Reason.c_str());
    a_Session.StopRecording();
    // What the run opened up is known once it has ended; a stopped run ends by abandon.
    const bool hasLeft = bot.LeaveRun([](const RunEndReport& a_End) {
        if (!a_End.m_NewlyUnlocked.empty()) {
            std::printf("unlocked: %s\n",
                        RunEndText::DescribeUnlocks(a_End.m_NewlyUnlocked).c_str());
        }
    });
    std::fflush(stdout);
    return hasLeft;
}

void RunBot(const BotOptions& a_Options) {
    if (!a_Options.m_Record.empty() && a_Options.m_Runs > 1) {
        throw CLI::ValidationError("--record", "records one run; leave --runs out");
    }
    // The seeds count up from --seed, and the last must be a seed too.
    const std::int64_t lastSeed = std::int64_t{a_Options.m_Choice.m_Seed} + a_Options.m_Runs - 1;
    if (lastSeed > kSeedRange.m_Max) {
        throw CLI::ValidationError(
            "--runs", "the seeds of " + std::to_string(a_Options.m_Runs) + " runs from --seed " +
                          std::to_string(a_Options.m_Choice.m_Seed) + " would end past " +
                          std::to_string(kSeedRange.m_Max) +
                          ": --seed + --runs - 1 must be a seed, " + kSeedRange.Describe());
    }
    // One engine for the whole series, emptied once: every run after the first is entered from
    // the menus the one before went back to, as a player plays one after the other.
    platform::ResetEngine();
    const std::shared_ptr<platform::SilentAudioBackend> sound = SetUpBotSound(a_Options.m_Sound);
    SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    std::unique_ptr<PlaySession> session;
    int wins = 0;
    int stuck = 0;
    bool leftEveryRun = true;
    std::map<int, int> wavesReached;
    for (int run = 0; run < a_Options.m_Runs && leftEveryRun; ++run) {
        NamedRunChoice choice = a_Options.m_Choice;
        choice.m_Seed += run;
        if (a_Options.m_Runs > 1) {
            std::printf("seed %d\n", choice.m_Seed);
        }
        if (!session) {
            session = std::make_unique<PlaySession>(choice);
        } else {
            // Without a folder of the player's, every run starts on a fresh profile, so a seed
            // plays the same alone or in a series (what one run unlocks would change the next
            // one's decks).
            if (dataFolder.Renew()) {
                session->ReloadProfile();
            }
            // A run that does not come is stuck in its report: no build phase to play.
            session->StartNextRun(choice);
        }
        BotPlayer::RunReport report;
        leftEveryRun = BotPlayOneRun(*session, a_Options, report);
        wins += report.m_Outcome == BotPlayer::Outcome::Victory ? 1 : 0;
        stuck += report.m_Outcome == BotPlayer::Outcome::Stuck ? 1 : 0;
        ++wavesReached[report.m_WaveReached];
    }
    if (a_Options.m_Runs > 1) {
        std::printf("runs %d: won %d (%.0f%%), stuck %d\n", a_Options.m_Runs, wins,
                    100.0 * wins / a_Options.m_Runs, stuck);
        std::string distribution;
        for (const auto& [wave, count] : wavesReached) {
            distribution += " " + std::to_string(wave) + ":" + std::to_string(count);
        }
        std::printf("waves reached (wave:runs):%s\n", distribution.c_str());
    }
    if (sound) {
        std::fprintf(stderr, "sounds played %zu\n", sound->GetPlayedClips().size());
        // Each kind heard, by its clips' name, with how often.
        std::map<std::string, int> kinds;
        for (const platform::SilentAudioBackend::Clip& clip : sound->GetPlayedClips()) {
            ++kinds[clip.m_Clip.substr(0, clip.m_Clip.rfind('_'))];
        }
        std::string heard;
        for (const auto& [kind, count] : kinds) {
            heard += " " + kind + ":" + std::to_string(count);
        }
        std::fprintf(stderr, "sounds heard (kind:times):%s\n", heard.c_str());
    }
    if (!leftEveryRun) {
        std::fprintf(stderr, "a run could not be left for the menus; the series stopped there\n");
    }
    if (stuck > 0 || !leftEveryRun) {
        throw CLI::RuntimeError(kBotStuckExitCode);
    }
}

}  // namespace

void AddBotCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "bot", "Let a simple deterministic player play whole runs through the player's actions.");
    auto options = std::make_shared<BotOptions>();
    AddRunChoiceOptions(*command, options->m_Choice);
    AddContentOption(*command, options->m_Folders);
    AddDataOption(*command, options->m_Folders);
    CheckRange(*command->add_option("--runs", options->m_Runs,
                                    "Runs to play, on seeds counting up from --seed"),
               {1, kMaxRuns});
    CheckRange(*command->add_option("--max-waves", options->m_MaxWaves,
                                    "Stop each run after this many waves (0: play it out)"),
               {0, kMaxWave});
    CheckRange(*command->add_option("--stuck-after", options->m_StuckAfter,
                                    "Turns after which a run that has not ended counts as stuck"),
               {1, kMaxStuckAfter});
    CheckRange(*command->add_option("--trials", options->m_Trials,
                                    "Best rated spots tried against the coming wave for each "
                                    "card (0: play the best rated untried)"),
               {0, BotPlayer::kMaxTrials});
    command->add_option("--record", options->m_Record,
                        "Write the run's actions to a file that `sim replay` plays again");
    command->add_option("--sound", options->m_Sound, "Sound of the runs: none, silent or muted")
        ->check(CLI::IsMember({"none", "silent", "muted"}));
    command->add_flag("--trace", options->m_Trace,
                      "Print the bot's actions and their answers, and the island after each wave");
    CheckRange(*command->add_option("--resume-every", options->m_ResumeEvery,
                                    "Continue the run from its save in a fresh engine at every "
                                    "this many build phases (0: never)"),
               {0, kMaxStuckAfter});
    command->callback([options]() { RunBot(*options); });
}
