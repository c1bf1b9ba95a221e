/*
 * Presses the game screen's buttons and keys and checks the answer, the state it moves to and what
 * it then shows. A press answers at once with a PressResult, but a change of state is only
 * requested: m_Fsm.Update or a few frames must follow before GetState shows it. The tests in
 * run_test drive the screen with the turn loop running behind it and a log of what the loop asked
 * for. Those in reward_test put a screen over a real grid and step its state machine by hand, so
 * they can follow a card, its coins and the held group.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "core/flow/GameFlowManager.h"
#include "grid/Blueprint.h"
#include "grid/GridManager.h"
#include "grid/GridRunHooks.h"
#include "grid/Path.h"
#include "modifiers/AbilityManager.h"
#include "modifiers/RewardFixture.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "platform/SilentAudioBackend.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectsManager.h"
#include "presentation/GameShortcuts.h"
#include "presentation/GameViewController.h"
#include "presentation/PressResultPrinter.h"
#include "presentation/UiStrings.h"

// GoogleTest finds this by the argument's type, so it has to stand in the namespace of
// GameViewState and not in a test's. A failed comparison then prints the state's name.
inline void PrintTo(GameViewState a_State, std::ostream* a_Out) {
    *a_Out << GetGameViewStateName(a_State);
}

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;
using View = GameViewState;

// Expected labels are looked up through the same table as the screen's own, so the tests hold
// whichever strings are loaded.
std::string Ui(std::string_view a_Key) {
    return platform::Localisation::Get().GetString("UI", a_Key);
}

// A run that has reached its first build phase, with the screen driven from there.
class GameViewControllerTest : public RunTest {
protected:
    void EnterBuildPhase(Mode a_Mode = Mode::Campaign) {
        StartRun(a_Mode);
        // The turn loop reaches the build phase over some frames, so the helper runs until the
        // screen gets there instead of counting them.
        ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::BuildPhase; }));
    }
    // The screen's own state as a button or the turn loop would ask for it.
    static void Enter(View a_State) {
        // Request only notes the state and Update makes the change. Only the screen's machine is
        // stepped, so no frame of the run passes and the turn loop stays where it was.
        Screen().Request(a_State);
        Screen().m_Fsm.Update();
    }
    void PlayWaveThatLasts() {
        // Long enough that the wave does not end while a test works in it. It is set before the
        // wave is started.
        m_Waves->m_WaveFrames = 1000;
        Screen().PressStartWave();
        ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::PlayWave; }));
    }
};

// What each state shows, entered from the build phase.
struct ShownCase {
    const char* m_Name;
    View m_State;
    bool m_InputBlocked;
    bool m_StartWave;
    bool m_Hand;
    // One column for two buttons: the place and the cancel button are expected to show together.
    bool m_PlaceAndCancel;
    bool m_FastForward;
    bool m_OptionsAvailable;
    bool m_TopPanel;
    bool m_EncounterPreview;
};

TEST_F(GameViewControllerTest, WhatEachStateShows) {
    // GameOver stands last because it is the one state here that does not give the island back
    // when left. The others are followed by the checks after Idle.
    const std::vector<ShownCase> cases{
        // name              state                          block  wave   hand   place  ff     opts
        // top    preview
        {"Build", View::BuildPhase, false, true, true, false, false, true, true, true},
        {"AdvanceHand", View::AdvanceHandTiles, false, false, true, false, false, false, true,
         true},
        {"Place", View::PlaceTileGroup, false, false, false, true, false, false, true, true},
        {"Wave", View::PlayWave, false, false, false, false, true, false, true, true},
        {"Encounter", View::Encounter, true, false, false, false, false, false, true, true},
        {"Options", View::ShowOptions, true, false, false, false, false, false, false, false},
        {"Tutorial", View::ShowTutorial, true, false, false, false, false, false, false, false},
        {"Information", View::ShowInformationPopup, true, false, false, false, false, false, true,
         true},
        {"Inventory", View::ShowCardInventory, true, false, false, false, false, false, false,
         false},
        {"EncounterPreview", View::ShowEncounterPreviewPopup, true, false, false, false, false,
         false, false, true},
        {"WavePreview", View::ShowWavePreviewPopup, true, false, false, false, false, false, false,
         false},
        {"EnemyDetails", View::ShowEnemyDetailsPopup, true, false, false, false, false, false,
         false, false},
        {"Popup", View::ShowPopup, true, false, false, false, false, false, false, false},
        {"GameOver", View::GameOver, true, false, false, false, false, false, false, false},
    };
    EnterBuildPhase();
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Enter(c.m_State);
        // A reference to the live display, so it has to be read before the screen is sent to Idle
        // below.
        const GameViewDisplay& shown = Screen().m_Display;
        EXPECT_EQ(Screen().GetState(), c.m_State);
        EXPECT_EQ(shown.m_GameInputBlocked, c.m_InputBlocked);
        EXPECT_EQ(shown.m_StartWaveButton, c.m_StartWave);
        EXPECT_EQ(shown.m_Hand, c.m_Hand);
        EXPECT_EQ(shown.m_PlaceButton, c.m_PlaceAndCancel);
        EXPECT_EQ(shown.m_CancelButton, c.m_PlaceAndCancel);
        EXPECT_EQ(shown.m_FastForwardButton, c.m_FastForward);
        EXPECT_EQ(shown.m_OptionsButtonAvailable, c.m_OptionsAvailable);
        EXPECT_EQ(shown.m_TopPanel, c.m_TopPanel);
        EXPECT_EQ(shown.m_EncounterPreview, c.m_EncounterPreview);
        // Leaving puts back what the state took away.
        Enter(View::Idle);
        if (c.m_State != View::GameOver) {
            // The end of a run blocks the island for good.
            EXPECT_FALSE(Screen().m_Display.m_GameInputBlocked);
            EXPECT_TRUE(Screen().m_Display.m_TopPanel);
            // The indicators have no column in the table; they are checked only as something that
            // must be back once a state is left.
            EXPECT_TRUE(Screen().m_Display.m_WavePreviewIndicators);
        }
    }
}

TEST_F(GameViewControllerTest, BothEndsOfARunShowTheEndDisplay) {
    EnterBuildPhase();
    // The end states are entered directly, so this covers what they show and not how a run comes
    // to its end.
    Enter(View::GameComplete);
    EXPECT_TRUE(Screen().m_Display.m_EndDisplay);
    EXPECT_FALSE(Screen().m_Display.m_ResourceLine);
    EXPECT_FALSE(Screen().m_Display.m_EncounterPreview);
    Enter(View::BuildPhase);
    Enter(View::GameOver);
    EXPECT_TRUE(Screen().m_Display.m_EndDisplay);
    EXPECT_FALSE(Screen().m_Display.m_Hand);
    EXPECT_FALSE(Screen().m_Display.m_StartWaveButton);
}

// A button pressed in a state: what it answers, and where the screen is a frame later.
struct ButtonCase {
    const char* m_Name;
    View m_From;
    // Held as a function so that presses that take an argument, such as PressPopup, fit in the
    // same table as those that take none.
    std::function<PressResult(GameViewController&)> m_Press;
    View m_To;
    // The "UI" key of the reason it refuses with; empty: done.
    std::string m_Refusal;
};

TEST_F(GameViewControllerTest, ButtonsActOnlyWhereTheyAreOfferedAndSayWhyElsewhere) {
    using Press = PressResult (GameViewController::*)();
    // Turns a method without arguments into a call on whichever screen the case is run with.
    const auto press = [](Press a_Press) {
        return [a_Press](GameViewController& a_View) { return (a_View.*a_Press)(); };
    };
    const auto popup = [](GamePopup a_Popup) {
        return [a_Popup](GameViewController& a_View) { return a_View.PressPopup(a_Popup); };
    };
    // The options button is refused during a wave, although pause and Escape open the same options
    // state there.
    const auto options = press(&GameViewController::PressOptions);
    const auto inventory = press(&GameViewController::PressCardInventory);
    const auto encounter = press(&GameViewController::PressEncounterPreview);
    const auto wave = press(&GameViewController::PressWavePreview);
    const auto howToPlay = press(&GameViewController::PressHowToPlay);
    const std::string notOffered = "UI_Refusal_NotOffered";
    const std::string optionsInBuild = "UI_Refusal_OptionsInBuildPhase";
    // A row reads: from this state, this press, leads to that state, with this refusal. In
    // "OptionsInWave" the screen is put in PlayWave, the press is refused with the build phase
    // reason, and the state is still PlayWave after the update.
    const std::vector<ButtonCase> cases{
        // Before any case ends the run: the end display stays for good.
        {"NextUnlocksDuringTheRun", View::BuildPhase, press(&GameViewController::PressNextUnlocks),
         View::BuildPhase, "UI_Refusal_RunNotOver"},
        {"OptionsInBuild", View::BuildPhase, options, View::ShowOptions, ""},
        {"OptionsInWave", View::PlayWave, options, View::PlayWave, optionsInBuild},
        {"OptionsInPlacement", View::PlaceTileGroup, options, View::PlaceTileGroup, optionsInBuild},
        {"OptionsAtGameOver", View::GameOver, options, View::GameOver, optionsInBuild},
        {"CloseOptionsOutsideOptions", View::ShowPopup,
         press(&GameViewController::PressCloseOptions), View::ShowPopup, "UI_Refusal_NotOpen"},
        {"InventoryFromOptions", View::ShowOptions, inventory, View::ShowCardInventory, ""},
        {"InventoryInPlacement", View::PlaceTileGroup, inventory, View::PlaceTileGroup, notOffered},
        {"EncounterPreviewInBuild", View::BuildPhase, encounter, View::ShowEncounterPreviewPopup,
         ""},
        {"EncounterPreviewInWave", View::PlayWave, encounter, View::PlayWave, notOffered},
        {"WavePreviewInBuild", View::BuildPhase, wave, View::ShowWavePreviewPopup, ""},
        {"WavePreviewInEncounter", View::Encounter, wave, View::Encounter, notOffered},
        {"ResourcesInPlacement", View::PlaceTileGroup, popup(GamePopup::ResourceInformation),
         View::ShowPopup, ""},
        {"GameInformationInPlacement", View::PlaceTileGroup, popup(GamePopup::GameInformation),
         View::PlaceTileGroup, notOffered},
        {"BlueprintsInBuild", View::BuildPhase, popup(GamePopup::Blueprints), View::ShowPopup, ""},
        // The training missions are the Students' own.
        {"TrainingMissionsForOthers", View::BuildPhase, popup(GamePopup::TrainingMissions),
         View::BuildPhase, notOffered},
        {"HowToPlayInWave", View::PlayWave, howToPlay, View::ShowTutorial, ""},
        {"HowToPlayInEncounter", View::Encounter, howToPlay, View::ShowTutorial, ""},
        // What the headless tool answers a player's action with.
        {"StartWaveInPlacement", View::PlaceTileGroup, press(&GameViewController::PressStartWave),
         View::PlaceTileGroup, "UI_Refusal_WaveFromBuildPhase"},
        {"TakeInWave", View::PlayWave, press(&GameViewController::PressFirstCard), View::PlayWave,
         "UI_Refusal_TakeInBuildPhase"},
        {"SkipInWave", View::PlayWave, press(&GameViewController::PressSkip), View::PlayWave,
         "UI_Refusal_SkipInBuildPhase"},
        {"FastForwardInBuild", View::BuildPhase, press(&GameViewController::PressFastForward),
         View::BuildPhase, "UI_Refusal_FastForwardInWave"},
        {"CancelWithNothingHeld", View::BuildPhase, press(&GameViewController::PressCancel),
         View::BuildPhase, "UI_Refusal_NothingHeld"},
        {"AbandonOutsideTheOptions", View::BuildPhase, press(&GameViewController::PressAbandon),
         View::BuildPhase, "UI_Refusal_InTheOptions"},
        {"CloseTutorialWhenNoneIsOpen", View::BuildPhase,
         press(&GameViewController::PressCloseTutorial), View::BuildPhase, "UI_Refusal_NotOpen"},
    };
    EnterBuildPhase();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Enter(c.m_From);
        const PressResult result = c.m_Press(Screen());
        // The answer is checked before the update, because it must come from the press itself.
        EXPECT_EQ(result,
                  c.m_Refusal.empty() ? PressResult::Done() : PressResult::Refused(c.m_Refusal));
        // Carries out what the press requested. After a refusal nothing was requested, so the
        // state must be the one the case began in.
        Screen().m_Fsm.Update();
        EXPECT_EQ(Screen().GetState(), c.m_To);
    }
}

TEST_F(GameViewControllerTest, HiddenButtonsDoNothing) {
    EnterBuildPhase();
    Enter(View::ShowOptions);
    Screen().PressStartWave();
    // The flag is how a start press reaches the turn loop, so it must stay clear when the button
    // is not on offer.
    EXPECT_FALSE(Game().m_RequestStartWave);
    Screen().PressFastForward();
    EXPECT_FALSE(Game().m_FastForward);
    // Neither answer is looked at here; what counts is that the screen is still in the options
    // after the frames below.
    Screen().PressCancel();
    Screen().PressSkip();
    // Abandon asks first, then gives the run up.
    Screen().PressAbandon();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::ShowOptions);
    EXPECT_TRUE(Screen().m_Display.m_AbandonConfirm);
    // The first press only raised the confirmation and left the state alone. This second one ends
    // the run, and the end is recorded as abandoned, not lost.
    Screen().PressAbandon();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::GameOver);
    EXPECT_EQ(Screen().m_GameEndState, GameEndState::Abandon);
}

// Fast forward steps 1.5, 2, 3 and back to 1, as more fixed steps per frame, never longer ones.
TEST_F(GameViewControllerTest, FastForwardStepsThroughTheSpeedsDuringAWaveAndColoursItsIcon) {
    EnterBuildPhase();
    PlayWaveThatLasts();
    // Starting from speed 1, four presses go once round the steps and end at 1 again.
    for (const float speed : {1.5f, 2.0f, 3.0f, 1.0f}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(Screen().PressFastForward(), PressResult::Done());
        EXPECT_EQ(Game().m_GameSpeed, speed);
        // The speed goes into the step rate while the clock's game speed stays at 1. Raising that
        // as well would speed the run up twice.
        EXPECT_EQ(platform::Clock::Get().GetStepRate(), speed);
        EXPECT_EQ(platform::Clock::Get().GetGameSpeed(), 1.0f);
        // At 1 the run is not fast forwarding, so the flag and the icon must go off again at the
        // end of the round.
        EXPECT_EQ(Game().m_FastForward, speed > 1.0f);
        EXPECT_EQ(Screen().m_Display.m_FastForwardIconEnabled, speed > 1.0f);
    }
    EXPECT_EQ(Screen().PressSetSpeed(3), PressResult::Done());
    EXPECT_EQ(Screen().GetSpeedLabel(), "3\u00d7");
    // A speed that is not one of the steps is refused, and the 3 set just before stays.
    EXPECT_EQ(Screen().PressSetSpeed(4), PressResult::Refused("UI_Refusal_NoSuchSpeed"));
    EXPECT_EQ(Game().m_GameSpeed, 3.0f);
}

// Esc or pause opens the options as the pause panel over a wave or the build phase; the clock
// runs no step until resume goes back to what was paused.
TEST_F(GameViewControllerTest, PauseStopsTheClockOverAWaveAndTheBuildPhase) {
    EnterBuildPhase();
    struct Case {
        const char* m_Name;
        bool m_InWave;
        // A pointer to the method, so the pause button and Escape go through the same checks.
        PressResult (GameViewController::*m_Pause)();
    };
    for (const Case& c : {Case{"escape in build", false, &GameViewController::PressEscape},
                          Case{"pause in wave", true, &GameViewController::PressPause},
                          Case{"escape in wave", true, &GameViewController::PressEscape}}) {
        SCOPED_TRACE(c.m_Name);
        // The third case is still in the wave the second one resumed, and a wave can be started
        // only from the build phase.
        if (c.m_InWave && !Screen().IsIn(View::PlayWave)) {
            PlayWaveThatLasts();
        }
        const View from = Screen().GetState();
        // The answer is not checked: in the build phase this is refused, in a wave it moves the
        // speed on, so the pause is also tried with fast forward in use.
        Screen().PressFastForward();
        EXPECT_EQ((Screen().*c.m_Pause)(), PressResult::Done());
        Frames(2);
        EXPECT_EQ(Screen().GetState(), View::ShowOptions);
        EXPECT_TRUE(Screen().m_Display.m_Paused);
        if (c.m_InWave) {
            EXPECT_FALSE(Screen().m_Display.m_SaveAndQuitButton) << "no save mid-wave";
        }
        // Counted only once the pause is in force, since steps may still run in the frames that
        // lead up to it.
        const std::uint64_t steps = platform::Clock::Get().GetFixedStepCount();
        Frames(10);
        EXPECT_EQ(platform::Clock::Get().GetFixedStepCount(), steps);
        // Inside the pause, Escape closes what is innermost first.
        Screen().PressSettings();
        // The settings and the confirmation are now both open. The first Escape takes the settings
        // away, the second the confirmation, and neither resumes the run.
        Screen().PressAbandon();
        EXPECT_EQ(Screen().PressEscape(), PressResult::Done());
        EXPECT_FALSE(Screen().m_Display.m_SettingsPanel);
        EXPECT_EQ(Screen().PressEscape(), PressResult::Done());
        EXPECT_FALSE(Screen().m_Display.m_AbandonConfirm);
        EXPECT_EQ(Screen().PressResume(), PressResult::Done());
        Frames(2);
        EXPECT_EQ(Screen().GetState(), from);
        EXPECT_FALSE(Screen().m_Display.m_Paused);
        // One more frame after the resume is enough to show that the clock steps again.
        Frames(1);
        EXPECT_GT(platform::Clock::Get().GetFixedStepCount(), steps);
    }
    // With no pause open there is nothing to resume, so the press is refused and does not reach
    // for an earlier state.
    EXPECT_EQ(Screen().PressResume(), PressResult::Refused("UI_Refusal_NotOpen"));
}

// A key does what its button does, where the state table offers the button: Space over a
// tutorial starts no wave (it used to, reaching the turn loop past the screen), the build
// phase's keys follow the keyboard preference, and pause answers over its own panel.
TEST_F(GameViewControllerTest, ShortcutsObeyTheScreensStateTable) {
    struct Case {
        const char* m_Name;
        View m_From;
        bool m_IsKeyboardOn;
        ShortcutKey m_Key;
        bool m_IsDone;
        View m_To;
    };
    // The accepted Space comes last because it leaves the start request set, which would spoil the
    // check of that flag in a later case. Its target is still the build phase, since only the turn
    // loop moves the screen on to the wave.
    const std::vector<Case> cases{
        {"space over a tutorial", View::ShowTutorial, true, ShortcutKey::StartWave, false,
         View::ShowTutorial},
        {"skip over a tutorial", View::ShowTutorial, true, ShortcutKey::Skip, false,
         View::ShowTutorial},
        {"space over the options", View::ShowOptions, true, ShortcutKey::StartWave, false,
         View::ShowOptions},
        {"space with the keyboard off", View::BuildPhase, false, ShortcutKey::StartWave, false,
         View::BuildPhase},
        {"escape over the options", View::ShowOptions, true, ShortcutKey::Escape, true,
         View::BuildPhase},
        {"pause in the build phase", View::BuildPhase, true, ShortcutKey::Pause, true,
         View::ShowOptions},
        {"pause again resumes", View::ShowOptions, true, ShortcutKey::Pause, true,
         View::BuildPhase},
        {"space in the build phase", View::BuildPhase, true, ShortcutKey::StartWave, true,
         View::BuildPhase},
    };
    EnterBuildPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        if (c.m_From == View::ShowTutorial) {
            // Opened by its button first, so that the tutorial has its pages when its state is
            // entered.
            Screen().PressHowToPlay();
        }
        Enter(c.m_From);
        // Set for each case, because the preference stays in the shared InventoryManager and one
        // case turns it off.
        InventoryManager::Instance().SetKeyboardInputEnabled(c.m_IsKeyboardOn);
        EXPECT_EQ(PressShortcut(Screen(), c.m_Key).m_IsDone, c.m_IsDone);
        // Only an accepted start key may reach the turn loop. For any other key, and for a refused
        // one, the flag must be clear.
        EXPECT_EQ(Game().m_RequestStartWave, c.m_IsDone && c.m_Key == ShortcutKey::StartWave);
        Screen().m_Fsm.Update();
        EXPECT_EQ(Screen().GetState(), c.m_To);
        if (c.m_From == View::ShowTutorial) {
            // Closes the tutorial in full, so that the next case does not begin with one still
            // open.
            Screen().HideTutorialPopup();
            Screen().m_Fsm.Update();
        }
    }
    // Now the turn loop runs and picks up the request left by the last case.
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::PlayWave);
}

// The drums beat while a wave runs; the wave's end and a skip sound.
// The label names the wave coming in the build phase and the wave fought during it, never the
// next one while the first is still on.
TEST_F(GameViewControllerTest, TheWaveLabelNamesTheWaveComingThenTheWaveFought) {
    EnterBuildPhase();
    // Builds the expected text from the same strings and the mode's own number of waves, so it
    // does not depend on how many waves the mode has.
    const auto label = [](int a_Wave) {
        return Ui("UI_Label_Wave") + " " +
               UiStrings::Format(
                   "UI_Label_WaveOutOf", std::to_string(a_Wave),
                   std::to_string(GameFlowManager::Instance().GetNumWavesByCurrentGameMode()));
    };
    EXPECT_EQ(Screen().GetWaveLabel(), label(1));
    // A wave of five frames ends by itself, which brings the next build phase within reach of
    // RunUntil.
    m_Waves->m_WaveFrames = 5;
    Screen().PressStartWave();
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::PlayWave; }));
    // The number must not move when the wave starts. A label that always added one to the waves
    // begun would read 2 here.
    EXPECT_EQ(Screen().GetWaveLabel(), label(1));
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::BuildPhase; }));
    EXPECT_EQ(Screen().GetWaveLabel(), label(2));
}

TEST_F(GameViewControllerTest, TheDrumsPlayDuringAWaveAndTheTurnsMomentsSound) {
    // Plays nothing aloud but records the clips and loops it is given, which is what the checks
    // read.
    auto backend = std::make_shared<platform::SilentAudioBackend>();
    AudioManager::SetBackend(backend);
    const auto played = [&backend](std::string_view a_Kind) {
        return std::count_if(backend->GetPlayedClips().begin(), backend->GetPlayedClips().end(),
                             [a_Kind](const platform::SilentAudioBackend::Clip& a_Clip) {
                                 // A clip's name is its kind, an underscore and an ending.
                                 // Matching the kind with its underscore at the start counts the
                                 // kind whichever ending was picked.
                                 return a_Clip.m_Clip.rfind(std::string(a_Kind) + "_", 0) == 0;
                             });
    };
    EnterBuildPhase();
    EXPECT_FALSE(AudioManager::Get().IsDrumLoopEnabled());
    ASSERT_TRUE(Screen().PressSkip().m_IsDone);
    EXPECT_EQ(played("next_tile"), 1);
    m_Waves->m_WaveFrames = 5;
    Screen().PressStartWave();
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::PlayWave; }));
    EXPECT_TRUE(AudioManager::Get().IsDrumLoopEnabled());
    // The loop being enabled and the loop being heard are separate, so the backend is asked too.
    EXPECT_FALSE(backend->GetLoop(platform::AudioLoop::Drums).m_Paused);
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::BuildPhase; }));
    EXPECT_FALSE(AudioManager::Get().IsDrumLoopEnabled());
    EXPECT_EQ(played("wave_complete"), 1);
    // The backend is set for the whole program, so it is taken out again before another test runs.
    AudioManager::SetBackend(nullptr);
}

// The button shows the ability held, and acts in the phase the ability names while its mana
// lasts; everywhere else it says why not.
TEST_F(GameViewControllerTest, TheAbilityButtonActsInItsPhaseWhileTheManaLasts) {
    EnterBuildPhase();
    EXPECT_FALSE(Screen().m_Display.m_AbilityButton);
    EXPECT_EQ(Screen().PressAbility(), PressResult::Refused("UI_Refusal_NoAbility"));

    Ability strike("Strike");
    strike.m_Class = Ability::Class::AbilityKillRandomEnemies;
    // The one use in this test leaves 0 mana, so the run holds exactly 2 at that point and a
    // second use cannot be paid for.
    strike.m_ManaCost = 2;
    strike.m_Availabilities = {Ability::Availability::Wave};
    AbilityManager::Instance().EquipAbility(strike);
    EXPECT_TRUE(Screen().m_Display.m_AbilityButton);
    // Equipping is enough to show the button, but this ability names only the wave, so in the
    // build phase it is shown and not available.
    EXPECT_FALSE(Screen().m_Display.m_AbilityButtonAvailable);
    EXPECT_EQ(Screen().PressAbility(), PressResult::Refused("UI_Refusal_AbilityInWave"));
    Enter(View::ShowOptions);
    EXPECT_EQ(Screen().PressAbility(), PressResult::Refused("UI_Refusal_AbilityInWave"));
    // Back to the build phase, the only state in which the wave below can be started.
    Enter(View::BuildPhase);

    PlayWaveThatLasts();
    EXPECT_TRUE(Screen().m_Display.m_AbilityButtonAvailable);
    EXPECT_EQ(Screen().PressAbility(), PressResult::Done());
    EXPECT_EQ(Resources().GetResource(Resource::Mana), 0);
    EXPECT_FALSE(Screen().m_Display.m_AbilityButtonAvailable);
    // The phase is right this time, so the refusal must name the mana and not the phase.
    EXPECT_EQ(Screen().PressAbility(), PressResult::Refused("UI_Refusal_NotEnoughMana"));
}

struct EscapeCase {
    const char* m_Name;
    View m_From;
    // Which pop-up is open, since ShowPopup is one state for several of them. The cases in other
    // states leave it at None.
    GamePopup m_Popup;
    View m_To;
    // The "UI" key of the reason it refuses with; empty: done.
    std::string m_Refusal;
};

TEST_F(GameViewControllerTest, EscapeClosesWhatIsOpenOrOpensTheOptions) {
    const std::vector<EscapeCase> cases{
        {"BuildOpensOptions", View::BuildPhase, GamePopup::None, View::ShowOptions, ""},
        {"OptionsClose", View::ShowOptions, GamePopup::None, View::BuildPhase, ""},
        {"WavePreviewCloses", View::ShowWavePreviewPopup, GamePopup::None, View::BuildPhase, ""},
        {"EncounterPreviewCloses", View::ShowEncounterPreviewPopup, GamePopup::None,
         View::BuildPhase, ""},
        {"InformationCloses", View::ShowInformationPopup, GamePopup::None, View::BuildPhase, ""},
        {"InventoryCloses", View::ShowCardInventory, GamePopup::None, View::BuildPhase, ""},
        {"BlueprintsClose", View::ShowPopup, GamePopup::Blueprints, View::BuildPhase, ""},
        {"TrainingMissionsStay", View::ShowPopup, GamePopup::TrainingMissions, View::ShowPopup,
         "UI_Refusal_OwnButton"},
        {"TutorialStays", View::ShowTutorial, GamePopup::None, View::ShowTutorial,
         "UI_Refusal_OwnButton"},
        {"EnemyDetailsStay", View::ShowEnemyDetailsPopup, GamePopup::None,
         View::ShowEnemyDetailsPopup, "UI_Refusal_NothingToClose"},
        {"WavePauses", View::PlayWave, GamePopup::None, View::ShowOptions, ""},
        {"EncounterStays", View::Encounter, GamePopup::None, View::Encounter,
         "UI_Refusal_NothingToClose"},
        {"GameOverStays", View::GameOver, GamePopup::None, View::GameOver,
         "UI_Refusal_NothingToClose"},
    };
    EnterBuildPhase();
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Enter(c.m_From);
        // Written after the state is entered, because Enter names no pop-up. It decides the
        // answer: in the same ShowPopup state the blueprints close, while the training missions
        // refuse and stay until their own button is used.
        Screen().m_Display.m_Popup = c.m_Popup;
        EXPECT_EQ(Screen().PressEscape(),
                  c.m_Refusal.empty() ? PressResult::Done() : PressResult::Refused(c.m_Refusal));
        Screen().m_Fsm.Update();
        EXPECT_EQ(Screen().GetState(), c.m_To);
    }
}

TEST_F(GameViewControllerTest, TheInformationPopupClosesToTheTurnLoopsState) {
    EnterBuildPhase();
    PlayWaveThatLasts();
    // Opened over a wave on purpose: a pop-up that simply went back to the build phase would fail
    // the check below.
    Screen().ShowTileInformationPopup(platform::Scene::Get().Create<SelectableObject>("Tower"));
    Frames(1);
    EXPECT_EQ(Screen().GetState(), View::ShowInformationPopup);
    EXPECT_TRUE(Screen().m_Display.m_InformationPopup);
    Screen().HideTileInformationPopup();
    Frames(1);
    EXPECT_EQ(Screen().GetState(), View::PlayWave);
    EXPECT_FALSE(Screen().m_Display.m_InformationPopup);
}

// The tutorial goes back to what showed when it opened, and the turn loop carries on untouched.
TEST_F(GameViewControllerTest, HowToPlayDuringAWaveClosesBackToTheWave) {
    EnterBuildPhase();
    PlayWaveThatLasts();
    Screen().PressHowToPlay();
    Frames(1);
    ASSERT_EQ(Screen().GetState(), View::ShowTutorial);
    // Opened from the button, the tutorial has its full set of ten pages and may be skipped,
    // unlike the short sets the training opens by itself.
    EXPECT_EQ(Screen().m_TutorialPages.size(), 10u);
    EXPECT_TRUE(Screen().m_IsTutorialSkipAllowed);
    Screen().PressCloseTutorial();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::PlayWave);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    // One logged call means the wave was not created a second time when the tutorial closed.
    EXPECT_EQ(m_Log.Count("Waves.CreateWave"), 1);
    EXPECT_TRUE(Screen().m_TutorialPages.empty());
}

TEST_F(GameViewControllerTest, ClosingTheTutorialsInTheTurnLoopDuringAWaveKeepsTheWave) {
    EnterBuildPhase();
    PlayWaveThatLasts();
    Screen().PressHowToPlay();
    Frames(1);
    // Here the turn loop closes the tutorials and not the player. It must give the screen back to
    // the wave in the same way and leave its own state alone.
    Game().CloseTutorials();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::PlayWave);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlayWave)));
    EXPECT_EQ(m_Log.Count("Waves.CreateWave"), 1);
}

TEST_F(GameViewControllerTest, HowToPlayFromTheOptionsClosesBackToTheOptions) {
    EnterBuildPhase();
    // The screen goes from the options to the tutorial, so the tutorial has to remember the
    // options and not the build phase beneath them.
    Screen().PressOptions();
    Frames(1);
    Screen().PressHowToPlay();
    Frames(1);
    ASSERT_EQ(Screen().GetState(), View::ShowTutorial);
    Screen().PressCloseTutorial();
    Frames(1);
    EXPECT_EQ(Screen().GetState(), View::ShowOptions);
    EXPECT_TRUE(Screen().m_Display.m_OptionsPopup);
}

TEST_F(GameViewControllerTest, APlacementTutorialClosesBackToThePlacement) {
    // Chosen before the run starts: with this campaign and the Students, the turn loop opens
    // tutorials by itself.
    ContentManager::Instance().SetActiveCampaign(Campaign::Type::TrainingGrounds);
    StartRun(Mode::Campaign, Guild::Type::Students);
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::ShowTutorial; }));
    // The opening tutorial has to be out of the way before the build phase, and with it the
    // placement, can be reached.
    Screen().PressCloseTutorial();
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::BuildPhase; }));
    TileGroup& group = platform::Scene::Get().Create<TileGroup>("Group");
    // Holding a group moves the turn loop to its placement state, and there the training opens a
    // tutorial of one page.
    Game().EnableTileGroupToBePlaced(&group);
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::ShowTutorial; }));
    EXPECT_EQ(Screen().m_TutorialPages, (std::vector<TutorialPage>{TutorialPage::MoveRotate}));
    Screen().PressCloseTutorial();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::PlaceTileGroup);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnPlaceTileGroup)));
    // The same group must still be held. Closing the tutorial may neither drop it nor take a new
    // one.
    EXPECT_EQ(Game().m_TileGroupToBePlaced.Get(), &group);
}

// The training's first tutorial is paged through and closed; the build phase then looks for the
// next one and, finding none yet, hands the island back to the player.
TEST_F(GameViewControllerTest, TheTrainingsTutorialIsPagedAndClosedThroughTheTurnLoop) {
    ContentManager::Instance().SetActiveCampaign(Campaign::Type::TrainingGrounds);
    StartRun(Mode::Campaign, Guild::Type::Students);
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::ShowTutorial; }));
    GameViewController& screen = Screen();
    EXPECT_EQ(screen.m_TutorialPages,
              (std::vector<TutorialPage>{TutorialPage::Objective, TutorialPage::Build,
                                         TutorialPage::Cards}));
    EXPECT_TRUE(screen.m_Display.m_GameInputBlocked);
    // The island waits: the wave cannot be started under the tutorial.
    screen.PressStartWave();
    // Already on the first page, so going back must stop at 0; the index is unsigned and would
    // wrap round to a huge number.
    screen.PressPreviousTutorialPage();
    EXPECT_EQ(screen.m_TutorialPageIndex, 0u);
    // Four presses on three pages: the index goes 1, 2, and then stays at 2.
    for (int press = 0; press < 4; ++press) {
        screen.PressNextTutorialPage();
    }
    EXPECT_EQ(screen.m_TutorialPageIndex, 2u);
    screen.PressPreviousTutorialPage();
    EXPECT_EQ(screen.m_TutorialPageIndex, 1u);

    screen.PressCloseTutorial();
    Frames(3);
    EXPECT_EQ(Screen().GetState(), View::BuildPhase);
    EXPECT_FALSE(Screen().m_Display.m_TutorialPopup);
    EXPECT_FALSE(Screen().m_Display.m_GameInputBlocked);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnBuildPhase)));
    // The start pressed under the tutorial must be lost, not kept and acted on once the tutorial
    // closes.
    EXPECT_EQ(m_Log.Count("Waves.CreateWave"), 0);
    // The same press now works, which shows that the earlier one failed because of the tutorial
    // and nothing else.
    Screen().PressStartWave();
    ASSERT_TRUE(RunUntil([] { return Screen().GetState() == View::PlayWave; }));
}

// Turning and moving the held group are presses like any other: with nothing held they say so
// and the island is not asked.
TEST_F(GameViewControllerTest, RotateAndMoveActOnTheHeldGroupOnly) {
    EnterBuildPhase();
    const PressResult nothingHeld = PressResult::Refused("UI_Refusal_NothingHeld");
    EXPECT_EQ(Screen().PressRotate(), nothingHeld);
    EXPECT_EQ(Screen().PressMoveTo({2, 3}), nothingHeld);
    // An empty log shows that the refusal came from the screen before the grid was called.
    EXPECT_EQ(m_Log.Count("Grid.RotateTileGroup"), 0);
    TileGroup& group = platform::Scene::Get().Create<TileGroup>("Group");
    Game().EnableTileGroupToBePlaced(&group);
    EXPECT_EQ(Screen().PressRotate(), PressResult::Done());
    // The recording grid leaves the group where it was.
    EXPECT_EQ(Screen().PressMoveTo({2, 3}), PressResult::Done());
    // The target is the group's own origin, so there is nothing to move and the press says so.
    EXPECT_EQ(Screen().PressMoveTo(group.m_Origin),
              PressResult::Refused("UI_Refusal_AlreadyThere"));
    // One call each: the presses made with nothing held and the move to the same place added none.
    EXPECT_EQ(m_Log.Count("Grid.RotateTileGroup"), 1);
    EXPECT_EQ(m_Log.Count("Grid.MoveTileGroup(2,3)"), 1);
}

TEST_F(GameViewControllerTest, ClosingTheTutorialsWhenNoneIsOpenLeavesTheScreenAlone) {
    EnterBuildPhase();
    PlayWaveThatLasts();
    // With no tutorial open there is no earlier state to go back to, so the wave must stay on
    // screen.
    Screen().HideTutorial();
    Frames(2);
    EXPECT_EQ(Screen().GetState(), View::PlayWave);
}

TEST_F(GameViewControllerTest, TheSelectionsInformationButtonIsOffWhilePlacing) {
    EnterBuildPhase();
    SelectableObject& tower = platform::Scene::Get().Create<SelectableObject>("Tower");
    Game().SelectTile(&tower);
    EXPECT_TRUE(Screen().m_Display.m_SelectionDisplay);
    EXPECT_TRUE(Screen().m_Display.m_SelectionInformationButton);
    Enter(View::PlaceTileGroup);
    // Selected again after the change of state, so this selection is made during placement. It
    // must still show the display, but without the information button.
    Game().SelectTile(&tower);
    EXPECT_TRUE(Screen().m_Display.m_SelectionDisplay);
    EXPECT_FALSE(Screen().m_Display.m_SelectionInformationButton);
    Game().DeselectTile();
    EXPECT_FALSE(Screen().m_Display.m_SelectionDisplay);
}

// A tile group bought in a shop is placed with the encounter hidden, not ended.
TEST_F(GameViewControllerTest, LeavingARunningEncounterHidesIt) {
    EnterBuildPhase();
    // Current and not completed is what makes the encounter a running one. Both are set before the
    // state is entered.
    m_Encounters->m_HasCurrent = true;
    m_Encounters->m_IsCompleted = false;
    Enter(View::Encounter);
    EXPECT_TRUE(Screen().m_Display.m_EncounterShown);
    EXPECT_TRUE(Screen().m_Display.m_GameInputBlocked);
    // The display and the block on the island must both go, or the player could not put the group
    // down.
    Enter(View::PlaceTileGroup);
    EXPECT_FALSE(Screen().m_Display.m_EncounterShown);
    EXPECT_FALSE(Screen().m_Display.m_GameInputBlocked);
}

struct StartWaveCase {
    const char* m_Name;
    Mode m_Mode;
    // The number of waves already reached. The label names the one after it.
    int m_Wave;
    // Empty: the final-wave text.
    std::string m_Tail;
};

TEST_F(GameViewControllerTest, StartWaveLabel) {
    // With three waves, 1 reached gives "2/3", and 2 reached makes the next one the last, so the
    // final text replaces the count. Endless has no last wave, so the same 2 gives a plain 3.
    const std::vector<StartWaveCase> cases{
        {"FirstOfThree", Mode::Campaign, 0, " <sprite=2>1/3"},
        {"SecondOfThree", Mode::Campaign, 1, " <sprite=2>2/3"},
        {"Final", Mode::Campaign, 2, ""},
        {"EndlessHasNoCount", Mode::Endless, 0, " <sprite=2>1"},
        {"EndlessNeverFinal", Mode::Endless, 2, " <sprite=2>3"},
    };
    for (const StartWaveCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        GameFlowManager::Instance().SetGameMode(c.m_Mode, DescriptionGameMode::Lanes::Multi);
        if (c.m_Mode == Mode::Endless) {
            // Makes sure the endless cases are not judged at a wave equal to the mode's own count.
            ASSERT_NE(GameFlowManager::Instance().GetNumWavesByCurrentGameMode(), c.m_Wave);
        }
        // The mode and the wave are set directly and a new screen reads them, so no run has to be
        // played up to the last wave.
        Resources().SetResource(Resource::Wave, c.m_Wave);
        GameViewController view;
        EXPECT_EQ(view.GetStartWaveLabel(), c.m_Tail.empty()
                                                ? Ui("UI_Button_StartFinalWave")
                                                : Ui("UI_Button_StartWave") + c.m_Tail);
    }
}

TEST_F(GameViewControllerTest, ResourceLine) {
    Resources().SetResource(Resource::Lives, 12);
    Resources().SetResource(Resource::Coins, 30);
    Resources().SetResource(Resource::Bridges, 2);
    Resources().SetResource(Resource::Bombs, 1);
    // Read from the run and not written out, so the test does not depend on the income a run
    // starts with.
    const std::string income = std::to_string(Resources().GetResource(Resource::Income));
    GameViewController view;
    // Lives come first, then the coins with the income after them in smaller type, then the
    // bridges and the bombs. The size is put back to 100% after the income, or the rest of the
    // line would stay small.
    EXPECT_EQ(view.GetResourceLine(), "<sprite=0>12 <sprite=1>30<size=85%>+" + income +
                                          "<size=100%> <sprite=3>2<sprite=8>1");
}

struct PlacementLabelCase {
    const char* m_Name;
    bool m_CanBePlaced;
    int m_Bridges;
    int m_Bombs;
    std::string m_Label;
    bool m_Available;
};

TEST_F(GameViewControllerTest, PlacementButton) {
    const std::string with = Ui("UI_Button_PlaceWithResources") + " ";
    // Only what the placement uses up is named: one bridge and no bombs gives the bridge alone.
    // Where placing is not allowed, the cost is left out although a bridge is counted.
    const std::vector<PlacementLabelCase> cases{
        {"NotAllowed", false, 1, 0, Ui("UI_Button_PlaceNotAllowed"), false},
        {"Plain", true, 0, 0, Ui("UI_Button_Place"), true},
        {"OneBridge", true, 1, 0, with + "<sprite=3>1", true},
        {"TwoBombs", true, 0, 2, with + "<sprite=8>2", true},
        {"Both", true, 1, 3, with + "<sprite=3>1<sprite=8>3", true},
    };
    GameViewController view;
    for (const PlacementLabelCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        view.UpdatePlacementButton(c.m_CanBePlaced, c.m_Bridges, c.m_Bombs, true);
        EXPECT_EQ(view.m_PlaceButtonLabel, c.m_Label);
        EXPECT_EQ(view.m_Display.m_PlaceButtonAvailable, c.m_Available);
        // The error button stands in for the place button, so the two must be opposites.
        EXPECT_EQ(view.m_Display.m_PlacementErrorButton, !c.m_Available);
    }
}

}  // namespace
}  // namespace run_test

namespace reward_test {
namespace {

// The screen over a real grid, so a taken card spawns its group.
class GameViewPlacementTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // Created in the scene, which owns it; the fixture keeps only a plain pointer.
        m_View = &platform::Scene::Get().Create<GameViewController>();
        // The one screen is given for both of the parts SetScreen asks for.
        RunServices::Get().SetScreen(m_View, m_View);
        const Tile& tower = Template(Tile::Class::TileTower, "Tower");
        m_Group.m_Tiles = {{&tower, {0, 0}}};
        // The deck and the number of cards must be in place before AdvanceHand below deals the
        // hand from them.
        ContentManager::Instance().m_DeckTileGroups = {&m_Group};
        RunStats().m_NumHandCards = 3;
        m_View->AdvanceHand();
        // Taking a card is refused outside the build phase, so the tests start there.
        m_View->Request(GameViewState::BuildPhase);
        m_View->m_Fsm.Update();
    }

    GameViewController* m_View = nullptr;
    TileGroup m_Group{"Pair"};
};

TEST_F(GameViewPlacementTest, EscapeWhilePlacingCancelsAndRefundsAPurchasedCard) {
    Reward* first = m_View->m_HandViewer.GetFirstCard();
    ASSERT_NE(first, nullptr);
    // Turned into a purchase by hand, so that taking it costs coins: 10 - 4 = 6, and 10 again
    // after the cancel.
    first->m_IsPurchase = true;
    first->m_PurchasePrice = 4;
    SetCoins(10);
    m_View->PressFirstCard();
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(m_View->m_CurrentlyPlacingReward.Get(), first);
    ASSERT_TRUE(GameManager::Instance().m_TileGroupToBePlaced);
    // No turn loop runs in this fixture, so the move to the placement state that follows a taken
    // card is made here.
    m_View->Request(GameViewState::PlaceTileGroup);
    m_View->m_Fsm.Update();
    // While a group is held, Escape means cancel. It must give back the coins, the group and the
    // card, not open the options.
    m_View->PressEscape();
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(first->m_WasCollected);
    EXPECT_FALSE(GameManager::Instance().m_TileGroupToBePlaced);
    EXPECT_FALSE(m_View->m_CurrentlyPlacingReward);
    EXPECT_TRUE(m_View->m_HandViewer.IsCardAvailable(*first));
}

TEST_F(GameViewPlacementTest, OnlyTheFirstCardIsTakenAndOnlyInTheBuildPhase) {
    const std::vector<Reward*> cards = m_View->m_HandViewer.GetHandCards();
    ASSERT_EQ(cards.size(), 3u);
    // The hand shows three cards, but only the first may be taken.
    EXPECT_FALSE(m_View->m_HandViewer.IsCardAvailable(*cards[1]));
    m_View->Request(GameViewState::PlayWave);
    m_View->m_Fsm.Update();
    EXPECT_EQ(m_View->PressFirstCard(), PressResult::Refused("UI_Refusal_TakeInBuildPhase"));
    EXPECT_FALSE(cards[0]->m_WasCollected);
    m_View->Request(GameViewState::BuildPhase);
    m_View->m_Fsm.Update();
    // Back in the build phase the state no longer stands in the way, so the next refusal must come
    // from the card itself.
    m_View->DisableFirstHandCard();
    EXPECT_EQ(m_View->PressFirstCard(), PressResult::Refused("UI_Refusal_CardNotAvailable"));
    EXPECT_FALSE(cards[0]->m_WasCollected);
}

// Why the held group may not go down is worded once, by the island's own check: the error
// button, a refused place and the line the window shows beside the button all read that text.
TEST_F(GameViewPlacementTest, ThePlacementErrorIsTheIslandsOwnAndChangesNothing) {
    // The wording is compared below, so the game's own strings are loaded.
    platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
    // Puts the real island behind the screen, since the reason has to come from the island's own
    // check.
    RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
    // With nothing held there is no reason to give, and the button refuses as it does for other
    // presses that need a group.
    EXPECT_TRUE(m_View->GetPlacementError().empty());
    EXPECT_EQ(m_View->PressPlacementError(), PressResult::Refused("UI_Refusal_NothingHeld"));
    m_View->PressFirstCard();
    TileGroup* group = GameManager::Instance().m_TileGroupToBePlaced.Get();
    ASSERT_NE(group, nullptr);
    m_View->Request(GameViewState::PlaceTileGroup);
    m_View->m_Fsm.Update();
    // No ground anywhere and no bridges: the held group can go nowhere.
    group->UpdateTilePlacementIndicators();
    ASSERT_TRUE(m_View->m_Display.m_PlacementErrorButton);
    // Taken from the group's own function, so the test follows the text if it is reworded.
    const std::string error =
        TileGroup::GetErrorMessageByPlacementError(TileGroup::PlacementError::NotOnGround);
    EXPECT_EQ(m_View->GetPlacementError(), error);
    // Emptied so that only the messages of the two presses below are counted.
    m_View->m_MessagesShown.clear();

    // RefusedBecause carries the finished text, where Refused carries the key of a string.
    EXPECT_EQ(m_View->PressPlacementError(), PressResult::RefusedBecause(error));
    EXPECT_EQ(m_View->PressPlace(), PressResult::RefusedBecause(error));

    EXPECT_EQ(m_View->m_MessagesShown, (std::vector<std::string>{error, error}));
    // On screen once: the second is the same text while the first still shows.
    ASSERT_EQ(EffectsManager::Instance().m_FloatingMessages.size(), 1u);
    EXPECT_EQ(EffectsManager::Instance().m_FloatingMessages[0].m_Text, error);
    // The refused place must leave the group in hand and the grid as empty as it was.
    EXPECT_EQ(GameManager::Instance().m_TileGroupToBePlaced.Get(), group);
    EXPECT_TRUE(Grid().m_Tiles.empty());
}

}  // namespace
}  // namespace reward_test

namespace run_test {
namespace {

// The HUD lists an open blueprint with its hint; one completed is lit where it stood and
// announced with what it paid.
TEST_F(GameViewControllerTest, BlueprintsAreListedAndACompletedOneIsLitAndAnnounced) {
    platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
    EnterBuildPhase();
    const Tile thrower("Stone Thrower");
    Blueprint draft("Draft");
    // The draft refers to the tile by pointer, so the tile is declared before it and outlives it.
    draft.m_BlueprintTiles = {{{0, 0}, &thrower}, {{0, 1}, &thrower}};
    draft.m_Reward.m_Class = BlueprintReward::Class::BlueprintRewardResource;
    draft.m_Reward.m_ResourceStack = {Resource::Coins, 6};
    GridManager::Instance().CreateBlueprint(draft);

    const std::vector<HudEntryView> shown = GameViewController::GetBlueprintsShown();
    ASSERT_EQ(shown.size(), 1u);
    // None of the two tiles stands yet, hence 0/2.
    EXPECT_EQ(shown[0].m_Name, "Draft 0/2");
    // The two equal tiles are gathered into one entry with a count, and the reward follows as an
    // amount with its sprite.
    EXPECT_NE(shown[0].m_Description.find("Stone Thrower x2"), std::string::npos);
    EXPECT_NE(shown[0].m_Description.find("<sprite=1>6"), std::string::npos);

    // The draft's shape moved to 3,4. The screen is told of the completion directly, so nothing
    // has to be built on these cells.
    const std::vector<GridPosition> cells{{3, 4}, {3, 5}};
    Screen().ShowBlueprintCompleted(draft, cells);
    EXPECT_EQ(Screen().m_MessagesShown.back(), "Draft: <sprite=1>6");
    EXPECT_EQ(Screen().m_BlueprintHighlight.m_Cells, cells);
    // Each of its cells bursts as sold off.
    const std::vector<EffectsManager::ParticleBurst>& bursts = EffectsManager::Instance().m_Bursts;
    // Counted by kind, one for each of the two cells, so bursts of another kind would not upset
    // the number.
    EXPECT_EQ(std::count_if(bursts.begin(), bursts.end(),
                            [](const EffectsManager::ParticleBurst& a_Burst) {
                                return a_Burst.m_Kind == BurstKind::TileSellOff;
                            }),
              2);
}

}  // namespace
}  // namespace run_test

namespace reward_test {
namespace {

// The island's moments the screen is told of, each with its effect and its sound.
struct ScreenMomentCase {
    const char* m_Name;
    std::function<void(GameViewController&)> m_Tell;
    // The kinds of burst expected, in the order they are played, with one entry per burst.
    std::vector<std::string> m_Bursts;
    // The kind of sound without its ending, or null where the moment makes none.
    const char* m_Sound;
};

TEST_F(GameViewPlacementTest, EachMomentTheScreenIsToldOfShowsAndSounds) {
    Build({"───"});
    // One lane, so the start of a wave is expected to give one spawn burst.
    AddLane({0, 0}, {1, 0});
    // A group moved over two cells gives two drag bursts but a single sound, so a larger group is
    // not louder.
    const std::vector<ScreenMomentCase> cases{
        {"a tile goes down in a puff of dust",
         [](GameViewController& a_View) {
             a_View.ShowTilePlaced({1, 0});
         },
         {"Placement", "PlacementDust"},
         nullptr},
        {"a held group follows the pointer",
         [](GameViewController& a_View) {
             a_View.ShowTileGroupMoved({{2, 3}, {3, 3}});
         },
         {"TileDrag", "TileDrag"},
         "tile_move"},
        {"a wave starts at each lane's spawn end",
         [](GameViewController& a_View) { a_View.SetDrumLoopEnabled(true); },
         {"WaveSpawn"},
         "fanfare"},
        {"the wave's end is no start",
         [](GameViewController& a_View) { a_View.SetDrumLoopEnabled(false); },
         {},
         nullptr},
        {"a card is dealt",
         [](GameViewController& a_View) { a_View.AdvanceHand(); },
         {},
         "card_deal"},
    };
    for (const ScreenMomentCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A new backend and cleared effects for each case, so that only what this moment plays is
        // counted. Both must be ready before the screen is told.
        auto backend = std::make_shared<platform::SilentAudioBackend>();
        AudioManager::SetBackend(backend);
        EffectsManager::Instance().Clear();
        c.m_Tell(*m_View);
        std::vector<std::string> bursts;
        for (const EffectsManager::ParticleBurst& burst : EffectsManager::Instance().m_Bursts) {
            bursts.push_back(GetBurstKindName(burst.m_Kind));
        }
        EXPECT_EQ(bursts, c.m_Bursts);
        std::vector<std::string> sounds;
        for (const platform::SilentAudioBackend::Clip& clip : backend->GetPlayedClips()) {
            // Cut at the last underscore, because a kind may hold one itself: "tile_move" with an
            // ending must come out as "tile_move", not "tile".
            sounds.push_back(clip.m_Clip.substr(0, clip.m_Clip.rfind('_')));
        }
        // Null is turned into an empty list first, as a std::string must not be made from a null
        // pointer.
        EXPECT_EQ(sounds,
                  c.m_Sound ? std::vector<std::string>{c.m_Sound} : std::vector<std::string>{});
        // Taken out after each case, so the shared audio manager does not keep a backend the test
        // has finished with.
        AudioManager::SetBackend(nullptr);
    }
}

}  // namespace
}  // namespace reward_test
