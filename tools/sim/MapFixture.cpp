/*
 * Builds a grid from a map drawn as text. Parse must run first: it stores the rows, the line each
 * came from and the legend of tile letters, without touching the grid. Build then walks the rows
 * and creates ground and tiles through the GridManager, and starts the paths once all tiles stand.
 * Both return false on the first problem and leave its line and message in m_Failure.
 */
#include "MapFixture.h"

#include "content/ContentManager.h"
#include "grid/GridManager.h"
#include "grid/TileBitmask.h"
#include "presentation/IslandText.h"

namespace {

// This array and the one below go together by index: side 0 is the cell above and the top bit,
// side 1 the right, and so on. Reordering one without the other would turn crystal roads the wrong
// way.
constexpr GridPosition kFixtureSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int kFixtureSideBits[] = {ShapeBits::kTop, ShapeBits::kRight, ShapeBits::kBottom,
                                    ShapeBits::kLeft};

}  // namespace

bool MapFixture::Fail(int a_Line, std::string a_Message) {
    m_Failure = {a_Line, std::move(a_Message)};
    return false;
}

bool MapFixture::Parse(std::istream& a_Input, const Limits& a_Limits) {
    TextLineReader reader(a_Input, a_Limits.m_Text);
    for (std::string line; reader.Next(line);) {
        const int number = reader.GetLineNumber();
        // Only a truly empty line is skipped. A line of blanks counts as a row, and one that
        // starts with "#" is a comment and cannot be a row.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.rfind("tile ", 0) == 0) {
            // In "tile F Forest" the letter is at index 5, a blank at 6 and the name starts at 7,
            // so 8 characters are the least. The blank at 6 also limits the letter to one byte. A
            // blank, "." and "@" are taken, as they have their own meaning on the map.
            if (line.size() < 8 || line[6] != ' ' || line[5] == ' ' || line[5] == '.' ||
                line[5] == '@') {
                return Fail(number, "expected \"tile LETTER TILE NAME\"");
            }
            // The name is not looked up yet, so legend lines may stand before, between or after
            // the rows.
            m_Legend.push_back({line[5], line.substr(7)});
            continue;
        }
        if (static_cast<int>(m_Rows.size()) >= a_Limits.m_MaxRows) {
            return Fail(number,
                        "the map has more than " + std::to_string(a_Limits.m_MaxRows) + " rows");
        }
        m_Rows.push_back(IslandText::SplitGlyphs(line));
        // Grows in step with m_Rows. Skipped lines make row index and line number differ, and
        // Build needs the line for its messages.
        m_RowLines.push_back(number);
        if (static_cast<int>(m_Rows.back().size()) > a_Limits.m_MaxColumns) {
            return Fail(number, "the row has more than " + std::to_string(a_Limits.m_MaxColumns) +
                                    " cells");
        }
    }
    // Next returns false both at the end and on a failure, so only this check tells a complete map
    // from a broken one.
    if (const std::optional<InputFailure>& failure = reader.GetFailure()) {
        return Fail(failure->m_Line, failure->m_Message);
    }
    if (m_Rows.empty()) {
        return Fail(0, "the map has no rows");
    }
    return true;
}

const Tile& MapFixture::RoadTemplate(int a_Shape) {
    // Adds a new template on each call, even for a shape used before. m_RoadTemplates owns it, and
    // the caller gets a reference into that container.
    Tile& road = m_RoadTemplates.emplace_back("Road");
    road.m_Class = Tile::Class::TilePath;
    road.m_ConnectorTop = (a_Shape & ShapeBits::kTop) != 0;
    road.m_ConnectorLeft = (a_Shape & ShapeBits::kLeft) != 0;
    road.m_ConnectorRight = (a_Shape & ShapeBits::kRight) != 0;
    road.m_ConnectorBottom = (a_Shape & ShapeBits::kBottom) != 0;
    return road;
}

bool MapFixture::IsRoadCell(GridPosition a_Cell) const {
    const int top = static_cast<int>(m_Rows.size()) - 1;
    // The first row is the top of the map and has the highest y. With 3 rows, top is 2: y 2 is row
    // 0 and y 0 is row 2, while y 3 gives row -1 and is off the map.
    const int row = top - a_Cell.y;
    if (row < 0 || row > top || a_Cell.x < 0) {
        return false;
    }
    const std::vector<std::string>& glyphs = m_Rows[static_cast<std::size_t>(row)];
    // Rows may differ in length, so the width is checked against this row alone.
    if (a_Cell.x >= static_cast<int>(glyphs.size())) {
        return false;
    }
    const std::string& glyph = glyphs[static_cast<std::size_t>(a_Cell.x)];
    return glyph == "@" || IslandText::GetRoadShape(glyph).has_value();
}

bool MapFixture::Build() {
    GridManager& grid = GridManager::Instance();
    const ContentManager& content = ContentManager::Instance();
    const int top = static_cast<int>(m_Rows.size()) - 1;
    // Collected here and started after the loop, because a path may run over cells in rows that
    // are not built yet.
    std::vector<std::pair<GridPosition, GridPosition>> crystals;
    for (int row = 0; row <= top; ++row) {
        const std::vector<std::string>& glyphs = m_Rows[static_cast<std::size_t>(row)];
        for (std::size_t column = 0; column < glyphs.size(); ++column) {
            const std::string& glyph = glyphs[column];
            const GridPosition cell{static_cast<int>(column), top - row};
            // A blank is a gap with no ground at all, while "." gets ground but no tile.
            if (glyph == " ") {
                continue;
            }
            grid.CreateGround(cell, Ground::Type::Cliff, false);
            const Tile* tileTemplate = nullptr;
            if (glyph == "@") {
                // A crystal's road opens toward the one road beside it.
                int shape = 0;
                GridPosition direction{};
                for (int side = 0; side < 4; ++side) {
                    // The first side that fits wins, in the order top, right, bottom, left.
                    // Another crystal counts as a road here too.
                    if (IsRoadCell(cell + kFixtureSides[side])) {
                        shape = kFixtureSideBits[side];
                        direction = kFixtureSides[side];
                        break;
                    }
                }
                // No side bit was set, so the crystal would have no open end and no direction for
                // its path.
                if (shape == 0) {
                    return Fail(m_RowLines[static_cast<std::size_t>(row)],
                                "the crystal at " + IslandText::FormatCell(cell) +
                                    " has no road beside it");
                }
                tileTemplate = &RoadTemplate(shape);
                crystals.emplace_back(cell, direction);
            } else if (const std::optional<int> shape = IslandText::GetRoadShape(glyph)) {
                tileTemplate = &RoadTemplate(*shape);
            } else if (glyph != ".") {
                const Legend* legend = nullptr;
                // The loop does not stop at a match, so of two legend lines with the same letter
                // the later one counts.
                for (const Legend& entry : m_Legend) {
                    if (glyph.size() == 1 && entry.m_Letter == glyph[0]) {
                        legend = &entry;
                    }
                }
                if (!legend) {
                    return Fail(m_RowLines[static_cast<std::size_t>(row)],
                                QuoteInput(glyph) + " is no map character and no tile letter");
                }
                tileTemplate = content.GetTileTemplateByName(legend->m_TileName);
                if (!tileTemplate) {
                    return Fail(
                        m_RowLines[static_cast<std::size_t>(row)],
                        "no tile of the content is named " + QuoteInput(legend->m_TileName));
                }
            }
            if (tileTemplate) {
                Tile& tile = grid.CreateTile(*tileTemplate, cell);
                tile.OnSpawnedOnGrid();
                grid.PlaceTileOnGrid(tile, false, false, false);
            }
        }
    }
    // Needs the full set of ground cells, so it waits until the loop is done.
    grid.CalculateGroundBounds();
    for (const auto& [cell, direction] : crystals) {
        grid.CreatePath(cell, direction);
    }
    // Runs after all crystals have their path, and the tiles are told of the change only once the
    // paths are worked out.
    grid.CalculatePaths();
    grid.ApplyOnGridChangedOnAllTiles();
    return true;
}
