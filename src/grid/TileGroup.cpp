/*
 * Moves, turns and judges a held card of tiles. The shape lives in m_Tiles as offsets and the live
 * tiles in m_TileObjects, paired by index. Each change first sets world positions, then lets the
 * tiles recalculate their cells, and last runs the placement test, whose answer colours the
 * indicators, fills the stock label and updates the placement button. Pointer input marks the
 * group as dragged or asks the grid to turn it.
 */
#include "grid/TileGroup.h"

#include "combat/TileTower.h"
#include "core/RunServices.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/Tile.h"
#include "grid/TileBuildings.h"
#include "platform/Localisation.h"

// Destroyed tiles are left out, so a position in this list need not match an index into m_Tiles.
std::vector<Tile*> TileGroup::GetTiles() const {
    return platform::GetLiveObjects(m_TileObjects);
}

void TileGroup::OnCreated() {
    for (Tile* tile : GetTiles()) {
        tile->OnCreated(this);
    }
    m_BridgeUsageIndicator = {};
}

void TileGroup::OnSpawnedOnGrid() {
    for (Tile* tile : GetTiles()) {
        tile->OnSpawnedOnGrid();
    }
    // The tiles know their cells by now, and the indicators must exist before the update can give
    // them a status.
    CreateTilePlacementIndicators();
    UpdateTilePlacementIndicators();
}

void TileGroup::OnMoved() {
    for (Tile* tile : GetTiles()) {
        tile->OnMoved();
    }
    UpdateTilePlacementIndicators();
}

void TileGroup::Rotate() {
    // The offsets turn first because SetOrigin places the tiles by them, and the tiles' OnRotated
    // then reads its cell from the new world position.
    for (TilePlacement& placement : m_Tiles) {
        placement.m_Offset = RotateClockwise(placement.m_Offset);
    }
    m_Rotation = (m_Rotation + 1) % 4;
    // Passing the present height keeps the group where it floats instead of falling back to
    // kHeldHeight.
    SetOrigin(m_Origin, static_cast<float>(GetPosition().y));
    for (Tile* tile : GetTiles()) {
        tile->OnRotated();
    }
    for (PathMarker& marker : m_Paths) {
        marker.m_Offset = RotateClockwise(marker.m_Offset);
        marker.m_StartDirection = RotateClockwise(marker.m_StartDirection);
    }
    // Turned offsets change which sides of each tile face a neighbour, so the indicators are
    // rebuilt, not just recoloured.
    CreateTilePlacementIndicators();
    UpdateTilePlacementIndicators();
}

void TileGroup::OnDestroyed() {
    DestroyPlacementIndicators();
    m_BridgeUsageIndicator = {};
}

// Only world positions change here; the tiles' stored cells follow when OnMoved or OnRotated runs.
void TileGroup::SetOrigin(GridPosition a_Origin, float a_Height) {
    m_Origin = a_Origin;
    SetPosition(GridManager::GridToWorldPosition(a_Origin, a_Height));
    for (std::size_t i = 0; i < m_TileObjects.size() && i < m_Tiles.size(); ++i) {
        // A destroyed tile is skipped without shifting the index, so the others keep their own
        // offsets.
        if (Tile* tile = m_TileObjects[i].Get()) {
            tile->SetPosition(GridManager::GridToWorldPosition(GetTileCell(i), a_Height));
        }
    }
}

std::string_view TileGroup::GetErrorKey(PlacementError a_Error) {
    switch (a_Error) {
        case PlacementError::NotAdjacentToExisting:
            return "UI_Error_MustPlaceNextToExisting";
        case PlacementError::NotOnGround:
            return "UI_Error_MustPlaceOnGround";
        case PlacementError::OnTopOfExistingTile:
            return "UI_Error_CannotPlaceOnTop";
        case PlacementError::BlockingPath:
            return "UI_Error_CannotCutOffPaths";
        case PlacementError::ConnectingPaths:
            return "UI_Error_CannotConnectPaths";
        case PlacementError::DestroyCrystal:
            return "UI_Error_CannotPlaceOnCrystal";
        case PlacementError::AdjacentToOtherTowers:
            return "UI_Error_CannotPlaceAdjacentToOtherTowers";
        // NotEnoughBridges, NotAvailable and None end up here, and the empty key makes the caller
        // use its fixed fallback text.
        default:
            return {};
    }
}

std::string TileGroup::GetErrorMessageByPlacementError(PlacementError a_Error) {
    const std::string_view key = GetErrorKey(a_Error);
    if (key.empty()) {
        return "Error Message N/A";
    }
    return platform::Localisation::Get().GetString("UI", key);
}

std::string TileGroup::GetGroupName() const {
    const std::vector<Tile*> tiles = GetTiles();
    // Walking backwards finds the last named tower, trap or flag, so a road tile in front does not
    // name the card. A single tile, or a group without such a match, takes the first tile's name,
    // which may be empty.
    if (tiles.size() > 1) {
        for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
            const bool named = !(*tile)->m_LocalizedName.empty();
            if (named && (dynamic_cast<TileTower*>(*tile) || dynamic_cast<TileTrap*>(*tile) ||
                          dynamic_cast<TileFlag*>(*tile))) {
                return (*tile)->m_LocalizedName;
            }
        }
    }
    if (!tiles.empty() && !tiles.front()->m_LocalizedName.empty()) {
        return tiles.front()->m_LocalizedName;
    }
    return {};
}

// The first tile with a tribe decides for the whole group.
Tribe TileGroup::GetTribe() const {
    for (Tile* tile : GetTiles()) {
        if (tile->m_Tribe != Tribe::None) {
            return tile->m_Tribe;
        }
    }
    return Tribe::None;
}

void TileGroup::CreateTilePlacementIndicators() {
    m_TilePlacementIndicators.clear();
    for (std::size_t i = 0; i < m_TileObjects.size() && i < m_Tiles.size(); ++i) {
        TilePlacementIndicator indicator;
        indicator.m_LinkedTile = m_TileObjects[i];
        const GridPosition offset = m_Tiles[i].m_Offset;
        for (const TilePlacement& other : m_Tiles) {
            // A side is switched off as soon as another tile of the shape lies there, and stays
            // off through the remaining tiles. The tile's comparison with itself gives a zero
            // delta, which matches no direction.
            const GridPosition delta = other.m_Offset - offset;
            indicator.m_Down = indicator.m_Down && delta != Direction::kDown;
            indicator.m_Up = indicator.m_Up && delta != Direction::kUp;
            indicator.m_Left = indicator.m_Left && delta != Direction::kLeft;
            indicator.m_Right = indicator.m_Right && delta != Direction::kRight;
        }
        m_TilePlacementIndicators.push_back(indicator);
    }
}

void TileGroup::UpdateTilePlacementIndicators() {
    const PlacementResult result = CanTileGroupBePlaced();
    const bool blocking = result.m_Error == PlacementError::BlockingPath;
    using Status = TilePlacementIndicator::Status;
    // Red wins over yellow: a group that cannot be placed is red even if the error is
    // BlockingPath, and yellow means allowed but cutting a road off.
    const Status status = !result.m_CanBePlaced ? Status::Red
                          : blocking            ? Status::Yellow
                                                : Status::Green;
    for (TilePlacementIndicator& indicator : m_TilePlacementIndicators) {
        indicator.m_Status = status;
    }
    // A legal placement that needs two bridges and no bombs shows the label with 2 and 0; a
    // refused one hides it, though the counts are still stored.
    const bool usesStock = result.m_NumBridgesNeeded > 0 || result.m_NumBombsNeeded > 0;
    m_BridgeUsageIndicator = {result.m_CanBePlaced && usesStock, result.m_NumBridgesNeeded,
                              result.m_NumBombsNeeded};
    RunServices::Get().GetScreen().UpdatePlacementButton(
        result.m_CanBePlaced, result.m_NumBridgesNeeded, result.m_NumBombsNeeded, blocking);
}

void TileGroup::OnInputStartHold() {
    RunServices::Get().GetGame().SetDraggedTileGroup(this);
}

void TileGroup::OnInputUp() {
    // Letting go ends the drag, and the alpha returns from the pressed value set by OnInputDown.
    RunServices::Get().GetGame().SetDraggedTileGroup(nullptr);
    m_IndicatorAlpha = TilePlacementIndicator::kDefaultAlpha;
}

void TileGroup::OnInputUpAsTap() {
    // A tap turns the group through the grid and leaves the dragged group as it is.
    GridManager::Instance().RotateTileGroup(*this);
    m_IndicatorAlpha = TilePlacementIndicator::kDefaultAlpha;
}
