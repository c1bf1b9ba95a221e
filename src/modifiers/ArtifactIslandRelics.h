#pragma once

#include "core/ResourceStack.h"
#include "modifiers/ArtifactRelic.h"

// Relics that grow the island as tiles are placed, or pay for where on the island a tile goes.

// Every placed tile raises one sea cell of the island's edge, chosen at random.
class ArtifactExtendIslandOnTilePlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactExtendIslandOnTilePlacement)
    using ArtifactRelic::ArtifactRelic;

    void OnTilePlaced(Tile& a_Tile) override;
};

// A placed tower raises the sea on its eight neighbouring cells.
class ArtifactExtendIslandOnTowerPlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactExtendIslandOnTowerPlacement)
    using ArtifactRelic::ArtifactRelic;

    void OnTilePlaced(Tile& a_Tile) override;
};

// Pays for every lane whose crystal stands beside the placed tile.
class ArtifactResourceOnAdjacentTilePlacement : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnAdjacentTilePlacement)
    using ArtifactResourceRelic::ArtifactResourceRelic;

    void OnTilePlaced(Tile& a_Tile) override;
};

// Pays for a tile about to stand on the island's rim.
class ArtifactResourceOnEdgeTilePlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnEdgeTilePlacement)
    explicit ArtifactResourceOnEdgeTilePlacement(const Artifact& a_Record);

    ResourceStack m_ResourcePerTile;

    void OnBeforeTilePlaced(Tile& a_Tile) override;
};
