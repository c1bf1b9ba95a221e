/*
 * Presses menu buttons through MenuController and checks the screen, the game mode, the lanes and
 * the game state that result. The tests share the singletons ViewManager, GameFlowManager and
 * InventoryManager, so a test first puts them in a known state and then drives them with presses.
 * Moves between menu screens are checked right after the press, while a press that starts a run
 * needs frames to pass before the game screen appears. The two table tests rebuild the fixture for
 * each row so that unlocks and saves do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "core/RunFixture.h"
#include "presentation/MenuController.h"
#include "presentation/MenuScreens.h"

namespace run_test {
namespace {

using Button = MenuController::Button;
using MenuScreen = ViewManager::Screen;
using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

// One press on one screen: where it leads and what it chose.
struct FlowCase {
    // Goes into SCOPED_TRACE so that a failure names its row; the checks sit in a shared loop and
    // their line alone would not tell which row failed.
    const char* m_Name;
    MenuScreen m_From;
    Mode m_Mode;
    Button m_Button;
    MenuScreen m_To;
    Mode m_ModeAfter;
    Lanes m_LanesAfter;
    // Made before the press (unlocks, a saved run, the chosen campaign).
    std::function<void()> m_Before;
};

class MenuFlowTest : public RunTest {
protected:
    // Writes to the managers directly, without pressing through the menus. The mode matters as
    // much as the screen: Back on the guild selection leads to the campaign details, the mode
    // selection or the endless lanes according to it. The game state is forced to Menu, which
    // gives later checks of it a known start.
    static void Show(MenuScreen a_Screen, Mode a_Mode) {
        GameFlowManager& flow = GameFlowManager::Instance();
        flow.SetGameMode(a_Mode, Lanes::Multi);
        flow.m_GameState = GameFlowManager::GameState::Menu;
        ViewManager::Instance().Show(a_Screen);
    }
    // Gauntlet and endless runs want a guild that has completed some campaign.
    static void CompleteACampaign(Guild::Type a_Guild) {
        // The progress is a wave number, and 1000 is meant to lie beyond the last wave, so that
        // the campaign counts as completed whatever its length.
        InventoryManager::Instance().SetCampaignProgress(a_Guild, Campaign::Type::TrainingGrounds,
                                                         1000);
    }
};

// A new button needs only a row here as long as it stays inside the menus. One that starts a run
// belongs in the test below, since this loop passes no frames and expects the Menu state at the
// end.
TEST_F(MenuFlowTest, EachButtonLeadsWhereTheFlowSays) {
    const auto saved = [] { InventoryManager::Instance().m_SaveData.m_HasSaveGameState = true; };
    const auto completed = [] { CompleteACampaign(Guild::Type::Founders); };
    // Where a mode button is expected to work, the row starts in another mode: the campaign row
    // starts in Daily, so finding Campaign afterwards proves that the press set it. Rows with an
    // empty m_Before run without any unlock, which is why the gauntlet and daily buttons are
    // expected to stay on the mode selection.
    const std::vector<FlowCase> cases = {
        {"play, nothing saved",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Play,
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"options",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Options,
         MenuScreen::Options,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"tutorial list",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Tutorial,
         MenuScreen::TutorialList,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"compendium",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Compendium,
         MenuScreen::Compendium,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"quests",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Quests,
         MenuScreen::Quests,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"main menu has no back",
         MenuScreen::MainMenu,
         Mode::Campaign,
         Button::Back,
         MenuScreen::MainMenu,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"campaign mode",
         MenuScreen::GameModeSelection,
         Mode::Daily,
         Button::ModeCampaign,
         MenuScreen::CampaignSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"gauntlet locked",
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Button::ModeGauntlet,
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"daily locked",
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Button::ModeDaily,
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"endless mode",
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Button::ModeEndless,
         MenuScreen::GuildSelection,
         Mode::Endless,
         Lanes::Multi,
         {}},
        {"endless mode by way of the lanes",
         MenuScreen::GameModeSelection,
         Mode::Daily,
         Button::ModeEndlessLanes,
         MenuScreen::EndlessLanes,
         Mode::Endless,
         Lanes::Multi,
         {}},
        {"mode selection back",
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Button::Back,
         MenuScreen::MainMenu,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"campaign selection back",
         MenuScreen::CampaignSelection,
         Mode::Campaign,
         Button::Back,
         MenuScreen::GameModeSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"campaign details play",
         MenuScreen::CampaignDetails,
         Mode::Campaign,
         Button::Play,
         MenuScreen::GuildSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"campaign details back",
         MenuScreen::CampaignDetails,
         Mode::Campaign,
         Button::Back,
         MenuScreen::CampaignSelection,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"guild play in gauntlet", MenuScreen::GuildSelection, Mode::Gauntlet, Button::Play,
         MenuScreen::Gauntlet, Mode::Gauntlet, Lanes::Multi, completed},
        {"no gauntlet for a guild that completed no campaign",
         MenuScreen::GuildSelection,
         Mode::Gauntlet,
         Button::Play,
         MenuScreen::GuildSelection,
         Mode::Gauntlet,
         Lanes::Multi,
         {}},
        {"guild back in campaign",
         MenuScreen::GuildSelection,
         Mode::Campaign,
         Button::Back,
         MenuScreen::CampaignDetails,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"guild back in gauntlet",
         MenuScreen::GuildSelection,
         Mode::Gauntlet,
         Button::Back,
         MenuScreen::GameModeSelection,
         Mode::Gauntlet,
         Lanes::Multi,
         {}},
        {"guild back in endless",
         MenuScreen::GuildSelection,
         Mode::Endless,
         Button::Back,
         MenuScreen::EndlessLanes,
         Mode::Endless,
         Lanes::Multi,
         {}},
        {"gauntlet back",
         MenuScreen::Gauntlet,
         Mode::Gauntlet,
         Button::Back,
         MenuScreen::GameModeSelection,
         Mode::Gauntlet,
         Lanes::Multi,
         {}},
        {"single lane",
         MenuScreen::EndlessLanes,
         Mode::Endless,
         Button::SingleLane,
         MenuScreen::GuildSelection,
         Mode::Endless,
         Lanes::Single,
         {}},
        {"multi lane",
         MenuScreen::EndlessLanes,
         Mode::Endless,
         Button::MultiLane,
         MenuScreen::GuildSelection,
         Mode::Endless,
         Lanes::Multi,
         {}},
        {"endless lanes back",
         MenuScreen::EndlessLanes,
         Mode::Endless,
         Button::Back,
         MenuScreen::GameModeSelection,
         Mode::Endless,
         Lanes::Multi,
         {}},
        {"daily leaderboard",
         MenuScreen::DailyModeDetails,
         Mode::Daily,
         Button::Leaderboard,
         MenuScreen::Leaderboard,
         Mode::Daily,
         Lanes::Multi,
         {}},
        {"daily back",
         MenuScreen::DailyModeDetails,
         Mode::Daily,
         Button::Back,
         MenuScreen::GameModeSelection,
         Mode::Daily,
         Lanes::Multi,
         {}},
        {"leaderboard back",
         MenuScreen::Leaderboard,
         Mode::Daily,
         Button::Back,
         MenuScreen::DailyModeDetails,
         Mode::Daily,
         Lanes::Multi,
         {}},
        {"graphics settings",
         MenuScreen::Options,
         Mode::Campaign,
         Button::GraphicsSettings,
         MenuScreen::GraphicsSettings,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"cloud saves",
         MenuScreen::Options,
         Mode::Campaign,
         Button::CloudSaves,
         MenuScreen::CloudSaves,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"options back",
         MenuScreen::Options,
         Mode::Campaign,
         Button::Back,
         MenuScreen::MainMenu,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"graphics back",
         MenuScreen::GraphicsSettings,
         Mode::Campaign,
         Button::Back,
         MenuScreen::Options,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"cloud saves back",
         MenuScreen::CloudSaves,
         Mode::Campaign,
         Button::Back,
         MenuScreen::Options,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"tutorial list back",
         MenuScreen::TutorialList,
         Mode::Campaign,
         Button::Back,
         MenuScreen::MainMenu,
         Mode::Campaign,
         Lanes::Multi,
         {}},
        {"abandon the saved run", MenuScreen::MainMenu, Mode::Campaign, Button::Abandon,
         MenuScreen::GameModeSelection, Mode::Campaign, Lanes::Multi,
         [saved] {
             // The flag has to be set before Play is pressed: without a saved run Play leaves for
             // the mode selection at once, as the first row shows, and there would be no panel to
             // abandon from.
             saved();
             MenuController::Press(Button::Play);
         }},
    };
    for (const FlowCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // gtest has already called SetUp before the test body and calls TearDown after it, so
        // tearing down first keeps the calls in pairs. The swap also drops what the last row did:
        // the row for a guild that completed no campaign follows one that completed a campaign,
        // and would open the gauntlet if that progress survived.
        TearDown();
        SetUp();
        Show(test.m_From, test.m_Mode);
        if (test.m_Before) {
            // Runs after Show because the abandon row presses Play in here, and that press needs
            // the main menu to be the current screen.
            test.m_Before();
        }
        MenuController::Press(test.m_Button);
        // The screen is read with no frames in between, so a menu change has to take effect within
        // Press itself. The name is streamed because a bare enum value would say little in a
        // failure.
        EXPECT_EQ(ViewManager::Instance().GetScreen(), test.m_To)
            << ViewManager::GetScreenName(ViewManager::Instance().GetScreen());
        EXPECT_EQ(GameFlowManager::Instance().m_GameMode, test.m_ModeAfter);
        EXPECT_EQ(GameFlowManager::Instance().m_LaneMode, test.m_LanesAfter);
        // No row may start a run. Play on the guild selection appears in the table only for the
        // gauntlet, where it leads to the gauntlet screen first.
        EXPECT_EQ(GameFlowManager::Instance().m_GameState, GameFlowManager::GameState::Menu);
    }
}

// The buttons that start a run fade into it; the run is entered once the screen is black.
TEST_F(MenuFlowTest, PlayButtonsEnterTheRunAfterTheFade) {
    struct Case {
        const char* m_Name;
        MenuScreen m_From;
        Mode m_Mode;
        Guild::Type m_Guild;
    };
    for (const Case& test :
         {Case{"guild play in campaign", MenuScreen::GuildSelection, Mode::Campaign,
               Guild::Type::Founders},
          Case{"guild play in endless", MenuScreen::GuildSelection, Mode::Endless,
               Guild::Type::Founders},
          Case{"gauntlet play", MenuScreen::Gauntlet, Mode::Gauntlet, Guild::Type::Founders},
          Case{"daily play", MenuScreen::DailyModeDetails, Mode::Daily, Guild::Type::Founders}}) {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        CompleteACampaign(test.m_Guild);
        Show(test.m_From, test.m_Mode);
        MenuController::Press(Button::Play);
        // One frame is enough to turn the screen black but not to change screens, which shows that
        // the press itself does not enter the run.
        Frames(1);
        EXPECT_EQ(ViewManager::Instance().GetScreen(), test.m_From);
        EXPECT_TRUE(ViewManager::Instance().m_IsScreenBlack);
        // With the frame above this makes 16 frames since the press, the same number the other
        // tests wait for in one go. A longer fade would need all of these counts raised together.
        Frames(15);
        EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::InGame);
        EXPECT_EQ(GameFlowManager::Instance().m_GameState, GameFlowManager::GameState::GameScene);
        EXPECT_EQ(GameFlowManager::Instance().m_GameMode, test.m_Mode);
    }
}

TEST_F(MenuFlowTest, TheTrainingGroundsArePlayedByTheStudents) {
    // SelectCampaign refuses a locked campaign and stays on the selection, so everything is
    // unlocked first.
    InventoryManager::Instance().UnlockAll();
    Show(MenuScreen::CampaignSelection, Mode::Campaign);
    MenuController::SelectCampaign(Campaign::Type::TrainingGrounds);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::CampaignDetails);
    // In the table the same press leads to the guild selection. Here the chosen campaign makes it
    // start the run with a guild the test never picked, so the frames of the fade follow.
    MenuController::Press(Button::Play);
    Frames(16);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::InGame);
    EXPECT_EQ(InventoryManager::Instance().m_SaveData.m_SelectedGuild, Guild::Type::Students);
}

// Follows the panel through closing, reopening and continuing. The menu is shown in Campaign mode
// while the saved run is a Gauntlet one, so the mode found at the end must have come from the
// save.
TEST_F(MenuFlowTest, ASavedRunOpensThePanelAndContinueEntersIt) {
    InventoryManager::Instance().m_SaveData.m_HasSaveGameState = true;
    m_Save->m_Saved = {Mode::Gauntlet, Lanes::Multi, Guild::Type::Cannoneers,
                       Campaign::Type::BaseGame, 4};
    Show(MenuScreen::MainMenu, Mode::Campaign);
    MenuController::Press(Button::Play);
    EXPECT_TRUE(ViewManager::Instance().m_IsRunInProgressPanelShown);
    // The saved run's mode, guild with its crest, and the wave being played.
    const RunInProgressPanel panel = MenuScreens::GetRunInProgress();
    // The stored 4 shows as 5, so the label counts one on from the save. The space in the tested
    // ending keeps a number such as 15 from passing.
    EXPECT_TRUE(panel.m_WaveLabel.ends_with(" 5")) << panel.m_WaveLabel;
    const Guild* cannoneers =
        ContentManager::Instance().GetGuildTemplateByType(Guild::Type::Cannoneers);
    // An ASSERT, because the next check reads through the pointer and a missing guild would crash
    // the test program.
    ASSERT_NE(cannoneers, nullptr);
    EXPECT_EQ(panel.m_GuildCrest.m_Emblem, cannoneers->m_GuildCrest.m_Emblem);
    MenuController::Press(Button::Back);
    EXPECT_FALSE(ViewManager::Instance().m_IsRunInProgressPanelShown);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::MainMenu);
    MenuController::Press(Button::Play);
    MenuController::Press(Button::Continue);
    Frames(16);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::InGame);
    EXPECT_EQ(GameFlowManager::Instance().m_GameMode, Mode::Gauntlet);
    EXPECT_EQ(InventoryManager::Instance().m_SaveData.m_SelectedGuild, Guild::Type::Cannoneers);
}

// Back works on the popup first: one press closes it and keeps the screen, and only the second
// leads to the mode selection.
TEST_F(MenuFlowTest, TheDailyStatsPopupClosesBeforeTheScreenIsLeft) {
    Show(MenuScreen::DailyModeDetails, Mode::Daily);
    MenuController::Press(Button::DailyStats);
    EXPECT_TRUE(ViewManager::Instance().m_IsDailyStatsPopupShown);
    MenuController::Press(Button::Back);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::DailyModeDetails);
    EXPECT_FALSE(ViewManager::Instance().m_IsDailyStatsPopupShown);
    MenuController::Press(Button::Back);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::GameModeSelection);
}

TEST_F(MenuFlowTest, LockedChoicesAreRefused) {
    Show(MenuScreen::CampaignSelection, Mode::Campaign);
    // An accepted campaign would move on to the campaign details, so staying on the selection is
    // the sign of refusal.
    MenuController::SelectCampaign(Campaign::Type::Arboretum);
    EXPECT_EQ(ViewManager::Instance().GetScreen(), MenuScreen::CampaignSelection);
    Show(MenuScreen::GuildSelection, Mode::Campaign);
    // This accepted choice fixes the value that the refused Engineers must then leave alone.
    MenuController::SelectGuild(Guild::Type::Founders);
    EXPECT_EQ(InventoryManager::Instance().m_SaveData.m_SelectedGuild, Guild::Type::Founders);
    MenuController::SelectGuild(Guild::Type::Engineers);
    EXPECT_EQ(InventoryManager::Instance().m_SaveData.m_SelectedGuild, Guild::Type::Founders);
}

}  // namespace
}  // namespace run_test
