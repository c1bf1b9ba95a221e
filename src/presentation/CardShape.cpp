/*
 * Turns a tile group template into a small grid picture, and that picture into one line of text.
 * MakeTileGroupShape measures the box around the tiles, shifts every offset so the box starts at
 * (0, 0) and sorts each tile into a kind through GetKind. DrawTileGroupShape then places the cells
 * on a blank grid, with a glyph from GetGlyph for each. The drawing indexes its rows directly, so
 * the size and the offsets must agree as the making step leaves them.
 */
#include "presentation/CardShape.h"

#include <algorithm>
#include <climits>

#include "grid/Tile.h"
#include "grid/TileGroup.h"
#include "presentation/IslandText.h"

namespace {

// The road test comes before the class, so a road tile reads as a road whatever its m_Class says.
// A class not listed here counts as a building.
TileGroupShapeView::Kind GetKind(const Tile* a_Tile) {
    using Kind = TileGroupShapeView::Kind;
    if (!a_Tile) {
        return Kind::Empty;
    }
    if (a_Tile->IsRoad()) {
        return Kind::Road;
    }
    switch (a_Tile->m_Class) {
        case Tile::Class::TileTower:
            return Kind::Tower;
        case Tile::Class::TileTrap:
            return Kind::Trap;
        case Tile::Class::TileFlag:
            return Kind::Flag;
        case Tile::Class::TileWater:
            return Kind::Water;
        case Tile::Class::TileEmpty:
            return Kind::Empty;
        default:
            return Kind::Building;
    }
}

std::string GetGlyph(const TileGroupShapeView::Cell& a_Cell) {
    using Kind = TileGroupShapeView::Kind;
    // The crystal wins over the tile beneath it, so a road cell with a crystal loses its road
    // glyph.
    if (a_Cell.m_HasCrystal) {
        return "@";
    }
    switch (a_Cell.m_Kind) {
        case Kind::Road:
            // The open sides make a bit mask: up 1, left 2, right 4, down 8. A straight vertical
            // road gives 1 + 8 = 9, a horizontal one 2 + 4 = 6.
            return std::string(IslandText::GetRoadGlyph(
                (a_Cell.m_OpenUp ? 1 : 0) | (a_Cell.m_OpenLeft ? 2 : 0) |
                (a_Cell.m_OpenRight ? 4 : 0) | (a_Cell.m_OpenDown ? 8 : 0)));
        case Kind::Tower:
            return "T";
        case Kind::Water:
            return "~";
        case Kind::Trap:
            return "X";
        case Kind::Flag:
            return "F";
        case Kind::Empty:
            return ".";
        case Kind::Building:
            break;
    }
    return "B";
}

}  // namespace

TileGroupShapeView MakeTileGroupShape(const TileGroup& a_Group) {
    TileGroupShapeView shape;
    // Without tiles, min and max would keep their INT_MAX and INT_MIN start values and the width
    // below would overflow.
    if (a_Group.m_Tiles.empty()) {
        return shape;
    }
    GridPosition min{INT_MAX, INT_MAX};
    GridPosition max{INT_MIN, INT_MIN};
    for (const TileGroup::TilePlacement& placement : a_Group.m_Tiles) {
        min = {std::min(min.x, placement.m_Offset.x), std::min(min.y, placement.m_Offset.y)};
        max = {std::max(max.x, placement.m_Offset.x), std::max(max.y, placement.m_Offset.y)};
    }
    // Both ends count: x offsets from -1 to 1 give 1 - (-1) + 1 = 3 columns.
    shape.m_Width = max.x - min.x + 1;
    shape.m_Height = max.y - min.y + 1;
    for (const TileGroup::TilePlacement& placement : a_Group.m_Tiles) {
        TileGroupShapeView::Cell cell{placement.m_Offset - min, GetKind(placement.m_Tile)};
        // A missing tile was sorted as Empty, so m_Tile is not null inside this branch.
        if (cell.m_Kind == TileGroupShapeView::Kind::Road) {
            cell.m_OpenUp = placement.m_Tile->m_ConnectorTop;
            cell.m_OpenRight = placement.m_Tile->m_ConnectorRight;
            cell.m_OpenDown = placement.m_Tile->m_ConnectorBottom;
            cell.m_OpenLeft = placement.m_Tile->m_ConnectorLeft;
        }
        // Only cells with a placement are visited, so a path marker on an offset without a tile
        // adds no crystal.
        cell.m_HasCrystal = std::any_of(a_Group.m_Paths.begin(), a_Group.m_Paths.end(),
                                        [&placement](const TileGroup::PathMarker& a_Path) {
                                            return a_Path.m_Offset == placement.m_Offset;
                                        });
        shape.m_Cells.push_back(cell);
    }
    return shape;
}

std::string DrawTileGroupShape(const TileGroupShapeView& a_Shape) {
    std::vector<std::vector<std::string>> rows(
        static_cast<std::size_t>(a_Shape.m_Height),
        std::vector<std::string>(static_cast<std::size_t>(a_Shape.m_Width), " "));
    // Island y grows upward but rows are written downward: at height 3, y = 2 lands in row 0 and y
    // = 0 in row 2. If two cells share an offset, the later one's glyph stays.
    for (const TileGroupShapeView::Cell& cell : a_Shape.m_Cells) {
        // The top row comes first.
        rows[static_cast<std::size_t>(a_Shape.m_Height - 1 - cell.m_Offset.y)]
            [static_cast<std::size_t>(cell.m_Offset.x)] = GetGlyph(cell);
    }
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        text += text.empty() ? "" : "/";
        for (const std::string& glyph : row) {
            text += glyph;
        }
    }
    return text;
}
