#pragma once

#include <deque>
#include <string>
#include <vector>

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
    struct Failure {
        int m_Line = 0;
        std::string m_Message;
    };

    // Reads the file; a failure names the line and what is wrong.
    bool Read(const std::string& a_File);
    const Failure& GetFailure() const { return m_Failure; }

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
    int m_FirstRowLine = 0;
    std::vector<Legend> m_Legend;
    Failure m_Failure;
    std::deque<Tile> m_RoadTemplates;
};
