#pragma once

#include <memory>

#include "core/InGameHooks.h"
#include "core/RunGameHooks.h"
#include "core/RunHooks.h"
#include "core/ScreenHooks.h"
#include "platform/Handle.h"
#include "platform/Object.h"

// Where the turn loop and the game flow find the managers of later subsystems. Every entry starts
// as the do-nothing base; a manager (or a test) puts its own in.
class RunServices {
public:
    static RunServices& Get();

    std::shared_ptr<RunGridHooks> m_Grid;
    std::shared_ptr<RunWaveHooks> m_Waves;
    std::shared_ptr<RunEncounterHooks> m_Encounters;
    std::shared_ptr<RunModifierHooks> m_Modifiers;
    std::shared_ptr<RunSaveHooks> m_Save;
    std::shared_ptr<GameInputHooks> m_Input;

    // The in-game screen while its object lives; a screen that shows nothing otherwise.
    InGameScreenHooks& GetScreen();
    void SetScreen(const platform::Object* a_Object, InGameScreenHooks* a_Screen);

    // The run being played while its manager lives; no run otherwise. The manager registers
    // itself, so Reset leaves it in place.
    RunGameHooks& GetGame() { return m_Game ? *m_Game : m_NoGame; }
    void SetGame(RunGameHooks* a_Game) { m_Game = a_Game; }
    void ClearGame(const RunGameHooks* a_Game) {
        if (m_Game == a_Game) {
            m_Game = nullptr;
        }
    }

    // The screens, put in when the program starts by the code that draws them; none in a program
    // without them. Reset leaves them in place.
    ScreenHooks& GetScreens() { return m_Screens ? *m_Screens : m_NoScreens; }
    void SetScreens(std::shared_ptr<ScreenHooks> a_Screens) { m_Screens = std::move(a_Screens); }

    // Every entry back to the do-nothing base.
    void Reset();

private:
    RunServices() { Reset(); }

    platform::Handle<platform::Object> m_ScreenObject;
    InGameScreenHooks* m_Screen = nullptr;
    InGameScreenHooks m_NoScreen;
    RunGameHooks* m_Game = nullptr;
    RunGameHooks m_NoGame;
    std::shared_ptr<ScreenHooks> m_Screens;
    ScreenHooks m_NoScreens;
};
