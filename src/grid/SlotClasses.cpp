/*
 * Reacts to tiles that hover over, land on or leave a marked cell. High ground swaps the range of
 * towers and flags and stays under those it can raise, while the other kinds act on the first tile
 * placed and remove themselves through the grid.
 */
#include "grid/SlotClasses.h"

#include "combat/TileTower.h"
#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/TileBuildings.h"

namespace {

const Range* UpgradeOf(const Range* a_Range) {
    return a_Range ? a_Range->m_RangeUpgrade : nullptr;
}

}  // namespace

void SlotHighGround::OnTileOver(Tile& a_Tile) {
    if (auto* tower = dynamic_cast<TileTower*>(&a_Tile)) {
        // The upgrade is taken from the type's range, not the current one, so repeated calls do
        // not stack: with A upgrading to B and B to C, a second call still gives B.
        if (const Range* upgrade = UpgradeOf(tower->GetTypeRange())) {
            tower->SetRange(upgrade);
        }
    } else if (auto* flag = dynamic_cast<TileFlag*>(&a_Tile)) {
        flag->SetRange(UpgradeOf(flag->GetTemplateRange()));
    }
}

void SlotHighGround::OnTileOut(Tile& a_Tile) {
    if (auto* tower = dynamic_cast<TileTower*>(&a_Tile)) {
        tower->SetRange(tower->GetTypeRange());
    } else if (auto* flag = dynamic_cast<TileFlag*>(&a_Tile)) {
        flag->SetRange(flag->GetTemplateRange());
    }
}

void SlotHighGround::OnTilePlaced(Tile& a_Tile) {
    auto* tower = dynamic_cast<TileTower*>(&a_Tile);
    const bool isFlag = dynamic_cast<TileFlag*>(&a_Tile) != nullptr;
    if (!tower && !isFlag) {
        GridManager::Instance().DestroySlot(*this);
        return;
    }
    if (tower) {
        const Range* typeRange = tower->GetTypeRange();
        const Range* upgrade = UpgradeOf(typeRange);
        // A tower whose range has no upgrade gains nothing here, so it uses the slot up like any
        // other tile.
        if (!upgrade) {
            GridManager::Instance().DestroySlot(*this);
            return;
        }
        // Hovering may already have raised the range; this covers a tower that still has its
        // type's range when placed.
        if (tower->m_CurrentRange == typeRange) {
            tower->SetRange(upgrade);
        }
        tower->m_GraphicsHeight = kRaisedHeight;
    }
    m_ShowsStructure = true;
    m_CanBeTapped = false;
}

// Undoes the display state set on placement, so the slot can serve another tile.
void SlotHighGround::OnTileDestroyed(Tile& /*a_Tile*/) {
    m_ShowsStructure = false;
    m_CanBeTapped = true;
}

void SlotDuplicate::OnTilePlaced(Tile& a_Tile) {
    GridManager& grid = GridManager::Instance();
    grid.DuplicateTile(a_Tile);
    grid.DestroySlot(*this);
}

void SlotQuicksand::OnTilePlaced(Tile& a_Tile) {
    GridManager& grid = GridManager::Instance();
    grid.DestroyTile(a_Tile, true);
    grid.DestroySlot(*this);
}

void SlotBuriedWisdom::OnTilePlaced(Tile& a_Tile) {
    // After this call only a_Tile is used, none of the slot's own members.
    GridManager::Instance().DestroySlot(*this);
    if (dynamic_cast<TileFlag*>(&a_Tile)) {
        ResourceManager::Instance().AddResource(Resource::Lives, 1, true, false);
    }
}
