/*
 * Keeps what a ground cell shows in step with its type. A type change goes through SetType, which
 * redraws only on a real difference; the redraw clears the old look and then rebuilds decorations,
 * edge masks or water banks from the grid around the cell. Only this cell is updated, so
 * neighbours whose look depends on it need their own UpdateGraphics call.
 */
#include "grid/Ground.h"

#include "content/ContentManager.h"
#include "grid/GridManager.h"
#include "platform/Random.h"

namespace {

constexpr int kDecalVariants = 4;
constexpr float kFullTurn = 360.0f;
// Up, Down, Left, Right: the order the banks are stored in.
constexpr std::array<GridPosition, 4> kBankSides{Direction::kUp, Direction::kDown, Direction::kLeft,
                                                 Direction::kRight};

}  // namespace

void Ground::SetType(Type a_Type) {
    m_Type = a_Type;
    // m_Type is already set here because UpdateGraphics reads it. A new ground starts as Cliff in
    // both fields, so setting Cliff on it does not redraw.
    if (m_Type != m_LastType) {
        UpdateGraphics();
    }
    m_LastType = m_Type;
}

void Ground::Hide() {
    // Hiding twice must not overwrite the remembered type: Water hidden two times still remembers
    // Water, not Hidden.
    if (m_Type != Type::Hidden) {
        m_TypeBeforeHidden = m_Type;
    }
    SetType(Type::Hidden);
}

void Ground::UpdateGraphics() {
    // Everything is cleared first, so a cell that turns from Water to Cliff keeps no banks.
    HideDecals();
    m_ShowsGridLines = m_Type == Type::Cliff;
    m_WaterBanks = {};
    m_WaterBanksStructure = {};
    const GridManager& grid = GridManager::Instance();
    switch (m_Type) {
        case Type::Cliff:
            PlaceRandomDecal();
            m_BitmaskCliff.CalculateTileSides(m_Position, Type::Cliff);
            break;
        case Type::Structure:
            m_BitmaskStructure.CalculateTileSides(m_Position, Type::Structure);
            break;
        case Type::Water:
            for (std::size_t side = 0; side < kBankSides.size(); ++side) {
                const Ground* neighbour =
                    grid.GetGroundPieceByPosition(m_Position + kBankSides[side]);
                if (neighbour &&
                    (neighbour->m_Type == Type::Cliff || neighbour->m_Type == Type::Structure)) {
                    // With Cliff above and Structure to the left, the banks are true, false, true,
                    // false and only the third is marked as structure.
                    m_WaterBanks[side] = true;
                    m_WaterBanksStructure[side] = neighbour->m_Type != Type::Cliff;
                }
            }
            break;
        default:
            break;
    }
}

void Ground::PlaceRandomDecal() {
    const GridManager& grid = GridManager::Instance();
    if (grid.GetTileByPosition(m_Position) || grid.GetSlotAtPosition(m_Position) ||
        grid.GetPickupByPosition(m_Position)) {
        return;
    }
    float grassChance = 0.0f;
    float rockChance = 0.0f;
    if (const Campaign* campaign = ContentManager::Instance().GetActiveCampaign()) {
        grassChance = campaign->m_DecalGrassChance;
        rockChance = campaign->m_DecalRockChance;
    }
    // Decorations are cosmetic: they draw on their own generator, never on a run's.
    platform::Random& random = platform::Random::Cosmetic();
    // The two chances are drawn independently, and a tie is split evenly. With grass 0.4 and rocks
    // 0.2, both hit in 0.08 of cases, so grass shows in 0.36, rocks in 0.16 and nothing in 0.48.
    // Without an active campaign both chances are zero and no decoration appears.
    const bool grass = random.Value() < grassChance;
    const bool rocks = random.Value() < rockChance;
    if (grass && rocks) {
        m_Decal = random.Value() < 0.5f ? Decal::Grass : Decal::Rocks;
    } else if (grass) {
        m_Decal = Decal::Grass;
    } else if (rocks) {
        m_Decal = Decal::Rocks;
    } else {
        return;
    }
    m_DecalVariant = random.Range(0, kDecalVariants);
    if (m_Decal == Decal::Rocks) {
        m_DecalTurnDegrees = random.Range(0.0f, kFullTurn);
    }
}
