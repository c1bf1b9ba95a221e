#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlaySession.h"
#include "RunSetup.h"
#include "core/RunServices.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"

namespace {

// The same run played twice in one process, the second on an engine the first has used, ends
// on the same state hash: nothing of one run steers the next.
class PlaySessionRepeatTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::ResetEngine();
        RunServices::Get().Reset();
    }

    static std::string Play(const RunChoice& a_Choice, const std::string& a_Actions) {
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        PlaySession session(a_Choice);
        std::ifstream actions(std::string(SHOREGUARD_TEST_DATA_DIR) + "/replays/" + a_Actions);
        for (std::string line; !session.IsOver() && std::getline(actions, line);) {
            session.Apply(line);
        }
        return session.GetStateHash();
    }
};

TEST_F(PlaySessionRepeatTest, TheSameRunTwiceInOneProcessEndsOnTheSameHash) {
    const platform::ScopedDataFolder dataFolder;
    RunChoice choice;
    choice.m_Seed = 1;
    const std::string first = Play(choice, "campaign-founders.txt");
    // Another run in between moves every shared generator on.
    RunChoice other = choice;
    other.m_Seed = 3;
    other.m_Mode = "Gauntlet";
    other.m_Guild = "Merchants";
    Play(other, "gauntlet-merchants.txt");
    EXPECT_EQ(Play(choice, "campaign-founders.txt"), first);
    // The hash `sim play` ends on for the same actions in a process of its own.
    EXPECT_EQ(first, "536caade43380c02");
}

}  // namespace
