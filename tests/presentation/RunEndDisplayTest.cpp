/*
 * Plays campaign runs to their end and checks what the end display then shows and offers: pages of
 * unlocks, the counted score, the run's facts and the presses that leave the run. SetUp installs a
 * small campaign, and EndRun starts a run, places it at a given wave and steps frames until the
 * end display is up. The tests act on shared game objects through Screen(), Game() and
 * Resources(), so loops over cases tear the fixture down and set it up again for a fresh start.
 * CompareProgress is checked without a run, on two snapshots made by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "presentation/PressResultPrinter.h"

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;
using View = GameViewState;

// A campaign of four waves whose five tile groups open at levels 0 to 4, played to its end.
class RunEndDisplayTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        ContentManager& content = ContentManager::Instance();
        auto archery = std::make_unique<Campaign>("Longbow Coast");
        archery->m_Type = Campaign::Type::Archery;
        archery->m_NumWaves = 4;
        // One group opens at each level, so a run that raises the progress from 0 to 4 opens Group
        // 1 to Group 4; Group 0 was open before it and is not listed.
        for (int level = 0; level <= 4; ++level) {
            auto group = std::make_unique<TileGroup>("Group " + std::to_string(level));
            group->m_ExpansionUnlockAtLevel = level;
            archery->m_ContentTileGroups.push_back(&content.Own(std::move(group)));
        }
        // The assignment replaces the whole list, so these two are its only campaigns. The
        // campaign is moved away here and must be complete before this line.
        content.m_CampaignTemplates = {&content.Own(std::move(archery)), m_TrainingGrounds};
        content.SetActiveCampaign(Campaign::Type::Archery);
    }

    // The run ends as the turn loop ends it, a_Wave waves in.
    void EndRun(GameEndState a_End, int a_Wave) {
        StartRun(Mode::Campaign);
        // A failed ASSERT returns from EndRun alone; the calling test goes on to its own checks.
        ASSERT_TRUE(RunUntil([] { return Screen().IsIn(View::BuildPhase); }));
        // The waves are not fought: the number is written both to the resource and to the score,
        // so the two agree when the run ends.
        Resources().SetResource(Resource::Wave, a_Wave);
        Game().m_Score->m_WaveReached = a_Wave;
        // A victory is set on the screen itself, while defeat and abandoning go through the game's
        // own request.
        if (a_End == GameEndState::Victory) {
            Screen().SetGameEndState(a_End);
            Screen().RequestState(InGameState::GameComplete);
        } else {
            Game().RequestGameOver(a_End);
        }
        // The end display comes up some frames after the request, so callers can read it as soon
        // as EndRun returns.
        ASSERT_TRUE(RunUntil([] { return Screen().m_Display.m_EndDisplay; }));
    }

    // Names on the page now shown, in page order; empty once the last page has been passed.
    static std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        for (const UnlockedItem& item : Screen().m_RunEnd.GetPageItems()) {
            names.push_back(item.m_Name);
        }
        return names;
    }
};

TEST_F(RunEndDisplayTest, UnlocksArePagedTwoAtATimeBeforeTheRunCanBeLeft) {
    EndRun(GameEndState::Victory, 4);
    GameViewController& screen = Screen();
    EXPECT_TRUE(screen.m_Display.m_GameInputBlocked);
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"Group 1", "Group 2"}));
    EXPECT_FALSE(screen.m_Display.m_ContinueButton);
    // Not offered yet: nothing happens, and the display says what comes first.
    const PressResult unlocksFirst = PressResult::Refused("UI_Refusal_UnlocksFirst");
    EXPECT_EQ(screen.PressBackToMenu(), unlocksFirst);
    EXPECT_EQ(screen.PressPlayAgain(), unlocksFirst);
    // Thirty frames give a press that was wrongly accepted time to change the screen.
    Frames(30);
    EXPECT_TRUE(Screen().IsIn(View::GameComplete));

    EXPECT_EQ(screen.PressNextUnlocks(), PressResult::Done());
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"Group 3", "Group 4"}));
    // Four unlocks fill two pages, so this second press passes the last one: the page is empty, a
    // third press is refused, and Continue takes the place of the next button.
    screen.PressNextUnlocks();
    EXPECT_TRUE(PageNames().empty());
    EXPECT_EQ(screen.PressNextUnlocks(), PressResult::Refused("UI_Refusal_AllUnlocksShown"));
    EXPECT_FALSE(screen.m_Display.m_NextUnlocksButton);
    EXPECT_TRUE(screen.m_Display.m_ContinueButton);
    // Recorded once, however long the display stays.
    EXPECT_EQ(InventoryManager::Instance().GetCampaignProgress(Guild::Type::Founders,
                                                               Campaign::Type::Archery),
              4);
}

TEST_F(RunEndDisplayTest, TheScoreCountsUpToTheRecordedScore) {
    EndRun(GameEndState::Defeat, 2);
    const RunEndDisplay& display = Screen().m_RunEnd;
    // With a score of 0 the displayed score could not be below it, and the next check would mean
    // nothing.
    ASSERT_GT(display.GetReport().m_Score, 0);
    EXPECT_LT(display.GetDisplayedScore(), display.GetReport().m_Score);
    // The division gives the frames the count lasts and the cast drops a fraction; two frames more
    // make sure that the count has ended.
    Frames(static_cast<int>(RunEndDisplay::kScoreCountSeconds / kFrame) + 2);
    EXPECT_EQ(display.GetDisplayedScore(), display.GetReport().m_Score);
    EXPECT_FALSE(display.GetReport().m_DefeatLine.empty());
}

// The best wave is the mode's record before the run, or the run's own when it beats it; kills and
// coins are the run's score counters.
TEST_F(RunEndDisplayTest, TheFactsGiveTheRunsKillsCoinsAndBestWave) {
    struct Case {
        const char* m_Name;
        int m_Record;
        int m_Wave;
        int m_BestWave;
        bool m_IsNewBest;
    };
    for (const Case& test :
         {Case{"a record beaten", 1, 2, 2, true}, Case{"a record kept", 3, 2, 3, false},
          Case{"level with the record", 2, 2, 2, false}}) {
        SCOPED_TRACE(test.m_Name);
        // The framework calls these once round the whole test, so each row calls them itself to
        // start without the previous row's run and record.
        TearDown();
        SetUp();
        // The record is stored for Architects, whereas a run started this way records its progress
        // for Founders, as the first test shows. The best wave therefore takes in another guild's
        // record.
        InventoryManager::Instance().SetCampaignProgress(Guild::Type::Architects,
                                                         Campaign::Type::Archery, test.m_Record);
        StartRun(Mode::Campaign);
        ASSERT_TRUE(RunUntil([] { return Screen().IsIn(View::BuildPhase); }));
        Game().m_Score->m_EnemiesKilled = 17;
        Game().m_Score->m_CoinsGained = 33;
        // EndRun leaves no room to set the counters between start and end, so its steps are
        // repeated here. The score's m_WaveReached is left alone, as the facts are to follow the
        // Wave resource.
        Resources().SetResource(Resource::Wave, test.m_Wave);
        Game().RequestGameOver(GameEndState::Defeat);
        ASSERT_TRUE(RunUntil([] { return Screen().m_Display.m_EndDisplay; }));
        const RunEndFacts& facts = Screen().m_RunEnd.GetFacts();
        EXPECT_EQ(facts.m_WavesFought, test.m_Wave);
        EXPECT_EQ(facts.m_EnemiesKilled, 17);
        EXPECT_EQ(facts.m_CoinsEarned, 33);
        EXPECT_EQ(facts.m_BestWave, test.m_BestWave);
        EXPECT_EQ(facts.m_IsNewBest, test.m_IsNewBest);
    }
}

// Only what was shut before the record and open after it counts as opened by the run.
TEST_F(RunEndDisplayTest, WhatTheRunOpenedIsWhatItsRecordOpened) {
    using Kind = OpenedByRun::Kind;
    ProgressSnapshot before;
    before.m_Campaigns = {Campaign::Type::BaseGame};
    before.m_Guilds = {Guild::Type::Founders};
    before.m_Daily = true;
    // Starting from a copy keeps Founders, the base campaign and the daily mode on both sides, so
    // none of them may be listed as opened.
    ProgressSnapshot after = before;
    after.m_Campaigns.push_back(Campaign::Type::Archery);
    after.m_Guilds.push_back(Guild::Type::Architects);
    after.m_Gauntlet = true;
    std::vector<Kind> kinds;
    for (const OpenedByRun& opened : CompareProgress(before, after, 5).m_Opened) {
        kinds.push_back(opened.m_Kind);
        EXPECT_FALSE(opened.m_Name.empty());
    }
    // The order is the comparison's own: the campaign was added before the guild above, yet the
    // guild is listed first.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Guild, Kind::Campaign, Kind::Mode}));
    const RunEndFacts unchanged = CompareProgress(after, after, 5);
    EXPECT_TRUE(unchanged.m_Opened.empty());
    // A mode that keeps no wave record has no best wave to show.
    EXPECT_EQ(unchanged.m_BestWave, -1);
    EXPECT_FALSE(unchanged.m_IsNewBest);
}

// Continue tears the run down and goes to the menus; Play again starts the same choice afresh.
TEST_F(RunEndDisplayTest, ContinueAndPlayAgainLeaveTheRunThroughTheFlow) {
    struct Case {
        const char* m_Name;
        // A pointer to member lets one loop body make either press on the current screen.
        PressResult (GameViewController::*m_Press)();
        ViewManager::Screen m_Screen;
    };
    for (const Case& test :
         {Case{"continue", &GameViewController::PressBackToMenu, ViewManager::Screen::MainMenu},
          Case{"play again", &GameViewController::PressPlayAgain, ViewManager::Screen::InGame}}) {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        EndRun(GameEndState::Abandon, 0);
        // The log is emptied after the run has ended, so a Grid.Reset counted below comes from the
        // press and not from starting the run.
        m_Log = {};
        EXPECT_EQ((Screen().*test.m_Press)(), PressResult::Done());
        // Counted before a frame passes: the press itself resets the grid, once, while the change
        // of screen is checked after the frames below.
        EXPECT_EQ(m_Log.Count("Grid.Reset"), 1);
        Frames(40);
        EXPECT_EQ(ViewManager::Instance().GetScreen(), test.m_Screen);
        if (test.m_Screen == ViewManager::Screen::InGame) {
            ASSERT_TRUE(RunUntil([] { return Screen().IsIn(View::BuildPhase); }));
            EXPECT_FALSE(Screen().m_Display.m_EndDisplay);
        }
    }
}

// Save and quit is offered only where the run can be written; until then it does nothing.
TEST_F(RunEndDisplayTest, SaveAndQuitIsNotOfferedWithoutARunSave) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntil([] { return Screen().IsIn(View::BuildPhase); }));
    Screen().PressOptions();
    Frames(2);
    ASSERT_TRUE(Screen().IsIn(View::ShowOptions));
    EXPECT_FALSE(Screen().m_Display.m_SaveAndQuitButton);
    EXPECT_EQ(Screen().PressSaveAndQuit(), PressResult::Refused("UI_Refusal_CannotSave"));
    // As many frames as the test above allows for leaving the run, so a save or a change of screen
    // would have shown by now.
    Frames(40);
    EXPECT_EQ(m_Log.Count("Save.SaveGameState(torn down)"), 0);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), ViewManager::Screen::InGame);
    EXPECT_TRUE(Screen().IsIn(View::ShowOptions));
}

}  // namespace
}  // namespace run_test
