#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "InputText.h"
#include "grid/GridPosition.h"

// One line of a placement list: "X Y TURNS TILE GROUP NAME", the name last since names have
// spaces. Blank lines and lines starting with '#' are skipped.
struct Placement {
    GridPosition m_Cell;
    int m_Turns = 0;
    std::string m_TileGroup;
    int m_Line = 0;
};

struct PlacementListRead {
    std::vector<Placement> m_Placements;
    std::optional<InputFailure> m_Failure;
};

// Read whole and checked before anything is placed: a damaged line, a cell out of reach
// (kCellRange), turns other than 0 to 3, a line without a name, or a list without a placement
// is refused.
PlacementListRead ReadPlacementList(std::istream& a_Input, const InputLimits& a_Limits);
