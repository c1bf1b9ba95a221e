/*
 * Answers tile placement, bombing and destruction by changing the grid, advancing the hand,
 * requesting an encounter or paying. Most relics first match the tile, or its neighbours, against
 * a template from the record, then hand the work to GridManager or the run. Both replacing relics
 * share Replace and differ only in their condition. The hooks can remove the very tile they were
 * given, so nothing after such a call should assume it is still placed.
 */
#include "modifiers/ArtifactTileRelics.h"

#include <algorithm>

#include "combat/TileTower.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"

ArtifactAdvanceHandCardsOnTilePlacement::ArtifactAdvanceHandCardsOnTilePlacement(
    const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_TilesOfType(a_Record.m_TilesOfType) {}

void ArtifactAdvanceHandCardsOnTilePlacement::OnTilePlaced(Tile& a_Tile) {
    if (IsOfClass(a_Tile, m_TilesOfType)) {
        RunServices::Get().GetScreen().AdvanceHand();
    }
}

ArtifactDestroyTileOnAdjacentTilePlacement::ArtifactDestroyTileOnAdjacentTilePlacement(
    const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_AffectedTileType(a_Record.m_AffectedTileType) {}

void ArtifactDestroyTileOnAdjacentTilePlacement::OnTilePlaced(Tile& a_Tile) {
    // However many neighbours match, the tile goes once.
    if (HasNeighbourOfClass(a_Tile, m_AffectedTileType,
                            StatsManager::Instance().m_Stats.m_QuarryDestroyDiagonal)) {
        GridManager::Instance().DestroyTile(a_Tile, true);
    }
}

ArtifactDestroyTileOnPlacement::ArtifactDestroyTileOnPlacement(const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_AffectedTileType(a_Record.m_AffectedTileType) {}

void ArtifactDestroyTileOnPlacement::OnTilePlaced(Tile& a_Tile) {
    if (IsOfClass(a_Tile, m_AffectedTileType)) {
        GridManager::Instance().DestroyTile(a_Tile, false);
    }
}

void ArtifactDuplicateDestroyedTiles::OnTileBombed(platform::Object& a_Tile) {
    // The hook passes a general object; one that is not a tile is ignored.
    if (const Tile* tile = dynamic_cast<const Tile*>(&a_Tile)) {
        GridManager::Instance().DuplicateTile(*tile);
    }
}

ArtifactEncounterOnTileDestroyed::ArtifactEncounterOnTileDestroyed(const Artifact& a_Record)
    : ArtifactRelic(a_Record), m_EncounterTemplate(a_Record.m_EncounterTemplate) {}

void ArtifactEncounterOnTileDestroyed::OnTileDestroyed(Tile& /*a_Tile*/) {
    if (m_EncounterTemplate) {
        RunServices::Get().GetGame().RequestEncounters(*m_EncounterTemplate, 1);
    }
}

ArtifactReplacingRelic::ArtifactReplacingRelic(const Artifact& a_Record)
    : ArtifactRelic(a_Record),
      m_AffectedTileType(a_Record.m_AffectedTileType),
      m_TileResultTemplate(a_Record.m_TileResultTemplate) {}

// Swaps the tile in a fixed order: remember the cell, destroy the old tile, check that it has
// gone, then create and place the new one. Without a result template the old tile stays untouched.
void ArtifactReplacingRelic::Replace(Tile& a_Tile) const {
    if (!m_TileResultTemplate) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    const GridPosition cell = a_Tile.m_Position;
    grid.DestroyTile(a_Tile, false);
    // A tile the grid would not let go keeps its cell.
    if (grid.IsTilePlaced(a_Tile)) {
        return;
    }
    Tile& replacement = grid.CreateTile(*m_TileResultTemplate, cell);
    replacement.OnSpawnedOnGrid();
    grid.PlaceTileOnGrid(replacement, false, false, true);
}

void ArtifactReplaceTileOnPlacement::OnTilePlaced(Tile& a_Tile) {
    if (IsOfClass(a_Tile, m_AffectedTileType)) {
        Replace(a_Tile);
    }
}

void ArtifactReplaceTowerOnAdjacentTilePlacement::OnTilePlaced(Tile& a_Tile) {
    // The tower test comes first, so other tiles skip the neighbour search.
    if (dynamic_cast<TileTower*>(&a_Tile) &&
        HasNeighbourOfClass(a_Tile, m_AffectedTileType, false)) {
        Replace(a_Tile);
    }
}

ArtifactResourceOnTileDestroyed::ArtifactResourceOnTileDestroyed(const Artifact& a_Record)
    : ArtifactResourceRelic(a_Record), m_TileOfType(a_Record.m_TileOfType) {}

void ArtifactResourceOnTileDestroyed::OnCreated(bool a_FromSaveState) {
    ArtifactRelic::OnCreated(a_FromSaveState);
    // A restored relic skips the equip payment, which would otherwise be made again on every load.
    if (!a_FromSaveState) {
        Gain(m_Resource, m_Amount);
    }
}

void ArtifactResourceOnTileDestroyed::OnTileDestroyed(Tile& a_Tile) {
    // IsOfClass answers false for a null template, so the case of no template, which pays for any
    // tile, needs its own test.
    if (!m_TileOfType || IsOfClass(a_Tile, m_TileOfType)) {
        Gain(m_Resource, m_Amount);
    }
}

void ArtifactSpawnCopyOfTile::OnTilePlaced(Tile& a_Tile) {
    const auto* tower = dynamic_cast<const TileTower*>(&a_Tile);
    if (!tower) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    const std::vector<Tile*> connected = grid.GetConnectedTilesOfSameTypes(a_Tile);
    // The count must be exactly two, making three with the placed tower; a third connected tile
    // means no copy. Both must also be towers with the placed tower's m_Type.
    if (connected.size() != kConnectedTowers ||
        !std::all_of(connected.begin(), connected.end(), [tower](const Tile* a_Other) {
            const auto* other = dynamic_cast<const TileTower*>(a_Other);
            return other && other->m_Type == tower->m_Type;
        })) {
        return;
    }
    grid.DuplicateTile(a_Tile);
}
