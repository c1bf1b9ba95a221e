#pragma once

#include "grid/TilePath.h"
#include "platform/Transform.h"

// The crystal's tile of an older save layout: it leaves by its first open side, whatever way
// the walk came.
class TilePathStartPoint : public TilePath {
public:
    PLATFORM_OBJECT(TilePathStartPoint)
    using TilePath::TilePath;

    platform::Colour m_DotColour;

    GridPosition GetConnectedPosition(GridPosition a_InputPosition) const override;
    void SetPath(Path* a_Path) override;
};

// A straight road that, once placed, lays road both ways along its line until something is in
// the way.
class TilePathGenerating : public TilePath {
public:
    PLATFORM_OBJECT(TilePathGenerating)
    using TilePath::TilePath;

    static constexpr int kMaxExtension = 50;

    void OnPlaced(bool a_FromSaveGameState) override;
    // Lays road cell by cell in a_Direction from this tile's cell.
    void ExtendPath(GridPosition a_Direction);
    // False, with nothing left on the grid, when the cell cannot take a road.
    bool TryPlacePathAtPosition(GridPosition a_Position, bool a_Vertical, bool a_Horizontal);
};

// Pays when placed where no road joins it.
class TilePathHedge : public TilePath {
public:
    PLATFORM_OBJECT(TilePathHedge)
    using TilePath::TilePath;

    static constexpr int kCoins = 2;

    void OnPlaced(bool a_FromSaveGameState) override;
};

class TilePathRefund : public TilePath {
public:
    PLATFORM_OBJECT(TilePathRefund)
    using TilePath::TilePath;

    bool m_PillarShown = false;

    void OnPlaced(bool a_FromSaveGameState) override;
};

class TilePathDam : public TilePath {
public:
    PLATFORM_OBJECT(TilePathDam)
    using TilePath::TilePath;

    // The dam drawing lies across the road.
    int m_DamTurnDegrees = 0;

    void OnPlaced(bool a_FromSaveGameState) override;
};

class TilePathBridge : public TilePath {
public:
    PLATFORM_OBJECT(TilePathBridge)
    using TilePath::TilePath;
};
