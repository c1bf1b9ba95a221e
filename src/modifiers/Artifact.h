/*
 * Describes a relic as plain data: m_Class selects the effect, and the fields below are a shared
 * pool from which an effect takes what it needs. A relic class can copy its fields at
 * construction, as ArtifactDealDamageToSpawningEnemies does, and later changes to the record then
 * do not reach it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/ResourceStack.h"
#include "modifiers/Encounter.h"
#include "platform/Object.h"

class Tile;

// A relic's passive effect; m_Class picks the hooks it answers and which fields it reads.
class Artifact : public platform::Object {
public:
    PLATFORM_OBJECT(Artifact)
    using Object::Object;

    // Values are implicit and follow the order of the list, so inserting or reordering entries
    // changes the numbers of those after them.
    enum class Class : std::int32_t {
        Artifact,
        ArtifactAdvanceHandCardsOnTilePlacement,
        ArtifactDealDamageToSpawningEnemies,
        ArtifactDestroyTileOnAdjacentTilePlacement,
        ArtifactDestroyTileOnPlacement,
        ArtifactDuplicateDestroyedTiles,
        ArtifactEncounterOnTileDestroyed,
        ArtifactExtendIslandOnTilePlacement,
        ArtifactExtendIslandOnTowerPlacement,
        ArtifactReduceRerollCost,
        ArtifactReplaceTileOnPlacement,
        ArtifactReplaceTowerOnAdjacentTilePlacement,
        ArtifactResourceChanceOnBeginTurn,
        ArtifactResourceOnAdjacentTilePlacement,
        ArtifactResourceOnBeginTurn,
        ArtifactResourceOnBlueprintCompleted,
        ArtifactResourceOnEdgeTilePlacement,
        ArtifactResourceOnEncounter,
        ArtifactResourceOnPassTurn,
        ArtifactResourceOnPerfectWave,
        ArtifactResourceOnResourceSpent,
        ArtifactResourceOnSkipStockpile,
        ArtifactResourceOnTileDestroyed,
        ArtifactResourceOnZeroResource,
        ArtifactSpawnCopyOfTile,
    };

    Class m_Class = Class::Artifact;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // Tiles the effect watches or makes; matched by exact class.
    const Tile* m_TilesOfType = nullptr;
    const Tile* m_AffectedTileType = nullptr;
    const Tile* m_TileResultTemplate = nullptr;
    const Tile* m_TileOfType = nullptr;
    const Encounter* m_EncounterTemplate = nullptr;
    // A fraction, not a number out of 100: 0.1 takes 4 from an enemy with 40 health.
    float m_DamagePercentage = 0.1f;
    // At the default of 0 the spawn damage effect hurts no enemy.
    int m_NumEnemiesPerWave = 0;
    Resource m_Resource = Resource::Coins;
    int m_Amount = 0;
    float m_Chance = 0.0f;
    int m_TurnsToCharge = 1;
    ResourceStack m_ResourcesGained;
    ResourceStack m_ResourcePerTile;
    Encounter::Category m_EncounterCategory = Encounter::Category::None;
    // These default to Coins, so a field left unset reads as a real resource and not as none.
    Resource m_ResourceSpent = Resource::Coins;
    Resource m_ResourceGained = Resource::Coins;
    int m_Buffer = 0;
    Resource m_InputResource = Resource::Coins;
    Resource m_RewardResource = Resource::Coins;
};
