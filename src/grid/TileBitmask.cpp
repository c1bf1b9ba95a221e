/*
 * Turns the four sides of a ground cell into a drawing. The neighbours' ground gives one bit per
 * side, the bits form an index from 0 to 15, and a fixed table maps that index to a base piece and
 * a turn. One of the piece's alternative drawings is then picked at random.
 */
#include "grid/TileBitmask.h"

#include "grid/GridManager.h"
#include "grid/Ground.h"
#include "platform/Random.h"

namespace {

// The table's turns take the corner as drawn open to top and right, and the T-junction to top,
// right and bottom. Index 3 is top 1 plus left 2: a corner turned by -90, which takes top to left
// and right to top.
struct Shape {
    BasePiece m_Piece;
    int m_Turn;
};

// Indexed by the shape index; the ground edge of index 0 is the empty piece.
constexpr std::array<Shape, 16> kShapes{{
    {BasePiece::Empty, 0},
    {BasePiece::OneSided, 0},
    {BasePiece::OneSided, -90},
    {BasePiece::Corner, -90},
    {BasePiece::OneSided, 90},
    {BasePiece::Corner, 0},
    {BasePiece::Straight, 90},
    {BasePiece::TJunction, -90},
    {BasePiece::OneSided, 180},
    {BasePiece::Straight, 0},
    {BasePiece::Corner, 180},
    {BasePiece::TJunction, 180},
    {BasePiece::Corner, 90},
    {BasePiece::TJunction, 0},
    {BasePiece::TJunction, 90},
    {BasePiece::AllFour, 0},
}};

// Checked before the cast to an unsigned index, where a negative value would become a huge one.
bool InRange(int a_Index) {
    return a_Index >= 0 && a_Index < static_cast<int>(kShapes.size());
}

}  // namespace

BasePiece GetShapePiece(int a_Index) {
    return InRange(a_Index) ? kShapes[static_cast<std::size_t>(a_Index)].m_Piece : BasePiece::Empty;
}

int GetShapeRotation(int a_Index) {
    return InRange(a_Index) ? kShapes[static_cast<std::size_t>(a_Index)].m_Turn : 0;
}

// Right and bottom give 4 + 8 = 12, which the table shows as a corner turned by 90.
int TileBitmask::CalculateIndex(bool a_Top, bool a_Right, bool a_Bottom, bool a_Left) {
    return (a_Top ? ShapeBits::kTop : 0) | (a_Left ? ShapeBits::kLeft : 0) |
           (a_Right ? ShapeBits::kRight : 0) | (a_Bottom ? ShapeBits::kBottom : 0);
}

std::optional<int> TileBitmask::GetPiece(int a_Index) const {
    // Index 0 and any index out of range read the empty list.
    const int count = m_PieceCounts[static_cast<std::size_t>(GetShapePiece(a_Index))];
    if (count <= 0) {
        return std::nullopt;
    }
    return platform::Random::Cosmetic().Range(0, count);
}

void TileBitmask::CalculateTileSides(GridPosition a_Position, GroundType a_Type) {
    const GridManager& grid = GridManager::Instance();
    const auto isSide = [&](GridPosition a_Direction) {
        const Ground* neighbour = grid.GetGroundPieceByPosition(a_Position + a_Direction);
        // What counts as a side depends on the ground: cliffs and structures have an edge towards
        // empty cells and bridges, water has a shore only towards cliffs and structures.
        switch (a_Type) {
            case GroundType::Cliff:
            case GroundType::Structure:
                return !neighbour || neighbour->m_Type == GroundType::Bridge;
            case GroundType::Water:
                return neighbour && (neighbour->m_Type == GroundType::Cliff ||
                                     neighbour->m_Type == GroundType::Structure);
            default:
                return !neighbour;
        }
    };
    // The result is a snapshot, so it must be calculated again when a neighbour's ground changes.
    // The turn and the drawing both read m_Index, which is why it is set first.
    m_Index = CalculateIndex(isSide(Direction::kUp), isSide(Direction::kRight),
                             isSide(Direction::kDown), isSide(Direction::kLeft));
    m_TurnDegrees = GetRotation(m_Index);
    m_ShownPiece = GetPiece(m_Index);
}
