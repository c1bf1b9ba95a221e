#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SettledButtons.h"
#include "presentation/MenuScreens.h"

class ViewCamera;
struct HudEntryView;
struct ImVec2;
struct ImVec4;
struct RewardCardView;
struct RunEndReport;

// The menus, the HUD, the hand and the popups, drawn with Dear ImGui from the logical screens of
// the game; every button calls the same methods the headless player calls.
class UiScreens {
public:
    using Rect = ButtonRect;

    // Inside an ImGui frame; a_FrameTime paces what counts down on screen.
    void Draw(const ViewCamera& a_Camera, float a_FrameTime);

    // Where each button was drawn, by its label, for those that stood still over the last two
    // frames: scripted input clicks them. A panel that just opened is measured, and may be
    // hidden or move, before it settles.
    const std::map<std::string, Rect>& GetButtons() const { return m_SettledButtons.Get(); }
    // The start-up logo shows until the game has a screen to draw.
    static bool IsLogoShown();
    // True while a popup or the options are open: the game's keys are then ignored.
    bool IsPopupOpen() const { return m_IsPopupOpen; }

private:
    // A label's text after "##" names the button for scripts, else the whole label does.
    bool Button(const std::string& a_Label, float a_Width = 0.0f);
    // The item just drawn, found by scripts as a_Name (a text they hover for its tooltip).
    void NameLastItem(const std::string& a_Name);
    // A button showing the "UI" table's a_Key, named a_Id for scripts in every language.
    bool TextButton(std::string_view a_Key, std::string_view a_Id, float a_Width = 0.0f);

    // The menus (UiMenus.cpp).
    void DrawMenu(float a_FrameTime);
    void DrawRunInProgress();
    void DrawModeSelection();
    void DrawCampaignSelection();
    void DrawCampaignDetails();
    void DrawGuildSelection();
    void DrawGauntlet();
    void DrawEndlessLanes();
    void DrawDailyDetails(float a_FrameTime);

    // The settings, from the main menu and the in-game options (UiSettings.cpp).
    void DrawSettings();

    // The run (UiInGame.cpp).
    void DrawInGame(const ViewCamera& a_Camera);
    void DrawHud();
    // The run's guild crest; its name and perk on hover.
    void DrawGuildBadge();
    // A line of the HUD: the label, then each entry's name in a_Colour, its description on hover.
    void DrawHudEntries(const char* a_LabelKey, const std::vector<HudEntryView>& a_Entries,
                        const std::string& a_Id, const ImVec4& a_Colour);
    void DrawHand();
    void DrawActions();
    // The held ability with its mana cost; its description and any refusal on hover.
    void DrawAbilityButton(float a_Width);
    void DrawWavePreviews(const ViewCamera& a_Camera);
    // The bridges and bombs the held group would spend, beside it (UiPlacement.cpp).
    void DrawPlacementUsage(const ViewCamera& a_Camera);
    // Short feedback (UiEffects.cpp): the floating messages stacked at the top, and over the
    // island the bursts, the sweeps, the resource pop-ups and the life-loss frame.
    void DrawMessages();
    void DrawEffects(const ViewCamera& a_Camera);
    // The options as the pause panel, with the question before abandoning and the settings.
    void DrawOptions();
    void DrawAbandonQuestion();
    void DrawTutorial();

    // A card as a small panel (UiCards.cpp): name, rarity and price, its tile group's shape and
    // at its foot the take button named a_Id or why it cannot be taken; its text on hover.
    // True when the take button was pressed.
    bool DrawCard(const RewardCardView& a_Card, const std::string& a_Id, ImVec2 a_Size,
                  bool a_ShowsDescription);

    // The open encounter (UiEncounter.cpp).
    void DrawEncounter();
    void DrawEncounterCard(const RewardCardView& a_Card, std::size_t a_Index);

    // The end of the run (UiRunEnd.cpp).
    void DrawRunEnd();
    void DrawRunEndResults(const RunEndReport& a_Report);
    void DrawUnlocks();

    std::map<std::string, Rect> m_Buttons;
    SettledButtons m_SettledButtons;
    bool m_IsPopupOpen = false;
    // The daily screen as last read, and the time until it is read again: its countdown ticks
    // twice a second, not every frame.
    std::optional<DailyDetailsScreen> m_DailyDetails;
    float m_DailyRefreshSeconds = 0.0f;
    // The saved run's panel, read from its file once each time the panel opens.
    std::optional<RunInProgressPanel> m_RunInProgress;
};
