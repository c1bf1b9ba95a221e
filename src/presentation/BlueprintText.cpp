/*
 * Builds two short texts from a blueprint: its reward, worded according to the reward's class, and
 * a counted list of the tiles in its pattern. Both put tile names through the same helper and keep
 * nothing between calls, so the result depends on the data passed in and the current texts.
 */
#include "presentation/BlueprintText.h"

#include <utility>
#include <vector>

#include "core/ResourceManager.h"
#include "grid/Blueprint.h"
#include "grid/Tile.h"
#include "modifiers/Encounter.h"
#include "platform/Localisation.h"
#include "presentation/UiStrings.h"

namespace BlueprintText {

namespace {

// The question mark keeps a sentence whole when a tile is not set. In DescribeNeeds such cells are
// counted together under it.
std::string TileName(const Tile* a_Tile) {
    return a_Tile ? a_Tile->GetName() : std::string("?");
}

}  // namespace

std::string DescribeReward(const BlueprintReward& a_Reward) {
    using Class = BlueprintReward::Class;
    switch (a_Reward.m_Class) {
        case Class::BlueprintRewardResource:
            return ResourceManager::GetResourceIconString(a_Reward.m_ResourceStack.m_Resource) +
                   std::to_string(a_Reward.m_ResourceStack.m_Amount);
        case Class::BlueprintRewardDestroyTiles:
            return UiStrings::Format("UI_Label_BlueprintClears",
                                     TileName(a_Reward.m_TilesToDestroy));
        case Class::BlueprintRewardEncounter:
            // A reward without a template gives an empty text, not a question mark.
            return a_Reward.m_SockpileEncounterTemplate
                       ? platform::Localisation::Get().GetString(
                             "Encounters", a_Reward.m_SockpileEncounterTemplate->m_LocalizedName)
                       : std::string();
        case Class::BlueprintRewardReplaceTile:
        case Class::BlueprintRewardReplaceTileAtPosition:
            return UiStrings::Format("UI_Label_BlueprintReplaces",
                                     TileName(a_Reward.m_TileToBeReplaced),
                                     TileName(a_Reward.m_TileTemplate));
        case Class::BlueprintReward:
            break;
    }
    return {};
}

std::string DescribeNeeds(const Blueprint& a_Blueprint) {
    // Each tile once, in pattern order, with how many cells ask for it.
    std::vector<std::pair<std::string, int>> counts;
    for (const BlueprintTile& cell : a_Blueprint.m_BlueprintTiles) {
        const std::string name = TileName(cell.m_Tile);
        auto found = counts.begin();
        // The linear search keeps the order of first appearance, which a sorted map would lose. It
        // compares names, so different tiles that share a name become one entry.
        while (found != counts.end() && found->first != name) {
            ++found;
        }
        if (found == counts.end()) {
            counts.emplace_back(name, 1);
        } else {
            ++found->second;
        }
    }
    std::string text;
    for (const auto& [name, count] : counts) {
        // Cells A, B, A are counted as A 2 and B 1 and give "A x2, B". An empty pattern gives an
        // empty text.
        text += (text.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
    }
    return text;
}

}  // namespace BlueprintText
