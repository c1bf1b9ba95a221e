#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "grid/GridPosition.h"

// The five drawings a four-sided shape is made of, each drawn open to the top first.
enum class BasePiece : std::int32_t { Empty, OneSided, Corner, Straight, TJunction, AllFour };

// Shape index of four sides: one bit per open (or edge) side.
namespace ShapeBits {
inline constexpr int kTop = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 4;
inline constexpr int kBottom = 8;
}  // namespace ShapeBits

// The base piece of a shape index and the turn, in degrees clockwise seen from above, that brings
// it onto the coded sides. Index 0 and 15 have no turn.
BasePiece GetShapePiece(int a_Index);
int GetShapeRotation(int a_Index);

enum class GroundType : std::int32_t;

// The edge drawing of a ground piece: which sides are cliffs or shores and which alternative
// drawing shows them.
class TileBitmask {
public:
    // Alternative drawings per base piece (Empty, OneSided, Corner, Straight, TJunction,
    // AllFour); an empty list shows nothing for that piece.
    std::array<int, 6> m_PieceCounts{0, 1, 1, 1, 1, 1};

    static int CalculateIndex(bool a_Top, bool a_Right, bool a_Bottom, bool a_Left);
    // Draws on the cosmetic generator; none when the piece has no drawing (index 0, or out of
    // range, reads the empty list).
    std::optional<int> GetPiece(int a_Index) const;
    static int GetRotation(int a_Index) { return GetShapeRotation(a_Index); }

    // Sets the sides from the neighbours' ground and picks the drawing.
    void CalculateTileSides(GridPosition a_Position, GroundType a_Type);

    int m_Index = 0;
    int m_TurnDegrees = 0;
    std::optional<int> m_ShownPiece;
};
