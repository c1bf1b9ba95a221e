#pragma once

#include <string_view>
#include <vector>

#include "content/EntryReader.h"
#include "grid/GridPosition.h"
#include "platform/Transform.h"

// Field shapes that are more than one number.

// What a cell field may hold.
enum class CellKind {
    // A cell relative to its origin, within kMaxCellReach on both axes.
    Offset,
    // A step to a side neighbour: up, right, down or left.
    Side,
    // A step to any of the eight neighbours.
    SideOrDiagonal,
};

// A cell or a direction, written [x, y].
void CellField(EntryReader& a_Reader, std::string_view a_Name, GridPosition& a_Cell,
               CellKind a_Kind, FieldRule a_Rule = {});
// A list of cells, written [[x, y], ...].
void CellsField(EntryReader& a_Reader, std::string_view a_Name, std::vector<GridPosition>& a_Cells,
                CellKind a_Kind, FieldRule a_Rule = {});
// A colour, written [r, g, b] or [r, g, b, a], each from 0 to 1.
void ColourField(EntryReader& a_Reader, std::string_view a_Name, platform::Colour& a_Colour);
