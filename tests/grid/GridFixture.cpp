/*
 * Drives the shared GridManager for the grid tests: text rows become ground and tiles, and helpers
 * add roads, lanes and held groups. Map building runs from Build through Place to CreateTile,
 * OnSpawnedOnGrid and PlaceTileOnGrid, in that order, with the ground of a cell made before its
 * tile. Templates are kept in deques of the fixture, so the references handed out stay valid while
 * more are added. RunServices is reset on both sides of each test.
 */
#include "grid/GridFixture.h"

#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "grid/TilePath.h"
#include "presentation/IslandText.h"

void GridTest::SetUp() {
    EngineTest::SetUp();
    // Both resets run while the EngineTest environment is up: here after its set-up, in TearDown
    // before its tear-down.
    RunServices::Get().Reset();
}

void GridTest::TearDown() {
    RunServices::Get().Reset();
    EngineTest::TearDown();
}

void GridTest::Build(std::initializer_list<std::string_view> a_Rows, GridPosition a_BottomLeft) {
    // Rows come top first while y grows upward. Two rows on (0, 0) give top = 0 + 2 - 1 = 1, so
    // the first row lies at y 1 and the second at y 0.
    const int top = a_BottomLeft.y + static_cast<int>(a_Rows.size()) - 1;
    int row = 0;
    for (const std::string_view line : a_Rows) {
        // Split by glyph, not by byte: a road character takes several bytes in UTF-8 and would
        // shift each column after it.
        const std::vector<std::string> glyphs = IslandText::SplitGlyphs(line);
        for (std::size_t column = 0; column < glyphs.size(); ++column) {
            const std::string& glyph = glyphs[column];
            const GridPosition cell{a_BottomLeft.x + static_cast<int>(column), top - row};
            if (glyph == " ") {
                continue;
            }
            Ground::Type type = Ground::Type::Cliff;
            if (glyph == "=") {
                type = Ground::Type::Bridge;
            } else if (glyph == "~") {
                type = Ground::Type::Water;
            }
            // The ground must exist before the tile, since placing a tile changes the type of the
            // ground under it.
            Grid().CreateGround(cell, type, false);
            if (IslandText::GetRoadShape(glyph)) {
                PlaceRoad(glyph, cell);
            } else if (glyph == "T") {
                Place(Template(Tile::Class::TileTower, "Tower"), cell);
            } else if (glyph == "B") {
                Place(Template(Tile::Class::Tile, "Building"), cell);
            }
        }
        ++row;
    }
    Grid().CalculateGroundBounds();
}

void GridTest::BuildRows(const std::vector<std::string_view>& a_Rows, GridPosition a_BottomLeft) {
    const int top = a_BottomLeft.y + static_cast<int>(a_Rows.size()) - 1;
    for (std::size_t row = 0; row < a_Rows.size(); ++row) {
        // An initializer_list cannot be filled from a vector, so each row is built as a one-row
        // map at its own height.
        Build({a_Rows[row]}, {a_BottomLeft.x, top - static_cast<int>(row)});
    }
}

const Tile& GridTest::Template(Tile::Class a_Class, const std::string& a_Name) {
    // emplace_back on a deque leaves references to earlier elements valid; a vector could move
    // them.
    Tile& tile = m_Templates.emplace_back(a_Name.empty() ? "Tile" : a_Name);
    tile.m_Class = a_Class;
    return tile;
}

const Tile& GridTest::RoadTemplate(int a_Shape, Tile::Class a_Class) {
    Tile& tile = m_Templates.emplace_back("Road");
    tile.m_Class = a_Class;
    // Each side is one bit: shape 9 is 1 + 8, open at the top and the bottom.
    tile.m_ConnectorTop = (a_Shape & ShapeBits::kTop) != 0;
    tile.m_ConnectorLeft = (a_Shape & ShapeBits::kLeft) != 0;
    tile.m_ConnectorRight = (a_Shape & ShapeBits::kRight) != 0;
    tile.m_ConnectorBottom = (a_Shape & ShapeBits::kBottom) != 0;
    return tile;
}

const Tile& GridTest::RoadTemplate(std::string_view a_Glyph, Tile::Class a_Class) {
    // A glyph without a road shape gives shape 0, a road closed on all four sides.
    return RoadTemplate(IslandText::GetRoadShape(a_Glyph).value_or(0), a_Class);
}

const Tile& GridTest::GlyphTemplate(std::string_view a_Glyph) {
    if (a_Glyph == "T") {
        return Template(Tile::Class::TileTower, "Tower");
    }
    if (a_Glyph == "B") {
        return Template(Tile::Class::Tile, "Building");
    }
    if (a_Glyph == "F") {
        return Template(Tile::Class::TileFlag, "Flag");
    }
    return RoadTemplate(a_Glyph);
}

Tile& GridTest::Unplaced(std::string_view a_Glyph, GridPosition a_Cell) {
    return Grid().CreateTile(GlyphTemplate(a_Glyph), a_Cell);
}

Tile& GridTest::Place(const Tile& a_Template, GridPosition a_Cell) {
    Tile& tile = Grid().CreateTile(a_Template, a_Cell);
    tile.OnSpawnedOnGrid();
    // The flags switch off artifact hooks, loading from a save and achievements, in that order.
    Grid().PlaceTileOnGrid(tile, false, false, false);
    return tile;
}

Tile& GridTest::PlaceRoad(std::string_view a_Glyph, GridPosition a_Cell) {
    return Place(RoadTemplate(a_Glyph), a_Cell);
}

Path& GridTest::AddLane(GridPosition a_Crystal, GridPosition a_StartDirection) {
    Path& path = Grid().CreatePath(a_Crystal, a_StartDirection);
    Grid().CalculatePaths();
    return path;
}

TileGroup& GridTest::Hold(std::initializer_list<TileGroup::TilePlacement> a_Tiles,
                          GridPosition a_Origin, std::vector<TileGroup::PathMarker> a_Paths) {
    TileGroup& groupTemplate = m_GroupTemplates.emplace_back("Group");
    groupTemplate.m_Tiles = a_Tiles;
    groupTemplate.m_Paths = std::move(a_Paths);
    TileGroup& group = Grid().CreateTileGroup(groupTemplate);
    Grid().SpawnTileGroupOnGrid(group, a_Origin);
    return group;
}

std::vector<GridPosition> GridTest::Cells(const std::vector<TilePath*>& a_Route) {
    std::vector<GridPosition> cells;
    for (const TilePath* tile : a_Route) {
        cells.push_back(tile->m_Position);
    }
    return cells;
}

std::vector<GridPosition> GridTest::Route(const Path& a_Path) {
    return Cells(a_Path.GetPathTiles());
}
