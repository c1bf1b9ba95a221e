#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Fsm.h"
#include "core/InGameHooks.h"
#include "grid/GridPosition.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "presentation/CombatEffects.h"
#include "presentation/CombatSounds.h"
#include "presentation/EncounterPanel.h"
#include "presentation/HandViewer.h"
#include "presentation/HudEntry.h"
#include "presentation/PressResult.h"
#include "presentation/RunEndDisplay.h"

class Encounter;
class SelectableObject;
class TileGroup;

// Every state of the in-game screen's machine: the turn loop's main states and the popups the
// player opens over them.
enum class GameViewState : std::int32_t {
    Idle,
    BuildPhase,
    AdvanceHandTiles,
    PlaceTileGroup,
    PlayWave,
    Encounter,
    GameOver,
    GameComplete,
    ShowOptions,
    ShowTutorial,
    ShowInformationPopup,
    ShowCardInventory,
    ShowEncounterPreviewPopup,
    ShowWavePreviewPopup,
    ShowEnemyDetailsPopup,
    ShowPopup,
};

const char* GetGameViewStateName(GameViewState a_State);

// The small popups of the build phase that share the OnShowPopup state.
enum class GamePopup : std::int32_t {
    None,
    GameInformation,
    ResourceInformation,
    Blueprints,
    TrainingMissions,
};

// What the in-game screen shows. No drawing here: a window, the headless tool and the tests read
// the same flags and labels.
struct GameViewDisplay {
    bool m_PlaceButton = false;
    bool m_PlaceButtonAvailable = true;
    bool m_PlacementErrorButton = false;
    bool m_CancelButton = false;
    bool m_StartWaveButton = false;
    bool m_Hand = false;
    bool m_AbilityButton = false;
    bool m_AbilityButtonAvailable = false;
    bool m_TrainingMissionsButton = false;
    bool m_OptionsButtonAvailable = false;
    bool m_FastForwardButton = false;
    bool m_FastForwardIconEnabled = false;
    bool m_WaveLabel = false;
    bool m_ResourceLine = true;
    bool m_TopPanel = true;
    bool m_EncounterPreview = true;
    bool m_EncounterPreviewEnlarged = false;
    bool m_WavePreviewIndicators = true;
    bool m_EncounterShown = false;
    bool m_EndDisplay = false;
    // On the end display once its unlocks have been paged through.
    bool m_ContinueButton = false;
    bool m_NextUnlocksButton = false;
    bool m_OptionsPopup = false;
    // The options opened as the pause panel over a wave or the build phase; the clock stands.
    bool m_Paused = false;
    // Abandon pressed once: the options ask before the run is given up.
    bool m_AbandonConfirm = false;
    // The settings, opened from the options.
    bool m_SettingsPanel = false;
    // In the options, only where the run can be saved.
    bool m_SaveAndQuitButton = false;
    bool m_TutorialPopup = false;
    bool m_InformationPopup = false;
    bool m_CardInventory = false;
    bool m_WavePreviewPopup = false;
    bool m_EnemyDetailsPopup = false;
    GamePopup m_Popup = GamePopup::None;
    bool m_SelectionDisplay = false;
    bool m_SelectionInformationButton = false;
    bool m_GuildBanner = false;
    // Pointer handling on the island stops while popups and encounters are open.
    bool m_GameInputBlocked = false;
};

// The in-game screen as a logical model. Its own machine mirrors what the turn loop asks for
// (each request taken at the machine's next frame) and what the player has opened. Every button
// is a method that does nothing in a state that does not offer it and then says why: the window,
// the headless tool and the bot only press these and read what the screen offers.
class GameViewController : public platform::Object, public InGameScreenHooks {
public:
    PLATFORM_OBJECT(GameViewController)

    using Step = Fsm::Step;
    using State = Fsm::StateDelegate;

    GameViewController();
    GameViewController(const GameViewController& a_Other);

    Fsm m_Fsm;
    GameViewDisplay m_Display;
    HandViewer m_HandViewer{this};
    platform::Handle<Reward> m_CurrentlyPlacingReward;
    GameEndState m_GameEndState = GameEndState::Defeat;
    // Every message the game asked to show, in order, for the terminal and the tests; what is on
    // screen now, with its duplicates dropped and its expiry, is EffectsManager's.
    std::vector<std::string> m_MessagesShown;
    CombatEffects m_CombatEffects;
    CombatSounds m_CombatSounds;
    // The cells of the blueprint completed last, lit for a moment from m_Time (the clock's total
    // frame time) on; none before the first.
    struct BlueprintHighlight {
        std::vector<GridPosition> m_Cells;
        double m_Time = 0.0;
    };
    BlueprintHighlight m_BlueprintHighlight;
    std::vector<TutorialPage> m_TutorialPages;
    std::size_t m_TutorialPageIndex = 0;
    bool m_IsTutorialSkipAllowed = false;
    // The training's own tutorials close through the turn loop, which may open the next one.
    bool m_IsTurnLoopTutorial = false;
    RunEndDisplay m_RunEnd;
    std::string m_PlaceButtonLabel;
    // Where closing the tutorial goes back to.
    GameViewState m_StateBeforeTutorial = GameViewState::BuildPhase;
    // The encounter shown when OnEncounter was entered last.
    platform::Handle<Encounter> m_CurrentEncounter;

    void OnCreated();
    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float a_FrameTime) override;
    void OnObjectDestroyed() override;
    GameViewState GetState() const;
    bool IsIn(GameViewState a_State) const;

    // Labels (GameViewControllerLabels.cpp).
    std::string GetResourceLine() const;
    std::string GetStartWaveLabel() const;
    // "Wave 3 of 30"; an endless run has no count.
    std::string GetWaveLabel() const;
    // Why the held group may not go down where it is; empty when it may or nothing is held.
    std::string GetPlacementError() const;

    // Buttons (GameViewControllerButtons.cpp). Each answers what came of it: done, or the reason
    // the player reads.
    PressResult PressPlace();
    // Says why the held group may not go down where it is: the refusal a place meets there.
    PressResult PressPlacementError();
    PressResult PressCancel();
    // The held group turned a quarter or moved over a cell.
    PressResult PressRotate();
    PressResult PressMoveTo(GridPosition a_Cell);
    PressResult PressStartWave();
    // Steps through the speeds, after the fastest back to the normal one.
    PressResult PressFastForward();
    // One of GameManager::kSpeedSteps by index.
    PressResult PressSetSpeed(int a_Step);
    // "1.5×": the speed the wave runs at.
    static std::string GetSpeedLabel();
    PressResult PressSkip();
    // The ability button (GameViewControllerAbility.cpp).
    PressResult PressAbility();
    // Whether the ability button would act now: done, or the reason it would not.
    PressResult CheckAbility() const;
    // The ability held and its mana cost, "Lightning Strike (<sprite=5>3)"; empty when none.
    std::string GetAbilityLabel() const;
    // What the ability held does, in the player's language; empty when none.
    std::string GetAbilityDescription() const;
    PressResult PressFirstCard();
    PressResult PressOptions();
    PressResult PressCloseOptions();
    // The options as the pause panel, over a wave too; resume closes them.
    PressResult PressPause();
    PressResult PressResume();
    // The in-game options. Abandon asks first; pressed again while asking, it gives up the run.
    PressResult PressAbandon();
    PressResult PressCancelAbandon();
    PressResult PressSettings();
    PressResult PressCloseSettings();
    PressResult PressRestart();
    PressResult PressSaveAndQuit();
    PressResult PressCardInventory();
    PressResult PressCloseCardInventory();
    PressResult PressEncounterPreview();
    PressResult PressCloseEncounterPreview();
    PressResult PressWavePreview();
    PressResult PressCloseWavePreview();
    PressResult PressEnemyDetails();
    PressResult PressCloseEnemyDetails();
    PressResult PressPopup(GamePopup a_Popup);
    PressResult PressClosePopup();
    PressResult PressHowToPlay();
    PressResult PressNextTutorialPage();
    PressResult PressPreviousTutorialPage();
    PressResult PressCloseTutorial();
    // The end display: the next page of unlocks, then back to the menus or straight into a new
    // run of the same choice.
    PressResult PressNextUnlocks();
    PressResult PressBackToMenu();
    PressResult PressPlayAgain();
    PressResult PressEscape();
    // The open encounter (GameViewControllerEncounter.cpp): a card of its offer by index, from
    // 0, and its buttons by the label shown.
    EncounterPanelView GetEncounterPanel() const;
    PressResult PressEncounterCard(std::size_t a_Index);
    PressResult PressEncounterButton(std::string_view a_Label);
    // The run's relics, in the order they were equipped; none outside a run.
    static std::vector<HudEntryView> GetRelicsWorn();
    // The run's challenges (a gauntlet's handicaps, the day's modifiers), in creation order.
    static std::vector<HudEntryView> GetChallengesShown();
    static GuildBadgeView GetGuildShown();
    // The open blueprints: "Archer Line 2/3", with what to build and what it pays on hover.
    static std::vector<HudEntryView> GetBlueprintsShown();
    // Closes what is open: a tutorial by its own button, anything else as Escape does.
    PressResult PressClose();

    // What the tutorial's buttons offer on the page shown.
    bool IsPreviousTutorialPageOffered() const;
    bool IsNextTutorialPageOffered() const;
    bool IsCloseTutorialOffered() const;

    void ShowTutorialPopup(const std::vector<TutorialPage>& a_Pages, bool a_AllowSkip);
    void HideTutorialPopup();
    void ShowTileInformationPopup(const SelectableObject& a_Object);
    void ShowTileGroupInformationPopup(const TileGroup& a_Template);
    void HideTileInformationPopup();

    // What the turn loop asks of the screen.
    void RequestState(InGameState a_State) override;
    void SetGameEndState(GameEndState a_State) override;
    void ShowFloatingMessage(const std::string& a_Text) override;
    void ShowTilePlaced(GridPosition a_Cell) override;
    void ShowTileDestroyed(GridPosition a_Cell) override;
    void ShowTileGroupMoved(const std::vector<GridPosition>& a_Cells) override;
    void ShowPathsRecomputed() override;
    void ShowBlueprintCompleted(const Blueprint& a_Blueprint,
                                const std::vector<GridPosition>& a_Cells) override;
    void ShowTutorial(const std::vector<TutorialPage>& a_Pages) override;
    void HideTutorial() override { HideTutorialPopup(); }
    void OnSelectionChanged() override;
    void ShowGuildBanner(bool a_Shown) override { m_Display.m_GuildBanner = a_Shown; }
    void RefreshFastForwardButton() override;
    void RefreshAbilityButton() override;
    void UpdatePlacementButton(bool a_CanBePlaced, int a_NumBridges, int a_NumBombs,
                               bool a_BlocksPath) override;
    bool HandHasCards() const override { return m_HandViewer.GetFirstCard() != nullptr; }
    bool IsFirstHandCardCollected() const override;
    void DisableFirstHandCard() override;
    void AdvanceHand() override;
    void UpdateRerollCost() override { m_HandViewer.UpdateRerollCost(); }
    void RefreshHand() override;
    std::vector<HandCardRecord> GetHandRecord() const override;
    void RestoreHand(const std::vector<HandCardRecord>& a_Cards) override;
    void SetCurrentlyPlacingReward(Reward* a_Reward) override {
        m_CurrentlyPlacingReward = a_Reward;
    }
    void OnRerollButtonPressed() override { PressSkip(); }
    void PlaySound(SoundKind a_Kind) override;
    void SetDrumLoopEnabled(bool a_Enabled) override;
    // The lanes' spawn ends flare and the horn sounds.
    void ShowWaveStarted();

    // The states (GameViewControllerStates.cpp).
    State OnIdle(Step a_Step, const State& a_Other);
    State OnBuildPhase(Step a_Step, const State& a_Other);
    State OnAdvanceHandTiles(Step a_Step, const State& a_Other);
    State OnPlaceTileGroup(Step a_Step, const State& a_Other);
    State OnPlayWave(Step a_Step, const State& a_Other);
    State OnEncounter(Step a_Step, const State& a_Other);
    State OnGameOver(Step a_Step, const State& a_Other);
    State OnGameComplete(Step a_Step, const State& a_Other);
    State OnShowOptions(Step a_Step, const State& a_Other);
    State OnShowTutorial(Step a_Step, const State& a_Other);
    State OnShowInformationPopup(Step a_Step, const State& a_Other);
    State OnShowCardInventory(Step a_Step, const State& a_Other);
    State OnShowEncounterPreviewPopup(Step a_Step, const State& a_Other);
    State OnShowWavePreviewPopup(Step a_Step, const State& a_Other);
    State OnShowEnemyDetailsPopup(Step a_Step, const State& a_Other);
    State OnShowPopup(Step a_Step, const State& a_Other);

    State GetStateDelegate(GameViewState a_State);
    void Request(GameViewState a_State) { m_Fsm.RequestState(GetStateDelegate(a_State)); }

private:
    // The open encounter, or null while none is shown.
    Encounter* GetOpenEncounter() const;
    // Every card of the remembered encounter gets its viewer.
    void ShowEncounterCards();
    // The screen state matching the turn loop's last main state.
    static GameViewState GetTurnLoopState();
    // Popups that cover the island: input blocked, top panel and encounter preview hidden.
    void CoverIsland(bool a_Covered);
    void EndRun(bool a_HideHand);
    void RefreshEndButtons();
    // The refusal of a press the placement offers, made while it is not offered.
    static PressResult RefuseUnlessPlacing();
    // Why the held group may not go down, shown as the error button shows it.
    PressResult RefusePlacement();
    // A popup over the build phase opened where it is offered, and closed back to it; a_Shown is
    // the display's flag for it, where it has one.
    PressResult OpenWhereOffered(bool a_IsOffered, GameViewState a_Popup, bool* a_Shown = nullptr);
    PressResult CloseToBuildPhase(GameViewState a_Popup, bool* a_Shown = nullptr);
    // Why the end display's buttons do not answer yet; none once they do.
    PressResult RefuseUnlessEnded(bool a_IsOffered, std::string_view a_NotOfferedKey) const;
};
