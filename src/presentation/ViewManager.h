#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <functional>

#include "core/ScreenHooks.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Singleton.h"

class GameViewController;

// Which screen is shown, and the black overlay that fades between the menus and the runs.
class ViewManager : public platform::Singleton<ViewManager> {
public:
    PLATFORM_OBJECT(ViewManager)

    using Screen = ScreenHooks::Screen;
    static const char* GetScreenName(Screen a_Screen);

    // Each half of a fade: the overlay darkens, the screen changes, the overlay clears.
    static constexpr float kFadeSeconds = 0.3f;

    Screen m_Screen = Screen::None;
    // Panels and popups over a screen.
    bool m_IsRunInProgressPanelShown = false;
    bool m_IsDailyStatsPopupShown = false;
    bool m_IsScreenBlack = false;

    void OnCreated() {}

    // Shows the screen; the in-game screen is made afresh on every entry into a run and goes
    // when another screen is shown.
    void Show(Screen a_Screen);
    Screen GetScreen() const { return m_Screen; }
    GameViewController* GetGameViewController() const;

    // Darkens, runs a_Callback, clears. A second fade asked for while one runs is refused, so a
    // double press cannot enter a run twice.
    bool Fade(std::function<void()> a_Callback);
    bool IsFading() const;
    void SetScreenBlack(bool a_Black) { m_IsScreenBlack = a_Black; }
    void FadeInFromBlack();

private:
    platform::Handle<GameViewController> m_GameViewController;
    platform::SequenceId m_Fade = platform::kNoSequence;
};
