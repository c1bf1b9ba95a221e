/*
 * Fills the HUD's list of blueprints and marks a completion. The list is rebuilt from the grid's
 * blueprints on each call, while a completion stores its cells as the highlight, plays an effect
 * on each cell and floats the reward text.
 */
#include "grid/Blueprint.h"
#include "grid/GridManager.h"
#include "platform/Clock.h"
#include "presentation/BlueprintText.h"
#include "presentation/EffectsManager.h"
#include "presentation/GameViewController.h"
#include "presentation/UiStrings.h"

// The open blueprints in the HUD, and the one just completed, lit and announced.

std::vector<HudEntryView> GameViewController::GetBlueprintsShown() {
    std::vector<HudEntryView> blueprints;
    if (!GridManager::HasInstance()) {
        return blueprints;
    }
    // Each entry pairs a progress line with a text of needs and pay: 3 cells built of a 5-tile
    // blueprint shows its name and 3/5.
    for (const Blueprint* blueprint : GridManager::Instance().GetBlueprints()) {
        blueprints.push_back(
            {blueprint->GetName() + " " + std::to_string(blueprint->GetMostCellsBuilt()) + "/" +
                 std::to_string(blueprint->m_BlueprintTiles.size()),
             UiStrings::Format("UI_Label_BlueprintNeeds",
                               BlueprintText::DescribeNeeds(*blueprint)) +
                 "\n" +
                 UiStrings::Format("UI_Label_BlueprintPays",
                                   BlueprintText::DescribeReward(blueprint->m_Reward))});
    }
    return blueprints;
}

void GameViewController::ShowBlueprintCompleted(const Blueprint& a_Blueprint,
                                                const std::vector<GridPosition>& a_Cells) {
    m_BlueprintHighlight = {a_Cells, platform::Clock::Get().GetTotalFrameTime()};
    for (const GridPosition cell : a_Cells) {
        EffectsManager::Instance().PlayTileSellOffEffect(cell);
    }
    // A reward without text gets no floating message, though its cells are still highlighted.
    if (const std::string reward = BlueprintText::DescribeReward(a_Blueprint.m_Reward);
        !reward.empty()) {
        ShowFloatingMessage(a_Blueprint.GetName() + ": " + reward);
    }
}
