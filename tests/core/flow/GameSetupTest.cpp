/*
 * Writes content with a changed hand size to a temporary folder, loads it from there, and expects
 * the value in the stats template and in the current stats.
 */
#include "core/flow/GameSetup.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "platform/DataFolder.h"
#include "platform/EngineTest.h"

namespace {

class GameSetupTest : public EngineTest {
protected:
    void TearDown() override {
        // The template and the run services outlive a single test, so both are cleared here before
        // the engine goes down.
        StatsManager::SetTemplate(nullptr);
        RunServices::Get().Reset();
        EngineTest::TearDown();
    }
};

TEST_F(GameSetupTest, LoadingTheContentSetsWhatEveryRunStartsFrom) {
    ContentFixture content;
    content["run-stats.json"][0]["m_NumHandCards"] = 4;
    const platform::ScopedDataFolder folder;
    content.WriteTo(folder.GetPath());

    const GameSetup::ContentProblems problems = GameSetup::LoadGameContent(folder.GetPath());
    EXPECT_EQ(problems.m_Count, 0u) << problems.m_First;
    EXPECT_EQ(StatsManager::GetTemplate().m_Stats.m_NumHandCards, 4);
    EXPECT_EQ(StatsManager::Instance().m_Stats.m_NumHandCards, 4);
}

}  // namespace
