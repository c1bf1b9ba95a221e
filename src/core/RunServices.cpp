/*
 * Holds the one process-wide set of run services and swaps the in-game screen or the do-nothing
 * bases in.
 */
#include "core/RunServices.h"

RunServices& RunServices::Get() {
    // Built on the first call; the constructor runs Reset, so the entries are filled before anyone
    // reads them.
    static RunServices s_Services;
    return s_Services;
}

InGameScreenHooks& RunServices::GetScreen() {
    // The screen is a scene object: once it is destroyed the handle goes empty, never dangles.
    return m_ScreenObject.IsAlive() && m_Screen ? *m_Screen : m_NoScreen;
}

void RunServices::SetScreen(const platform::Object* a_Object, InGameScreenHooks* a_Screen) {
    m_ScreenObject = platform::Handle<platform::Object>(a_Object);
    m_Screen = a_Object ? a_Screen : nullptr;
}

void RunServices::Reset() {
    // Each entry gets a new object, so references taken from the old entries may dangle
    // afterwards.
    m_Grid = std::make_shared<RunGridHooks>();
    m_Waves = std::make_shared<RunWaveHooks>();
    m_Encounters = std::make_shared<RunEncounterHooks>();
    m_Modifiers = std::make_shared<RunModifierHooks>();
    m_Save = std::make_shared<RunSaveHooks>();
    m_Input = std::make_shared<GameInputHooks>();
    SetScreen(nullptr, nullptr);
}
