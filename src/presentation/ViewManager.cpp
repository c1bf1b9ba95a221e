/*
 * Keeps track of the current screen and the black overlay, and connects both to the flow. A
 * ViewScreens object, registered with RunServices during static initialisation, forwards the hook
 * calls to the ViewManager singleton. Show swaps the screen at once; Fade wraps a caller's
 * callback in a timed sequence, so that a change made in it happens while the screen is black.
 */
#include "presentation/ViewManager.h"

#include <utility>

#include "core/RunServices.h"
#include "platform/Scene.h"
#include "presentation/GameViewController.h"
#include "presentation/MenuScreens.h"

namespace {

// The flow shows its screens through this from the first moment of the program, so it never
// needs to know the screens it shows.
class ViewScreens final : public ScreenHooks {
public:
    void OnCreated() override { ViewManager::Instance().OnCreated(); }
    void Show(Screen a_Screen) override { ViewManager::Instance().Show(a_Screen); }
    bool Fade(std::function<void()> a_Callback) override {
        return ViewManager::Instance().Fade(std::move(a_Callback));
    }
    void SetScreenBlack(bool a_Black) override { ViewManager::Instance().SetScreenBlack(a_Black); }
    void FadeInFromBlack() override { ViewManager::Instance().FadeInFromBlack(); }
};

// The lambda runs for its side effect; the variable exists because code at namespace scope can
// only run as an initialiser. RunServices::Get() must therefore work before main starts.
[[maybe_unused]] const bool s_ScreensRegistered = [] {
    RunServices::Get().SetScreens(std::make_shared<ViewScreens>());
    return true;
}();

}  // namespace

const char* ViewManager::GetScreenName(Screen a_Screen) {
    switch (a_Screen) {
        case Screen::None:
            return "none";
        case Screen::MainMenu:
            return "main menu";
        case Screen::Options:
            return "options";
        case Screen::GraphicsSettings:
            return "graphics settings";
        case Screen::CloudSaves:
            return "cloud saves";
        case Screen::TutorialList:
            return "tutorial list";
        case Screen::Compendium:
            return "compendium";
        case Screen::Quests:
            return "quests";
        case Screen::GameModeSelection:
            return "game mode selection";
        case Screen::CampaignSelection:
            return "campaign selection";
        case Screen::CampaignDetails:
            return "campaign details";
        case Screen::GuildSelection:
            return "guild selection";
        case Screen::Gauntlet:
            return "gauntlet";
        case Screen::EndlessLanes:
            return "endless lanes";
        case Screen::DailyModeDetails:
            return "daily mode details";
        case Screen::Leaderboard:
            return "leaderboard";
        case Screen::InGame:
            return "in game";
    }
    return "?";
}

void ViewManager::Show(Screen a_Screen) {
    platform::Scene& scene = platform::Scene::Get();
    m_Screen = a_Screen;
    // Panels and popups belong to the screen being left, so each change closes them, even when the
    // same screen is shown again.
    m_IsRunInProgressPanelShown = false;
    m_IsDailyStatsPopupShown = false;
    // Two-phase: a button of the old in-game screen that led here finishes safely.
    scene.Destroy(m_GameViewController.Get());
    // Cleared right away, so GetGameViewController does not hand out the old screen while its
    // destruction is pending.
    m_GameViewController.Reset();
    GameViewController* screen = nullptr;
    if (a_Screen == Screen::InGame) {
        screen = &scene.Create<GameViewController>();
        m_GameViewController = screen;
    }
    // The one controller fills both parameters. On other screens both are null, which replaces the
    // pointer to the controller just destroyed.
    RunServices::Get().SetScreen(screen, screen);
    if (a_Screen == Screen::GuildSelection) {
        MenuScreens::OnGuildSelectionOpened();
    }
}

GameViewController* ViewManager::GetGameViewController() const {
    return m_GameViewController.Get();
}

// Returns whether the fade began. When it is refused, a_Callback is dropped and never runs, so the
// caller must not count on its effect.
bool ViewManager::Fade(std::function<void()> a_Callback) {
    if (IsFading()) {
        return false;
    }
    // With kFadeSeconds at 0.3, the flag goes up at the start, the callback runs after 0.3 seconds
    // and the flag drops after 0.6. The waits leave time for the overlay to darken and clear, as
    // only a flag is switched here.
    m_Fade = platform::Sequence(this)
                 .Call([this] { m_IsScreenBlack = true; })
                 .Wait(kFadeSeconds)
                 .Call(std::move(a_Callback))
                 .Wait(kFadeSeconds)
                 .Call([this] { m_IsScreenBlack = false; })
                 .Start();
    return m_Fade != platform::kNoSequence;
}

bool ViewManager::IsFading() const {
    // m_Fade keeps its id after the sequence ends, so the sequences are asked instead of comparing
    // it with kNoSequence.
    return platform::Sequences::Get().IsRunning(m_Fade);
}

// Only the second half of a fade: it expects the overlay to be black already, for instance through
// SetScreenBlack. Its id is not stored, so IsFading does not report it.
void ViewManager::FadeInFromBlack() {
    platform::Sequence(this).Wait(kFadeSeconds).Call([this] { m_IsScreenBlack = false; }).Start();
}
