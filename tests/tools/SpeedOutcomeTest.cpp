#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BotPlayer.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace {

class SpeedOutcomeTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::ResetEngine();
        RunServices::Get().Reset();
    }

    struct Outcome {
        std::string m_Hash;
        std::uint64_t m_Frames = 0;
        std::uint64_t m_Steps = 0;
    };

    // The bot plays a_Waves waves at the speed step a_Step on an empty engine.
    static Outcome Play(int a_Step, int a_Waves) {
        const platform::ScopedDataFolder profile;
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        NamedRunChoice choice;
        choice.m_Mode = "Campaign";
        choice.m_Guild = "Founders";
        choice.m_Seed = 1;
        PlaySession session(choice);
        GameManager::Instance().SetSpeedStep(a_Step);
        const std::uint64_t frames = platform::Clock::Get().GetFrameCount();
        const std::uint64_t steps = platform::Clock::Get().GetFixedStepCount();
        // Untried placements: the speed is what is under test, not the search.
        BotPlayer(session, false, 0)
            .PlayRun(a_Waves, BotPlayer::kStuckAfterTurns, [](const BotPlayer::WaveReport&) {});
        return {session.GetStateHash(), platform::Clock::Get().GetFrameCount() - frames,
                platform::Clock::Get().GetFixedStepCount() - steps};
    }
};

// A faster game runs more steps per frame of the same length, so a wave ends as it would at the
// normal speed: the same hash at 1, 1.5, 2 and 3, reached in fewer frames. One wave, four, and
// the whole run (0) to its end, which longer steps would change.
TEST_F(SpeedOutcomeTest, AWaveAndAShortBotRunEndTheSameAtEverySpeed) {
    for (const int waves : {1, 4, 0}) {
        SCOPED_TRACE(waves);
        const Outcome normal = Play(0, waves);
        for (int step = 1; step < static_cast<int>(GameManager::kSpeedSteps.size()); ++step) {
            SCOPED_TRACE(GameManager::kSpeedSteps[static_cast<std::size_t>(step)]);
            const Outcome fast = Play(step, waves);
            EXPECT_EQ(fast.m_Hash, normal.m_Hash);

            EXPECT_LT(fast.m_Frames, normal.m_Frames) << "the speed made no difference";
        }
    }
}

}  // namespace
