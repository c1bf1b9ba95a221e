/*
 * Draws what lies over the island while a run is played, built anew each frame with ImGui.
 * DrawInGame is the way in: it reads the display flags of the GameViewController, draws the panels
 * inside one disabled block while a popup covers them, then draws the popups on top. The methods
 * below it read the run from that controller, ResourceManager and the grid's paths, and hand
 * clicks back through the controller's Press methods instead of changing the run themselves.
 * DrawOptions and DrawTutorial also set m_IsPopupOpen, which tells the rest of UiScreens that a
 * popup is up.
 */
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/UiScreens.h"
#include "app/UiWidgets.h"
#include "app/ViewCamera.h"
#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "presentation/EncounterPanel.h"
#include "presentation/GameViewController.h"
#include "presentation/RichText.h"
#include "presentation/TutorialPages.h"
#include "presentation/UiStrings.h"
#include "presentation/ViewManager.h"
#include "presentation/WavePreview.h"

// The run's screen: the HUD, the hand, the action buttons and the popups over the island.

namespace {

// Needs a controller to exist, since the pointer is followed unchecked. DrawInGame returns early
// when there is none, so the methods it calls may rely on this.
GameViewController& GetScreen() {
    return *ViewManager::Instance().GetGameViewController();
}

}  // namespace

void UiScreens::DrawInGame(const ViewCamera& a_Camera) {
    GameViewController* screen = ViewManager::Instance().GetGameViewController();
    if (!screen) {
        return;
    }
    // A reference, not a copy: a press further down that changes a flag is seen by the checks
    // after it in the same frame. The encounter flag and the covered flag are values taken once,
    // so the panels keep one state for the whole frame.
    const GameViewDisplay& display = screen->m_Display;
    const bool isEncounterOpen = screen->GetEncounterPanel().m_IsOpen;
    // What lies under a popup shows but answers nothing.
    const bool covered = display.m_OptionsPopup || display.m_TutorialPopup ||
                         display.m_EndDisplay || isEncounterOpen;
    // Called even when nothing covers the panels, so that it pairs with the one EndDisabled below.
    // Disabled blocks nest and an inner one cannot enable again: the skip button stays dead under
    // a popup even while its own flag says it is available.
    ImGui::BeginDisabled(covered);
    if (display.m_WavePreviewIndicators) {
        DrawWavePreviews(a_Camera);
    }
    if (display.m_TopPanel && display.m_ResourceLine) {
        DrawHud();
    }
    DrawHand();
    DrawActions();
    DrawPlacementUsage(a_Camera);
    DrawEffects(a_Camera);
    DrawMessages();
    ImGui::EndDisabled();
    // The popups come after EndDisabled, or their own buttons would be dead along with the panels
    // they cover.
    if (isEncounterOpen) {
        DrawEncounter();
    }
    if (display.m_OptionsPopup) {
        DrawOptions();
    }
    if (display.m_TutorialPopup) {
        DrawTutorial();
    }
    if (display.m_EndDisplay) {
        DrawRunEnd();
    }
}

void UiScreens::DrawHud() {
    const ResourceManager& resources = ResourceManager::Instance();
    ImGui::SetNextWindowPos({10.0f, 10.0f});
    ImGui::Begin("Resources", nullptr, kPanelFlags);
    DrawGuildBadge();
    ImGui::SameLine();
    // The group makes every line up to EndGroup start to the right of the badge. SameLine alone
    // moves just the next item, and the relic, challenge and blueprint rows would fall back to the
    // panel's left edge.
    ImGui::BeginGroup();
    const auto amount = [&resources](Resource a_Resource) {
        return std::to_string(resources.GetResource(a_Resource));
    };
    ImGui::TextUnformatted(GetScreen().GetWaveLabel().c_str());
    ImGui::SameLine();
    // The key is looked up in UiStrings when the line is put together; the value is finished text.
    struct Amount {
        const char* m_Key;
        std::string m_Value;
    };
    // Limits and income are folded into the value they belong to: 3 lives of 5 give "3/5", and 40
    // coins with an income of 12 give "40 (+12)".
    const Amount amounts[] = {
        {"UI_Label_Lives", amount(Resource::Lives) + "/" + amount(Resource::MaxLives)},
        {"UI_Label_Coins", amount(Resource::Coins) + " (+" + amount(Resource::Income) + ")"},
        {"UI_Label_Bridges", amount(Resource::Bridges)},
        {"UI_Label_Bombs", amount(Resource::Bombs)},
        {"UI_Label_Mana", amount(Resource::Mana) + "/" + amount(Resource::MaxMana)},
    };
    // All amounts become one string, so they stay on the row of the wave label. Three spaces lead
    // each entry and part it from the one before.
    std::string line;
    for (const Amount& each : amounts) {
        line += "   " + UiStrings::Get(each.m_Key) + " " + each.m_Value;
    }
    ImGui::TextUnformatted(line.c_str());
    DrawHudEntries("UI_Label_RelicsWorn", GameViewController::GetRelicsWorn(), "relic",
                   {0.95f, 0.80f, 0.45f, 1.0f});
    DrawHudEntries("UI_Label_Challenges", GameViewController::GetChallengesShown(), "challenge",
                   {0.90f, 0.55f, 0.50f, 1.0f});
    DrawHudEntries("UI_Label_Blueprints", GameViewController::GetBlueprintsShown(), "blueprint",
                   {0.55f, 0.75f, 0.95f, 1.0f});
    ImGui::EndGroup();
    ImGui::End();
}

// An empty name means there is no guild to show, and then neither crest nor tooltip is drawn.
void UiScreens::DrawGuildBadge() {
    const GuildBadgeView guild = GameViewController::GetGuildShown();
    if (guild.m_Name.empty()) {
        return;
    }
    // The group turns whatever DrawCrest puts down into one item, so that the name and the hover
    // test below take in the whole crest. Its height is two text lines: with a 13 pixel font and 4
    // pixels of spacing, 2 * 17 = 34.
    ImGui::BeginGroup();
    DrawCrest(guild.m_Crest, 2.0f * ImGui::GetTextLineHeightWithSpacing());
    ImGui::EndGroup();
    NameLastItem("guild");
    // Without this flag ImGui reports no hover for items in a disabled block, and the perk could
    // not be read while DrawInGame has the panels disabled.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        constexpr float kTooltipWidth = 320.0f;
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(guild.m_Name.c_str());
        ImGui::Separator();
        DrawRichText(guild.m_Perk, kTooltipWidth);
        ImGui::EndTooltip();
    }
}

// Draws one row: the label, then the entries beside it, each with a tooltip. An empty list leaves
// out the label too, so the HUD takes no line for it. a_LabelKey is a key for UiStrings, while
// a_Id is the stem of the item names.
void UiScreens::DrawHudEntries(const char* a_LabelKey, const std::vector<HudEntryView>& a_Entries,
                               const std::string& a_Id, const ImVec4& a_Colour) {
    if (a_Entries.empty()) {
        return;
    }
    constexpr float kTooltipWidth = 320.0f;
    ImGui::TextUnformatted(UiStrings::Get(a_LabelKey).c_str());
    for (std::size_t i = 0; i < a_Entries.size(); ++i) {
        const HudEntryView& entry = a_Entries[i];
        ImGui::SameLine();
        // TextColored takes a printf format, so the name goes in as an argument. Passed directly,
        // a percent sign in it would be read as a conversion.
        ImGui::TextColored(a_Colour, "%s", entry.m_Name.c_str());
        // Numbered by place in the list, as in "relic 0" and "relic 1", so two entries that share
        // a name still get different item names.
        NameLastItem(a_Id + " " + std::to_string(i));
        // The HUD stays readable under a popup, so its hints answer there too.
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
            ImGui::BeginTooltip();
            ImGui::TextUnformatted(entry.m_Name.c_str());
            ImGui::Separator();
            DrawRichText(entry.m_Description, kTooltipWidth);
            ImGui::EndTooltip();
        }
    }
}

void UiScreens::DrawHand() {
    GameViewController& screen = GetScreen();
    if (!screen.m_Display.m_Hand) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot {0, 1} puts the panel's bottom left corner on this point, so a taller panel grows
    // upwards. For a work area of 1280 by 720 at the origin the corner sits at (10, 710). It is
    // set every frame and so follows a resized window.
    ImGui::SetNextWindowPos(
        {viewport->WorkPos.x + 10.0f, viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
        ImGuiCond_Always, {0.0f, 1.0f});
    ImGui::Begin("Hand", nullptr, kPanelFlags);
    // The label and the skip above a row of cards, which then take the panel's whole width.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(UiStrings::Get("UI_Label_Hand").c_str());
    const HandViewer& hand = screen.m_HandViewer;
    ImGui::SameLine();
    ImGui::BeginDisabled(!hand.m_IsRerollButtonAvailable);
    // By ImGui's convention the part after ## belongs to the item's id and is not shown. The label
    // is stripped of markup first because a button draws plain text.
    if (Button(
            UiStrings::Format("UI_Button_Skip", RichText::ToPlainText(hand.m_RerollButtonLabel)) +
            "##skip")) {
        screen.PressSkip();
    }
    ImGui::EndDisabled();
    const ImVec2 kCardSize{164.0f, 160.0f};
    int index = 0;
    for (const HandCardView& card : hand.GetCardViews()) {
        // The index still holds the number of cards already drawn here, as it goes up in the
        // DrawCard call below. Only the first card therefore starts without SameLine.
        if (index > 0) {
            ImGui::SameLine();
        }
        // The description waits in the tooltip: the hand must leave the island in view.
        if (DrawCard(card.m_Card, "card " + std::to_string(index++), kCardSize, false)) {
            // The index serves to name the card only. The press carries none, so a hit on any card
            // ends in the same call.
            screen.PressFirstCard();
        }
    }
    ImGui::End();
}

void UiScreens::DrawActions() {
    GameViewController& screen = GetScreen();
    const GameViewDisplay& display = screen.m_Display;
    // An empty panel would still draw its frame.
    if (!display.m_PlaceButton && !display.m_CancelButton && !display.m_StartWaveButton &&
        !display.m_FastForwardButton && !display.m_OptionsButtonAvailable &&
        !display.m_AbilityButton) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot {1, 1} pins the bottom right corner, so the panel grows up and to the left as
    // buttons come and go.
    ImGui::SetNextWindowPos({viewport->WorkPos.x + viewport->WorkSize.x - 10.0f,
                             viewport->WorkPos.y + viewport->WorkSize.y - 10.0f},
                            ImGuiCond_Always, {1.0f, 1.0f});
    ImGui::Begin("Actions", nullptr, kPanelFlags);
    constexpr float kWidth = 220.0f;
    if (display.m_PlaceButton) {
        // While this flag is set the place button gives way to one that asks for the reason. Both
        // carry the id part "place", so that name finds whichever of the two is up.
        if (display.m_PlacementErrorButton) {
            // Why the group may not go down where it floats, as the player would be told.
            if (const std::string error = screen.GetPlacementError(); !error.empty()) {
                // The wrap position is counted from the window's left edge, hence the cursor is
                // added: at 8 it gives 228. The reason then wraps at the width of the buttons.
                // Each push needs its pop.
                ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kWidth);
                ImGui::TextColored({1.0f, 0.55f, 0.45f, 1.0f}, "%s",
                                   RichText::ToPlainText(error).c_str());
                ImGui::PopTextWrapPos();
            }
            if (TextButton("UI_Button_WhyNotHere", "place", kWidth)) {
                screen.PressPlacementError();
            }
        } else if (Button(RichText::ToPlainText(screen.m_PlaceButtonLabel) + "##place", kWidth)) {
            screen.PressPlace();
        }
    }
    // The flag has to stand first: the button is drawn by the call that tests it, so with the
    // order swapped it would show whatever the flag says. The other flagged buttons here follow
    // the same rule.
    if (display.m_CancelButton && TextButton("UI_Button_Cancel", "Cancel", kWidth)) {
        screen.PressCancel();
    }
    if (display.m_StartWaveButton &&
        Button(RichText::ToPlainText(screen.GetStartWaveLabel()) + "##wave", kWidth)) {
        screen.PressStartWave();
    }
    // Fast forward steps through the speeds; normal speed goes straight back.
    if (display.m_FastForwardButton) {
        if (Button(UiStrings::Get("UI_Button_FastForward") + " (" + screen.GetSpeedLabel() +
                       ")##Fast forward",
                   kWidth)) {
            screen.PressFastForward();
        }
        // Nested in the fast forward block, so the way back to normal speed is offered only while
        // the fast forward button itself is shown.
        if (display.m_FastForwardIconEnabled &&
            TextButton("UI_Button_NormalSpeed", "Normal speed", kWidth)) {
            screen.PressSetSpeed(0);
        }
    }
    // The build phase pauses through its options button.
    if (screen.IsIn(GameViewState::PlayWave) && TextButton("UI_Button_Pause", "Pause", kWidth)) {
        screen.PressPause();
    }
    if (display.m_AbilityButton) {
        DrawAbilityButton(kWidth);
    }
    if (display.m_OptionsButtonAvailable && TextButton("UI_Button_Options", "Options", kWidth)) {
        screen.PressOptions();
    }
    ImGui::End();
}

// Two answers from the controller are used: m_AbilityButtonAvailable decides whether the button
// can be pressed, and CheckAbility supplies the reason for the tooltip. The check is made before
// the button, so in the frame of a press the tooltip still tells the state before it.
void UiScreens::DrawAbilityButton(float a_Width) {
    GameViewController& screen = GetScreen();
    const PressResult ready = screen.CheckAbility();
    ImGui::BeginDisabled(!screen.m_Display.m_AbilityButtonAvailable);
    if (Button(RichText::ToPlainText(screen.GetAbilityLabel()) + "##ability", a_Width)) {
        screen.PressAbility();
    }
    ImGui::EndDisabled();
    // What it does, and why it cannot be used now.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        constexpr float kTooltipWidth = 320.0f;
        ImGui::BeginTooltip();
        DrawRichText(screen.GetAbilityDescription(), kTooltipWidth);
        if (!ready.m_IsDone) {
            ImGui::TextColored({1.0f, 0.55f, 0.45f, 1.0f}, "%s",
                               RichText::ToPlainText(ready.m_Reason).c_str());
        }
        ImGui::EndTooltip();
    }
}

// Writes a label over the start of each path whose preview is switched on. The background draw
// list lies behind all ImGui windows, so the panels cover the labels and not the other way round.
void UiScreens::DrawWavePreviews(const ViewCamera& a_Camera) {
    if (!GridManager::HasInstance()) {
        return;
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (const Path* path : GridManager::Instance().GetPaths()) {
        if (!path->m_IsWavePreviewShown) {
            continue;
        }
        // The anchor is raised 0.9 above the start point. When the camera yields no screen
        // position for it, that path gets no label this frame.
        const std::optional<platform::Vec3> at =
            a_Camera.WorldToScreen(path->m_StartPoint + platform::Vec3{0.0f, 0.9f, 0.0f});
        if (!at) {
            continue;
        }
        // The count, then each kind coming with how many and their health, as sim prints it.
        std::string label = UiStrings::Format("UI_Label_EnemiesComing", path->m_WavePreviewCount);
        for (const WavePreview::Entry& entry : WavePreview::GetEntries(*path)) {
            label += "\n" + WavePreview::DescribeEntry(entry);
        }
        const ImVec2 size = ImGui::CalcTextSize(label.c_str());
        // Centres the box on the anchor with its bottom edge there. A text of 100 by 30 at (400,
        // 300) gives a corner of (346, 266) and an opposite one of (454, 300). The text starts at
        // (350, 268), which leaves 4 pixels at the sides and 2 above and below.
        const ImVec2 min{at->x - size.x * 0.5f - 4.0f, at->y - size.y - 4.0f};
        draw->AddRectFilled(min, {min.x + size.x + 8.0f, min.y + size.y + 4.0f},
                            IM_COL32(30, 20, 20, 200), 4.0f);
        draw->AddText({min.x + 4.0f, min.y + 2.0f}, IM_COL32(255, 220, 200, 255), label.c_str());
    }
}

// Shows one of three contents in the same window: the settings, the abandon question or the pause
// menu, with the settings winning if both flags are set. BeginCentred has opened the window by
// then, so each early return has to call End itself.
void UiScreens::DrawOptions() {
    GameViewController& screen = GetScreen();
    const GameViewDisplay& display = screen.m_Display;
    m_IsPopupOpen = true;
    BeginCentred("Options");
    if (display.m_SettingsPanel) {
        DrawSettings();
        if (TextButton("UI_Button_Back", "Back", 240.0f)) {
            screen.PressCloseSettings();
        }
        ImGui::End();
        return;
    }
    if (display.m_AbandonConfirm) {
        DrawAbandonQuestion();
        ImGui::End();
        return;
    }
    ImGui::TextUnformatted(UiStrings::Get("UI_Title_Paused").c_str());
    constexpr float kWidth = 240.0f;
    if (TextButton("UI_Button_Resume", "Resume", kWidth)) {
        screen.PressResume();
    }
    if (TextButton("UI_Button_Settings", "Settings", kWidth)) {
        screen.PressSettings();
    }
    if (display.m_SaveAndQuitButton &&
        TextButton("UI_Button_SaveAndQuit", "Save and quit", kWidth)) {
        screen.PressSaveAndQuit();
    }
    if (TextButton("UI_Button_HowToPlay", "How to play", kWidth)) {
        screen.PressHowToPlay();
    }
    if (TextButton("UI_Button_Restart", "Restart", kWidth)) {
        screen.PressRestart();
    }
    // Sends the same press as the confirm button in DrawAbandonQuestion. The two are never drawn
    // together, since the question returns before this menu.
    if (TextButton("UI_Button_AbandonRun", "Abandon the run", kWidth)) {
        screen.PressAbandon();
    }
    ImGui::End();
}

// Draws into the window DrawOptions has opened, and leaves closing it to that method.
void UiScreens::DrawAbandonQuestion() {
    GameViewController& screen = GetScreen();
    constexpr float kWidth = 240.0f;
    ImGui::TextUnformatted(UiStrings::Get("UI_Label_AbandonQuestion").c_str());
    if (TextButton("UI_Button_ConfirmAbandon", "Yes, abandon", kWidth)) {
        screen.PressAbandon();
    }
    if (TextButton("UI_Button_KeepPlaying", "Keep playing", kWidth)) {
        screen.PressCancelAbandon();
    }
}

// The popup counts as open even when there are no pages and nothing is drawn, because the flag is
// set before the count is tested.
void UiScreens::DrawTutorial() {
    GameViewController& screen = GetScreen();
    m_IsPopupOpen = true;
    const std::size_t count = screen.m_TutorialPages.size();
    if (count == 0) {
        return;
    }
    // Keeps an index past the end on the last page: index 6 of 4 pages shows page 3, counted from
    // zero. The return above is needed first, as count - 1 would wrap round to a huge number for
    // an empty list.
    const std::size_t index = std::min(screen.m_TutorialPageIndex, count - 1);
    const TutorialPage page = screen.m_TutorialPages[index];
    constexpr float kTextWidth = 460.0f;
    constexpr float kWidth = 140.0f;
    BeginCentred("Tutorial");
    // The scale holds for all later text in this window until it is set again, so it goes back to
    // 1 right after the title.
    ImGui::SetWindowFontScale(1.15f);
    ImGui::TextUnformatted(RichText::ToPlainText(TutorialPages::GetTitle(page)).c_str());
    ImGui::SetWindowFontScale(1.0f);
    ImGui::Separator();
    DrawRichText(TutorialPages::GetText(page), kTextWidth);
    ImGui::Spacing();
    DrawHint(TutorialPages::FormatPageCounter(index, count), kTextWidth);
    // Previous and next are disabled instead of hidden, so they keep their places while the pages
    // turn. The close button is added beside them only once the controller offers it.
    ImGui::BeginDisabled(!screen.IsPreviousTutorialPageOffered());
    if (TextButton("UI_Button_Previous", "Previous page", kWidth)) {
        screen.PressPreviousTutorialPage();
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!screen.IsNextTutorialPageOffered());
    if (TextButton("UI_Button_Next", "Next page", kWidth)) {
        screen.PressNextTutorialPage();
    }
    ImGui::EndDisabled();
    if (screen.IsCloseTutorialOffered()) {
        ImGui::SameLine();
        if (TextButton("UI_Button_Close", "Close tutorial", kWidth)) {
            screen.PressCloseTutorial();
        }
    }
    ImGui::End();
}
