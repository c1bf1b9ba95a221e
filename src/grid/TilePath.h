#pragma once

#include "grid/Tile.h"
#include "grid/TileBitmask.h"
#include "platform/Handle.h"

class Path;

// A road tile: four sides, each open or closed. Two neighbouring roads are joined when the sides
// facing each other are both open.
class TilePath : public Tile {
public:
    PLATFORM_OBJECT(TilePath)
    explicit TilePath(const Tile& a_Template) : Tile(a_Template) {}

    // The lane whose route last ran over this tile; only ever overwritten.
    platform::Handle<Path> m_Path;
    // The drawing that shows the open sides, and its turn in degrees clockwise from above.
    BasePiece m_ShownPiece = BasePiece::AllFour;
    int m_PieceTurnDegrees = 0;

    void OnCreated(TileGroup* a_TileGroup) override;
    // Turns the open sides with the tile.
    void OnRotated() override;

    // The way a walk leaves this tile when it arrives moving in a_InputPosition; zero when it
    // cannot go on. The walk never turns back, keeps straight where it can and at a junction
    // prefers Left when moving vertically, Up when moving horizontally.
    virtual GridPosition GetConnectedPosition(GridPosition a_InputPosition) const;
    virtual void SetPath(Path* a_Path);

    bool IsOpenTowards(GridPosition a_Direction) const;
    void SetOpenSides(bool a_Top, bool a_Right, bool a_Bottom, bool a_Left);
    void UpdatePieces();
    int CalculatePieceIndex() const;
    // Roads draw a tile without open sides as a crossing.
    static BasePiece GetPiece(int a_Index);
    static int GetRotation(int a_Index) { return GetShapeRotation(a_Index); }
    bool IsStraightPath() const;
};
