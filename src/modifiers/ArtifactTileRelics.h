#pragma once

#include "modifiers/ArtifactRelic.h"

// Relics that answer tiles being placed, bombed or destroyed: they move the hand on, destroy or
// replace the tile, offer a copy of it, or pay for it. A relic that destroys or replaces the
// placed tile ends the placement hooks for it: later relics hear only of tiles still placed.

class ArtifactAdvanceHandCardsOnTilePlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactAdvanceHandCardsOnTilePlacement)
    explicit ArtifactAdvanceHandCardsOnTilePlacement(const Artifact& a_Record);

    const Tile* m_TilesOfType;

    void OnTilePlaced(Tile& a_Tile) override;
};

// A tile placed beside one of the affected class is destroyed, and the relics hear of it.
class ArtifactDestroyTileOnAdjacentTilePlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactDestroyTileOnAdjacentTilePlacement)
    explicit ArtifactDestroyTileOnAdjacentTilePlacement(const Artifact& a_Record);

    const Tile* m_AffectedTileType;

    void OnTilePlaced(Tile& a_Tile) override;
};

// A tile of the affected class is destroyed as it is placed, quietly.
class ArtifactDestroyTileOnPlacement : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactDestroyTileOnPlacement)
    explicit ArtifactDestroyTileOnPlacement(const Artifact& a_Record);

    const Tile* m_AffectedTileType;

    void OnTilePlaced(Tile& a_Tile) override;
};

class ArtifactDuplicateDestroyedTiles : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactDuplicateDestroyedTiles)
    using ArtifactRelic::ArtifactRelic;

    void OnTileBombed(platform::Object& a_Tile) override;
};

// Every destroyed tile, of any kind, requests one encounter.
class ArtifactEncounterOnTileDestroyed : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactEncounterOnTileDestroyed)
    explicit ArtifactEncounterOnTileDestroyed(const Artifact& a_Record);

    const Encounter* m_EncounterTemplate;

    void OnTileDestroyed(Tile& a_Tile) override;
};

// Puts the result tile in the place of a placed tile. The new tile tells no relic, so a
// replacement never sets off another.
class ArtifactReplacingRelic : public ArtifactRelic {
public:
    explicit ArtifactReplacingRelic(const Artifact& a_Record);

    const Tile* m_AffectedTileType;
    const Tile* m_TileResultTemplate;

protected:
    void Replace(Tile& a_Tile) const;
};

class ArtifactReplaceTileOnPlacement : public ArtifactReplacingRelic {
public:
    PLATFORM_OBJECT(ArtifactReplaceTileOnPlacement)
    using ArtifactReplacingRelic::ArtifactReplacingRelic;

    void OnTilePlaced(Tile& a_Tile) override;
};

// A tower placed beside a tile of the affected class becomes the result tile.
class ArtifactReplaceTowerOnAdjacentTilePlacement : public ArtifactReplacingRelic {
public:
    PLATFORM_OBJECT(ArtifactReplaceTowerOnAdjacentTilePlacement)
    using ArtifactReplacingRelic::ArtifactReplacingRelic;

    void OnTilePlaced(Tile& a_Tile) override;
};

// Pays once when equipped, and for every destroyed tile of its class (of any class without one).
class ArtifactResourceOnTileDestroyed : public ArtifactResourceRelic {
public:
    PLATFORM_OBJECT(ArtifactResourceOnTileDestroyed)
    explicit ArtifactResourceOnTileDestroyed(const Artifact& a_Record);

    const Tile* m_TileOfType;

    void OnCreated(bool a_FromSaveState) override;
    void OnTileDestroyed(Tile& a_Tile) override;
};

// A tower that completes a row of three towers of its type is offered again as a copy.
class ArtifactSpawnCopyOfTile : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactSpawnCopyOfTile)
    using ArtifactRelic::ArtifactRelic;

    static constexpr int kConnectedTowers = 2;

    void OnTilePlaced(Tile& a_Tile) override;
};
