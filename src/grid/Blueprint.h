#pragma once

#include <cstdint>
#include <vector>

#include "core/ResourceStack.h"
#include "grid/GridPosition.h"
#include "platform/Object.h"

class Encounter;
class Tile;

// A cell of a blueprint's pattern; placed tiles match it by name.
struct BlueprintTile {
    GridPosition m_RelativePosition;
    const Tile* m_Tile = nullptr;
};

// What a completed blueprint pays; m_Class picks which of the fields are read.
struct BlueprintReward {
    enum class Class : std::int32_t {
        BlueprintReward,
        BlueprintRewardResource,
        BlueprintRewardDestroyTiles,
        BlueprintRewardEncounter,
        BlueprintRewardReplaceTile,
        BlueprintRewardReplaceTileAtPosition,
    };

    Class m_Class = Class::BlueprintReward;
    ResourceStack m_ResourceStack;
    const Tile* m_TilesToDestroy = nullptr;
    const Encounter* m_SockpileEncounterTemplate = nullptr;
    bool m_ReplaceTile = false;
    const Tile* m_TileToReplace = nullptr;
    const Tile* m_TileToReplaceWith = nullptr;
    bool m_ReplaceAllOfSameType = false;
    const Tile* m_TileToBeReplaced = nullptr;
    const Tile* m_TileTemplate = nullptr;
    GridPosition a_Position;
};

// A pattern of tiles the player may build anywhere, in any of four orientations.
class Blueprint : public platform::Object {
public:
    PLATFORM_OBJECT(Blueprint)
    using Object::Object;

    std::vector<BlueprintTile> m_BlueprintTiles;
    BlueprintReward m_Reward;
};
