/*
 * Keeps the in-game screen's state machine running and carries out what the turn loop asks of the
 * screen. OnCreated starts the machine in idle and the combat listeners with it, and OnFrame then
 * moves the machine and the end display on. RequestState turns the turn loop's states into the
 * screen's own; GetStateDelegate ties each of those to its method, both for requesting a state and
 * for telling which one is active. Moves, placements and waves are passed on as effects and
 * sounds, while tutorials and the selection only set data and flags that a front end reads. The
 * hand is recorded and restored card by card.
 */
#include "presentation/GameViewController.h"

#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "presentation/EffectsManager.h"

// The texts repeat the state methods' names by hand, so a renamed or added state has to be
// followed up here. There is no default case, which lets the compiler warn of a missing one; a
// value outside the enum gives "?".
const char* GetGameViewStateName(GameViewState a_State) {
    switch (a_State) {
        case GameViewState::Idle:
            return "OnIdle";
        case GameViewState::BuildPhase:
            return "OnBuildPhase";
        case GameViewState::AdvanceHandTiles:
            return "OnAdvanceHandTiles";
        case GameViewState::PlaceTileGroup:
            return "OnPlaceTileGroup";
        case GameViewState::PlayWave:
            return "OnPlayWave";
        case GameViewState::Encounter:
            return "OnEncounter";
        case GameViewState::GameOver:
            return "OnGameOver";
        case GameViewState::GameComplete:
            return "OnGameComplete";
        case GameViewState::ShowOptions:
            return "OnShowOptions";
        case GameViewState::ShowTutorial:
            return "OnShowTutorial";
        case GameViewState::ShowInformationPopup:
            return "OnShowInformationPopup";
        case GameViewState::ShowCardInventory:
            return "OnShowCardInventory";
        case GameViewState::ShowEncounterPreviewPopup:
            return "OnShowEncounterPreviewPopup";
        case GameViewState::ShowWavePreviewPopup:
            return "OnShowWavePreviewPopup";
        case GameViewState::ShowEnemyDetailsPopup:
            return "OnShowEnemyDetailsPopup";
        case GameViewState::ShowPopup:
            return "OnShowPopup";
    }
    return "?";
}

GameViewController::GameViewController() {
    OnCreated();
}

// A copy runs its own machine on its own states, with a hand of its own.
GameViewController::GameViewController(const GameViewController& a_Other)
    : Object(a_Other), InGameScreenHooks() {
    // Only the Object base is taken from the other screen; the members start from their defaults.
    // The hand viewer is built with a pointer to its screen, so a copied one would still point at
    // the other screen.
    OnCreated();
}

void GameViewController::OnCreated() {
    // The display is reset before the machine starts, so a flag that the first state sets is not
    // wiped again.
    m_Display = {};
    m_Display.m_OptionsButtonAvailable = false;
    m_Fsm.SetDebugName("GameViewController");
    m_Fsm.Start(FSM_STATE(GameViewController, OnIdle));
    m_HandViewer.UpdateRerollCost();
    // A new run's screen starts with nothing left over from the last one.
    EffectsManager::Instance().Clear();
    m_CombatEffects.StartListeningToCombat();
    m_CombatSounds.StartListeningToCombat();
}

// Undoes the two StartListening calls of OnCreated; a listener added there needs its stop here.
void GameViewController::OnObjectDestroyed() {
    m_CombatEffects.StopListeningToCombat();
    m_CombatSounds.StopListeningToCombat();
}

void GameViewController::OnFrame(float a_FrameTime) {
    // The machine goes first, so the end display is updated after any state change of the same
    // frame.
    m_Fsm.Update();
    m_RunEnd.Update(a_FrameTime);
}

// Tries the states in enum order and returns the first that the machine calls active. The loop
// ends at ShowPopup, so a state numbered after it would not be found. No match gives Idle, which
// means that IsIn(Idle) is also true when no listed state is active.
GameViewState GameViewController::GetState() const {
    // The delegates are made on a non-const this; only their identity is compared.
    auto& self = const_cast<GameViewController&>(*this);
    for (int i = 0; i <= static_cast<int>(GameViewState::ShowPopup); ++i) {
        const auto state = static_cast<GameViewState>(i);
        if (m_Fsm.IsStateActive(self.GetStateDelegate(state))) {
            return state;
        }
    }
    return GameViewState::Idle;
}

bool GameViewController::IsIn(GameViewState a_State) const {
    return GetState() == a_State;
}

// Request and GetState both go through this mapping. A state without a case would fall through to
// OnIdle, and so be requested as idle and read back as idle.
GameViewController::State GameViewController::GetStateDelegate(GameViewState a_State) {
    switch (a_State) {
        case GameViewState::Idle:
            return FSM_STATE(GameViewController, OnIdle);
        case GameViewState::BuildPhase:
            return FSM_STATE(GameViewController, OnBuildPhase);
        case GameViewState::AdvanceHandTiles:
            return FSM_STATE(GameViewController, OnAdvanceHandTiles);
        case GameViewState::PlaceTileGroup:
            return FSM_STATE(GameViewController, OnPlaceTileGroup);
        case GameViewState::PlayWave:
            return FSM_STATE(GameViewController, OnPlayWave);
        case GameViewState::Encounter:
            return FSM_STATE(GameViewController, OnEncounter);
        case GameViewState::GameOver:
            return FSM_STATE(GameViewController, OnGameOver);
        case GameViewState::GameComplete:
            return FSM_STATE(GameViewController, OnGameComplete);
        case GameViewState::ShowOptions:
            return FSM_STATE(GameViewController, OnShowOptions);
        case GameViewState::ShowTutorial:
            return FSM_STATE(GameViewController, OnShowTutorial);
        case GameViewState::ShowInformationPopup:
            return FSM_STATE(GameViewController, OnShowInformationPopup);
        case GameViewState::ShowCardInventory:
            return FSM_STATE(GameViewController, OnShowCardInventory);
        case GameViewState::ShowEncounterPreviewPopup:
            return FSM_STATE(GameViewController, OnShowEncounterPreviewPopup);
        case GameViewState::ShowWavePreviewPopup:
            return FSM_STATE(GameViewController, OnShowWavePreviewPopup);
        case GameViewState::ShowEnemyDetailsPopup:
            return FSM_STATE(GameViewController, OnShowEnemyDetailsPopup);
        case GameViewState::ShowPopup:
            return FSM_STATE(GameViewController, OnShowPopup);
    }
    return FSM_STATE(GameViewController, OnIdle);
}

// Picks the screen state from the turn loop's last main state. Only an encounter and a wave are
// told apart; anything else, a placement included, gives BuildPhase.
GameViewState GameViewController::GetTurnLoopState() {
    GameManager& game = GameManager::Instance();
    if (game.m_LastMainState ==
        Fsm::StateDelegate::Bind<&GameManager::OnEncounter>(&game, "OnEncounter")) {
        return GameViewState::Encounter;
    }
    if (game.m_LastMainState ==
        Fsm::StateDelegate::Bind<&GameManager::OnPlayWave>(&game, "OnPlayWave")) {
        return GameViewState::PlayWave;
    }
    return GameViewState::BuildPhase;
}

// Covers only what the turn loop may ask for; popups such as the options or the card inventory
// cannot be reached from here. A value outside the enum requests nothing.
void GameViewController::RequestState(InGameState a_State) {
    switch (a_State) {
        case InGameState::Idle:
            return Request(GameViewState::Idle);
        case InGameState::BuildPhase:
            return Request(GameViewState::BuildPhase);
        case InGameState::PlaceTileGroup:
            return Request(GameViewState::PlaceTileGroup);
        case InGameState::PlayWave:
            return Request(GameViewState::PlayWave);
        case InGameState::Encounter:
            return Request(GameViewState::Encounter);
        case InGameState::AdvanceHandTiles:
            return Request(GameViewState::AdvanceHandTiles);
        case InGameState::ShowTutorial:
            return Request(GameViewState::ShowTutorial);
        case InGameState::GameOver:
            return Request(GameViewState::GameOver);
        case InGameState::GameComplete:
            return Request(GameViewState::GameComplete);
    }
}

void GameViewController::ShowFloatingMessage(const std::string& a_Text) {
    m_MessagesShown.push_back(a_Text);
    EffectsManager::Instance().PlayFloatingMessage(a_Text, false);
}

void GameViewController::ShowTilePlaced(GridPosition a_Cell) {
    EffectsManager& effects = EffectsManager::Instance();
    // The placement effect works on the cell, the dust on a world position, hence the conversion
    // for the second alone.
    effects.PlayPlacementEffect(a_Cell);
    effects.PlayPlacementDustEffect(GridManager::GridToWorldPosition(a_Cell));
}

void GameViewController::ShowTileGroupMoved(const std::vector<GridPosition>& a_Cells) {
    for (const GridPosition cell : a_Cells) {
        EffectsManager::Instance().PlayTileDragEffect(cell);
    }
    // Once for the whole group, after the loop: a group of four cells gets four drag effects but
    // one sound.
    PlaySound(SoundKind::TileMove);
}

void GameViewController::ShowWaveStarted() {
    // Each lane's wave gathers where its enemies will appear.
    for (const Path* path : GridManager::Instance().GetPaths()) {
        // A lane without route points has no spawn end, and front() on an empty vector is
        // undefined. Such a lane is passed over, and the sound still plays once.
        if (!path->m_PathPoints.empty()) {
            EffectsManager::Instance().PlayWaveSpawnEffect(path->m_PathPoints.front());
        }
    }
    PlaySound(SoundKind::Fanfare);
}

void GameViewController::ShowTileDestroyed(GridPosition a_Cell) {
    EffectsManager::Instance().PlayTileDestructionEffect(a_Cell);
}

void GameViewController::ShowPathsRecomputed() {
    // Each lane's new route is swept from its spawn end to its crystal.
    for (const Path* path : GridManager::Instance().GetPaths()) {
        // The whole route is handed over, even an empty one, as no single point is picked out
        // here.
        EffectsManager::Instance().PlayPathEffect(path->m_PathPoints, path->m_Color);
    }
}

void GameViewController::ShowTutorial(const std::vector<TutorialPage>& a_Pages) {
    // The turn loop opens its tutorials in the build phase or in a placement, and stays there.
    GameManager& game = GameManager::Instance();
    // The turn loop is asked and not this screen, whose own machine takes a request only at its
    // next frame and may still be in the state before.
    const bool isPlacing = game.IsStateActive(
        Fsm::StateDelegate::Bind<&GameManager::OnPlaceTileGroup>(&game, "OnPlaceTileGroup"));
    m_StateBeforeTutorial = isPlacing ? GameViewState::PlaceTileGroup : GameViewState::BuildPhase;
    m_TutorialPages = a_Pages;
    // Back to the first page, as an index left from a longer tutorial could lie past the end of
    // this one: index 3 of four pages means nothing in a list of two.
    m_TutorialPageIndex = 0;
    m_IsTutorialSkipAllowed = true;
    m_IsTurnLoopTutorial = true;
    // Raises the flag only; the ShowTutorial state is not requested here.
    m_Display.m_TutorialPopup = true;
}

// Both flags follow from the selection and the state at the moment of the call, so they hold until
// either changes. With something selected, the information button shows in the build phase or
// during a wave, for example, but not while placing, in an encounter or after the run has ended.
void GameViewController::OnSelectionChanged() {
    const bool isSelected = GameManager::Instance().m_SelectedObject.Get() != nullptr;
    const GameViewState state = GetState();
    m_Display.m_SelectionDisplay = isSelected;
    m_Display.m_SelectionInformationButton =
        isSelected && state != GameViewState::PlaceTileGroup && state != GameViewState::GameOver &&
        state != GameViewState::GameComplete && state != GameViewState::Encounter;
}

void GameViewController::RefreshFastForwardButton() {
    m_Display.m_FastForwardIconEnabled = GameManager::Instance().m_FastForward;
}

// An empty hand answers false as well, so false does not mean that there is a card left to take;
// HandHasCards tells the two apart.
bool GameViewController::IsFirstHandCardCollected() const {
    const Reward* first = m_HandViewer.GetFirstCard();
    return first && first->m_WasCollected;
}

void GameViewController::DisableFirstHandCard() {
    if (const Reward* first = m_HandViewer.GetFirstCard()) {
        m_HandViewer.SetHandRewardEnabled(*first, false);
    }
}

// One record for each card, in hand order, which RestoreHand relies on to match them by position.
// A card without a tile group is recorded with an empty name, so the later ones keep their places.
std::vector<HandCardRecord> GameViewController::GetHandRecord() const {
    std::vector<HandCardRecord> cards;
    for (const Reward* card : m_HandViewer.GetHandCards()) {
        cards.push_back({card->m_TileGroupTemplate ? card->m_TileGroupTemplate->GetName() : "",
                         card->m_WasCollected});
    }
    return cards;
}

// Draws the hand first and then puts the collected marks back by position, and only where the tile
// group's name agrees. With A (taken) and B recorded and a hand of A and C, A is marked taken and
// C stays as it was drawn. Cards without a tile group are passed over, and so is whatever one list
// has beyond the length of the other.
void GameViewController::RestoreHand(const std::vector<HandCardRecord>& a_Cards) {
    m_HandViewer.DrawHandRewards();
    const std::vector<Reward*> cards = m_HandViewer.GetHandCards();
    for (std::size_t i = 0; i < cards.size() && i < a_Cards.size(); ++i) {
        const TileGroup* group = cards[i]->m_TileGroupTemplate;
        if (group && group->GetName() == a_Cards[i].m_TileGroupName) {
            cards[i]->m_WasCollected = a_Cards[i].m_WasCollected;
        }
    }
    // Comes after the marks, so that the cost is worked out on the restored hand.
    m_HandViewer.UpdateRerollCost();
}

// Leaves the collected marks as the draw sets them; putting recorded ones back is RestoreHand's
// part.
void GameViewController::RefreshHand() {
    m_HandViewer.DrawHandRewards();
    m_HandViewer.UpdateRerollCost();
}
