#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/Range.h"
#include "core/ResourceStack.h"
#include "core/TowerType.h"
#include "core/Tribe.h"
#include "grid/GridPosition.h"
#include "platform/Object.h"

class Encounter;
class TowerTemplate;
class Trap;

// A tile template: one occupant of one cell. The behaviour family is named by m_Class; the
// fields below the common ones are read only by the classes that name them.
class Tile : public platform::Object {
public:
    PLATFORM_OBJECT(Tile)
    using Object::Object;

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
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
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

    bool IsRoad() const { return m_Class >= Class::TilePath && m_Class <= Class::TilePathBridge; }
};
