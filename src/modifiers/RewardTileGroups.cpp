/*
 * Handles rewards that give a tile group to place. OnCreated picks or builds the group template,
 * Collect clones it onto the grid and hands the clone to the screen and game for placement, and
 * UnCollect removes it again. The clone is tracked through m_TileGroup, while m_TileGroupTemplate
 * stays as the source for the next claim.
 */
#include <memory>
#include <vector>

#include "combat/TileTower.h"
#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "content/IEnumerableExtensions.h"
#include "core/RunServices.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "modifiers/RewardClasses.h"

void RewardTileGroup::OnDestroyed() {
    // The group itself is not destroyed here; just its placement indicators and bridge indicator
    // are cleared.
    if (TileGroup* group = m_TileGroup.Get()) {
        group->DestroyPlacementIndicators();
        group->m_BridgeUsageIndicator = {};
    }
    Reward::OnDestroyed();
}

void RewardTileGroup::Collect() {
    Reward::Collect();
    CreateTileGroupOnGrid();
    TileGroup* group = m_TileGroup.Get();
    // Happens when no template is set: the reward is booked, but nothing goes to placement.
    if (!group) {
        return;
    }
    RunServices& services = RunServices::Get();
    GridManager::Instance().SpawnTileGroupOnGrid(*group, services.m_Input->GetViewCentreCell());
    services.GetScreen().SetCurrentlyPlacingReward(this);
    services.GetGame().EnableTileGroupToBePlaced(group);
}

void RewardTileGroup::UnCollect() {
    Reward::UnCollect();
    DestroyTileGroupOnGrid();
}

int RewardTileGroup::GetPurchasePrice() const {
    return ReducedPrice(m_PurchasePrice);
}

void RewardTileGroup::CreateTileGroupOnGrid() {
    // Removes a clone left from an earlier claim, so that one reward holds at most one.
    DestroyTileGroupOnGrid();
    if (m_TileGroupTemplate) {
        m_TileGroup = &GridManager::Instance().CreateTileGroup(*m_TileGroupTemplate);
    }
}

void RewardTileGroup::DestroyTileGroupOnGrid() {
    GridManager& grid = GridManager::Instance();
    if (TileGroup* group = m_TileGroup.Get()) {
        group->m_BridgeUsageIndicator = {};
        grid.DestroyTileGroup(*group);
    }
    m_TileGroup.Reset();
    grid.DestroyTileRangePreviews();
}

void RewardTileGroup::ReplaceTileGroupTemplate(const TileGroup* a_TileGroupTemplate) {
    m_TileGroupTemplate = a_TileGroupTemplate;
    if (RewardViewer* viewer = m_RewardViewer.Get()) {
        viewer->RedrawPreview();
    }
}

void RewardTileGroupFromTile::OnCreated(const Reward& a_Template) {
    auto group = m_EmptyTileGroupTemplate ? std::make_shared<TileGroup>(*m_EmptyTileGroupTemplate)
                                          : std::make_shared<TileGroup>("TileGroup");
    // Tiles copied from the empty-group template are dropped, leaving one tile at most.
    group->m_Tiles.clear();
    if (m_TileTemplate) {
        group->m_Tiles.push_back({m_TileTemplate, {}});
    }
    group->m_Rarity = Rarity::Legendary;
    m_OwnedTileGroupTemplate = group;
    // A bare pointer, kept valid by m_OwnedTileGroupTemplate; the two must be changed together.
    m_TileGroupTemplate = group.get();
    // The group is chosen before the base runs, so that the base can use it; the other two
    // overrides keep this order.
    RewardTileGroup::OnCreated(a_Template);
}

void RewardTileGroupRandomFromList::OnCreated(const Reward& a_Template) {
    m_TileGroupTemplate =
        m_UseSeed ? GenerationManager::Instance().GetTileGroupFromList(m_TileGroups, m_Category)
                  : IEnumerableExtensions::GetRandomElement(m_TileGroups);
    RewardTileGroup::OnCreated(a_Template);
}

void RewardTileGroupRandomTower::OnCreated(const Reward& a_Template) {
    const std::vector<const TileGroup*> towers =
        GridManager::Instance().GetAvailableTileGroupsWithTilesOfType<TileTower>();
    m_TileGroupTemplate =
        GenerationManager::Instance().GetTileGroupFromList(towers, TileGroup::Category::Tower);
    RewardTileGroup::OnCreated(a_Template);
}

int RewardTileGroupRandomTower::GetPurchasePrice() const {
    // The price follows the drawn group's rarity and falls back to the reward's own when there is
    // no group; a rarity without a description counts as 0 before the reduction.
    const Rarity rarity = m_TileGroupTemplate ? m_TileGroupTemplate->m_Rarity : m_Rarity;
    const DescriptionRarity* description =
        ContentManager::Instance().GetDescriptionByRarity(rarity);
    return ReducedPrice(description ? description->m_Cost : 0);
}
