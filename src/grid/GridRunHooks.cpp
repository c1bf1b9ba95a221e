/*
 * Connects the turn loop to the grid by passing run events on to GridManager and turning its
 * answers into the plain records and counts the loop works with. Turn and wave events reach the
 * tiles through one shared helper that tolerates tiles vanishing midway. Placement goes in steps:
 * the check reports whether a group fits and what it costs, the cell list describes what lies
 * under it, and separate calls then lay bridges and place the group.
 */
#include "grid/GridRunHooks.h"

#include "grid/GridManager.h"

namespace {

// Raises a hook on every placed tile in list order; a tile taken by an earlier one is skipped.
template <class F>
void ForEachPlacedTile(F&& a_Hook) {
    const GridManager& grid = GridManager::Instance();
    // Handles are collected before any hook runs, because a hook may add or remove tiles and so
    // change the list being walked. Tiles added meanwhile are not visited in this round.
    std::vector<platform::Handle<Tile>> tiles;
    for (Tile* tile : grid.m_Tiles.GetAll()) {
        tiles.emplace_back(tile);
    }
    for (const platform::Handle<Tile>& handle : tiles) {
        // Both tests are made right before the call: a destroyed tile gives a null handle, while
        // one that is still alive may have been taken off the grid.
        if (Tile* tile = handle.Get(); tile && grid.IsTilePlaced(*tile)) {
            a_Hook(*tile);
        }
    }
}

}  // namespace

void GridRunHooks::Reset() {
    GridManager::Instance().Reset();
}

void GridRunHooks::InitNewGame(int a_Seed) {
    GridManager::Instance().InitNewGame(a_Seed);
}

void GridRunHooks::CreateStartIsland(const Guild& a_Guild, int a_Seed) {
    GridManager::Instance().CreateStartIsland(a_Guild, a_Seed);
}

bool GridRunHooks::PlaceLegacyTower() {
    return GridManager::Instance().PlaceLegacyTower();
}

void GridRunHooks::CalculatePaths() {
    GridManager::Instance().CalculatePaths();
}

void GridRunHooks::ApplyOnGridChangedOnAllTiles() {
    GridManager::Instance().ApplyOnGridChangedOnAllTiles();
}

int GridRunHooks::GetNumPaths() const {
    return static_cast<int>(GridManager::Instance().GetPaths().size());
}

void GridRunHooks::OnTilesBeginTurn() {
    ForEachPlacedTile([](Tile& a_Tile) { a_Tile.OnBeginTurn(); });
}

void GridRunHooks::OnTilesBeginWave() {
    ForEachPlacedTile([](Tile& a_Tile) { a_Tile.OnBeginWave(); });
}

void GridRunHooks::OnTilesEndWave() {
    ForEachPlacedTile([](Tile& a_Tile) { a_Tile.OnEndWave(); });
}

// Only clears the shown flag; each path keeps its preview count until the indicator is shown
// again.
void GridRunHooks::HideWavePreviews() {
    for (Path* path : GridManager::Instance().GetPaths()) {
        path->HideWavePreviewIndicator();
    }
}

RunGridHooks::PlacementCheck GridRunHooks::CheckPlacement(const TileGroup& a_TileGroup) {
    const TileGroup::PlacementResult result = a_TileGroup.CanTileGroupBePlaced();
    PlacementCheck check;
    check.m_CanBePlaced = result.m_CanBePlaced;
    check.m_BridgesNeeded = result.m_NumBridgesNeeded;
    check.m_BombsNeeded = result.m_NumBombsNeeded;
    // The message is filled in only on refusal, so it stays at its default for a group that fits.
    if (!result.m_CanBePlaced) {
        check.m_ErrorMessage = TileGroup::GetErrorMessageByPlacementError(result.m_Error);
    }
    return check;
}

std::vector<RunGridHooks::PlacementCell> GridRunHooks::GetPlacementCells(
    const TileGroup& a_TileGroup) {
    const GridManager& grid = GridManager::Instance();
    std::vector<PlacementCell> cells;
    // One entry per tile in the group's order. The cells are read as they are now, so this must be
    // called before bridges are laid or the group is placed, or the answers describe the changed
    // grid.
    for (const Tile* tile : a_TileGroup.GetTiles()) {
        PlacementCell cell;
        cell.m_Position = tile->m_Position;
        cell.m_HasGround = grid.GetGroundPieceByPosition(tile->m_Position) != nullptr;
        cell.m_CanPlaceOutside = tile->m_CanPlaceOutside;
        // The tile already on the cell, which the new one would replace; null when the cell is
        // empty.
        cell.m_BombedTile = grid.GetTileByPosition(tile->m_Position);
        cells.push_back(cell);
    }
    return cells;
}

void GridRunHooks::CreateBridgeGround(GridPosition a_Position) {
    GridManager::Instance().CreateGroundBridge(a_Position);
}

void GridRunHooks::PlaceTileGroupOnGrid(TileGroup& a_TileGroup) {
    GridManager::Instance().PlaceTileGroupOnGrid(a_TileGroup, true, true);
}

void GridRunHooks::CheckForBlueprints(const std::vector<Tile*>& a_NewPlacedTiles) {
    GridManager::Instance().CheckForBlueprints(a_NewPlacedTiles);
}

void GridRunHooks::CreateBlueprint(const Blueprint& a_Template) {
    GridManager::Instance().CreateBlueprint(a_Template);
}

int GridRunHooks::GetNumBlueprints() const {
    return static_cast<int>(GridManager::Instance().GetBlueprints().size());
}

void GridRunHooks::CreatePickup(const Pickup& a_Template, GridPosition a_Cell) {
    GridManager::Instance().CreatePickup(a_Template, a_Cell);
}

int GridRunHooks::GetNumPickupsNamed(const std::string& a_Name) const {
    int count = 0;
    for (const Pickup* pickup : GridManager::Instance().m_Pickups.GetAll()) {
        // Compares the full name exactly, and several pickups of one name each count.
        count += pickup->GetName() == a_Name ? 1 : 0;
    }
    return count;
}

void GridRunHooks::MoveTileGroup(TileGroup& a_TileGroup, GridPosition a_Cell) {
    GridManager::Instance().MoveTileGroup(a_TileGroup, a_Cell);
}

void GridRunHooks::RotateTileGroup(TileGroup& a_TileGroup) {
    GridManager::Instance().RotateTileGroup(a_TileGroup);
}
