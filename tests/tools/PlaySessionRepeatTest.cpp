#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BotPlayer.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "core/RunServices.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace {

// One run of a series: what is chosen, and what is played in it.
struct SeriesRun {
    const char* m_Name;
    NamedRunChoice m_Choice;
    // A file of data/replays/; empty: the bot plays m_BotWaves waves (0: the whole run).
    const char* m_Actions;
    int m_BotWaves;
};

NamedRunChoice Choose(const char* a_Mode, const char* a_Guild, int a_Seed) {
    NamedRunChoice choice;
    choice.m_Mode = a_Mode;
    choice.m_Guild = a_Guild;
    choice.m_Seed = a_Seed;
    return choice;
}

// Runs joined through the game's own flow in one engine, as a player plays one after the other:
// each is left for the menus (abandoned while it still goes, its end screen paged through, then
// continue) and the next is chosen there and entered through the screen fade. Every run ends on
// the state hash it reaches alone on an empty engine: nothing of one run steers the next.
class PlaySessionRepeatTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::ResetEngine();
        RunServices::Get().Reset();
    }

    static void Play(PlaySession& a_Session, const SeriesRun& a_Run) {
        if (*a_Run.m_Actions) {
            std::ifstream actions(std::string(SHOREGUARD_TEST_DATA_DIR) + "/replays/" +
                                  a_Run.m_Actions);
            for (std::string line; !a_Session.IsOver() && std::getline(actions, line);) {
                a_Session.Apply(line);
            }
            return;
        }
        BotPlayer(a_Session, false)
            .PlayRun(a_Run.m_BotWaves, BotPlayer::kStuckAfterTurns,
                     [](const BotPlayer::WaveReport&) {});
    }

    static std::string PlayAlone(const SeriesRun& a_Run) {
        const platform::ScopedDataFolder profile;
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        PlaySession session(a_Run.m_Choice);
        Play(session, a_Run);
        return session.GetStateHash();
    }
};

TEST_F(PlaySessionRepeatTest, RunsJoinedThroughTheMenusEndAsEachEndsAlone) {
    const SeriesRun runs[] = {
        {"campaign", Choose("Campaign", "Founders", 1), "campaign-founders.txt", 0},
        {"endless, left with a group held", Choose("Endless", "Cannoneers", 7),
         "endless-cannoneers.txt", 0},
        // Back to the daily details, not the main menu, and from there into the next run.
        {"daily", Choose("Daily", "Founders", 5), "", 3},
        {"gauntlet", Choose("Gauntlet", "Merchants", 3), "gauntlet-merchants.txt", 0},
        {"a whole campaign run, to its defeat", Choose("Campaign", "Architects", 2), "", 0},
        {"the first run again", Choose("Campaign", "Founders", 1), "campaign-founders.txt", 0},
    };
    std::vector<std::string> alone;
    for (const SeriesRun& run : runs) {
        alone.push_back(PlayAlone(run));
    }
    // The hash `sim play` ends on for the same actions in a process of its own.
    EXPECT_EQ(alone.front(), "0bfd7443bfdf9b4c");

    // Each run on a fresh profile, as the bot plays a series without a folder of the player's:
    // what one run unlocks would change the next one's decks.
    std::optional<platform::ScopedDataFolder> profile;
    profile.emplace();
    platform::ResetEngine();
    LoadSimContent(GetDefaultContentFolder());
    std::unique_ptr<PlaySession> session;
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(runs[i].m_Name);
        if (!session) {
            session = std::make_unique<PlaySession>(runs[i].m_Choice);
        } else {
            profile.reset();
            profile.emplace();
            session->ReloadProfile();
            ASSERT_TRUE(session->StartNextRun(runs[i].m_Choice));
        }
        Play(*session, runs[i]);
        EXPECT_EQ(session->GetStateHash(), alone[i]);
        ASSERT_TRUE(BotPlayer(*session, false).LeaveRun([](const RunEndReport&) {}));
    }
}

}  // namespace
