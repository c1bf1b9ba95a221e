#pragma once

#include "core/flow/LayerGuard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridPosition.h"

class GridManager;
class TileGroup;

// The island as text, one character per cell, top row first: what a terminal player and a test
// fixture read. Roads are box-drawing lines along their open sides.
namespace IslandText {

// The road character of a shape index (open Top 1, Left 2, Right 4, Bottom 8).
std::string_view GetRoadGlyph(int a_ShapeIndex);
// The shape index of a road character; none for any other text.
std::optional<int> GetRoadShape(std::string_view a_Glyph);

// Splits UTF-8 text into its characters.
std::vector<std::string> SplitGlyphs(std::string_view a_Line);

// Every cell of the ground bounds plus a rim of sea, with a legend-free key:
//   ' ' sea  '.' ground  '=' bridge  '~' water  '*' frozen water
//   roads by their open sides  '@' a crystal  'T' tower  'F' flag  'X' trap  'B' other building
//   'h' high ground  'd' dig site  'q' quicksand  'w' buried wisdom  'p' pickup
// A group being placed is drawn over the cells it floats above.
std::vector<std::string> DrawIsland(const GridManager& a_Grid,
                                    const TileGroup* a_HeldGroup = nullptr);
// The cells DrawIsland covers, corner to corner.
struct DrawnArea {
    GridPosition m_Min;
    GridPosition m_Max;
};
DrawnArea GetDrawnArea(const GridManager& a_Grid, const TileGroup* a_HeldGroup = nullptr);
// DrawIsland for a person: the columns' and rows' numbers around it, the key below it, and what
// lies under each cell of the held group, which the drawing covers, then DescribeHeldGroup.
std::vector<std::string> DrawIslandForPlayer(const GridManager& a_Grid,
                                             const TileGroup* a_HeldGroup = nullptr);
// Where they apply: the cells the held group would reach with how many hold road ("the held group
// reaches 8 cells, 3 of them road"), and what putting it down there spends ("placing it here: Uses
// 1 bridge").
std::vector<std::string> DescribeHeldGroup(const GridManager& a_Grid, const TileGroup& a_Group);

// One line per lane: its crystal, start direction and route from the spawn end to the crystal.
std::vector<std::string> DescribeRoutes(const GridManager& a_Grid);

// One line per open blueprint with the most of its cells built at once:
// "blueprint Archer Line: 2 of 3 cells".
std::vector<std::string> DescribeBlueprints(const GridManager& a_Grid);
// Each pickup by name and cell, "Coin Pouch (3,4)", in the grid's order.
std::vector<std::string> DescribePickups(const GridManager& a_Grid);

std::string FormatCell(GridPosition a_Cell);

}  // namespace IslandText
