/*
 * Turns a press of a menu button into a change of screen, a stored choice or the start of a run.
 * Press finds the shown screen and hands it the button; a button that screen has no case for does
 * nothing. The choices live elsewhere: mode and lanes in GameFlowManager, the guild in
 * InventoryManager's save data, the campaign in ContentManager. GetChosenRun gathers them when a
 * run starts. The mode has to be set before the guild selection opens, because the guilds offered
 * there and its Play and Back buttons depend on it.
 */
#include "presentation/MenuController.h"

#include "content/ContentManager.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/RunChoice.h"
#include "persistence/InventoryManager.h"
#include "presentation/MenuScreens.h"
#include "presentation/ViewManager.h"

namespace {

using Button = MenuController::Button;
using Screen = ViewManager::Screen;
using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

// One function for the whole program, null until SetLogIn supplies one, so it is tested before the
// call.
MenuController::LogInFunction s_LogIn = nullptr;

// The run the screens have chosen so far: the mode, the selected guild and the picked campaign.
RunChoice GetChosenRun() {
    const GameFlowManager& flow = GameFlowManager::Instance();
    RunChoice choice;
    choice.m_Mode = flow.m_GameMode;
    choice.m_Lanes = flow.m_LaneMode;
    choice.m_Guild = InventoryManager::Instance().m_SaveData.m_SelectedGuild;
    // With no current campaign, m_Campaign keeps the value RunChoice starts with.
    if (const Campaign* campaign = ContentManager::Instance().m_CurrentCampaign) {
        choice.m_Campaign = campaign->m_Type;
    }
    return choice;
}

void PressMainMenu(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    ViewManager& view = ViewManager::Instance();
    // While the panel is up it takes every press, so Play, Options and the rest of the menu do
    // nothing until it is gone. Back only hides the panel and leaves the saved run alone.
    if (view.m_IsRunInProgressPanelShown) {
        switch (a_Button) {
            case Button::Continue:
                flow.ContinueSavedRun();
                break;
            case Button::Abandon:
                flow.AbandonSavedRun();
                break;
            case Button::Back:
                view.m_IsRunInProgressPanelShown = false;
                break;
            default:
                break;
        }
        return;
    }
    switch (a_Button) {
        case Button::Play:
            // A saved run stops Play from going on to the mode selection: this press only raises
            // the panel, and the next one is read by the branch above.
            if (InventoryManager::Instance().GetHasSaveGameInProgress()) {
                view.m_IsRunInProgressPanelShown = true;
            } else {
                flow.ShowGameModeSelection();
            }
            break;
        case Button::Options:
            flow.ShowOptionsMenu();
            break;
        case Button::Tutorial:
            flow.ShowTutorialMenu();
            break;
        case Button::Compendium:
            flow.ShowCompendium();
            break;
        case Button::Quests:
            flow.ShowQuestScreen();
            break;
        default:
            break;
    }
}

// Each mode button sets the mode first and shows the next screen second, since the guild selection
// works out its buttons from m_GameMode. Lanes::Multi goes with every mode, so a single lane is
// asked for only on the endless lane screen.
void PressGameModeSelection(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    const InventoryManager& inventory = InventoryManager::Instance();
    switch (a_Button) {
        case Button::ModeCampaign:
            flow.SetGameMode(Mode::Campaign, Lanes::Multi);
            flow.ShowCampaignSelection();
            break;
        case Button::ModeGauntlet:
            // GetModeSelection reports the same lock for display. Testing it again here keeps the
            // mode unchanged when a front end sends the button of a locked mode anyway.
            if (inventory.IsGauntletModeUnlocked()) {
                flow.SetGameMode(Mode::Gauntlet, Lanes::Multi);
                flow.ShowGuildSelection();
            }
            break;
        case Button::ModeDaily:
            if (inventory.IsDailyModeUnlocked()) {
                flow.SetGameMode(Mode::Daily, Lanes::Multi);
                flow.ShowDailyModeDetails();
            }
            break;
        case Button::ModeEndless:
            flow.SetGameMode(Mode::Endless, Lanes::Multi);
            flow.ShowGuildSelection();
            break;
        case Button::ModeEndlessLanes:
            // Multi is only a starting value on this path: PressEndlessLanes sets the lanes the
            // player picks before the guild selection opens.
            flow.SetGameMode(Mode::Endless, Lanes::Multi);
            flow.ShowEndlessModeMenu();
            break;
        case Button::Back:
            flow.ShowMainMenu();
            break;
        default:
            break;
    }
}

void PressCampaignDetails(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    if (a_Button == Button::Back) {
        flow.ShowCampaignSelection();
    } else if (a_Button == Button::Play) {
        const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
        // The training grounds start at once with the students. The guild is replaced in this
        // local choice and not through SaveGuildSelection, so the player's own selection is not
        // overwritten here. Any other campaign, or none, goes on to the guild selection.
        if (campaign && campaign->m_Type == Campaign::Type::TrainingGrounds) {
            RunChoice choice = GetChosenRun();
            choice.m_Guild = Guild::Type::Students;
            StartRun(choice);
        } else {
            flow.ShowGuildSelection();
        }
    }
}

void PressGuildSelection(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    const Mode mode = flow.m_GameMode;
    if (a_Button == Button::Play) {
        // The same test that tells a front end whether to show the button, so a press sent while
        // it is hidden starts nothing.
        if (!MenuScreens::IsGuildPlayButtonShown()) {
            return;
        }
        // The gauntlet has one more screen before its run, and the Play button there starts it
        // (see Press). In the other modes the run starts from here.
        if (mode == Mode::Gauntlet) {
            flow.ShowChallgeModeMenu();
        } else {
            StartRun(GetChosenRun());
        }
    } else if (a_Button == Button::Back) {
        // Back depends on the mode because several paths lead to this screen: a campaign returns
        // to its details, Endless to the lane screen, anything else to the mode selection.
        if (mode == Mode::Campaign) {
            flow.ShowCampaignDetails();
        } else if (mode == Mode::Endless) {
            flow.ShowEndlessModeMenu();
        } else {
            flow.ShowGameModeSelection();
        }
    }
}

void PressEndlessLanes(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    switch (a_Button) {
        case Button::SingleLane:
            // The lanes are set before the guild selection is shown, because in Endless each guild
            // button's progress is looked up for m_LaneMode.
            flow.SetLaneMode(Lanes::Single);
            flow.ShowGuildSelection();
            break;
        case Button::MultiLane:
            flow.SetLaneMode(Lanes::Multi);
            flow.ShowGuildSelection();
            break;
        case Button::Back:
            flow.ShowGameModeSelection();
            break;
        default:
            break;
    }
}

void PressDailyModeDetails(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    ViewManager& view = ViewManager::Instance();
    switch (a_Button) {
        case Button::Play:
            // The day's guild and campaign, whatever the other screens chose.
            StartRun(GetChosenRun());
            break;
        case Button::Leaderboard:
            flow.ShowLeaderboard();
            break;
        case Button::LogIn:
            // Without a registered function the button does nothing.
            if (s_LogIn) {
                s_LogIn();
            }
            break;
        case Button::DailyStats:
            view.m_IsDailyStatsPopupShown = true;
            break;
        case Button::Back:
            // Back closes the popup first, so leaving the screen with the popup open takes two
            // presses.
            if (view.m_IsDailyStatsPopupShown) {
                view.m_IsDailyStatsPopupShown = false;
            } else {
                flow.ShowGameModeSelection();
            }
            break;
        default:
            break;
    }
}

void PressOptions(Button a_Button) {
    GameFlowManager& flow = GameFlowManager::Instance();
    switch (a_Button) {
        case Button::GraphicsSettings:
            flow.ShowGraphicsSettings();
            break;
        case Button::CloudSaves:
            flow.ShowCloudSaves();
            break;
        case Button::Back:
            flow.ShowMainMenu();
            break;
        default:
            break;
    }
}

// Screens whose only button leads back.
void PressBackOnly(Button a_Button, void (GameFlowManager::*a_Back)()) {
    if (a_Button == Button::Back) {
        (GameFlowManager::Instance().*a_Back)();
    }
}

}  // namespace

void MenuController::Press(Button a_Button) {
    ViewManager& view = ViewManager::Instance();
    // Presses during a fade are dropped, not queued, so a quick second click cannot act on a
    // screen that is just changing.
    if (view.IsFading()) {
        return;
    }
    // The switch has no default, so a compiler that warns about unhandled enum values can point at
    // a screen added later without a case here.
    switch (view.GetScreen()) {
        case Screen::MainMenu:
            PressMainMenu(a_Button);
            break;
        case Screen::GameModeSelection:
            PressGameModeSelection(a_Button);
            break;
        case Screen::CampaignSelection:
            // Campaigns are picked through SelectCampaign, which leaves Back as the only button to
            // handle.
            PressBackOnly(a_Button, &GameFlowManager::ShowGameModeSelection);
            break;
        case Screen::CampaignDetails:
            PressCampaignDetails(a_Button);
            break;
        case Screen::GuildSelection:
            PressGuildSelection(a_Button);
            break;
        case Screen::Gauntlet:
            // Play and Back cannot both match one press: after Play has started the run,
            // PressBackOnly below ignores the button.
            if (a_Button == Button::Play) {
                StartRun(GetChosenRun());
            }
            PressBackOnly(a_Button, &GameFlowManager::ShowGameModeSelection);
            break;
        case Screen::EndlessLanes:
            PressEndlessLanes(a_Button);
            break;
        case Screen::DailyModeDetails:
            PressDailyModeDetails(a_Button);
            break;
        case Screen::Leaderboard:
            PressBackOnly(a_Button, &GameFlowManager::ShowDailyModeDetails);
            break;
        case Screen::Options:
            PressOptions(a_Button);
            break;
        case Screen::GraphicsSettings:
        case Screen::CloudSaves:
            PressBackOnly(a_Button, &GameFlowManager::ShowOptionsMenu);
            break;
        case Screen::TutorialList:
        case Screen::Compendium:
        case Screen::Quests:
            PressBackOnly(a_Button, &GameFlowManager::ShowMainMenu);
            break;
        // No menu is shown in these two states, so every button is ignored.
        case Screen::None:
        case Screen::InGame:
            break;
    }
}

void MenuController::SelectCampaign(Campaign::Type a_Campaign) {
    // Refused from any other screen, so a late or stray call cannot swap the campaign behind the
    // player's back, for example during a run.
    if (ViewManager::Instance().GetScreen() != Screen::CampaignSelection ||
        !InventoryManager::Instance().IsCampaignUnlocked(a_Campaign)) {
        return;
    }
    // The campaign becomes the active one before its details are shown, because GetCampaignDetails
    // reads the active campaign.
    ContentManager::Instance().SetActiveCampaign(a_Campaign);
    GameFlowManager::Instance().ShowCampaignDetails();
}

void MenuController::SelectGuild(Guild::Type a_Guild) {
    // A guild must be both offered in the chosen mode and unlocked. In Endless, for example, an
    // unlocked guild that has completed no campaign is still refused.
    if (ViewManager::Instance().GetScreen() != Screen::GuildSelection ||
        !MenuScreens::IsGuildOffered(a_Guild) ||
        !InventoryManager::Instance().IsGuildUnlocked(a_Guild)) {
        return;
    }
    // The screen stays as it is. The guild buttons, the Play button and GetChosenRun pick the new
    // guild up from the save data.
    InventoryManager::Instance().SaveGuildSelection(a_Guild);
}

// Replaces any earlier function; passing null turns the log-in button off again.
void MenuController::SetLogIn(LogInFunction a_LogIn) {
    s_LogIn = a_LogIn;
}
