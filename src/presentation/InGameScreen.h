#pragma once

#include <string>
#include <vector>

#include "core/Fsm.h"
#include "core/InGameHooks.h"
#include "grid/TileGroup.h"
#include "platform/Object.h"

// The in-game screen as a logic model: its own machine follows what the turn loop asks for,
// taking each request at its next frame, and holds the hand of cards. Drawing is left to the
// window; tests and the headless tool read the state shown.
class InGameScreen : public platform::Object, public InGameScreenHooks {
public:
    PLATFORM_OBJECT(InGameScreen)

    using Step = Fsm::Step;
    using State = Fsm::StateDelegate;

    InGameScreen();
    InGameScreen(const InGameScreen& a_Other);

    Fsm m_Fsm;
    InGameState m_ShownState = InGameState::Idle;
    GameEndState m_GameEndState = GameEndState::Defeat;
    std::vector<std::string> m_FloatingMessages;
    std::vector<TutorialPage> m_TutorialPages;
    std::vector<const TileGroup*> m_HandCards;
    bool m_IsFirstCardCollected = false;
    bool m_IsFirstCardAvailable = true;
    bool m_IsGuildBannerShown = false;

    void OnFrame(float a_FrameTime) override;

    // Buttons. Each does nothing in a state that does not offer it.
    void PressStartWave();
    void PressCloseTutorial();

    // What the turn loop asks of the screen.
    void RequestState(InGameState a_State) override;
    void SetGameEndState(GameEndState a_State) override { m_GameEndState = a_State; }
    void ShowFloatingMessage(const std::string& a_Text) override;
    void ShowTutorial(const std::vector<TutorialPage>& a_Pages) override {
        m_TutorialPages = a_Pages;
    }
    void HideTutorial() override { m_TutorialPages.clear(); }
    void ShowGuildBanner(bool a_Shown) override { m_IsGuildBannerShown = a_Shown; }
    bool HandHasCards() const override { return !m_HandCards.empty(); }
    bool IsFirstHandCardCollected() const override { return m_IsFirstCardCollected; }
    void DisableFirstHandCard() override { m_IsFirstCardAvailable = false; }
    void AdvanceHand() override;

    State OnIdle(Step a_Step, const State& a_Other);
    State OnBuildPhase(Step a_Step, const State& a_Other);
    State OnPlaceTileGroup(Step a_Step, const State& a_Other);
    State OnPlayWave(Step a_Step, const State& a_Other);
    State OnEncounter(Step a_Step, const State& a_Other);
    State OnAdvanceHandTiles(Step a_Step, const State& a_Other);
    State OnShowTutorial(Step a_Step, const State& a_Other);
    State OnGameOver(Step a_Step, const State& a_Other);
    State OnGameComplete(Step a_Step, const State& a_Other);

private:
    State GetState(InGameState a_State);
    State Show(Step a_Step, InGameState a_State);
    // Draws from the front of the deal until the hand holds its size.
    void DrawHandCards();
};
