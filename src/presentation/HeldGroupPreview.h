#pragma once

#include "core/flow/LayerGuard.h"

#include <vector>

#include "grid/GridPosition.h"

class GridManager;
class TileGroup;
class TileTower;

// The cells a held group would reach where it floats now: its towers' ranges, its flags' cells
// and the cell previews its buildings asked the grid for. A tower is judged by how much road it
// covers, so road cells are told apart.
namespace HeldGroupPreview {

struct Cell {
    GridPosition m_Cell;
    bool m_IsRoad = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells a tower's range covers, in its range's order.
std::vector<Cell> GetTowerCells(const GridManager& a_Grid, const TileTower& a_Tower);
// Each covered cell once, in the order the tiles and their ranges list them.
std::vector<Cell> GetCoveredCells(const GridManager& a_Grid, const TileGroup& a_Group);
int CountRoadCells(const std::vector<Cell>& a_Cells);

}  // namespace HeldGroupPreview
