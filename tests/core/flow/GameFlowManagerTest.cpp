/*
 * Drives whole runs through the flow manager: entering a mode, leaving it by each route and
 * continuing or abandoning a saved run. RunTest supplies the fixture, whose log records calls to
 * the managers by name and whose helpers advance frames or run until a turn state is reached.
 * Leaving tears the run down at once, while a screen change that fades needs further frames, so
 * the tests check the teardown first, step about 20 frames and then check the screen. Wave budgets
 * and wave counts are checked directly, without playing a run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/DescriptionGameModeEndless.h"
#include "core/DescriptionWaves.h"
#include "core/RunFixture.h"
#include "core/StatsManager.h"
#include "generation/GenerationManager.h"

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;
using Strings = std::vector<std::string>;
using Screen = ViewManager::Screen;

// The expected figures fit age to the power 1.5 with the fraction cut off: 10 gives 31.6 and so
// 31, while 25 gives exactly 125.
TEST(GameModeBudgetTest, EndlessBudgetsGrowWithThePathsAge) {
    const DescriptionGameModeEndless endless;
    for (const auto& [age, budget] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {4, 8}, {10, 31}, {25, 125}}) {
        EXPECT_EQ(endless.GetBudgetByPathAge(age), budget) << age;
    }
    DescriptionGameModeEndless steep;
    steep.m_WaveBudgetExponent = 100.0f;
    // 10 to the power 100 fits neither an int nor a float. The expected result is the lowest int,
    // so an overflowing budget comes out negative rather than capped at the top.
    EXPECT_EQ(steep.GetBudgetByPathAge(10), std::numeric_limits<int>::min());
}

TEST(GameModeBudgetTest, TableBudgetsEndInOne) {
    DescriptionWaves waves;
    waves.m_WaveBudget = {3, 5, 8};
    DescriptionGameMode mode;
    // Without a wave table the budget is 1, whatever the table would have held.
    EXPECT_EQ(mode.GetBudgetByPathAge(0), 1);
    mode.m_WavesDescription = &waves;
    for (const auto& [age, budget] :
         std::vector<std::pair<int, int>>{{0, 3}, {2, 8}, {3, 1}, {40, 1}, {-1, 1}}) {
        EXPECT_EQ(mode.GetBudgetByPathAge(age), budget) << age;
    }
}

class GameFlowManagerTest : public RunTest {
protected:
    static GameFlowManager& Flow() { return GameFlowManager::Instance(); }
    static ViewManager& View() { return ViewManager::Instance(); }
};

TEST_F(GameFlowManagerTest, WaveCountsComeFromTheCampaignOrTheMode) {
    GameFlowManager& flow = Flow();
    EXPECT_EQ(flow.GetNumWavesByGameModeAndCampaign(Mode::Campaign, m_BaseGame), kBaseGameWaves);
    // 40 is the count when no campaign applies, either because none is given or because the mode
    // is not Campaign. In the second case the campaign passed in is ignored.
    EXPECT_EQ(flow.GetNumWavesByGameModeAndCampaign(Mode::Campaign, nullptr), 40);
    EXPECT_EQ(flow.GetNumWavesByGameModeAndCampaign(Mode::Gauntlet, m_BaseGame), 40);
    EXPECT_EQ(flow.GetNumWavesByCurrentGameMode(), kBaseGameWaves);
    // Callers must expect null for a type without a description. The single-lane runs in these
    // tests use Endless together with Lanes::Single instead.
    EXPECT_EQ(flow.GetGameModeByType(Mode::EndlessSingleLane), nullptr);
    EXPECT_EQ(flow.GetGameModeByType(Mode::Daily)->m_Type, Mode::Daily);
    EXPECT_EQ(flow.m_NumWavesToUnlockGuilds, 30);
    EXPECT_EQ(flow.m_NumWavesToUnlockCampaigns, 35);
}

TEST_F(GameFlowManagerTest, AbandoningASavedRunLeavesALegacyBonusFromWaveTwenty) {
    struct Case {
        Mode m_Mode;
        int m_SavedWave;
        bool m_HasBonus;
    };
    // Waves 18 and 19 sit on either side of the limit: a saved 19 already earns the bonus. Daily
    // gets none even at 60, so there the mode decides and not the wave.
    for (const Case& test : {Case{Mode::Campaign, 19, true}, Case{Mode::Campaign, 18, false},
                             Case{Mode::Gauntlet, 25, true}, Case{Mode::Endless, 19, true},
                             Case{Mode::Daily, 19, false}, Case{Mode::Daily, 60, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.m_Mode)) + " wave " +
                     std::to_string(test.m_SavedWave));
        InventoryManager& inventory = InventoryManager::Instance();
        // Each case changes the same inventory. Without this reset the bonus earned by the first
        // case would still be set when the second expects none.
        inventory.SetLegacyBonusEnabled(false);
        inventory.m_SaveData.m_HasSaveGameState = true;
        m_Save->m_Saved.m_GameMode = test.m_Mode;
        m_Save->m_Saved.m_Wave = test.m_SavedWave;
        Flow().AbandonSavedRun();
        EXPECT_EQ(inventory.m_SaveData.m_HasLegacyBonus, test.m_HasBonus);
        EXPECT_FALSE(inventory.m_SaveData.m_HasSaveGameState);
        EXPECT_EQ(View().GetScreen(), Screen::GameModeSelection);
    }
}

TEST_F(GameFlowManagerTest, TheLegacyBonusIsSpentOnTheNextRunThatIsNotADaily) {
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.SetLegacyBonusEnabled(true);
    // The daily comes first to show that it neither places the tower nor uses up the bonus, which
    // must still be there for the campaign run that follows.
    StartRun(Mode::Daily);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    EXPECT_EQ(m_Log.Count("Grid.PlaceLegacyTower"), 0);
    EXPECT_TRUE(inventory.m_SaveData.m_HasLegacyBonus);

    Flow().CleanupGameScene();
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // The log still covers both runs. The count was 0 after the daily, so this one placement
    // belongs to the campaign run.
    EXPECT_EQ(m_Log.Count("Grid.PlaceLegacyTower"), 1);
    EXPECT_FALSE(inventory.m_SaveData.m_HasLegacyBonus);
}

// Every mode enters the same way and leaves the managers reset in their fixed order.
TEST_F(GameFlowManagerTest, EveryModeEntersAndLeavesARun) {
    struct Case {
        Mode m_Mode;
        Lanes m_Lanes;
        const char* m_ModeHook;
    };
    for (const Case& test : {Case{Mode::Campaign, Lanes::Multi, nullptr},
                             Case{Mode::Gauntlet, Lanes::Multi, "Challenges.CreateAllUnlocked"},
                             Case{Mode::Daily, Lanes::Multi, "Challenges.CreateDaily"},
                             Case{Mode::Endless, Lanes::Multi, nullptr},
                             Case{Mode::Endless, Lanes::Single, nullptr}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.m_Mode)) + "/" +
                     std::to_string(static_cast<int>(test.m_Lanes)));
        // Gives each case a fresh fixture and an empty log. The framework has already called SetUp
        // before the body and will call TearDown after it, so this order keeps the calls paired.
        TearDown();
        SetUp();
        StartRun(test.m_Mode);
        Flow().SetLaneMode(test.m_Lanes);
        EXPECT_EQ(Flow().m_GameState, GameFlowManager::GameState::GameScene);
        EXPECT_EQ(View().GetScreen(), Screen::InGame);
        EXPECT_TRUE(ContentManager::Instance().m_RunContext.m_IsInGameScene);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        // Compared as a list, so the waves must be created before the ability; two separate counts
        // would not show the order.
        EXPECT_EQ(m_Log.Only({"Waves.OnCreated", "Ability.OnCreated"}),
                  (Strings{"Waves.OnCreated", "Ability.OnCreated"}));
        // Adding both counts catches a mode that calls the other mode's hook as well as its own.
        // The check below then tells which of the two was called.
        EXPECT_EQ(
            m_Log.Count("Challenges.CreateAllUnlocked") + m_Log.Count("Challenges.CreateDaily"),
            test.m_ModeHook ? 1 : 0);
        if (test.m_ModeHook) {
            EXPECT_EQ(m_Log.Count(test.m_ModeHook), 1);
        }
        if (test.m_Mode == Mode::Daily) {
            EXPECT_EQ(GenerationManager::Instance().m_GameSeed,
                      GenerationManager::Instance().ForceGetDailySeed());
        }

        // Moves the live value away from the template. Otherwise the last comparison in this loop
        // would pass even if leaving the run reset nothing.
        StatsManager::Instance().m_Stats.m_NextTileCost += 10;
        Flow().CleanupGameScene();
        // The order is part of the check: encounters, grid, waves, then the run's template
        // managers. A reset moved elsewhere in the teardown fails here even if it still happens.
        EXPECT_EQ(m_Log.Only({"Encounters.Reset", "Grid.Reset", "Waves.Reset",
                              "Modifiers.DestroyRunTemplateManagers"}),
                  (Strings{"Encounters.Reset", "Grid.Reset", "Waves.Reset",
                           "Modifiers.DestroyRunTemplateManagers"}));
        EXPECT_TRUE(Resources().m_Inventory.empty());
        EXPECT_FALSE(Game().m_Score);
        EXPECT_TRUE(ContentManager::Instance().m_DeckTileGroups.empty());
        EXPECT_EQ(StatsManager::Instance().m_Stats.m_NextTileCost,
                  StatsManager::GetTemplate().m_Stats.m_NextTileCost);
    }
}

TEST_F(GameFlowManagerTest, SaveAndQuitWritesTheRunBeforeTheTearDown) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // Drops the calls made while the run was starting, so the first entry left is the first thing
    // SaveAndQuit does. Saving has to come before the resets, which clear the state it would
    // write.
    m_Log = {};
    Flow().SaveAndQuit();
    EXPECT_EQ(m_Log.m_Calls.front(), "Save.SaveGameState");
    EXPECT_EQ(m_Log.Count("Grid.Reset"), 1);
    // The tear-down is done at once; the menu shows after the fade.
    EXPECT_EQ(View().GetScreen(), Screen::InGame);
    Frames(20);
    EXPECT_EQ(View().GetScreen(), Screen::MainMenu);
    EXPECT_EQ(Flow().m_GameState, GameFlowManager::GameState::Menu);
    EXPECT_EQ(View().GetGameViewController(), nullptr);
    // The menu appears while the screen is still black; these further frames let it fade back in.
    Frames(20);
    EXPECT_FALSE(View().m_IsScreenBlack);
}

TEST_F(GameFlowManagerTest, RestartAndPlayAgainDropTheSaveAndStartAfresh) {
    // Both ways out must behave alike, so the same checks run through a pointer to each member
    // function.
    for (void (GameFlowManager::*leave)() :
         {&GameFlowManager::RestartRun, &GameFlowManager::PlayAgain}) {
        TearDown();
        SetUp();
        StartRun(Mode::Campaign);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        // Set by hand so that there is a save to drop. The flag must be cleared as soon as the
        // call returns, before any frame passes.
        InventoryManager::Instance().m_SaveData.m_HasSaveGameState = true;
        // Forgets the states of the first run, so that the list read later begins with the one
        // entered on leaving.
        ClearStates();
        (Flow().*leave)();
        EXPECT_FALSE(InventoryManager::Instance().m_SaveData.m_HasSaveGameState);
        EXPECT_EQ(m_Log.Count("Grid.Reset"), 1);
        // The old run rests in OnIdle while the screen fades; then a new one starts.
        Frames(20);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        const Strings states = States();
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[0], "OnIdle");
        EXPECT_EQ(states[1], "OnStartNewGame");
        EXPECT_EQ(View().GetScreen(), Screen::InGame);
    }
}

// A forced seed deals the same run again: every stream starts over from the seed, however far
// the first run had moved them.
TEST_F(GameFlowManagerTest, AForcedSeedStartsEveryStreamOverOnRestart) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // This reference is used again after the restart, so the test relies on the manager being
    // reseeded in place and not replaced.
    GenerationManager& generation = GenerationManager::Instance();
    GenerationManager::GameState fresh;
    {
        // A separate manager, seeded but not drawn from, supplies the state each stream should
        // have at its start. The seed must be the one the fixture's run uses, as the check of
        // m_GameSeed below confirms.
        GenerationManager seeded;
        seeded.SetSeed(7);
        fresh = seeded.m_GameState;
    }
    GridPosition cell;
    // These draws are made for their effect on the streams; the results are not used.
    generation.GetMerchantsDropPosition(cell);
    generation.GetEncounterTemplate();
    // Stops here if the state still equals a fresh one, since the comparisons after the restart
    // would then prove nothing.
    ASSERT_NE(generation.m_GameState, fresh);
    Flow().RestartRun();
    Frames(20);
    // Nothing of this fixture's run draws on these two streams.
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    EXPECT_EQ(generation.m_GameSeed, 7);
    EXPECT_EQ(generation.m_GameState.m_EncounterState, fresh.m_EncounterState);
    EXPECT_EQ(generation.m_GameState.m_MerchantsDropPositionState,
              fresh.m_MerchantsDropPositionState);
}

TEST_F(GameFlowManagerTest, AfterTheRunDailyGoesBackToItsDetailsAndTheRestToTheMenu) {
    for (Mode mode : {Mode::Daily, Mode::Campaign}) {
        TearDown();
        SetUp();
        StartRun(mode);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        Flow().AbandonRun();
        Frames(1);
        // Screen() is a function inherited from RunTest, while Screen::DailyModeDetails below goes
        // through the alias. Both can stand in one body because name lookup before :: ignores
        // functions.
        ASSERT_EQ(Screen().GetState(), GameViewState::GameOver);
        Flow().ContinueAfterRunEnd();
        // Abandoning and then continuing must tear the run down once between them, not once each.
        EXPECT_EQ(m_Log.Count("Grid.Reset"), 1);
        if (mode == Mode::Daily) {
            // The daily's details show without any frame passing, whereas the main menu below
            // waits for the fade.
            EXPECT_EQ(View().GetScreen(), Screen::DailyModeDetails);
        } else {
            EXPECT_EQ(View().GetScreen(), Screen::InGame);
            Frames(20);
            EXPECT_EQ(View().GetScreen(), Screen::MainMenu);
        }
    }
}

TEST_F(GameFlowManagerTest, ContinuingASavedRunRestoresItsChoices) {
    InventoryManager::Instance().m_SaveData.m_HasSaveGameState = true;
    // In order: mode, lanes, guild, campaign and wave.
    m_Save->m_Saved = {Mode::Endless, Lanes::Single, Guild::Type::Merchants,
                       Campaign::Type::BaseGame, 12};
    Game().m_IsDebugActivated = true;
    Flow().ContinueSavedRun();
    EXPECT_EQ(Flow().m_GameMode, Mode::Endless);
    EXPECT_EQ(Flow().m_LaneMode, Lanes::Single);
    EXPECT_EQ(InventoryManager::Instance().m_SaveData.m_SelectedGuild, Guild::Type::Merchants);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    EXPECT_EQ(States(), (Strings{"OnStartNewGame", "OnBuildPhase"}));
    // The guild is checked twice: above as the selection in the save data, and here as the guild
    // the running game works with.
    EXPECT_EQ(Game().GetGuild()->m_GuildType, Guild::Type::Merchants);
}

// A second press during the fade would enter the run twice.
TEST_F(GameFlowManagerTest, ATransitionAskedForDuringAFadeIsRefused) {
    EXPECT_TRUE(Flow().TransitionToGameScene());
    EXPECT_FALSE(Flow().TransitionToGameScene());
    EXPECT_FALSE(Flow().TransitionToMainMenu());
    Frames(40);
    // After 40 frames there is still one run and the screen is in the game, so the refused
    // requests were dropped, not queued until the fade ended.
    EXPECT_EQ(m_Log.Count("Waves.OnCreated"), 1);
    EXPECT_EQ(View().GetScreen(), Screen::InGame);
}

}  // namespace
}  // namespace run_test
