/*
 * Answers button presses by testing the view state or a flag in m_Display, then passing the action
 * on to the game manager, the flow manager, the grid or the hand, or requesting another view
 * state. The m_Display flags are both the test for a press and the record of which panels are up,
 * so they must be current before a press is judged. Popups share OpenWhereOffered and
 * CloseToBuildPhase, while tutorials keep their own page list and the state to go back to.
 * PressEscape and PressClose choose among the other handlers by the current state.
 */
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/TileGroup.h"
#include "presentation/GameViewController.h"
#include "presentation/SettingsScreen.h"

// The player's buttons. Each checks that the current state offers it and otherwise changes
// nothing and says why, so a window, the headless tool and the tests may press anything at any
// time and read the same answer.

namespace {

TileGroup* GetHeldTileGroup() {
    return GameManager::Instance().m_TileGroupToBePlaced.Get();
}

}  // namespace

// Used once placing or cancelling has turned out not to be possible. A group still in hand then
// means something else is in the way, so the player is told to close that first.
PressResult GameViewController::RefuseUnlessPlacing() {
    return PressResult::Refused(GetHeldTileGroup() ? "UI_Refusal_CloseFirst"
                                                   : "UI_Refusal_NothingHeld");
}

// Falls back to the general text when no particular placement error can be named, so the refusal
// is not left without a reason.
PressResult GameViewController::RefusePlacement() {
    const std::string error = GetPlacementError();
    if (error.empty()) {
        return PressResult::Refused("UI_Button_PlaceNotAllowed");
    }
    return PressResult::RefusedBecause(error);
}

PressResult GameViewController::PressPlace() {
    // Kept from before the attempt, because the result is judged below by whether the same group
    // is still in hand afterwards.
    TileGroup* held = GetHeldTileGroup();
    // Where the group may not go down, the error button beside the place button says why.
    if (held && m_Display.m_PlacementErrorButton) {
        return PressPlacementError();
    }
    if (!IsIn(GameViewState::PlaceTileGroup) || !m_Display.m_PlaceButtonAvailable) {
        return RefuseUnlessPlacing();
    }
    GameManager::Instance().PlaceCurrentTileGroup();
    // The turn loop checks again, and has then shown why it kept the group.
    return GetHeldTileGroup() == held ? RefusePlacement() : PressResult::Done();
}

// Shows the reason as a floating message and still returns a refusal, since nothing was placed;
// PressPlace hands this result straight on. With no error button or no error text, the answer is
// that the group can be placed here.
PressResult GameViewController::PressPlacementError() {
    if (!GetHeldTileGroup()) {
        return PressResult::Refused("UI_Refusal_NothingHeld");
    }
    const std::string error = GetPlacementError();
    if (!m_Display.m_PlacementErrorButton || error.empty()) {
        return PressResult::Refused("UI_Refusal_CanBePlacedHere");
    }
    ShowFloatingMessage(error);
    return PressResult::RefusedBecause(error);
}

PressResult GameViewController::PressCancel() {
    if (!m_Display.m_CancelButton) {
        return RefuseUnlessPlacing();
    }
    // The placement is cancelled first, then the reward it came from, if there is one, is marked
    // as not collected.
    GameManager::Instance().CancelCurrentTileGroupPlacement();
    if (Reward* reward = m_CurrentlyPlacingReward.Get()) {
        reward->UnCollect();
    }
    // Dropped once handled, so a later cancel of another group does not undo the same reward
    // again.
    m_CurrentlyPlacingReward.Reset();
    PlaySound(SoundKind::PlacementCancel);
    return PressResult::Done();
}

// Needs only a group in hand, not the placing state, so a held group can be turned whatever the
// view shows.
PressResult GameViewController::PressRotate() {
    TileGroup* held = GetHeldTileGroup();
    if (!held) {
        return PressResult::Refused("UI_Refusal_NothingHeld");
    }
    RunServices::Get().m_Grid->RotateTileGroup(*held);
    PlaySound(SoundKind::TileRotate);
    return PressResult::Done();
}

PressResult GameViewController::PressMoveTo(GridPosition a_Cell) {
    TileGroup* held = GetHeldTileGroup();
    if (!held) {
        return PressResult::Refused("UI_Refusal_NothingHeld");
    }
    // Compared before the move, because the move can change m_Origin; compared afterwards, a real
    // move could read as already there.
    const bool isThere = held->m_Origin == a_Cell;
    // Moved onto its own cell too, as a drag over it would: the island looks again either way.
    RunServices::Get().m_Grid->MoveTileGroup(*held, a_Cell);
    return isThere ? PressResult::Refused("UI_Refusal_AlreadyThere") : PressResult::Done();
}

PressResult GameViewController::PressStartWave() {
    if (!m_Display.m_StartWaveButton) {
        return PressResult::Refused("UI_Refusal_WaveFromBuildPhase");
    }
    // Only raises a request on the game manager; the wave has not begun when this returns Done.
    GameManager::Instance().m_RequestStartWave = true;
    return PressResult::Done();
}

PressResult GameViewController::PressFastForward() {
    if (!m_Display.m_FastForwardButton) {
        return PressResult::Refused("UI_Refusal_FastForwardInWave");
    }
    // The button is refreshed after the step changes, so that what it shows follows the new speed.
    // PressSetSpeed keeps the same order.
    GameManager::Instance().StepFastForward();
    RefreshFastForwardButton();
    return PressResult::Done();
}

PressResult GameViewController::PressSetSpeed(int a_Step) {
    if (!m_Display.m_FastForwardButton) {
        return PressResult::Refused("UI_Refusal_FastForwardInWave");
    }
    // Valid steps run from 0 to one less than the number of speeds: with four speeds, 0 to 3 pass,
    // while -1 and 4 are refused. The size is cast to int so that both sides of the comparison are
    // signed.
    if (a_Step < 0 || a_Step >= static_cast<int>(GameManager::kSpeedSteps.size())) {
        return PressResult::Refused("UI_Refusal_NoSuchSpeed");
    }
    GameManager::Instance().SetSpeedStep(a_Step);
    RefreshFastForwardButton();
    return PressResult::Done();
}

// Without a game manager the label is that of step 0, so this can be asked before a run exists.
std::string GameViewController::GetSpeedLabel() {
    return SettingsScreen::GetSpeedStepLabel(
        GameManager::HasInstance() ? GameManager::Instance().m_SpeedStep : 0);
}

PressResult GameViewController::PressSkip() {
    if (!IsIn(GameViewState::BuildPhase)) {
        return PressResult::Refused("UI_Refusal_SkipInBuildPhase");
    }
    // The hand decides whether the reroll happens, and its refusal is passed on unchanged; the
    // sound plays only when it went through.
    PressResult result = m_HandViewer.OnRerollButtonPressed();
    if (result.m_IsDone) {
        PlaySound(SoundKind::NextTile);
    }
    return result;
}

PressResult GameViewController::PressFirstCard() {
    if (!IsIn(GameViewState::BuildPhase)) {
        return PressResult::Refused("UI_Refusal_TakeInBuildPhase");
    }
    return m_HandViewer.TakeFirstCard();
}

// Offered in the build phase only, and only while the options button is available. PressPause
// leads to the same state but also works in a wave and does not look at that flag.
PressResult GameViewController::PressOptions() {
    if (!IsIn(GameViewState::BuildPhase) || !m_Display.m_OptionsButtonAvailable) {
        return PressResult::Refused("UI_Refusal_OptionsInBuildPhase");
    }
    Request(GameViewState::ShowOptions);
    return PressResult::Done();
}

PressResult GameViewController::PressCloseOptions() {
    if (!IsIn(GameViewState::ShowOptions)) {
        return PressResult::Refused("UI_Refusal_NotOpen");
    }
    // Back to what was paused: a wave goes on where it stood.
    Request(GetTurnLoopState());
    return PressResult::Done();
}

PressResult GameViewController::PressPause() {
    if (!IsIn(GameViewState::BuildPhase) && !IsIn(GameViewState::PlayWave)) {
        return PressResult::Refused("UI_Refusal_PauseInRun");
    }
    Request(GameViewState::ShowOptions);
    return PressResult::Done();
}

PressResult GameViewController::PressResume() {
    return PressCloseOptions();
}

// Takes two presses: the first only raises the question, the second abandons the run.
// PressCancelAbandon withdraws the question in between, after which the next press asks again.
PressResult GameViewController::PressAbandon() {
    if (!IsIn(GameViewState::ShowOptions)) {
        return PressResult::Refused("UI_Refusal_InTheOptions");
    }
    if (!m_Display.m_AbandonConfirm) {
        m_Display.m_AbandonConfirm = true;
        return PressResult::Done();
    }
    // Lowered before the run is abandoned, so the question is not still up when the flow manager
    // takes over.
    m_Display.m_AbandonConfirm = false;
    GameFlowManager::Instance().AbandonRun();
    return PressResult::Done();
}

PressResult GameViewController::PressCancelAbandon() {
    if (!m_Display.m_AbandonConfirm) {
        return PressResult::Refused("UI_Refusal_NotOpen");
    }
    m_Display.m_AbandonConfirm = false;
    return PressResult::Done();
}

PressResult GameViewController::PressSettings() {
    if (!IsIn(GameViewState::ShowOptions)) {
        return PressResult::Refused("UI_Refusal_InTheOptions");
    }
    // The settings panel lies over the options without a view state of its own, so opening and
    // closing it changes just this flag and the pause underneath stays as it was.
    m_Display.m_SettingsPanel = true;
    return PressResult::Done();
}

PressResult GameViewController::PressCloseSettings() {
    if (!m_Display.m_SettingsPanel) {
        return PressResult::Refused("UI_Refusal_NotOpen");
    }
    m_Display.m_SettingsPanel = false;
    return PressResult::Done();
}

PressResult GameViewController::PressRestart() {
    if (!IsIn(GameViewState::ShowOptions)) {
        return PressResult::Refused("UI_Refusal_InTheOptions");
    }
    GameFlowManager::Instance().RestartRun();
    return PressResult::Done();
}

PressResult GameViewController::PressSaveAndQuit() {
    if (!IsIn(GameViewState::ShowOptions)) {
        return PressResult::Refused("UI_Refusal_InTheOptions");
    }
    // Checked after the state, so outside the options the answer is about the options even when
    // saving is not possible either.
    if (!m_Display.m_SaveAndQuitButton) {
        return PressResult::Refused("UI_Refusal_CannotSave");
    }
    GameFlowManager::Instance().SaveAndQuit();
    return PressResult::Done();
}

// The caller works out whether the popup is offered; this raises the flag and requests the state
// only if it is. a_Shown may be null, for popups that are tracked by their view state alone.
PressResult GameViewController::OpenWhereOffered(bool a_IsOffered, GameViewState a_Popup,
                                                 bool* a_Shown) {
    if (!a_IsOffered) {
        return PressResult::Refused("UI_Refusal_NotOffered");
    }
    if (a_Shown) {
        *a_Shown = true;
    }
    Request(a_Popup);
    return PressResult::Done();
}

// Refuses unless this very popup is the current state, so a close meant for another popup cannot
// end this one. The way back is the build phase wherever the popup was opened from: enemy details
// reached from the wave preview do not return to the preview.
PressResult GameViewController::CloseToBuildPhase(GameViewState a_Popup, bool* a_Shown) {
    if (!IsIn(a_Popup)) {
        return PressResult::Refused("UI_Refusal_NotOpen");
    }
    if (a_Shown) {
        *a_Shown = false;
    }
    Request(GameViewState::BuildPhase);
    return PressResult::Done();
}

// Also reachable from the options when they pause a build phase. If the turn loop is in a wave,
// the same options state fails the second half of the test and the press is refused.
PressResult GameViewController::PressCardInventory() {
    // Closing goes to the build phase: not from a wave's pause.
    const bool isBuildPause =
        IsIn(GameViewState::ShowOptions) && GetTurnLoopState() == GameViewState::BuildPhase;
    return OpenWhereOffered(IsIn(GameViewState::BuildPhase) || isBuildPause,
                            GameViewState::ShowCardInventory, &m_Display.m_CardInventory);
}

PressResult GameViewController::PressCloseCardInventory() {
    return CloseToBuildPhase(GameViewState::ShowCardInventory, &m_Display.m_CardInventory);
}

PressResult GameViewController::PressEncounterPreview() {
    return OpenWhereOffered(IsIn(GameViewState::BuildPhase),
                            GameViewState::ShowEncounterPreviewPopup);
}

PressResult GameViewController::PressCloseEncounterPreview() {
    return CloseToBuildPhase(GameViewState::ShowEncounterPreviewPopup);
}

PressResult GameViewController::PressWavePreview() {
    return OpenWhereOffered(IsIn(GameViewState::BuildPhase), GameViewState::ShowWavePreviewPopup);
}

PressResult GameViewController::PressCloseWavePreview() {
    return CloseToBuildPhase(GameViewState::ShowWavePreviewPopup);
}

PressResult GameViewController::PressEnemyDetails() {
    return OpenWhereOffered(
        IsIn(GameViewState::BuildPhase) || IsIn(GameViewState::ShowWavePreviewPopup),
        GameViewState::ShowEnemyDetailsPopup, &m_Display.m_EnemyDetailsPopup);
}

PressResult GameViewController::PressCloseEnemyDetails() {
    return CloseToBuildPhase(GameViewState::ShowEnemyDetailsPopup, &m_Display.m_EnemyDetailsPopup);
}

PressResult GameViewController::PressPopup(GamePopup a_Popup) {
    const bool isBuildPhase = IsIn(GameViewState::BuildPhase);
    // Starts as not offered, so None, and any value the switch does not list, ends in a refusal.
    bool isOffered = false;
    switch (a_Popup) {
        case GamePopup::None:
            break;
        case GamePopup::GameInformation:
        case GamePopup::Blueprints:
            isOffered = isBuildPhase;
            break;
        case GamePopup::TrainingMissions:
            isOffered = isBuildPhase && m_Display.m_TrainingMissionsButton;
            break;
        case GamePopup::ResourceInformation:
            // The one popup here that can also open while a group is being placed, which is why
            // PressClosePopup has to choose between two states to return to.
            isOffered = isBuildPhase || IsIn(GameViewState::PlaceTileGroup);
            break;
    }
    if (!isOffered) {
        return PressResult::Refused("UI_Refusal_NotOffered");
    }
    // Set before the state is requested, so the popup state is not entered with the previous kind
    // still recorded.
    m_Display.m_Popup = a_Popup;
    Request(GameViewState::ShowPopup);
    return PressResult::Done();
}

PressResult GameViewController::PressClosePopup() {
    if (!IsIn(GameViewState::ShowPopup)) {
        return PressResult::Refused("UI_Refusal_NotOpen");
    }
    m_Display.m_Popup = GamePopup::None;
    // A group still in hand means the popup interrupted a placement, so placing goes on; otherwise
    // the build phase returns.
    Request(GetHeldTileGroup() ? GameViewState::PlaceTileGroup : GameViewState::BuildPhase);
    return PressResult::Done();
}

// Has no state check, so it can be pressed anywhere. ShowTutorialPopup remembers where it was
// opened, and skipping is allowed, so the player may close it from any of the ten pages.
PressResult GameViewController::PressHowToPlay() {
    ShowTutorialPopup(
        {TutorialPage::Objective, TutorialPage::Build, TutorialPage::Cards, TutorialPage::Waves,
         TutorialPage::Income, TutorialPage::Bridges, TutorialPage::Bombs,
         TutorialPage::CardAdvancement, TutorialPage::MoveRotate, TutorialPage::Tips},
        true);
    return PressResult::Done();
}

bool GameViewController::IsPreviousTutorialPageOffered() const {
    return IsIn(GameViewState::ShowTutorial) && m_TutorialPageIndex > 0;
}

// Adds to the index rather than subtracting from the size, which is unsigned and would wrap around
// for an empty list. With ten pages, index 8 still has a next page (9 < 10) and index 9 does not
// (10 < 10 fails).
bool GameViewController::IsNextTutorialPageOffered() const {
    return IsIn(GameViewState::ShowTutorial) && m_TutorialPageIndex + 1 < m_TutorialPages.size();
}

// Without permission to skip, closing is offered only on the last page: of three pages, index 2
// passes since 2 + 1 >= 3, while index 1 does not. An empty list counts as read, so it can still
// be closed.
bool GameViewController::IsCloseTutorialOffered() const {
    return IsIn(GameViewState::ShowTutorial) &&
           (m_IsTutorialSkipAllowed || m_TutorialPageIndex + 1 >= m_TutorialPages.size());
}

PressResult GameViewController::PressNextTutorialPage() {
    // The refusal tells a tutorial on its last page apart from no tutorial at all; the other two
    // tutorial buttons split their answers the same way.
    if (!IsNextTutorialPageOffered()) {
        return PressResult::Refused(IsIn(GameViewState::ShowTutorial) ? "UI_Refusal_LastPage"
                                                                      : "UI_Refusal_NotOpen");
    }
    ++m_TutorialPageIndex;
    return PressResult::Done();
}

PressResult GameViewController::PressPreviousTutorialPage() {
    if (!IsPreviousTutorialPageOffered()) {
        return PressResult::Refused(IsIn(GameViewState::ShowTutorial) ? "UI_Refusal_FirstPage"
                                                                      : "UI_Refusal_NotOpen");
    }
    --m_TutorialPageIndex;
    return PressResult::Done();
}

PressResult GameViewController::PressCloseTutorial() {
    if (!IsCloseTutorialOffered()) {
        return PressResult::Refused(IsIn(GameViewState::ShowTutorial) ? "UI_Refusal_ReadToTheEnd"
                                                                      : "UI_Refusal_NotOpen");
    }
    // A tutorial opened by the turn loop is closed through the game manager, so the loop learns of
    // it; any other is simply hidden here.
    if (m_IsTurnLoopTutorial) {
        // The build phase looks again, and may open the next of the training's tutorials.
        GameManager::Instance().CloseTutorials();
    } else {
        HideTutorialPopup();
    }
    return PressResult::Done();
}

// The two buttons are never up together: while pages of unlocks remain only the next one shows,
// and once paging is done only continue does. Neither shows before the end.
void GameViewController::RefreshEndButtons() {
    const bool isEnded = m_Display.m_EndDisplay || m_RunEnd.IsShown();
    m_Display.m_NextUnlocksButton = isEnded && !m_RunEnd.IsPagingDone();
    m_Display.m_ContinueButton = isEnded && m_RunEnd.IsPagingDone();
}

// Asks first whether the run is over, so a press during a run gets that answer and not the key
// meant for a button that is merely not offered yet.
PressResult GameViewController::RefuseUnlessEnded(bool a_IsOffered,
                                                  std::string_view a_NotOfferedKey) const {
    if (!m_Display.m_EndDisplay) {
        return PressResult::Refused("UI_Refusal_RunNotOver");
    }
    return a_IsOffered ? PressResult::Done() : PressResult::Refused(a_NotOfferedKey);
}

PressResult GameViewController::PressNextUnlocks() {
    PressResult result =
        RefuseUnlessEnded(m_Display.m_NextUnlocksButton, "UI_Refusal_AllUnlocksShown");
    if (result.m_IsDone) {
        // The page must turn before the refresh, which reads whether paging is done and then swaps
        // the next button for the continue button.
        m_RunEnd.NextPage();
        RefreshEndButtons();
    }
    return result;
}

PressResult GameViewController::PressBackToMenu() {
    PressResult result = RefuseUnlessEnded(m_Display.m_ContinueButton, "UI_Refusal_UnlocksFirst");
    if (result.m_IsDone) {
        // Lowered before leaving, so a second press is refused instead of continuing twice.
        // PressPlayAgain does the same with the same flag.
        m_Display.m_ContinueButton = false;
        m_Display.m_GameInputBlocked = false;
        GameFlowManager::Instance().ContinueAfterRunEnd();
    }
    return result;
}

PressResult GameViewController::PressPlayAgain() {
    PressResult result = RefuseUnlessEnded(m_Display.m_ContinueButton, "UI_Refusal_UnlocksFirst");
    if (result.m_IsDone) {
        m_Display.m_ContinueButton = false;
        GameFlowManager::Instance().PlayAgain();
    }
    return result;
}

// Maps the key to the handler for whatever is on top, so each handler's own checks and refusals
// still apply.
PressResult GameViewController::PressEscape() {
    switch (GetState()) {
        case GameViewState::BuildPhase:
            return PressOptions();
        case GameViewState::PlaceTileGroup:
            return PressCancel();
        case GameViewState::PlayWave:
            return PressPause();
        // With both the settings and the abandon question up, it takes three presses to leave: one
        // closes the panel, one withdraws the question and one ends the pause.
        case GameViewState::ShowOptions:
            // The innermost first: the settings, the question, then the pause itself.
            if (m_Display.m_SettingsPanel) {
                return PressCloseSettings();
            }
            if (m_Display.m_AbandonConfirm) {
                return PressCancelAbandon();
            }
            return PressCloseOptions();
        case GameViewState::ShowWavePreviewPopup:
            return PressCloseWavePreview();
        case GameViewState::ShowEncounterPreviewPopup:
            return PressCloseEncounterPreview();
        case GameViewState::ShowInformationPopup:
            HideTileInformationPopup();
            return PressResult::Done();
        case GameViewState::ShowCardInventory:
            return PressCloseCardInventory();
        case GameViewState::ShowPopup:
            // The training missions are closed by their own button only.
            if (m_Display.m_Popup == GamePopup::TrainingMissions) {
                return PressResult::Refused("UI_Refusal_OwnButton");
            }
            return PressClosePopup();
        case GameViewState::ShowTutorial:
            return PressResult::Refused("UI_Refusal_OwnButton");
        default:
            return PressResult::Refused("UI_Refusal_NothingToClose");
    }
}

// Differs from PressEscape only in a tutorial, which Escape refuses to close; here it closes if
// skipping is allowed or the last page is reached.
PressResult GameViewController::PressClose() {
    if (IsIn(GameViewState::ShowTutorial)) {
        return PressCloseTutorial();
    }
    return PressEscape();
}

void GameViewController::ShowTutorialPopup(const std::vector<TutorialPage>& a_Pages,
                                           bool a_AllowSkip) {
    // Opened over the tutorial itself, the way back stays the one taken when it first opened.
    if (!IsIn(GameViewState::ShowTutorial)) {
        // Remembering the tutorial state itself would make closing lead back into the tutorial.
        m_StateBeforeTutorial = GetState();
    }
    m_TutorialPages = a_Pages;
    m_TutorialPageIndex = 0;
    m_IsTutorialSkipAllowed = a_AllowSkip;
    // Cleared on each opening, so code that opens a tutorial for the turn loop has to set this
    // after the call, not before it.
    m_IsTurnLoopTutorial = false;
    m_Display.m_TutorialPopup = true;
    Request(GameViewState::ShowTutorial);
}

void GameViewController::HideTutorialPopup() {
    // Without this check, a stray call would request a remembered state that may be long out of
    // date.
    if (!m_Display.m_TutorialPopup) {
        return;
    }
    m_TutorialPages.clear();
    m_TutorialPageIndex = 0;
    m_IsTurnLoopTutorial = false;
    m_Display.m_TutorialPopup = false;
    // Back to what showed before: closing during a wave must not start a build phase.
    Request(m_StateBeforeTutorial);
}

void GameViewController::ShowTileInformationPopup(const SelectableObject&) {
    m_Display.m_InformationPopup = true;
    Request(GameViewState::ShowInformationPopup);
}

void GameViewController::ShowTileGroupInformationPopup(const TileGroup&) {
    m_Display.m_InformationPopup = true;
    Request(GameViewState::ShowInformationPopup);
}

// Does nothing in any other state, so a late call cannot pull the view away from what has since
// opened. It returns to the turn loop's own state, not to a remembered one as the tutorial does.
void GameViewController::HideTileInformationPopup() {
    if (IsIn(GameViewState::ShowInformationPopup)) {
        m_Display.m_InformationPopup = false;
        Request(GetTurnLoopState());
    }
}
