/*
 * Builds one line of text that describes what the game shows at the moment of the call.
 * DescribeScreen starts with the screen's name and, in a game, appends parts in a fixed order,
 * from the island's counts to the run's end. The helpers for optional parts return either an empty
 * string or text that brings its own leading "; ", so their results can be appended without a
 * test. The state is read from the manager singletons, which are checked with HasInstance before
 * use because a census may be asked for before they exist. Nothing is kept between calls.
 */
#include "app/IslandCensus.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "combat/WaveManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/RunEndRecord.h"
#include "grid/GridManager.h"
#include "grid/Ground.h"
#include "grid/TileGroup.h"
#include "presentation/EffectsManager.h"
#include "presentation/EncounterPanel.h"
#include "presentation/GameViewController.h"
#include "presentation/IslandText.h"
#include "presentation/RichText.h"
#include "presentation/RunEndLabels.h"
#include "presentation/SettingsScreen.h"
#include "presentation/ViewManager.h"

namespace {

// "; settings effects 9, ambience 10 (muted), window 1280 x 720, full screen, speed 1×".
std::string DescribeSettings() {
    const SettingsView settings = SettingsScreen::Get();
    // The level is printed even when muted, so a sound muted at 9 still reads differently from one
    // turned down to 0.
    return "; settings effects " + std::to_string(settings.m_EffectsLevel) +
           (settings.m_EffectsMuted ? " (muted)" : "") + ", ambience " +
           std::to_string(settings.m_AmbianceLevel) + (settings.m_AmbianceMuted ? " (muted)" : "") +
           ", window " + settings.m_WindowSize +
           (settings.m_FullScreen ? ", full screen" : ", windowed") + ", speed " +
           settings.m_DefaultSpeed;
}

// Works by exclusion: a ground type not named here counts as land, in both the island count and
// the ground count.
bool IsLand(const Ground& a_Ground) {
    return a_Ground.m_Type != Ground::Type::Water && a_Ground.m_Type != Ground::Type::FrozenWater &&
           a_Ground.m_Type != Ground::Type::Hidden;
}

// Pieces of land that touch side by side (bridges count as land): a leftover of an earlier run
// would stand apart from the new island, or lie over it and double the counts.
int CountIslands(const std::vector<Ground*>& a_Grounds) {
    // Keyed by position, so two pieces on one cell merge here. Such an overlap shows in the ground
    // count of DescribeScreen instead, which counts pieces.
    std::set<GridPosition> land;
    for (const Ground* ground : a_Grounds) {
        if (IsLand(*ground)) {
            land.insert(ground->m_Position);
        }
    }
    int islands = 0;
    // Each pass takes one remaining cell and removes all land reachable from it, so the passes
    // equal the separate pieces. With two touching cells and a third far off, the first pass
    // clears one piece, the second the other, and the result is 2. No land gives 0.
    while (!land.empty()) {
        ++islands;
        std::vector<GridPosition> open = {*land.begin()};
        // The start cell was copied into the list first; after this erase the iterator's element
        // is gone.
        land.erase(land.begin());
        while (!open.empty()) {
            const GridPosition cell = open.back();
            open.pop_back();
            for (const GridPosition next : GridManager::GetAdjacentPositions(cell, false)) {
                // The erase is both the test for land and the mark for visited: a cell enters the
                // list at most once, which is what ends the loop.
                if (land.erase(next) > 0) {
                    open.push_back(next);
                }
            }
        }
    }
    return islands;
}

const char* EndName(GameEndState a_State) {
    switch (a_State) {
        case GameEndState::Victory:
            return "victory";
        case GameEndState::Defeat:
            return "defeat";
        case GameEndState::Abandon:
            return "abandon";
    }
    // Reached only by a value without a case above; the name is then left blank in the line.
    return "";
}

std::string Join(const std::vector<std::string>& a_Items) {
    std::string text;
    for (const std::string& item : a_Items) {
        // The separator depends on the text so far, not on the index: "A" and "B" give "A, B", and
        // empty items at the front add no comma.
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

// "; relics Salt Bell, Crystal Shard", empty when there are none.
std::string DescribeNames(const char* a_Label, const std::vector<HudEntryView>& a_Entries) {
    std::vector<std::string> names;
    for (const HudEntryView& entry : a_Entries) {
        names.push_back(entry.m_Name);
    }
    return names.empty() ? "" : std::string("; ") + a_Label + " " + Join(names);
}

// "; encounter Relic Shrine: Salt Bell, Crystal Shard (taken)", empty while none is open.
std::string DescribeEncounter(const EncounterPanelView& a_Panel) {
    if (!a_Panel.m_IsOpen) {
        return {};
    }
    std::vector<std::string> cards;
    for (const RewardCardView& card : a_Panel.m_Cards) {
        cards.push_back(card.m_Title + (card.m_IsTaken ? " (taken)" : ""));
    }
    // An open panel without cards still gets its part, ending in "no cards", which tells it apart
    // from a closed one.
    return "; encounter " + RichText::ToPlainText(a_Panel.m_Title) + ": " +
           (cards.empty() ? std::string("no cards") : Join(cards));
}

// The fight's feedback showing now: hit and death bursts, coin pop-ups, the life-loss frame.
std::string DescribeFightEffects() {
    if (!EffectsManager::HasInstance()) {
        return {};
    }
    const EffectsManager& effects = EffectsManager::Instance();
    std::vector<std::string> parts;
    // Only the kinds listed here are reported, in this order; a new kind has to be added to the
    // list to appear. The number is of bursts, not of their particles, and a kind with none is
    // left out.
    for (const BurstKind kind : {BurstKind::Hit, BurstKind::Death, BurstKind::CrystalDamage}) {
        const auto count = std::count_if(effects.m_Bursts.begin(), effects.m_Bursts.end(),
                                         [kind](const EffectsManager::ParticleBurst& a_Burst) {
                                             return a_Burst.m_Kind == kind;
                                         });
        if (count > 0) {
            parts.push_back(std::string(GetBurstKindName(kind)) + " " + std::to_string(count));
        }
    }
    if (!effects.m_ResourcePopups.empty()) {
        parts.push_back("pop-ups " + std::to_string(effects.m_ResourcePopups.size()));
    }
    if (effects.IsVignetteShown()) {
        parts.push_back("vignette");
    }
    return parts.empty() ? std::string() : "; effects " + Join(parts);
}

// The pointer is borrowed and may be null, so the caller tests it and uses it only while building
// the line.
const TileGroup* GetHeldGroup() {
    return GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                      : nullptr;
}

}  // namespace

std::string DescribeScreen() {
    if (!ViewManager::HasInstance()) {
        return "screen none";
    }
    const ViewManager& view = ViewManager::Instance();
    std::string line = std::string("screen ") + ViewManager::GetScreenName(view.GetScreen());
    if (view.GetScreen() == ViewManager::Screen::Options) {
        return line + DescribeSettings();
    }
    const GameViewController* screen = view.GetGameViewController();
    // Everything below relies on this check: the controller is dereferenced and the grid read
    // without further tests.
    if (view.GetScreen() != ViewManager::Screen::InGame || !screen || !GridManager::HasInstance()) {
        return line;
    }
    const GridManager& grid = GridManager::Instance();
    const std::vector<Ground*> grounds = grid.m_Grounds.GetAll();
    std::size_t ground = 0;
    for (const Ground* piece : grounds) {
        ground += IsLand(*piece) ? 1 : 0;
    }
    // Without a wave manager the count reads 0 rather than being dropped, so this part keeps its
    // shape.
    const std::size_t enemies =
        WaveManager::HasInstance() ? WaveManager::Instance().GetEnemies().size() : 0;
    line += "; crystals " + std::to_string(grid.GetPaths().size()) + ", islands " +
            std::to_string(CountIslands(grounds)) + ", ground " + std::to_string(ground) +
            ", tiles " + std::to_string(grid.m_Tiles.GetAll().size()) + ", enemies " +
            std::to_string(enemies);
    if (const std::size_t pickups = grid.m_Pickups.GetAll().size(); pickups > 0) {
        line += ", pickups " + std::to_string(pickups);
    }
    line += DescribeFightEffects();
    if (screen->m_Display.m_TutorialPopup && !screen->m_TutorialPages.empty()) {
        // The index counts from zero: index 0 with three pages reads "page 1 of 3".
        line += "; tutorial page " + std::to_string(screen->m_TutorialPageIndex + 1) + " of " +
                std::to_string(screen->m_TutorialPages.size());
    }
    line += DescribeEncounter(screen->GetEncounterPanel());
    line += DescribeNames("relics", GameViewController::GetRelicsWorn());
    line += DescribeNames("challenges", GameViewController::GetChallengesShown());
    line += DescribeNames("blueprints", GameViewController::GetBlueprintsShown());
    if (screen->m_Display.m_AbilityButton) {
        line += "; ability " + RichText::ToPlainText(screen->GetAbilityLabel()) +
                (screen->m_Display.m_AbilityButtonAvailable ? "" : " (not now)");
    }
    if (!screen->m_MessagesShown.empty()) {
        line += "; last message " + RichText::ToPlainText(screen->m_MessagesShown.back());
    }
    if (screen->m_Display.m_Paused) {
        // The abandon question is reported only as part of the pause, so it does not appear while
        // the game is running.
        line += "; paused at speed " + GameViewController::GetSpeedLabel() +
                (screen->m_Display.m_AbandonConfirm ? ", abandon asked" : "");
    }
    if (screen->m_Display.m_SettingsPanel) {
        line += DescribeSettings();
    }
    if (const TileGroup* held = GetHeldGroup()) {
        for (const std::string& part : IslandText::DescribeHeldGroup(grid, *held)) {
            line += "; " + part;
        }
    }
    if (screen->m_Display.m_EndDisplay && screen->m_RunEnd.IsShown()) {
        const RunEndReport& report = screen->m_RunEnd.GetReport();
        // The title opens a part of its own with "; ", while the facts and the things opened
        // follow it after commas, so they read as one list under the title.
        line += std::string("; end ") + EndName(report.m_EndState) + " at wave " +
                std::to_string(report.m_Wave) + ", score " + std::to_string(report.m_Score);
        // The words the player reads there, so a script can check them.
        line += "; " + RunEndLabels::GetTitle(report);
        for (const std::string& fact : RunEndLabels::GetFacts(screen->m_RunEnd.GetFacts())) {
            line += ", " + fact;
        }
        for (const std::string& opened : RunEndLabels::GetOpened(screen->m_RunEnd.GetFacts())) {
            line += ", " + opened;
        }
    }
    return line;
}
