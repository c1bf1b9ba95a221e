/*
 * Keeps a road tile's open sides and its drawing in step, and tells a walk where to go next. The
 * four connector flags are the source of truth; the shown piece and its turn are derived from them
 * through a bitmask index. Code that writes the flags directly must call UpdatePieces afterwards,
 * which SetOpenSides does itself.
 */
#include "grid/TilePath.h"

#include "grid/Path.h"

void TilePath::OnCreated(TileGroup* a_TileGroup) {
    Tile::OnCreated(a_TileGroup);
    UpdatePieces();
}

void TilePath::OnRotated() {
    Tile::OnRotated();
    // A clockwise quarter turn: each side takes the flag of the side before it, so a road open at
    // the top ends up open on the right. The flags are passed by value, so none is overwritten
    // before it is read.
    SetOpenSides(m_ConnectorLeft, m_ConnectorTop, m_ConnectorRight, m_ConnectorBottom);
}

GridPosition TilePath::GetConnectedPosition(GridPosition a_InputPosition) const {
    using namespace Direction;
    const auto first = [this](GridPosition a_A, GridPosition a_B, GridPosition a_C) {
        for (const GridPosition direction : {a_A, a_B, a_C}) {
            if (IsOpenTowards(direction)) {
                return direction;
            }
        }
        return kNone;
    };
    // The input is the direction of travel, not the side entered. Moving up on a tile open at the
    // bottom and right skips Up and Left and returns kRight.
    if (a_InputPosition == kUp) {
        return first(kUp, kLeft, kRight);
    }
    if (a_InputPosition == kDown) {
        return first(kDown, kLeft, kRight);
    }
    if (a_InputPosition == kRight) {
        return first(kRight, kUp, kDown);
    }
    if (a_InputPosition == kLeft) {
        return first(kLeft, kUp, kDown);
    }
    return kNone;
}

void TilePath::SetPath(Path* a_Path) {
    m_Path = a_Path;
}

bool TilePath::IsOpenTowards(GridPosition a_Direction) const {
    if (a_Direction == Direction::kUp) {
        return m_ConnectorTop;
    }
    if (a_Direction == Direction::kRight) {
        return m_ConnectorRight;
    }
    if (a_Direction == Direction::kDown) {
        return m_ConnectorBottom;
    }
    if (a_Direction == Direction::kLeft) {
        return m_ConnectorLeft;
    }
    return false;
}

void TilePath::SetOpenSides(bool a_Top, bool a_Right, bool a_Bottom, bool a_Left) {
    m_ConnectorTop = a_Top;
    m_ConnectorRight = a_Right;
    m_ConnectorBottom = a_Bottom;
    m_ConnectorLeft = a_Left;
    UpdatePieces();
}

void TilePath::UpdatePieces() {
    const int index = CalculatePieceIndex();
    m_ShownPiece = GetPiece(index);
    m_PieceTurnDegrees = GetRotation(index);
}

int TilePath::CalculatePieceIndex() const {
    return TileBitmask::CalculateIndex(m_ConnectorTop, m_ConnectorRight, m_ConnectorBottom,
                                       m_ConnectorLeft);
}

BasePiece TilePath::GetPiece(int a_Index) {
    const BasePiece piece = GetShapePiece(a_Index);
    return piece == BasePiece::Empty ? BasePiece::AllFour : piece;
}

bool TilePath::IsStraightPath() const {
    // Junctions and crossings count as well, since one open opposite pair is enough.
    return (m_ConnectorTop && m_ConnectorBottom) || (m_ConnectorLeft && m_ConnectorRight);
}
