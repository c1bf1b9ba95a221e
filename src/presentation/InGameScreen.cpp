/*
 * Requests from the turn loop become state changes of one machine, and each state does nothing but
 * record itself in m_ShownState when it is entered. RequestState passes the machine a state
 * function picked by GetState, and OnFrame runs the machine. The buttons check the machine's
 * active state before they touch GameManager. The hand is kept apart from the machine: AdvanceHand
 * and DrawHandCards change m_HandCards directly.
 */
#include "presentation/InGameScreen.h"

#include "content/ContentManager.h"
#include "core/GameManager.h"
#include "core/StatsManager.h"

InGameScreen::InGameScreen() {
    m_Fsm.SetDebugName("InGameScreen");
    // m_ShownState also defaults to Idle, so the two agree before the first update.
    m_Fsm.Start(FSM_STATE(InGameScreen, OnIdle));
}

// A copy runs its own machine on its own states.
InGameScreen::InGameScreen(const InGameScreen& a_Other) : Object(a_Other), InGameScreenHooks() {
    // Only the Object base is taken from a_Other; hand, messages and flags start at their
    // defaults.
    m_Fsm.SetDebugName("InGameScreen");
    m_Fsm.Start(FSM_STATE(InGameScreen, OnIdle));
}

void InGameScreen::OnFrame(float) {
    m_Fsm.Update();
}

void InGameScreen::PressStartWave() {
    if (m_Fsm.IsStateActive(FSM_STATE(InGameScreen, OnBuildPhase))) {
        // The press leaves a flag behind instead of starting the wave from inside the button's
        // call.
        GameManager::Instance().m_RequestStartWave = true;
    }
}

void InGameScreen::PressCloseTutorial() {
    if (m_Fsm.IsStateActive(FSM_STATE(InGameScreen, OnShowTutorial))) {
        GameManager::Instance().CloseTutorials();
    }
}

void InGameScreen::RequestState(InGameState a_State) {
    m_Fsm.RequestState(GetState(a_State));
}

void InGameScreen::ShowFloatingMessage(const std::string& a_Text) {
    m_FloatingMessages.push_back(a_Text);
}

void InGameScreen::AdvanceHand() {
    // The last card is never dropped. With a hand size of 3, A B C becomes B C D; once the deal is
    // empty it shrinks to C D, then D, and stays there.
    if (m_HandCards.size() > 1) {
        m_HandCards.erase(m_HandCards.begin());
    }
    m_IsFirstCardCollected = false;
    m_IsFirstCardAvailable = true;
    DrawHandCards();
}

void InGameScreen::DrawHandCards() {
    ContentManager& content = ContentManager::Instance();
    const int handSize = StatsManager::Instance().m_Stats.m_NumHandCards;
    // The size is read anew on each call, so a raised size is filled at the next draw, while a
    // lowered one discards nothing.
    while (static_cast<int>(m_HandCards.size()) < handSize) {
        const TileGroup* next = content.GetNextTileGroupFromUpcomingStack(true);
        if (!next) {
            break;
        }
        m_HandCards.push_back(next);
    }
}

InGameScreen::State InGameScreen::GetState(InGameState a_State) {
    switch (a_State) {
        case InGameState::Idle:
            return FSM_STATE(InGameScreen, OnIdle);
        case InGameState::BuildPhase:
            return FSM_STATE(InGameScreen, OnBuildPhase);
        case InGameState::PlaceTileGroup:
            return FSM_STATE(InGameScreen, OnPlaceTileGroup);
        case InGameState::PlayWave:
            return FSM_STATE(InGameScreen, OnPlayWave);
        case InGameState::Encounter:
            return FSM_STATE(InGameScreen, OnEncounter);
        case InGameState::AdvanceHandTiles:
            return FSM_STATE(InGameScreen, OnAdvanceHandTiles);
        case InGameState::ShowTutorial:
            return FSM_STATE(InGameScreen, OnShowTutorial);
        case InGameState::GameOver:
            return FSM_STATE(InGameScreen, OnGameOver);
        case InGameState::GameComplete:
            return FSM_STATE(InGameScreen, OnGameComplete);
    }
    // A value with no case above falls back to idle.
    return FSM_STATE(InGameScreen, OnIdle);
}

// The returned State is empty on every step, so no state names its own successor; changes come
// through RequestState.
InGameScreen::State InGameScreen::Show(Step a_Step, InGameState a_State) {
    if (a_Step == Step::Enter) {
        m_ShownState = a_State;
    }
    return {};
}

// The handlers differ only in the value they pass on. A new state needs a handler here and a case
// in GetState.
InGameScreen::State InGameScreen::OnIdle(Step a_Step, const State&) {
    return Show(a_Step, InGameState::Idle);
}
InGameScreen::State InGameScreen::OnBuildPhase(Step a_Step, const State&) {
    return Show(a_Step, InGameState::BuildPhase);
}
InGameScreen::State InGameScreen::OnPlaceTileGroup(Step a_Step, const State&) {
    return Show(a_Step, InGameState::PlaceTileGroup);
}
InGameScreen::State InGameScreen::OnPlayWave(Step a_Step, const State&) {
    return Show(a_Step, InGameState::PlayWave);
}
InGameScreen::State InGameScreen::OnEncounter(Step a_Step, const State&) {
    return Show(a_Step, InGameState::Encounter);
}
InGameScreen::State InGameScreen::OnAdvanceHandTiles(Step a_Step, const State&) {
    return Show(a_Step, InGameState::AdvanceHandTiles);
}
InGameScreen::State InGameScreen::OnShowTutorial(Step a_Step, const State&) {
    return Show(a_Step, InGameState::ShowTutorial);
}
InGameScreen::State InGameScreen::OnGameOver(Step a_Step, const State&) {
    return Show(a_Step, InGameState::GameOver);
}
InGameScreen::State InGameScreen::OnGameComplete(Step a_Step, const State&) {
    return Show(a_Step, InGameState::GameComplete);
}
