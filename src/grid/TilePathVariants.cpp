/*
 * Road variants that change how a walk leaves the tile or act once they are placed. Each placement
 * hook runs the base TilePath hook first, then its own effect. Laying road and paying coins are
 * skipped when a saved game is restored, while drawing state is set in both cases. The generating
 * road does its work in a deferred callback, which extends cell by cell until one cell refuses.
 */
#include "grid/TilePathVariants.h"

#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"

GridPosition TilePathStartPoint::GetConnectedPosition(GridPosition /*a_InputPosition*/) const {
    for (const GridPosition direction : Direction::kSides) {
        if (IsOpenTowards(direction)) {
            return direction;
        }
    }
    // With every side closed the walk still gets a direction, so unlike the base class this never
    // returns kNone.
    return Direction::kUp;
}

void TilePathStartPoint::SetPath(Path* a_Path) {
    TilePath::SetPath(a_Path);
    // A null path leaves the dot in the colour of the last one.
    if (a_Path) {
        m_DotColour = a_Path->m_Color;
    }
}

void TilePathGenerating::OnPlaced(bool a_FromSaveGameState) {
    TilePath::OnPlaced(a_FromSaveGameState);
    if (a_FromSaveGameState) {
        return;
    }
    // The road is laid once the whole group stands, so it never takes a cell a group-mate
    // is about to be placed on.
    const platform::Handle<TilePathGenerating> self(this);
    GridManager::Instance().RunAfterPlacement([self] {
        TilePathGenerating* tile = self.Get();
        if (!tile) {
            return;
        }
        // A crossing satisfies both tests but extends only up and down.
        if (tile->m_ConnectorTop && tile->m_ConnectorBottom) {
            tile->ExtendPath(Direction::kUp);
            tile->ExtendPath(Direction::kDown);
        } else if (tile->m_ConnectorLeft && tile->m_ConnectorRight) {
            tile->ExtendPath(Direction::kLeft);
            tile->ExtendPath(Direction::kRight);
        }
    });
}

void TilePathGenerating::ExtendPath(GridPosition a_Direction) {
    const bool vertical = a_Direction == Direction::kUp || a_Direction == Direction::kDown;
    const bool horizontal = a_Direction == Direction::kLeft || a_Direction == Direction::kRight;
    GridPosition cell = m_Position;
    for (int step = 0; step < kMaxExtension; ++step) {
        // Moves on before the first try, so the tile's own cell is skipped. The first refusal ends
        // the run, with no jump over gaps, and each direction lays at most kMaxExtension cells.
        cell = cell + a_Direction;
        if (!TryPlacePathAtPosition(cell, vertical, horizontal)) {
            return;
        }
    }
}

bool TilePathGenerating::TryPlacePathAtPosition(GridPosition a_Position, bool a_Vertical,
                                                bool a_Horizontal) {
    GridManager& grid = GridManager::Instance();
    if (!grid.IsPositionFreeAndOnGround(a_Position, true, true) || !m_TileTemplate) {
        return false;
    }
    Tile& created = grid.CreateTile(*m_TileTemplate, a_Position);
    auto* road = dynamic_cast<TilePath*>(&created);
    if (road) {
        // Sides must be set before the connection check, which judges the tile as it would stand.
        // A vertical run opens top and bottom and closes left and right.
        road->SetOpenSides(a_Vertical, a_Horizontal, a_Vertical, a_Horizontal);
    }
    if (grid.BreaksConnectionsAround(created)) {
        // Never placed, so nothing on the grid has heard of it.
        grid.DiscardTile(created);
        return false;
    }
    created.OnSpawnedOnGrid();
    grid.PlaceTileOnGrid(created, true, false, true);
    return true;
}

void TilePathHedge::OnPlaced(bool a_FromSaveGameState) {
    TilePath::OnPlaced(a_FromSaveGameState);
    if (!a_FromSaveGameState &&
        GridManager::Instance().GetAdjacentConnectedPathTiles(*this).empty()) {
        ResourceManager::Instance().AddResource(Resource::Coins, kCoins, true, false);
    }
}

void TilePathRefund::OnPlaced(bool a_FromSaveGameState) {
    TilePath::OnPlaced(a_FromSaveGameState);
    m_PillarShown = true;
}

void TilePathDam::OnPlaced(bool a_FromSaveGameState) {
    TilePath::OnPlaced(a_FromSaveGameState);
    // Only a road running purely left to right gives 90; a crossing, or a road without a straight
    // line, stays at 0.
    m_DamTurnDegrees =
        m_ConnectorLeft && m_ConnectorRight && !(m_ConnectorTop && m_ConnectorBottom) ? 90 : 0;
}
