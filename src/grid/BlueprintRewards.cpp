#include "grid/BlueprintRewards.h"

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"

namespace {

// The same text in every language.
constexpr const char* kBlueprintCompletedMessage = "Blueprint completed!";

// A matched tile a reward may take: still standing, of the kind's exact class, and not holding a
// crystal.
bool IsRewardableTile(const Tile* a_Tile, const Tile& a_Kind) {
    const GridManager& grid = GridManager::Instance();
    return a_Tile && grid.IsTilePlaced(*a_Tile) && grid.IsTileDestructible(*a_Tile) &&
           a_Tile->HasSameClassAs(a_Kind);
}

// A new tile from the template in the old one's place; a road keeps the old road's open sides.
void ReplaceMatchedTile(Tile& a_Old, const Tile& a_Template, bool a_RaiseSpawnHook) {
    GridManager& grid = GridManager::Instance();
    Tile& replacement = grid.CreateTile(a_Template, a_Old.m_Position);
    if (auto* road = dynamic_cast<TilePath*>(&replacement); road && a_Old.IsRoad()) {
        road->SetOpenSides(a_Old.m_ConnectorTop, a_Old.m_ConnectorRight, a_Old.m_ConnectorBottom,
                           a_Old.m_ConnectorLeft);
    }
    grid.DestroyTile(a_Old, false);
    if (a_RaiseSpawnHook) {
        replacement.OnSpawnedOnGrid();
    }
    grid.PlaceTileOnGrid(replacement, true, false, true);
}

// Last matched tile first; each is looked at when its turn comes, as an earlier replacement's
// hooks may have taken it.
void ReplaceMatchedTiles(const std::vector<platform::Handle<Tile>>& a_UsedTiles, const Tile* a_Kind,
                         const Tile* a_Template, bool a_ReplaceAll) {
    if (!a_Kind || !a_Template) {
        return;
    }
    for (auto used = a_UsedTiles.rbegin(); used != a_UsedTiles.rend(); ++used) {
        Tile* tile = used->Get();
        if (!IsRewardableTile(tile, *a_Kind)) {
            continue;
        }
        ReplaceMatchedTile(*tile, *a_Template, true);
        if (!a_ReplaceAll) {
            return;
        }
    }
}

}  // namespace

void BlueprintReward::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                 GridPosition /*a_PositionOffset*/, int /*a_Rotations*/) {
    m_UsedTiles.assign(a_BlueprintTiles.begin(), a_BlueprintTiles.end());
    RunServices::Get().GetScreen().ShowFloatingMessage(kBlueprintCompletedMessage);
}

void BlueprintRewardResource::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                         GridPosition a_PositionOffset, int a_Rotations) {
    BlueprintReward::OnRewarded(a_BlueprintTiles, a_PositionOffset, a_Rotations);
    ResourceManager::Instance().AddResource(m_ResourceStack.m_Resource, m_ResourceStack.m_Amount,
                                            true, false);
}

void BlueprintRewardDestroyTiles::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                             GridPosition a_PositionOffset, int a_Rotations) {
    BlueprintReward::OnRewarded(a_BlueprintTiles, a_PositionOffset, a_Rotations);
    if (!m_TilesToDestroy) {
        return;
    }
    for (auto used = m_UsedTiles.rbegin(); used != m_UsedTiles.rend(); ++used) {
        if (Tile* tile = used->Get(); IsRewardableTile(tile, *m_TilesToDestroy)) {
            GridManager::Instance().DestroyTile(*tile, false);
        }
    }
}

void BlueprintRewardEncounter::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                          GridPosition a_PositionOffset, int a_Rotations) {
    BlueprintReward::OnRewarded(a_BlueprintTiles, a_PositionOffset, a_Rotations);
    if (m_ReplaceTile) {
        ReplaceMatchedTiles(m_UsedTiles, m_TileToReplace, m_TileToReplaceWith,
                            m_ReplaceAllOfSameType);
    }
    // The encounter is asked for whether or not a replacement stopped early.
    if (m_SockpileEncounterTemplate) {
        RunServices::Get().GetGame().RequestEncounters(*m_SockpileEncounterTemplate, 1);
    }
}

void BlueprintRewardReplaceTile::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                            GridPosition a_PositionOffset, int a_Rotations) {
    BlueprintReward::OnRewarded(a_BlueprintTiles, a_PositionOffset, a_Rotations);
    ReplaceMatchedTiles(m_UsedTiles, m_TileToBeReplaced, m_TileTemplate, m_ReplaceAllOfSameType);
}

void BlueprintRewardReplaceTileAtPosition::OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                                                      GridPosition a_PositionOffset,
                                                      int a_Rotations) {
    BlueprintReward::OnRewarded(a_BlueprintTiles, a_PositionOffset, a_Rotations);
    if (!m_TileToBeReplaced || !m_TileTemplate) {
        return;
    }
    // a_Position is a cell of the pattern as authored; the matched cells are turned with the
    // match.
    const GridPosition cell = Blueprint::RotatePosition(a_Position, a_Rotations);
    for (auto used = m_UsedTiles.rbegin(); used != m_UsedTiles.rend(); ++used) {
        Tile* tile = used->Get();
        if (IsRewardableTile(tile, *m_TileToBeReplaced) &&
            tile->m_Position - a_PositionOffset == cell) {
            ReplaceMatchedTile(*tile, *m_TileTemplate, false);
            return;
        }
    }
}
