/*
 * Keeps a tile's cell, the ground under it and the slot it hovers over in step through its life.
 * The cell is derived from the world position, so whoever moves the tile sets that position first
 * and then raises the hook; placing and removing then look up the ground by the stored cell.
 */
#include "grid/Tile.h"

#include "combat/TowerTemplate.h"
#include "grid/GridManager.h"
#include "grid/Ground.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"

void Tile::OnCreated(TileGroup* a_TileGroup) {
    m_TileGroup = a_TileGroup;
    CalculateGridPosition();
}

void Tile::OnDestroyed() {
    Ground* ground = GridManager::Instance().GetGroundPieceByPosition(m_Position);
    if (!ground) {
        return;
    }
    // Only the types that placing a tile sets are undone; a bridge keeps its type in both
    // directions.
    if (ground->m_Type == Ground::Type::Structure) {
        ground->SetType(Ground::Type::Cliff);
    } else if (ground->m_Type == Ground::Type::Hidden) {
        // The tile drew its own ground; without it the cell would stay invisible.
        ground->SetType(ground->m_TypeBeforeHidden);
    }
}

void Tile::OnPlaced(bool /*a_FromSaveGameState*/) {
    if (Ground* ground = GridManager::Instance().GetGroundPieceByPosition(m_Position)) {
        // Hiding comes first, so a tile that draws its own ground hides even a bridge.
        if (m_HideGroundUnderneath) {
            ground->Hide();
        } else if (ground->m_Type != Ground::Type::Bridge) {
            ground->SetType(Ground::Type::Structure);
        }
    }
    m_WasPlaced = true;
}

void Tile::OnMoved() {
    CalculateGridPosition();
    GridManager& grid = GridManager::Instance();
    // The old slot must let go before the new one acts: on high ground, leaving resets the range,
    // which would otherwise wipe out the upgrade just given.
    if (Slot* previous = m_SlotLastMovedOver.Get()) {
        previous->OnTileOut(*this);
    }
    // Out and over are raised even when the tile stays over the same slot.
    Slot* slot = grid.GetSlotAtPosition(m_Position);
    m_SlotLastMovedOver = slot;
    if (slot) {
        slot->OnTileOver(*this);
    }
}

void Tile::OnRotated() {
    m_Rotation = m_Rotation + 1 > 3 ? 0 : m_Rotation + 1;
    CalculateGridPosition();
}

void Tile::CalculateGridPosition() {
    m_Position = GridManager::WorldToGridPosition(GetPosition());
}

bool Tile::HasSameClassAs(const Tile& a_Other) const {
    if (m_Class != a_Other.m_Class) {
        return false;
    }
    const bool tower = m_TowerTemplate != nullptr;
    // A tile with a tower template never matches one without; when neither has one, the equal
    // m_Class decides.
    if (tower != (a_Other.m_TowerTemplate != nullptr)) {
        return false;
    }
    return !tower || m_TowerTemplate->m_Class == a_Other.m_TowerTemplate->m_Class;
}
