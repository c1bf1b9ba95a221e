#include "app/UiScreens.h"

#include <imgui.h>

#include <string>

#include "app/ViewCamera.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/GameFlowManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/TileGroup.h"
#include "modifiers/Reward.h"
#include "persistence/InventoryManager.h"
#include "presentation/GameViewController.h"
#include "presentation/MenuController.h"
#include "presentation/RichText.h"
#include "presentation/ViewManager.h"
#include "presentation/WavePreview.h"

namespace {

using Screen = ViewManager::Screen;
using Button = MenuController::Button;
using Mode = DescriptionGameMode::Type;

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration |
                                         ImGuiWindowFlags_AlwaysAutoResize |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;

// A panel centred on the screen.
void BeginCentred(const char* a_Name) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                             viewport->WorkPos.y + viewport->WorkSize.y * 0.5f},
                            ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::Begin(a_Name, nullptr, kPanelFlags);
}

}  // namespace

bool UiScreens::Button(const std::string& a_Label, float a_Width) {
    const bool pressed = ImGui::Button(a_Label.c_str(), {a_Width, 0.0f});
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // Scripts name a button by the text after "##" when there is one, else by its label.
    const std::size_t hidden = a_Label.find("##");
    const std::string name = hidden == std::string::npos ? a_Label : a_Label.substr(hidden + 2);
    m_Buttons[name] = {min.x, min.y, max.x, max.y};
    return pressed;
}

void UiScreens::Draw(const ViewCamera& a_Camera) {
    m_Buttons.clear();
    m_IsPopupOpen = false;
    if (!ViewManager::HasInstance() || ViewManager::Instance().GetScreen() == Screen::None) {
        // The start-up logo, while the game loads.
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        const char* kLogo = "SHOREGUARD";
        const ImVec2 size = ImGui::CalcTextSize(kLogo);
        ImGui::GetForegroundDrawList()->AddText(
            nullptr, 48.0f,
            {viewport->WorkPos.x + viewport->WorkSize.x * 0.5f - size.x * 1.35f,
             viewport->WorkPos.y + viewport->WorkSize.y * 0.5f - 24.0f},
            IM_COL32(235, 225, 200, 255), kLogo);
        m_LastButtons.clear();
        return;
    }
    ViewManager& view = ViewManager::Instance();
    // Buttons do nothing while the screen fades, so they show as disabled then.
    const bool fading = view.IsFading() || view.m_IsScreenBlack;
    ImGui::BeginDisabled(fading);
    if (view.GetScreen() == Screen::InGame) {
        DrawInGame(a_Camera);
    } else if (view.GetScreen() != Screen::None) {
        DrawMenu();
    }
    ImGui::EndDisabled();
    if (fading) {
        m_Buttons.clear();
    }
    m_LastButtons = m_Buttons;
}

void UiScreens::DrawMenu() {
    ViewManager& view = ViewManager::Instance();
    m_IsPopupOpen = true;
    BeginCentred("Menu");
    ImGui::SetWindowFontScale(1.2f);
    ImGui::TextUnformatted("SHOREGUARD");
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    constexpr float kWidth = 260.0f;
    if (view.m_IsRunInProgressPanelShown) {
        ImGui::TextUnformatted("A run is in progress.");
        if (Button("Continue", kWidth)) {
            MenuController::Press(Button::Continue);
        }
        if (Button("Abandon", kWidth)) {
            MenuController::Press(Button::Abandon);
        }
        if (Button("Back", kWidth)) {
            MenuController::Press(Button::Back);
        }
        ImGui::End();
        return;
    }
    switch (view.GetScreen()) {
        case Screen::MainMenu:
            if (Button("Play", kWidth)) {
                MenuController::Press(Button::Play);
            }
            if (Button("Options", kWidth)) {
                MenuController::Press(Button::Options);
            }
            break;
        case Screen::GameModeSelection:
            ImGui::TextUnformatted("Choose a mode");
            if (Button("Campaign", kWidth)) {
                MenuController::Press(Button::ModeCampaign);
            }
            if (Button("Gauntlet", kWidth)) {
                MenuController::Press(Button::ModeGauntlet);
            }
            if (Button("Daily island", kWidth)) {
                MenuController::Press(Button::ModeDaily);
            }
            if (Button("Endless", kWidth)) {
                MenuController::Press(Button::ModeEndless);
            }
            break;
        case Screen::CampaignSelection: {
            ImGui::TextUnformatted("Choose a campaign");
            // The base game's content comes with every campaign; it is not one to choose.
            for (const Campaign* campaign : ContentManager::Instance().m_CampaignTemplates) {
                if (!campaign) {
                    continue;
                }
                const bool unlocked =
                    InventoryManager::Instance().IsCampaignUnlocked(campaign->m_Type);
                ImGui::BeginDisabled(!unlocked);
                if (Button(campaign->GetName() + (unlocked ? "" : " (locked)"), kWidth)) {
                    MenuController::SelectCampaign(campaign->m_Type);
                }
                ImGui::EndDisabled();
            }
            break;
        }
        case Screen::CampaignDetails:
            if (const Campaign* campaign = ContentManager::Instance().GetActiveCampaign()) {
                ImGui::Text("%s: %d waves", campaign->GetName().c_str(), campaign->m_NumWaves);
            }
            if (Button("Choose a guild", kWidth)) {
                MenuController::Press(Button::Play);
            }
            break;
        case Screen::GuildSelection: {
            ImGui::TextUnformatted("Choose a guild");
            const Guild::Type selected = InventoryManager::Instance().m_SaveData.m_SelectedGuild;
            for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
                if (!guild || !guild->m_CanBeSelectedByPlayer) {
                    continue;
                }
                const bool unlocked =
                    InventoryManager::Instance().IsGuildUnlocked(guild->m_GuildType);
                std::string label = std::string(guild->m_GuildType == selected ? "> " : "  ") +
                                    std::string(GetEnumName(guild->m_GuildType)) +
                                    (unlocked ? "" : " (locked)");
                ImGui::BeginDisabled(!unlocked);
                if (Button(label, kWidth)) {
                    MenuController::SelectGuild(guild->m_GuildType);
                }
                ImGui::EndDisabled();
            }
            if (Button("Start the run", kWidth)) {
                MenuController::Press(Button::Play);
            }
            break;
        }
        case Screen::Gauntlet:
        case Screen::DailyModeDetails:
            if (Button("Start the run", kWidth)) {
                MenuController::Press(Button::Play);
            }
            break;
        case Screen::EndlessLanes:
            if (Button("One lane", kWidth)) {
                MenuController::Press(Button::SingleLane);
            }
            if (Button("Many lanes", kWidth)) {
                MenuController::Press(Button::MultiLane);
            }
            break;
        default:
            ImGui::TextUnformatted(ViewManager::GetScreenName(view.GetScreen()));
            break;
    }
    if (view.GetScreen() != Screen::MainMenu && Button("Back", kWidth)) {
        MenuController::Press(Button::Back);
    }
    ImGui::End();
}

void UiScreens::DrawInGame(const ViewCamera& a_Camera) {
    GameViewController* screen = ViewManager::Instance().GetGameViewController();
    if (!screen) {
        return;
    }
    DrawWavePreviews(a_Camera);
    DrawHud();
    DrawHand();
    DrawActions();
    DrawMessages();
    if (screen->m_Display.m_OptionsPopup) {
        DrawOptions();
    }
    if (screen->m_Display.m_EndDisplay) {
        DrawEndOfRun();
    }
}

void UiScreens::DrawHud() {
    const ResourceManager& resources = ResourceManager::Instance();
    const GameFlowManager& flow = GameFlowManager::Instance();
    ImGui::SetNextWindowPos({10.0f, 10.0f});
    ImGui::Begin("Resources", nullptr, kPanelFlags);
    const int wave = resources.GetResource(Resource::Wave) + 1;
    if (flow.m_GameMode == Mode::Endless) {
        ImGui::Text("Wave %d", wave);
    } else {
        ImGui::Text("Wave %d of %d", wave, flow.GetNumWavesByCurrentGameMode());
    }
    ImGui::SameLine();
    ImGui::Text("   Lives %d/%d   Coins %d (+%d)   Bridges %d   Bombs %d   Mana %d/%d",
                resources.GetResource(Resource::Lives), resources.GetResource(Resource::MaxLives),
                resources.GetResource(Resource::Coins), resources.GetResource(Resource::Income),
                resources.GetResource(Resource::Bridges), resources.GetResource(Resource::Bombs),
                resources.GetResource(Resource::Mana), resources.GetResource(Resource::MaxMana));
    ImGui::End();
}

void UiScreens::DrawHand() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    if (!screen.m_Display.m_Hand) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(
        {viewport->WorkPos.x + 10.0f, viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
        ImGuiCond_Always, {0.0f, 1.0f});
    ImGui::Begin("Hand", nullptr, kPanelFlags);
    ImGui::TextUnformatted("Hand");
    const HandViewer& hand = screen.m_HandViewer;
    const Reward* first = hand.GetFirstCard();
    int index = 0;
    for (const Reward* card : hand.GetHandCards()) {
        const std::string name =
            card->m_TileGroupTemplate ? card->m_TileGroupTemplate->GetName() : card->GetName();
        ImGui::SameLine();
        const bool takeable = card == first && !card->m_WasCollected;
        ImGui::BeginDisabled(!takeable);
        if (Button(name + "##card " + std::to_string(index++), 170.0f)) {
            screen.PressFirstCard();
        }
        ImGui::EndDisabled();
    }
    ImGui::SameLine();
    ImGui::BeginDisabled(!hand.m_IsRerollButtonAvailable);
    if (Button("Skip (" + RichText::ToPlainText(hand.m_RerollButtonLabel) + ")##skip")) {
        screen.PressSkip();
    }
    ImGui::EndDisabled();
    ImGui::End();
}

void UiScreens::DrawActions() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    const GameViewDisplay& display = screen.m_Display;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x - 10.0f,
                             viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
                            ImGuiCond_Always, {1.0f, 1.0f});
    ImGui::Begin("Actions", nullptr, kPanelFlags);
    constexpr float kWidth = 220.0f;
    if (display.m_PlaceButton) {
        const TileGroup* held = GameManager::HasInstance()
                                    ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                    : nullptr;
        if (held && display.m_PlacementErrorButton) {
            // Why the group may not go down where it floats, as the player would be told.
            const TileGroup::PlacementResult result = held->CanTileGroupBePlaced();
            if (!result.m_CanBePlaced) {
                ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kWidth);
                ImGui::TextColored({1.0f, 0.55f, 0.45f, 1.0f}, "%s",
                                   RichText::ToPlainText(
                                       TileGroup::GetErrorMessageByPlacementError(result.m_Error))
                                       .c_str());
                ImGui::PopTextWrapPos();
            }
        }
        if (display.m_PlacementErrorButton) {
            if (Button("Why not here?##place", kWidth)) {
                screen.PressPlacementError();
            }
        } else if (Button(RichText::ToPlainText(screen.m_PlaceButtonLabel) + "##place", kWidth)) {
            screen.PressPlace();
        }
    }
    if (display.m_CancelButton && Button("Cancel", kWidth)) {
        screen.PressCancel();
    }
    if (display.m_StartWaveButton &&
        Button(RichText::ToPlainText(screen.GetStartWaveLabel()) + "##wave", kWidth)) {
        screen.PressStartWave();
    }
    if (display.m_FastForwardButton &&
        Button(std::string(display.m_FastForwardIconEnabled ? "Normal speed" : "Fast forward") +
                   "##fast",
               kWidth)) {
        screen.PressFastForward();
    }
    if (display.m_OptionsButtonAvailable && Button("Options", kWidth)) {
        screen.PressOptions();
    }
    ImGui::End();
}

void UiScreens::DrawWavePreviews(const ViewCamera& a_Camera) {
    if (!GridManager::HasInstance()) {
        return;
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (const Path* path : GridManager::Instance().GetPaths()) {
        if (!path->m_IsWavePreviewShown) {
            continue;
        }
        const std::optional<platform::Vec3> at =
            a_Camera.WorldToScreen(path->m_StartPoint + platform::Vec3{0.0f, 0.9f, 0.0f});
        if (!at) {
            continue;
        }
        const std::string label = std::to_string(path->m_WavePreviewCount) + " coming";
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        const ImVec2 min{at->x - size.x * 0.5f - 4.0f, at->y - size.y - 4.0f};
        draw->AddRectFilled(min, {min.x + size.x + 8.0f, min.y + size.y + 4.0f},
                            IM_COL32(30, 20, 20, 200), 4.0f);
        draw->AddText({min.x + 4.0f, min.y + 2.0f}, IM_COL32(255, 220, 200, 255), label.c_str());
    }
}

void UiScreens::DrawMessages() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    if (screen.m_FloatingMessages.empty()) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x * 0.5f, 60.0f},
                            ImGuiCond_Always, {0.5f, 0.0f});
    ImGui::Begin("Message", nullptr, kPanelFlags | ImGuiWindowFlags_NoInputs);
    ImGui::TextUnformatted(RichText::ToPlainText(screen.m_FloatingMessages.back()).c_str());
    ImGui::End();
}

void UiScreens::DrawOptions() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    m_IsPopupOpen = true;
    BeginCentred("Options");
    ImGui::TextUnformatted("Options");
    constexpr float kWidth = 240.0f;
    if (Button("Save and quit", kWidth)) {
        screen.PressSaveAndQuit();
    }
    if (Button("Restart", kWidth)) {
        screen.PressRestart();
    }
    if (Button("Abandon the run", kWidth)) {
        screen.PressAbandon();
    }
    if (Button("Close", kWidth)) {
        screen.PressCloseOptions();
    }
    ImGui::End();
}

void UiScreens::DrawEndOfRun() {
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    m_IsPopupOpen = true;
    BeginCentred("End of the run");
    const bool won = screen.m_GameEndState == GameEndState::Victory;
    ImGui::TextUnformatted(won ? "The island holds. Victory!" : "The island has fallen.");
    if (GameManager::HasInstance()) {
        if (const Score* score = GameManager::Instance().GetRunScore()) {
            ImGui::Text("Score %d", score->CalculateScore());
            ImGui::TextUnformatted(RichText::ToPlainText(score->GetScoreDetails()).c_str());
        }
    }
    if (Button("Back to the menu", 240.0f)) {
        GameFlowManager::Instance().TransitionToMainMenu();
    }
    ImGui::End();
}
