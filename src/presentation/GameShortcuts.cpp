/*
 * Turns a key into the matching press on the game screen, in two passes: escape and pause are
 * answered first, then the input block is checked, and the keys that are left are handled behind
 * it.
 */
#include "presentation/GameShortcuts.h"

#include "persistence/InventoryManager.h"
#include "presentation/GameViewController.h"

PressResult PressShortcut(GameViewController& a_Screen, ShortcutKey a_Key) {
    switch (a_Key) {
        case ShortcutKey::Escape:
            return a_Screen.PressEscape();
        // One key toggles: whenever the options state is active it resumes, otherwise it pauses.
        case ShortcutKey::Pause:
            return a_Screen.IsIn(GameViewState::ShowOptions) ? a_Screen.PressResume()
                                                             : a_Screen.PressPause();
        default:
            break;
    }
    if (a_Screen.m_Display.m_GameInputBlocked) {
        return PressResult::Refused("UI_Refusal_NotOffered");
    }
    // Read at each press, so a changed preference counts from the next key on. Rotate and fast
    // forward do not ask for it.
    const bool isKeyboardOn =
        InventoryManager::Instance().m_PreferencesSaveData.m_KeyboardInputEnabled;
    switch (a_Key) {
        case ShortcutKey::StartWave:
            return isKeyboardOn ? a_Screen.PressStartWave()
                                : PressResult::Refused("UI_Refusal_NotOffered");
        case ShortcutKey::Skip:
            return isKeyboardOn ? a_Screen.PressSkip()
                                : PressResult::Refused("UI_Refusal_NotOffered");
        case ShortcutKey::Rotate:
            return a_Screen.PressRotate();
        case ShortcutKey::FastForward:
            return a_Screen.PressFastForward();
        default:
            return PressResult::Refused("UI_Refusal_NotOffered");
    }
}
