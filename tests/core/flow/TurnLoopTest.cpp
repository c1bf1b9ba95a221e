/*
 * Plays runs frame by frame and checks how the turn loop and the screen, two separate state
 * machines, move together. A typical test starts a run, waits for the build phase, presses a
 * button or makes a request, steps some frames, and then compares the recorded state names, the
 * log of service calls and the resources. Requests take effect on a later frame, so the number of
 * frames stepped between a call and its check is part of what is tested. Fields on the fixture's
 * services, such as the length of a wave or the result of a placement check, are set before the
 * step that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "core/StatsManager.h"
#include "modifiers/GuildClasses.h"
#include "platform/Scene.h"

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;
using Strings = std::vector<std::string>;

class TurnLoopTest : public RunTest {
protected:
    // Plays on until the build phase of the next turn, starting the wave when it shows.
    void PlayTurn() {
        // Waits on the screen and not on the turn loop, because the start button belongs to the
        // screen, which may enter its build phase later than the turn loop does.
        ASSERT_TRUE(RunUntil([] { return Screen().GetState() == GameViewState::BuildPhase; }));
        Screen().PressStartWave();
        // The turn loop is still in the build phase right after the press. Without this wait, the
        // next one would be met at once by the old build phase and no wave would be played.
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnPlayWave)));
        ASSERT_TRUE(RunUntil([] {
            // When the run goes on, CheckForGameComplete is passed through within a frame and this
            // wait does not see it. It is found active only when the run is complete and stays
            // there.
            return Game().IsStateActive(TURN_STATE(OnBuildPhase)) ||
                   Game().IsStateActive(TURN_STATE(CheckForGameComplete));
        }));
    }
};

TEST_F(TurnLoopTest, ATurnRunsItsStatesInOrder) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    PlayTurn();
    // The first seven states lead to the first build phase and the other nine are the wave and the
    // second turn. Each turn passes OnSaveGameState once before building, hence two saves for one
    // finished wave.
    EXPECT_EQ(
        States(),
        (Strings{"OnStartNewGame", "OnBeginTurn", "OnCheckForEncounters", "OnPopulatePaths",
                 "OnAdvanceHandTiles", "OnSaveGameState", "OnBuildPhase", "OnPlayWave",
                 "CheckForGameComplete", "OnBeginTurnDelay", "OnBeginTurn", "OnCheckForEncounters",
                 "OnPopulatePaths", "OnAdvanceHandTiles", "OnSaveGameState", "OnBuildPhase"}));
    EXPECT_EQ(m_Log.Count("Save.SaveGameState"), 2);
    EXPECT_EQ(Resources().GetResource(Resource::Wave), 1);
}

TEST_F(TurnLoopTest, TheTimedStatesWaitTheirTime) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    PlayTurn();
    // 0.2 s at the turn start, 0.2 s before the hand moves on, more than 0.3 s after a wave.
    const auto frames = [this](const char* a_State) { return StateFrames(a_State); };
    // Frame times are summed in single precision: ten frames of 0.02 s fall just short of 0.2 s.
    EXPECT_EQ(frames("OnCheckForEncounters")[0] - frames("OnBeginTurn")[0], 11u);
    EXPECT_EQ(frames("OnSaveGameState")[0] - frames("OnAdvanceHandTiles")[0], 12u);
    // Fifteen frames of 0.02 s make 0.3 s, and the wait needs more than that, so the sixteenth
    // frame ends it. Index 1 is the second turn's OnBeginTurn, as the first turn has no delay
    // before it.
    EXPECT_EQ(frames("OnBeginTurn")[1] - frames("OnBeginTurnDelay")[0], 16u);
}

// Each machine asks the other for a state; the request is taken at that machine's next frame,
// never inside the call that made it.
TEST_F(TurnLoopTest, RequestsBetweenMachinesWaitForTheOtherMachinesNextFrame) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnAdvanceHandTiles)));
    // The turn loop has already entered its state here; the screen gets one more frame to take the
    // request.
    Frames(1);
    EXPECT_EQ(Screen().GetState(), GameViewState::AdvanceHandTiles);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    const std::uint64_t buildFrame = StateFrames("OnBuildPhase").front();
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == GameViewState::BuildPhase; }));
    EXPECT_GE(platform::Clock::Get().GetFrameCount(), buildFrame);

    // The screen's start button: the turn loop moves at its next frame.
    Screen().PressStartWave();
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnBuildPhase)));
    // Long enough that the wave is still running when the game over is requested below, so the
    // wave's own end cannot be what moves the machines.
    m_Waves->m_WaveFrames = 100;
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));

    // The turn loop's game over: both machines move at their next frame.
    Game().RequestGameOver(GameEndState::Abandon);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    EXPECT_EQ(Screen().GetState(), GameViewState::PlayWave);
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnIdle)));
    EXPECT_EQ(Screen().GetState(), GameViewState::GameOver);
    EXPECT_EQ(Screen().m_GameEndState, GameEndState::Abandon);
}

// The start button stays on screen for a frame after the wave begins; pressed again then, it
// must not start the next wave the moment the next build phase opens.
TEST_F(TurnLoopTest, APressWhileTheWaveStartsStartsOnlyThatWave) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == GameViewState::BuildPhase; }));
    // The wave has to outlast the second press, which is made one frame into it.
    m_Waves->m_WaveFrames = 10;
    Screen().PressStartWave();
    Frames(1);
    ASSERT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    // The second press, as a window whose screen has not yet taken the wave's state sends it.
    Game().m_RequestStartWave = true;
    Frames(1);
    ASSERT_TRUE(RunUntil([] {
        return Game().IsStateActive(TURN_STATE(OnBuildPhase)) &&
               Screen().GetState() == GameViewState::BuildPhase;
    }));
    // A request left over from the wave would be taken on the turn loop's next frame, so thirty
    // quiet frames with still only one wave created show that it was dropped.
    Frames(30);
    EXPECT_EQ(m_Log.Count("Waves.CreateWave"), 1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnBuildPhase)));
}

TEST_F(TurnLoopTest, TheFirstTurnPaysNothingAndRaisesOnlyTheGuildHook) {
    StartRun(Mode::Campaign);
    // The guild's call is logged under a different name on the first turn, so the filtered log
    // tells the two kinds of turn start apart and also checks the order of the hooks.
    const Strings hooks = {"Tile.OnBeginTurn", "Challenge.OnBeginTurn", "Achievements.OnBeginTurn",
                           "Guild.OnBeginTurn(first)", "Guild.OnBeginTurn"};
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    EXPECT_EQ(m_Log.Only(hooks), (Strings{"Guild.OnBeginTurn(first)"}));
    EXPECT_EQ(Resources().GetResource(Resource::Coins), 2);
    EXPECT_EQ(Game().m_Score->m_NumPerfectWaves, 0);

    PlayTurn();
    EXPECT_EQ(m_Log.Only(hooks),
              (Strings{"Guild.OnBeginTurn(first)", "Tile.OnBeginTurn", "Challenge.OnBeginTurn",
                       "Achievements.OnBeginTurn", "Guild.OnBeginTurn"}));
    // The second turn start pays one coin, from 2 to 3, and counts the wave just played as
    // perfect. The first turn start had no wave behind it to pay for or to count.
    EXPECT_EQ(Resources().GetResource(Resource::Coins), 3);
    EXPECT_EQ(Game().m_Score->m_NumPerfectWaves, 1);
    EXPECT_EQ(Screen().m_MessagesShown.size(), 1u);
}

// The run's guild plays its type's perk: a clone of its class, not of the plain record.
TEST_F(TurnLoopTest, TheRunsGuildIsMadeAsItsTypesClass) {
    StartRun(Mode::Campaign, Guild::Type::Founders);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // The type field alone would also match a plain Guild copied from the record. The cast gives
    // null for such an object, so this is the check that proves the class.
    EXPECT_NE(dynamic_cast<const GuildBuilders*>(Game().GetGuild()), nullptr);
    EXPECT_EQ(Game().GetGuild()->m_GuildType, Guild::Type::Founders);
}

TEST_F(TurnLoopTest, MerchantsGetNoIncomeAtTheTurnStart) {
    StartRun(Mode::Campaign, Guild::Type::Merchants);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // Read after the first turn start, so the comparison covers just the second one, where the
    // default guild would gain a coin.
    const int coins = Resources().GetResource(Resource::Coins);
    PlayTurn();
    EXPECT_EQ(Resources().GetResource(Resource::Coins), coins);
}

// Only losses count against a perfect wave: a loss made up later still spoils it, a loss ignored
// by invincibility does not.
TEST_F(TurnLoopTest, PerfectWavesCountTurnsWithoutALifeLost) {
    struct Case {
        const char* m_Name;
        int m_InvincibleForWaves;
        int m_Loss;
        int m_Gain;
        int m_PerfectWaves;
    };
    // In the second case the lives end where they began, -1 and then +1, yet the wave is not
    // perfect. In the third, the loss is ignored and the wave still counts.
    for (const Case& test : {Case{"no loss", 0, 0, 0, 1}, Case{"loss made up", 0, -1, 1, 0},
                             Case{"loss while invincible", 1, -1, 0, 1}}) {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        StartRun(Mode::Campaign);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        // Set during the build phase, so that the turn played next uses up one wave of it: 1
        // becomes 0, and 0 stays at 0.
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = test.m_InvincibleForWaves;
        if (test.m_Loss != 0) {
            Resources().AddResource(Resource::Lives, test.m_Loss, false, true);
        }
        if (test.m_Gain != 0) {
            Resources().AddResource(Resource::Lives, test.m_Gain, false, false);
        }
        PlayTurn();
        EXPECT_EQ(Game().m_Score->m_NumPerfectWaves, test.m_PerfectWaves);
        EXPECT_EQ(StatsManager::Instance().m_Stats.m_InvincibleForWaves, 0);
    }
}

TEST_F(TurnLoopTest, InvincibilityNeverGoesBelowZero) {
    StartRun(Mode::Campaign);
    Game().AddInvincibilityForWaves(-1);
    EXPECT_EQ(StatsManager::Instance().m_Stats.m_InvincibleForWaves, 0);
    Game().AddInvincibilityForWaves(2);
    // 2 - 3 would give -1; the count stops at 0 instead.
    Game().AddInvincibilityForWaves(-3);
    EXPECT_EQ(StatsManager::Instance().m_Stats.m_InvincibleForWaves, 0);
}

TEST_F(TurnLoopTest, TheRunEndsInVictoryAtTheModesWaveCountButNeverInEndless) {
    struct Case {
        Mode m_Mode;
        int m_Waves;
        bool m_IsComplete;
    };
    // The endless case plays two waves beyond the count that ends the campaign, so it would be
    // caught if the same limit applied to it.
    for (const Case& test : {Case{Mode::Campaign, kBaseGameWaves, true},
                             Case{Mode::Endless, kBaseGameWaves + 2, false}}) {
        SCOPED_TRACE(static_cast<int>(test.m_Mode));
        TearDown();
        SetUp();
        StartRun(test.m_Mode);
        // The condition also presses the start button each time it is checked, which carries the
        // run through wave after wave. Its result is not used, since the checks below decide the
        // case.
        RunUntil([&] {
            Screen().PressStartWave();
            return Resources().GetResource(Resource::Wave) >= test.m_Waves &&
                   !Game().IsStateActive(TURN_STATE(OnPlayWave));
        });
        // Gives the screen time to follow the turn loop, as it takes a requested state on its own
        // next frame.
        Frames(2);
        EXPECT_EQ(Game().IsStateActive(TURN_STATE(CheckForGameComplete)), test.m_IsComplete);
        EXPECT_EQ(Screen().GetState() == GameViewState::GameComplete, test.m_IsComplete);
        EXPECT_EQ(m_Log.Count("Achievements.OnGameComplete"), test.m_IsComplete ? 1 : 0);
    }
}

TEST_F(TurnLoopTest, ASavedRunResumesInTheBuildPhaseWithoutAdvancingOrSaving) {
    SaveData& save = InventoryManager::Instance().m_SaveData;
    // Must be set before StartRun, because the choice between resuming and starting new is made in
    // OnStartNewGame.
    save.m_HasSaveGameState = true;
    StartRun(Mode::Campaign);
    Frames(1);
    EXPECT_EQ(States(), (Strings{"OnStartNewGame", "OnBuildPhase"}));
    EXPECT_EQ(m_Log.Count("Save.LoadSaveGame"), 1);
    EXPECT_EQ(m_Log.Count("Save.SaveGameState"), 0);
    // The paths are filled in once even though OnPopulatePaths is not among the states: resuming
    // does that work on its way straight to the build phase.
    EXPECT_EQ(m_Log.Count("Waves.PopulatePaths"), 1);
    EXPECT_EQ(m_Log.Count("Grid.CreateStartIsland"), 0);
}

// Bad input loses nothing: the saved run stays where it is and a new run is played.
TEST_F(TurnLoopTest, ASavedRunThatCannotBeRebuiltStartsANewRunAndKeepsTheSave) {
    InventoryManager::Instance().m_SaveData.m_HasSaveGameState = true;
    m_Save->m_CanLoad = false;
    StartRun(Mode::Gauntlet);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    // A restored run would have OnBuildPhase as its second state; OnBeginTurn shows that the
    // normal first turn was taken instead.
    EXPECT_EQ(States()[1], "OnBeginTurn");
    EXPECT_EQ(m_Log.Count("Grid.CreateStartIsland"), 1);
    EXPECT_EQ(m_Log.Count("Challenges.CreateAllUnlocked"), 1);
    EXPECT_TRUE(InventoryManager::Instance().m_SaveData.m_HasSaveGameState);
    EXPECT_EQ(std::count(m_Warnings.begin(), m_Warnings.end(),
                         "The saved run could not be restored; starting a new run"),
              1);
}

TEST_F(TurnLoopTest, AnEncounterRequestedWhilePlacingRunsAndReturnsToThePlacement) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    TileGroup& group = platform::Scene::Get().Create<TileGroup>("Group");
    Game().EnableTileGroupToBePlaced(&group);
    Frames(1);
    ASSERT_TRUE(Game().IsStateActive(TURN_STATE(OnPlaceTileGroup)));
    // Forgets the states up to here, so the lists below hold only what the encounter causes.
    ClearStates();

    // Taken at the next frame; the encounter sees the group at once and hands back to it.
    Game().RequestEncounter(AddEncounter("Squall"));
    EXPECT_TRUE(States().empty());
    Frames(1);
    // All three states are passed in a single frame. The group still waiting to be placed sends
    // the encounter straight back to the placement, with the same group.
    EXPECT_EQ(States(), (Strings{"OnCheckForEncounters", "OnEncounter", "OnPlaceTileGroup"}));
    EXPECT_EQ(Game().m_TileGroupToBePlaced.Get(), &group);
    EXPECT_EQ(m_Log.Count("Encounters.Create Squall"), 1);

    // Placement over: back to the encounter; once it is done, the hand is not advanced again.
    Game().CancelCurrentTileGroupPlacement();
    m_Encounters->m_IsCompleted = true;
    Frames(2);
    // The last entries go from OnPopulatePaths directly to OnBuildPhase, without the
    // OnAdvanceHandTiles and OnSaveGameState of a normal turn start.
    EXPECT_EQ(States(),
              (Strings{"OnCheckForEncounters", "OnEncounter", "OnPlaceTileGroup", "OnEncounter",
                       "OnCheckForEncounters", "OnPopulatePaths", "OnBuildPhase"}));
    EXPECT_EQ(m_Log.Count("Encounters.DestroyCurrent"), 1);
}

TEST_F(TurnLoopTest, AnEncounterRequestedDuringAWaveWaitsForTheNextTurn) {
    StartRun(Mode::Campaign);
    m_Waves->m_WaveFrames = 5;
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == GameViewState::BuildPhase; }));
    Screen().PressStartWave();
    Frames(1);
    ASSERT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    Game().RequestEncounter(AddEncounter("Squall"));
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnEncounter)));
    // One finished wave proves that the request neither interrupted the wave nor got lost, but was
    // held until the turn after it.
    EXPECT_EQ(Resources().GetResource(Resource::Wave), 1);
}

TEST_F(TurnLoopTest, AnEncounterThatIsGoneCountsAsDone) {
    StartRun(Mode::Campaign);
    // The key is the wave number, so this encounter comes up on the first turn, before any wave is
    // played.
    m_Encounters->m_ByWave[0] = &AddEncounter("Drifting Crate");
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnEncounter)));
    // Destroyed by someone else (a game over elsewhere, a reset): the run goes on.
    m_Encounters->m_HasCurrent = false;
    EXPECT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase), 50));
}

TEST_F(TurnLoopTest, AbandoningDuringAWaveRunsTheWavesEnd) {
    StartRun(Mode::Campaign);
    // Keeps the wave from ending by itself, so the end hooks checked below can come only from
    // abandoning the run.
    m_Waves->m_WaveFrames = 1000;
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == GameViewState::BuildPhase; }));
    Screen().PressStartWave();
    Frames(2);
    ASSERT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    GameFlowManager::Instance().AbandonRun();
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnIdle)));
    EXPECT_EQ(m_Log.Only({"Waves.DestroyAllEnemies", "Achievements.OnGameOver", "Ability.OnEndWave",
                          "Trap.OnEndWave", "Tile.OnEndWave"}),
              (Strings{"Waves.DestroyAllEnemies", "Achievements.OnGameOver", "Ability.OnEndWave",
                       "Trap.OnEndWave", "Tile.OnEndWave"}));
    // The end of the wave still leaves one mana per path, but an abandoned wave is not counted, so
    // the wave number stays at 0.
    EXPECT_EQ(Resources().GetResource(Resource::Mana), m_Grid->m_NumPaths);
    EXPECT_EQ(Resources().GetResource(Resource::Wave), 0);
}

TEST_F(TurnLoopTest, PlacingPaysOneBridgePerTileOffTheGroundThatNeedsOne) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    Resources().SetResource(Resource::Bridges, 3);
    Resources().SetResource(Resource::Bombs, 2);
    // The check asks for 2 bridges, yet 1 is paid in the end: the charge follows the cells below
    // and not this number.
    m_Grid->m_Check.m_BridgesNeeded = 2;
    m_Grid->m_Check.m_BombsNeeded = 1;
    // The cells differ in their two flags. Two of them get bridge ground but only one is charged,
    // so 3 bridges become 2. One bomb is used, so 2 become 1.
    m_Grid->m_Cells = {
        {{1, 0}, false, false, {}}, {{2, 0}, false, true, {}}, {{0, 0}, true, false, {}}};
    TileGroup& group = platform::Scene::Get().Create<TileGroup>("Group");
    Game().EnableTileGroupToBePlaced(&group);
    Frames(1);
    Game().PlaceCurrentTileGroup();
    EXPECT_EQ(Resources().GetResource(Resource::Bridges), 2);
    EXPECT_EQ(Resources().GetResource(Resource::Bombs), 1);
    EXPECT_EQ(m_Log.Count("Grid.CreateBridgeGround"), 2);
    EXPECT_EQ(m_Log.Count("Grid.PlaceTileGroupOnGrid"), 1);
    // The group counts as one tile placed, although it covers three cells.
    EXPECT_EQ(Game().m_Score->m_TilesPlaced, 1);
    EXPECT_EQ(Game().m_TilesPlacedThisTurn, 1);
    EXPECT_FALSE(Game().m_TileGroupToBePlaced);
    // The group is released inside the call, but the turn loop leaves the placement state only on
    // its next frame.
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnBuildPhase)));
}

TEST_F(TurnLoopTest, APlacementThatFailsTheCheckChangesNothing) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    m_Grid->m_Check = {false, "Not next to the island", 0, 0};
    m_Grid->m_Cells = {{{1, 0}, false, false, {}}};
    TileGroup& group = platform::Scene::Get().Create<TileGroup>("Group");
    Game().EnableTileGroupToBePlaced(&group);
    Frames(2);
    const int bridges = Resources().GetResource(Resource::Bridges);
    Game().PlaceCurrentTileGroup();
    EXPECT_EQ(Resources().GetResource(Resource::Bridges), bridges);
    EXPECT_EQ(m_Log.Count("Grid.PlaceTileGroupOnGrid"), 0);
    // The group stays in hand after the refusal, so the player can try another spot, and the
    // reason given by the check is shown as a message.
    EXPECT_EQ(Game().m_TileGroupToBePlaced.Get(), &group);
    EXPECT_EQ(Screen().m_MessagesShown.back(), "Not next to the island");
}

TEST_F(TurnLoopTest, TheTrainingGroundsShowTheirTutorialUntilItIsClosed) {
    // The campaign has to be active before the run starts, since the tutorial depends on it.
    ContentManager::Instance().SetActiveCampaign(Campaign::Type::TrainingGrounds);
    StartRun(Mode::Campaign, Guild::Type::Students);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    Frames(1);
    EXPECT_EQ(Screen().GetState(), GameViewState::ShowTutorial);
    EXPECT_EQ(Screen().m_TutorialPages,
              (std::vector<TutorialPage>{TutorialPage::Objective, TutorialPage::Build,
                                         TutorialPage::Cards}));
    Screen().PressCloseTutorial();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), GameViewState::BuildPhase);
    // Three pages are shown together, but only the first is recorded as triggered.
    EXPECT_EQ(Game().m_TriggeredTutorials, (std::vector<TutorialPage>{TutorialPage::Objective}));
}

}  // namespace
}  // namespace run_test
