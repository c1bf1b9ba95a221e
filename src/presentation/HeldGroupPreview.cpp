/*
 * Collects the cells that a tower or a held group reaches, and marks which of them are road.
 * GetCoveredCells joins the ranges of the group's towers and flags with the previews the grid
 * holds, and CountRoadCells counts the road cells in such a list.
 */
#include "presentation/HeldGroupPreview.h"

#include <algorithm>

#include "combat/Range.h"
#include "combat/TileTower.h"
#include "grid/GridManager.h"
#include "grid/TileBuildings.h"
#include "grid/TileGroup.h"

namespace HeldGroupPreview {

namespace {

Cell MakeCell(const GridManager& a_Grid, GridPosition a_Cell) {
    const Tile* tile = a_Grid.GetTileByPosition(a_Cell);
    // A cell without a tile is kept in the list and counts as not road.
    return {a_Cell, tile && tile->IsRoad()};
}

void Add(const GridManager& a_Grid, GridPosition a_Cell, std::vector<Cell>& a_Cells) {
    const auto same = [a_Cell](const Cell& a_Other) { return a_Other.m_Cell == a_Cell; };
    // Ranges may overlap, and a road cell listed twice would be counted twice. Two ranges of 8
    // cells that share 3 give 13 entries.
    if (std::none_of(a_Cells.begin(), a_Cells.end(), same)) {
        a_Cells.push_back(MakeCell(a_Grid, a_Cell));
    }
}

}  // namespace

std::vector<Cell> GetTowerCells(const GridManager& a_Grid, const TileTower& a_Tower) {
    std::vector<Cell> cells;
    // A tower without a range gives an empty list.
    if (const Range* range = a_Tower.GetRange()) {
        for (const GridPosition cell : range->GetWorldSpaceRangePositions(a_Tower)) {
            cells.push_back(MakeCell(a_Grid, cell));
        }
    }
    return cells;
}

std::vector<Cell> GetCoveredCells(const GridManager& a_Grid, const TileGroup& a_Group) {
    std::vector<Cell> cells;
    for (const Tile* tile : a_Group.GetTiles()) {
        if (const auto* tower = dynamic_cast<const TileTower*>(tile)) {
            for (const Cell& cell : GetTowerCells(a_Grid, *tower)) {
                Add(a_Grid, cell.m_Cell, cells);
            }
        } else if (const auto* flag = dynamic_cast<const TileFlag*>(tile)) {
            for (const GridPosition cell : flag->GetRangePositions()) {
                Add(a_Grid, cell, cells);
            }
        }
    }
    // These are added whatever the group holds, so a group without towers or flags can still give
    // cells.
    for (const GridPosition cell : a_Grid.m_TileRangePreviews) {
        Add(a_Grid, cell, cells);
    }
    return cells;
}

int CountRoadCells(const std::vector<Cell>& a_Cells) {
    return static_cast<int>(std::count_if(a_Cells.begin(), a_Cells.end(),
                                          [](const Cell& a_C) { return a_C.m_IsRoad; }));
}

}  // namespace HeldGroupPreview
