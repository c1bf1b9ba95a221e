#pragma once

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/InGameHooks.h"
#include "grid/GridManager.h"
#include "platform/EngineTest.h"

// Failure messages show cells as (x, y).
inline void PrintTo(const GridPosition& a_Cell, std::ostream* a_Out) {
    *a_Out << "(" << a_Cell.x << ", " << a_Cell.y << ")";
}

// A screen that keeps the messages that float up.
struct MessageScreen : InGameScreenHooks {
    void ShowFloatingMessage(const std::string& a_Text) override { m_Messages.push_back(a_Text); }
    std::vector<std::string> m_Messages;
};

// A fresh grid per test, built from small text maps: rows top first, one character per cell,
// the bottom-left character on a_BottomLeft (default (0, 0)).
//   ' ' sea  '.' ground  '=' bridge  '~' water  roads by their open sides (as `sim map` draws them)
//   'T' a tower on ground  'B' a plain building on ground
class GridTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GridManager& Grid() { return GridManager::Instance(); }

    void Build(std::initializer_list<std::string_view> a_Rows, GridPosition a_BottomLeft = {});
    // The same for a map held in a table of cases.
    void BuildRows(const std::vector<std::string_view>& a_Rows, GridPosition a_BottomLeft = {});

    // Templates live as long as the test.
    const Tile& Template(Tile::Class a_Class, const std::string& a_Name = "");
    // A road template open on the sides of a shape index (Top 1, Left 2, Right 4, Bottom 8).
    const Tile& RoadTemplate(int a_Shape, Tile::Class a_Class = Tile::Class::TilePath);
    const Tile& RoadTemplate(std::string_view a_Glyph, Tile::Class a_Class = Tile::Class::TilePath);
    // What a map glyph stands for: 'T' tower, 'B' building, 'F' flag, else a road glyph.
    const Tile& GlyphTemplate(std::string_view a_Glyph);
    // A tile made from a glyph on a cell and left unplaced, as a group's tile is while held.
    Tile& Unplaced(std::string_view a_Glyph, GridPosition a_Cell);

    // Creates and places a tile as the game puts single tiles down (no relic or achievement).
    Tile& Place(const Tile& a_Template, GridPosition a_Cell);
    Tile& PlaceRoad(std::string_view a_Glyph, GridPosition a_Cell);
    // A lane with its crystal on a_Crystal, routes computed.
    Path& AddLane(GridPosition a_Crystal, GridPosition a_StartDirection);

    // A held group made from (template, offset) pairs, spawned with its origin on a_Origin.
    TileGroup& Hold(std::initializer_list<TileGroup::TilePlacement> a_Tiles, GridPosition a_Origin,
                    std::vector<TileGroup::PathMarker> a_Paths = {});

    static std::vector<GridPosition> Cells(const std::vector<TilePath*>& a_Route);
    static std::vector<GridPosition> Route(const Path& a_Path);

private:
    std::deque<Tile> m_Templates;
    std::deque<TileGroup> m_GroupTemplates;
};
