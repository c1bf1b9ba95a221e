#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/TileGroup.h"
#include "presentation/GameViewController.h"

// The player's buttons. Each checks that the current state offers it and does nothing otherwise,
// so a window, the headless tool and the tests may press anything at any time.

void GameViewController::PressPlace() {
    if (IsIn(GameViewState::PlaceTileGroup) && m_Display.m_PlaceButtonAvailable) {
        GameManager::Instance().PlaceCurrentTileGroup();
    }
}

void GameViewController::PressPlacementError() {
    const TileGroup* group = GameManager::Instance().m_TileGroupToBePlaced.Get();
    if (!m_Display.m_PlacementErrorButton || !group) {
        return;
    }
    const TileGroup::PlacementResult result = group->CanTileGroupBePlaced();
    if (!result.m_CanBePlaced) {
        ShowFloatingMessage(TileGroup::GetErrorMessageByPlacementError(result.m_Error));
    }
}

void GameViewController::PressCancel() {
    if (!m_Display.m_CancelButton) {
        return;
    }
    GameManager::Instance().CancelCurrentTileGroupPlacement();
    if (Reward* reward = m_CurrentlyPlacingReward.Get()) {
        reward->UnCollect();
    }
    m_CurrentlyPlacingReward.Reset();
}

bool GameViewController::PressRotate() {
    TileGroup* held = GameManager::Instance().m_TileGroupToBePlaced.Get();
    if (!held) {
        return false;
    }
    RunServices::Get().m_Grid->RotateTileGroup(*held);
    return true;
}

bool GameViewController::PressMoveTo(GridPosition a_Cell) {
    TileGroup* held = GameManager::Instance().m_TileGroupToBePlaced.Get();
    if (!held) {
        return false;
    }
    RunServices::Get().m_Grid->MoveTileGroup(*held, a_Cell);
    return true;
}

void GameViewController::PressStartWave() {
    if (m_Display.m_StartWaveButton) {
        GameManager::Instance().m_RequestStartWave = true;
    }
}

void GameViewController::PressFastForward() {
    if (!m_Display.m_FastForwardButton) {
        return;
    }
    GameManager& game = GameManager::Instance();
    game.SetFastForwardEnabled(!game.m_FastForward);
    RefreshFastForwardButton();
}

void GameViewController::PressSkip() {
    if (IsIn(GameViewState::BuildPhase) && m_HandViewer.m_IsRerollButtonAvailable) {
        m_HandViewer.OnRerollButtonPressed();
    }
}

void GameViewController::PressFirstCard() {
    if (IsIn(GameViewState::BuildPhase)) {
        m_HandViewer.OnFirstCardPressed();
    }
}

void GameViewController::PressOptions() {
    if (IsIn(GameViewState::BuildPhase) && m_Display.m_OptionsButtonAvailable) {
        Request(GameViewState::ShowOptions);
    }
}

void GameViewController::PressCloseOptions() {
    if (IsIn(GameViewState::ShowOptions)) {
        Request(GameViewState::BuildPhase);
    }
}

void GameViewController::PressAbandon() {
    if (IsIn(GameViewState::ShowOptions)) {
        GameFlowManager::Instance().AbandonRun();
    }
}

void GameViewController::PressRestart() {
    if (IsIn(GameViewState::ShowOptions)) {
        GameFlowManager::Instance().RestartRun();
    }
}

void GameViewController::PressSaveAndQuit() {
    if (IsIn(GameViewState::ShowOptions) && m_Display.m_SaveAndQuitButton) {
        GameFlowManager::Instance().SaveAndQuit();
    }
}

void GameViewController::PressCardInventory() {
    if (IsIn(GameViewState::BuildPhase) || IsIn(GameViewState::ShowOptions)) {
        m_Display.m_CardInventory = true;
        Request(GameViewState::ShowCardInventory);
    }
}

void GameViewController::PressCloseCardInventory() {
    if (IsIn(GameViewState::ShowCardInventory)) {
        m_Display.m_CardInventory = false;
        Request(GameViewState::BuildPhase);
    }
}

void GameViewController::PressEncounterPreview() {
    if (IsIn(GameViewState::BuildPhase)) {
        Request(GameViewState::ShowEncounterPreviewPopup);
    }
}

void GameViewController::PressCloseEncounterPreview() {
    if (IsIn(GameViewState::ShowEncounterPreviewPopup)) {
        Request(GameViewState::BuildPhase);
    }
}

void GameViewController::PressWavePreview() {
    if (IsIn(GameViewState::BuildPhase)) {
        Request(GameViewState::ShowWavePreviewPopup);
    }
}

void GameViewController::PressCloseWavePreview() {
    if (IsIn(GameViewState::ShowWavePreviewPopup)) {
        Request(GameViewState::BuildPhase);
    }
}

void GameViewController::PressEnemyDetails() {
    if (IsIn(GameViewState::BuildPhase) || IsIn(GameViewState::ShowWavePreviewPopup)) {
        m_Display.m_EnemyDetailsPopup = true;
        Request(GameViewState::ShowEnemyDetailsPopup);
    }
}

void GameViewController::PressCloseEnemyDetails() {
    if (IsIn(GameViewState::ShowEnemyDetailsPopup)) {
        m_Display.m_EnemyDetailsPopup = false;
        Request(GameViewState::BuildPhase);
    }
}

void GameViewController::PressPopup(GamePopup a_Popup) {
    const bool isBuildPhase = IsIn(GameViewState::BuildPhase);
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
            isOffered = isBuildPhase || IsIn(GameViewState::PlaceTileGroup);
            break;
    }
    if (isOffered) {
        m_Display.m_Popup = a_Popup;
        Request(GameViewState::ShowPopup);
    }
}

void GameViewController::PressClosePopup() {
    if (!IsIn(GameViewState::ShowPopup)) {
        return;
    }
    m_Display.m_Popup = GamePopup::None;
    Request(GameManager::Instance().m_TileGroupToBePlaced ? GameViewState::PlaceTileGroup
                                                          : GameViewState::BuildPhase);
}

void GameViewController::PressHowToPlay() {
    ShowTutorialPopup(
        {TutorialPage::Objective, TutorialPage::Build, TutorialPage::Cards, TutorialPage::Waves,
         TutorialPage::Income, TutorialPage::Bridges, TutorialPage::Bombs,
         TutorialPage::CardAdvancement, TutorialPage::MoveRotate, TutorialPage::Tips},
        true);
}

void GameViewController::PressNextTutorialPage() {
    if (IsIn(GameViewState::ShowTutorial) && m_TutorialPageIndex + 1 < m_TutorialPages.size()) {
        ++m_TutorialPageIndex;
    }
}

void GameViewController::PressPreviousTutorialPage() {
    if (IsIn(GameViewState::ShowTutorial) && m_TutorialPageIndex > 0) {
        --m_TutorialPageIndex;
    }
}

void GameViewController::PressCloseTutorial() {
    if (!IsIn(GameViewState::ShowTutorial)) {
        return;
    }
    if (m_IsTurnLoopTutorial) {
        // The build phase looks again, and may open the next of the training's tutorials.
        GameManager::Instance().CloseTutorials();
    } else {
        HideTutorialPopup();
    }
}

void GameViewController::RefreshEndButtons() {
    const bool isEnded = m_Display.m_EndDisplay || m_RunEnd.IsShown();
    m_Display.m_NextUnlocksButton = isEnded && !m_RunEnd.IsPagingDone();
    m_Display.m_ContinueButton = isEnded && m_RunEnd.IsPagingDone();
}

void GameViewController::PressNextUnlocks() {
    if (m_Display.m_NextUnlocksButton) {
        m_RunEnd.NextPage();
        RefreshEndButtons();
    }
}

void GameViewController::PressContinue() {
    if (m_Display.m_ContinueButton) {
        m_Display.m_ContinueButton = false;
        m_Display.m_GameInputBlocked = false;
        GameFlowManager::Instance().ContinueAfterRunEnd();
    }
}

void GameViewController::PressPlayAgain() {
    if (m_Display.m_ContinueButton) {
        m_Display.m_ContinueButton = false;
        GameFlowManager::Instance().PlayAgain();
    }
}

void GameViewController::PressEscape() {
    switch (GetState()) {
        case GameViewState::BuildPhase:
            return PressOptions();
        case GameViewState::PlaceTileGroup:
            return PressCancel();
        case GameViewState::ShowOptions:
            return PressCloseOptions();
        case GameViewState::ShowWavePreviewPopup:
            return PressCloseWavePreview();
        case GameViewState::ShowEncounterPreviewPopup:
            return PressCloseEncounterPreview();
        case GameViewState::ShowInformationPopup:
            return HideTileInformationPopup();
        case GameViewState::ShowCardInventory:
            return PressCloseCardInventory();
        case GameViewState::ShowPopup:
            // The training missions are closed by their own button only.
            if (m_Display.m_Popup != GamePopup::TrainingMissions) {
                PressClosePopup();
            }
            return;
        default:
            return;
    }
}

void GameViewController::ShowTutorialPopup(const std::vector<TutorialPage>& a_Pages,
                                           bool a_AllowSkip) {
    // Opened over the tutorial itself, the way back stays the one taken when it first opened.
    if (!IsIn(GameViewState::ShowTutorial)) {
        m_StateBeforeTutorial = GetState();
    }
    m_TutorialPages = a_Pages;
    m_TutorialPageIndex = 0;
    m_IsTutorialSkipAllowed = a_AllowSkip;
    m_IsTurnLoopTutorial = false;
    m_Display.m_TutorialPopup = true;
    Request(GameViewState::ShowTutorial);
}

void GameViewController::HideTutorialPopup() {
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

void GameViewController::HideTileInformationPopup() {
    if (IsIn(GameViewState::ShowInformationPopup)) {
        m_Display.m_InformationPopup = false;
        Request(GetTurnLoopState());
    }
}
