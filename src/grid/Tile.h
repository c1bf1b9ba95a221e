#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/Range.h"
#include "core/ResourceStack.h"
#include "core/SelectableObject.h"
#include "core/TowerType.h"
#include "core/Tribe.h"
#include "grid/GridPosition.h"
#include "platform/Handle.h"

class Encounter;
class Projectile;
class Slot;
class TileGroup;
class TowerTemplate;
class Trap;

// One occupant of one cell. Templates name their behaviour family in m_Class and a clone is made
// as that family's class (MakeTileOfClass); the authored fields below the common ones are read
// only by the families that name them.
class Tile : public SelectableObject {
public:
    PLATFORM_OBJECT(Tile)
    using SelectableObject::SelectableObject;

    enum class Class : std::int32_t {
        Tile,
        TilePath,
        TilePathStartPoint,
        TilePathGenerating,
        TilePathHedge,
        TilePathRefund,
        TilePathDam,
        TilePathBridge,
        TileTower,
        TileTrap,
        TileFlag,
        TileArchive,
        TileBooster,
        TileDestroyAdjacent,
        TileEmpty,
        TileFactory,
        TileFishingHut,
        TileGainStockpile,
        TileGarden,
        TilePlaza,
        TileRandom,
        TileRewardOnDestroyed,
        TileRewardSurround,
        TileStoneMason,
        TileUniversity,
        TileWater,
        TileWell,
    };

    Class m_Class = Class::Tile;
    bool m_CanBeSelected = false;
    bool m_HideGroundUnderneath = false;
    bool m_CanBeUpgraded = false;
    bool m_FixGraphicsRotation = true;
    bool m_CanBlockPaths = false;
    bool m_CanPlaceOutside = false;
    bool m_CanBePlacedWithoutBommbs = false;
    Tribe m_Tribe = Tribe::None;

    // Roads: the open sides, before any rotation.
    bool m_ConnectorTop = false;
    bool m_ConnectorRight = false;
    bool m_ConnectorBottom = false;
    bool m_ConnectorLeft = false;
    float m_HeightOffset = 0.0f;

    // Towers and traps: the combat template the tile stands for.
    const TowerTemplate* m_TowerTemplate = nullptr;
    TowerType m_TowerType = TowerType::None;
    const Trap* m_TrapTemplate = nullptr;

    // Flags.
    bool m_GiveCoinsPerGroundRaised = false;
    const Range* m_RangeTemplate = nullptr;

    // Boosters.
    bool m_IsAdditive = false;
    bool m_AffectDiagonallyAdjacent = false;
    float m_DamageBoostPercentage = 0.0f;
    float m_AttackSpeedBoostPercentage = 0.0f;
    Tribe m_AffectedTribe = Tribe::None;
    TowerType m_AffectedTowers = TowerType::None;
    bool m_OverrideTargetingMode = false;
    Range::TargetingMode m_TargetingMode = Range::TargetingMode::LowestHealth;
    // What the towers it boosts fire instead of their type's projectile, or none.
    const Projectile* m_ProjectileOverride = nullptr;

    // Buildings that request an encounter (factory, stockpile, surround, reward on destroyed).
    const Encounter* m_EncounterTemplate = nullptr;
    int m_NumAdjacentWaterTilesNeeded = 2;
    // Tiles that make tiles: generating road, plaza, random tile, stone mason.
    const Tile* m_TileTemplate = nullptr;
    std::vector<const Tile*> m_PossibleTileTemplates;
    std::vector<GridPosition> m_Directions{{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    // Paying buildings.
    std::vector<ResourceStack> m_Resources;
    int m_NumBlueprints = 0;
    bool m_IncludeDiagonals = true;

    // State of a clone in a run.
    // Set once the tile is placed; towers act only after it.
    bool m_WasPlaced = false;
    // Quarter turns applied so far, 0 to 3.
    int m_Rotation = 0;
    int m_Level = 0;
    // One-shot flag of buildings, saved with the tile.
    bool m_WasActivated = false;
    // The group carrying the tile while it is held; empty once placed.
    platform::Handle<TileGroup> m_TileGroup;
    platform::Handle<Slot> m_SlotLastMovedOver;

    bool IsRoad() const { return m_Class >= Class::TilePath && m_Class <= Class::TilePathBridge; }

    // Hooks of the tile's life on the grid; the families override a few.
    virtual void OnCreated(TileGroup* a_TileGroup);
    // Raised by the grid when a placed tile is removed, before its object goes.
    virtual void OnDestroyed();
    virtual void OnSpawnedOnGrid() { CalculateGridPosition(); }
    virtual void OnPlaced(bool a_FromSaveGameState);
    virtual void OnBeginTurn() {}
    virtual void OnBeginWave() {}
    virtual void OnEndWave() {}
    virtual void OnGridChanged() {}
    virtual void OnMoved();
    virtual void OnRotated();

    // The cell under the tile's world position.
    void CalculateGridPosition();
    // Same family, and for towers the same tower family: what "exactly this class" means for
    // templates and clones alike.
    bool HasSameClassAs(const Tile& a_Other) const;
};
