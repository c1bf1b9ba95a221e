#pragma once

#include <deque>
#include <istream>
#include <string>
#include <vector>

#include "InputText.h"

#include "grid/GridPosition.h"
#include "grid/Tile.h"

// An island written as text, for headless fights: the rows of the map top first (the
// bottom-left character on cell (0, 0)), and the tiles its letters stand for.
//
//   # A lane bending past two towers.
//   tile A Bowman Post
//   tile C Harbour Cannon
//   ─────┐..
//   ..A..│C.
//   .....@..
//
// ' ' sea, '.' ground, roads by their open sides (as `sim map` draws them), '@' a crystal at
// the end of a road (a lane starts there), a letter a tile of the content on ground.
class MapFixture {
public:
    // The largest map: enough for any fight, small enough that its cells fit the memory of a
    // small machine.
    static constexpr int kMaxSide = 200;

    struct Limits {
        InputLimits m_Text;
        int m_MaxRows = kMaxSide;
        int m_MaxColumns = kMaxSide;
    };

    // Reads a map line by line; a failure names the line and what is wrong: a damaged line, a
    // map past a_Limits, a malformed tile line, no rows.
    bool Parse(std::istream& a_Input, const Limits& a_Limits);
    const InputFailure& GetFailure() const { return m_Failure; }

    // Builds the island on the grid of the current run: ground, roads, tiles, then one lane per
    // crystal with its route. False (with a failure) when a letter names no tile of the content
    // or a crystal has no road.
    bool Build();

private:
    struct Legend {
        char m_Letter = ' ';
        std::string m_TileName;
    };

    bool Fail(int a_Line, std::string a_Message);
    const Tile& RoadTemplate(int a_Shape);
    bool IsRoadCell(GridPosition a_Cell) const;

    std::vector<std::vector<std::string>> m_Rows;
    // The line of the file each row is on.
    std::vector<int> m_RowLines;
    std::vector<Legend> m_Legend;
    InputFailure m_Failure;
    std::deque<Tile> m_RoadTemplates;
};
