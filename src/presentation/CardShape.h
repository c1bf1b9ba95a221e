#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "grid/GridPosition.h"

class TileGroup;

// A card's tile group as a small picture: each cell in the group's own layout and what stands
// on it, so a player reads the shape before taking it.
struct TileGroupShapeView {
    enum class Kind { Road, Tower, Building, Water, Trap, Flag, Empty };

    struct Cell {
        // From the shape's bottom-left corner, x right and y up as on the island.
        GridPosition m_Offset;
        Kind m_Kind = Kind::Building;
        // Roads: the open sides, as the template lays them.
        bool m_OpenUp = false;
        bool m_OpenRight = false;
        bool m_OpenDown = false;
        bool m_OpenLeft = false;
        // A crystal stands here once placed: the card opens a new enemy lane.
        bool m_HasCrystal = false;
    };

    std::vector<Cell> m_Cells;
    int m_Width = 0;
    int m_Height = 0;
};

// The shape of a group template; a group without tiles gives an empty shape.
TileGroupShapeView MakeTileGroupShape(const TileGroup& a_Group);

// The shape as island text, top row first and rows joined by '/': roads by their open sides,
// 'T' tower, 'B' building, '~' water, 'X' trap, 'F' flag, '.' an empty tile, ' ' no tile and
// '@' a new lane's crystal.
std::string DrawTileGroupShape(const TileGroupShapeView& a_Shape);
