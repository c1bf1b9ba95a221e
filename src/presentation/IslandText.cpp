/*
 * Turns the grid into lines of text: a map with one glyph per cell, and sentences about the held
 * group, the routes, the blueprints and the pickups. GetDrawnArea fixes the rectangle, DrawIsland
 * scans it row by row, and CellGlyph decides each cell by trying what can stand there in a fixed
 * order until something matches. DrawIslandForPlayer adds column and row numbers, which fit the
 * map because both methods compute the same area. Road glyphs take several bytes each, so a column
 * is not a byte offset in a line.
 */
#include "presentation/IslandText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "combat/TileTower.h"
#include "grid/GridManager.h"
#include "grid/TileBuildings.h"
#include "grid/TilePath.h"
#include "presentation/HeldGroupPreview.h"
#include "presentation/PlacementUsage.h"

namespace {

// Indexed by shape index.
constexpr std::array<std::string_view, 16> kRoadGlyphs{"o", "╵", "╴", "┘", "╶", "└", "─", "┴",
                                                       "╷", "│", "┐", "┤", "┌", "├", "┬", "┼"};

std::string_view GroundGlyph(Ground::Type a_Type) {
    switch (a_Type) {
        case Ground::Type::Bridge:
            return "=";
        case Ground::Type::Water:
            return "~";
        case Ground::Type::FrozenWater:
            return "*";
        // Every other kind of ground looks the same on the map.
        default:
            return ".";
    }
}

std::string_view SlotGlyph(Slot::Type a_Type) {
    switch (a_Type) {
        case Slot::Type::HighGround:
            return "h";
        case Slot::Type::DigSite:
            return "d";
        case Slot::Type::Quicksand:
            return "q";
        case Slot::Type::BuriedWisdom:
            return "w";
    }
    return "?";
}

std::string_view TileGlyph(const Tile& a_Tile) {
    if (const auto* road = dynamic_cast<const TilePath*>(&a_Tile)) {
        return IslandText::GetRoadGlyph(road->CalculatePieceIndex());
    }
    if (dynamic_cast<const TileTower*>(&a_Tile)) {
        return "T";
    }
    if (dynamic_cast<const TileFlag*>(&a_Tile)) {
        return "F";
    }
    if (dynamic_cast<const TileTrap*>(&a_Tile)) {
        return "X";
    }
    // Whatever is none of the classes above counts as a building.
    return "B";
}

std::string_view CellGlyph(const GridManager& a_Grid, const TileGroup* a_HeldGroup,
                           GridPosition a_Cell) {
    // The held group floats over the board, so its tiles hide whatever is below, crystals
    // included.
    if (a_HeldGroup) {
        for (const Tile* tile : a_HeldGroup->GetTiles()) {
            if (tile->m_Position == a_Cell) {
                return TileGlyph(*tile);
            }
        }
    }
    // Comes before the tile lookup, so a crystal shows even where a tile shares its cell.
    for (const Path* path : a_Grid.GetPaths()) {
        if (path->m_Position == a_Cell) {
            return "@";
        }
    }
    if (const Tile* tile = a_Grid.GetTileByPosition(a_Cell)) {
        return TileGlyph(*tile);
    }
    if (const Slot* slot = a_Grid.GetSlotAtPosition(a_Cell)) {
        return SlotGlyph(slot->m_Type);
    }
    if (a_Grid.GetPickupByPosition(a_Cell)) {
        return "p";
    }
    if (const Ground* ground = a_Grid.GetGroundPieceByPosition(a_Cell)) {
        return GroundGlyph(ground->m_Type);
    }
    // A blank, which DrawIsland can trim at the end of a row.
    return " ";
}

// What stands on a cell, in words: the tile, slot or pickup by name, else the ground's kind.
std::string DescribeCell(const GridManager& a_Grid, GridPosition a_Cell) {
    // Follows CellGlyph's order but leaves out the held group and the crystals. It is asked about
    // cells the held group covers, where CellGlyph would report the group itself.
    if (const Tile* tile = a_Grid.GetTileByPosition(a_Cell)) {
        return tile->GetName();
    }
    if (const Slot* slot = a_Grid.GetSlotAtPosition(a_Cell)) {
        return slot->GetName();
    }
    if (const Pickup* pickup = a_Grid.GetPickupByPosition(a_Cell)) {
        return pickup->GetName();
    }
    if (const Ground* ground = a_Grid.GetGroundPieceByPosition(a_Cell)) {
        switch (ground->m_Type) {
            case Ground::Type::Bridge:
                return "bridge";
            case Ground::Type::Water:
                return "water";
            case Ground::Type::FrozenWater:
                return "ice";
            default:
                return "ground";
        }
    }
    // No ground piece at all, which the map leaves blank; \"water\" above is a kind of ground
    // piece.
    return "sea";
}

std::string DirectionName(GridPosition a_Direction) {
    if (a_Direction == Direction::kUp) {
        return "Up";
    }
    if (a_Direction == Direction::kRight) {
        return "Right";
    }
    if (a_Direction == Direction::kDown) {
        return "Down";
    }
    if (a_Direction == Direction::kLeft) {
        return "Left";
    }
    // A vector equal to none of the four is still printed, as coordinates.
    return IslandText::FormatCell(a_Direction);
}

}  // namespace

namespace IslandText {

// The index adds up the open sides: 1 up, 2 left, 4 right, 8 down. So 5 = 1 + 4 gives └, and 0,
// with no open side, gives o. An index outside the table gives a question mark, which GetRoadShape
// does not turn back into a shape.
std::string_view GetRoadGlyph(int a_ShapeIndex) {
    return a_ShapeIndex >= 0 && a_ShapeIndex < 16
               ? kRoadGlyphs[static_cast<std::size_t>(a_ShapeIndex)]
               : "?";
}

std::optional<int> GetRoadShape(std::string_view a_Glyph) {
    for (std::size_t i = 0; i < kRoadGlyphs.size(); ++i) {
        // Compares whole strings, so the argument must be exactly one glyph, as SplitGlyphs yields
        // them.
        if (kRoadGlyphs[i] == a_Glyph) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::vector<std::string> SplitGlyphs(std::string_view a_Line) {
    std::vector<std::string> glyphs;
    std::size_t i = 0;
    while (i < a_Line.size()) {
        // Must be unsigned: where char is signed, the first byte of a road glyph would be negative
        // and pass for a single-byte character.
        const auto lead = static_cast<unsigned char>(a_Line[i]);
        // The first byte of a UTF-8 character tells its length. T is below 0x80 and takes one
        // byte; ┼ starts with 0xE2 and takes three.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // substr stops at the end of the line, so a character cut short there yields a shorter
        // glyph instead of reading past it.
        glyphs.emplace_back(a_Line.substr(i, length));
        i += length;
    }
    return glyphs;
}

DrawnArea GetDrawnArea(const GridManager& a_Grid, const TileGroup* a_HeldGroup) {
    GridPosition min = a_Grid.m_GroundBoundsMin;
    GridPosition max = a_Grid.m_GroundBoundsMax;
    // Bounds the wrong way round enclose no cell, so the box starts from the origin alone. Without
    // tiles the result is then (-1,-1) to (1,1).
    if (min.x > max.x || min.y > max.y) {
        min = max = {};
    }
    // Whatever stands off the ground (tiles on bridges, a held group) widens the view too.
    std::vector<Tile*> tiles = a_Grid.m_Tiles.GetAll();
    if (a_HeldGroup) {
        const std::vector<Tile*> held = a_HeldGroup->GetTiles();
        tiles.insert(tiles.end(), held.begin(), held.end());
    }
    for (const Tile* tile : tiles) {
        min = {std::min(min.x, tile->m_Position.x), std::min(min.y, tile->m_Position.y)};
        max = {std::max(max.x, tile->m_Position.x), std::max(max.y, tile->m_Position.y)};
    }
    // One cell of margin on every side: bounds of (0,0) to (4,3) are drawn as (-1,-1) to (5,4).
    return {{min.x - 1, min.y - 1}, {max.x + 1, max.y + 1}};
}

std::vector<std::string> DrawIsland(const GridManager& a_Grid, const TileGroup* a_HeldGroup) {
    const DrawnArea area = GetDrawnArea(a_Grid, a_HeldGroup);
    std::vector<std::string> lines;
    // Runs downwards so that larger y values stand at the top of the text.
    for (int y = area.m_Max.y; y >= area.m_Min.y; --y) {
        std::string line;
        for (int x = area.m_Min.x; x <= area.m_Max.x; ++x) {
            line += CellGlyph(a_Grid, a_HeldGroup, {x, y});
        }
        // A row may end up empty but is still added, so line i always stands for y = m_Max.y - i.
        // The row labels of DrawIslandForPlayer rely on that.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> DrawIslandForPlayer(const GridManager& a_Grid,
                                             const TileGroup* a_HeldGroup) {
    const DrawnArea area = GetDrawnArea(a_Grid, a_HeldGroup);
    // Four characters for the row label and one space before the map.
    constexpr int kMargin = 5;
    // Two header rows name each column: its sign, then its last digit.
    std::string signs(kMargin, ' ');
    std::string digits(kMargin, ' ');
    for (int x = area.m_Min.x; x <= area.m_Max.x; ++x) {
        // Column -12 shows a minus above a 2. Columns ten apart share a digit.
        signs += x < 0 ? '-' : ' ';
        digits += static_cast<char>('0' + std::abs(x) % 10);
    }
    // Without negative columns the sign row becomes empty and is left out.
    while (!signs.empty() && signs.back() == ' ') {
        signs.pop_back();
    }
    std::vector<std::string> lines;
    if (!signs.empty()) {
        lines.push_back(signs);
    }
    lines.push_back(digits);
    const std::vector<std::string> rows = DrawIsland(a_Grid, a_HeldGroup);
    int y = area.m_Max.y;
    for (const std::string& row : rows) {
        std::string label = std::to_string(y--);
        // Label -2 gets 5 - 1 - 2 = 2 spaces. A label longer than four characters would make this
        // negative, and the cast below would turn that into a huge count, hence the floor of zero.
        const int pad = std::max(0, kMargin - 1 - static_cast<int>(label.size()));
        label.insert(0, static_cast<std::size_t>(pad), ' ');
        lines.push_back(row.empty() ? label : label + " " + row);
    }
    lines.push_back(
        "key: . ground  = bridge  ~ water  * ice  roads by their open sides  @ crystal");
    lines.push_back(
        "     T tower  F flag  X trap  B building  p pickup  slots: h high ground  "
        "d dig site  q quicksand  w buried wisdom");
    if (a_HeldGroup) {
        std::string under;
        for (const Tile* tile : a_HeldGroup->GetTiles()) {
            under += (under.empty() ? "" : ", ") + FormatCell(tile->m_Position) + " " +
                     DescribeCell(a_Grid, tile->m_Position);
        }
        lines.push_back("under the held group: " + under);
        for (const std::string& line : DescribeHeldGroup(a_Grid, *a_HeldGroup)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Both lines are optional, so a group that reaches nothing and has no usage to report gives an
// empty list.
std::vector<std::string> DescribeHeldGroup(const GridManager& a_Grid, const TileGroup& a_Group) {
    std::vector<std::string> lines;
    const std::vector<HeldGroupPreview::Cell> reached =
        HeldGroupPreview::GetCoveredCells(a_Grid, a_Group);
    if (!reached.empty()) {
        lines.push_back("the held group reaches " + std::to_string(reached.size()) + " cells, " +
                        std::to_string(HeldGroupPreview::CountRoadCells(reached)) +
                        " of them road");
    }
    std::string usage;
    for (const std::string& line : PlacementUsage::Describe(a_Group.m_BridgeUsageIndicator)) {
        usage += (usage.empty() ? "" : ", ") + line;
    }
    if (!usage.empty()) {
        lines.push_back("placing it here: " + usage);
    }
    return lines;
}

std::vector<std::string> DescribeRoutes(const GridManager& a_Grid) {
    std::vector<std::string> lines;
    int lane = 0;
    for (const Path* path : a_Grid.GetPaths()) {
        // Lanes are numbered from 0 in the order of GetPaths. A lane without road reads like
        // \"lane 0: crystal (2,3) leaving Up, route none\".
        std::string line = "lane " + std::to_string(lane++) + ": crystal " +
                           FormatCell(path->m_Position) + " leaving " +
                           DirectionName(path->m_StartDirection) + ", route";
        const std::vector<TilePath*> route = path->GetPathTiles();
        if (route.empty()) {
            line += " none";
        }
        for (const TilePath* tile : route) {
            line += " " + FormatCell(tile->m_Position);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> DescribeBlueprints(const GridManager& a_Grid) {
    std::vector<std::string> lines;
    for (const Blueprint* blueprint : a_Grid.GetBlueprints()) {
        lines.push_back("blueprint " + blueprint->GetName() + ": " +
                        std::to_string(blueprint->GetMostCellsBuilt()) + " of " +
                        std::to_string(blueprint->m_BlueprintTiles.size()) + " cells");
    }
    return lines;
}

std::vector<std::string> DescribePickups(const GridManager& a_Grid) {
    std::vector<std::string> lines;
    for (const Pickup* pickup : a_Grid.m_Pickups.GetAll()) {
        // The cell keeps pickups of the same name apart.
        lines.push_back(pickup->GetName() + " " + FormatCell(pickup->m_Position));
    }
    return lines;
}

std::string FormatCell(GridPosition a_Cell) {
    // No space after the comma, so each cell stays one word in the space-separated routes.
    return "(" + std::to_string(a_Cell.x) + "," + std::to_string(a_Cell.y) + ")";
}

}  // namespace IslandText
