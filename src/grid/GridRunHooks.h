/*
 * Declares the grid side of the run hooks, so that the turn loop can work against the RunGridHooks
 * interface alone. The class has no fields: grid state stays in GridManager, and an instance can
 * be made or dropped without affecting the island.
 */
#pragma once

#include "core/RunHooks.h"

// The turn loop's view of the island, answered by GridManager.
class GridRunHooks : public RunGridHooks {
public:
    void Reset() override;
    void InitNewGame(int a_Seed) override;
    // Call after InitNewGame, which prepares the spawn points that the island's slots are looked
    // up from.
    void CreateStartIsland(const Guild& a_Guild, int a_Seed) override;
    bool PlaceLegacyTower() override;
    void CalculatePaths() override;
    void ApplyOnGridChangedOnAllTiles() override;
    int GetNumPaths() const override;
    void OnTilesBeginTurn() override;
    void OnTilesBeginWave() override;
    void OnTilesEndWave() override;
    void HideWavePreviews() override;
    PlacementCheck CheckPlacement(const TileGroup& a_TileGroup) override;
    // Describes the group's cells at its current position, so ask again after moving or rotating
    // it.
    std::vector<PlacementCell> GetPlacementCells(const TileGroup& a_TileGroup) override;
    void CreateBridgeGround(GridPosition a_Position) override;
    void PlaceTileGroupOnGrid(TileGroup& a_TileGroup) override;
    void CheckForBlueprints(const std::vector<Tile*>& a_NewPlacedTiles) override;
    void CreateBlueprint(const Blueprint& a_Template) override;
    int GetNumBlueprints() const override;
    void CreatePickup(const Pickup& a_Template, GridPosition a_Cell) override;
    int GetNumPickupsNamed(const std::string& a_Name) const override;
    void MoveTileGroup(TileGroup& a_TileGroup, GridPosition a_Cell) override;
    void RotateTileGroup(TileGroup& a_TileGroup) override;
};
