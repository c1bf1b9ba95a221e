#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ResourceStack.h"
#include "grid/GridPosition.h"
#include "platform/Handle.h"
#include "platform/Object.h"

class Encounter;
class Tile;

// A cell of a blueprint's pattern; placed tiles match it by name.
struct BlueprintTile {
    GridPosition m_RelativePosition;
    const Tile* m_Tile = nullptr;
};

// What a completed blueprint pays. The template is plain data naming its family in m_Class; a
// completion makes a reward of that family (MakeBlueprintRewardOfClass), which pays once.
class BlueprintReward {
public:
    enum class Class : std::int32_t {
        BlueprintReward,
        BlueprintRewardResource,
        BlueprintRewardDestroyTiles,
        BlueprintRewardEncounter,
        BlueprintRewardReplaceTile,
        BlueprintRewardReplaceTileAtPosition,
    };

    BlueprintReward() = default;
    BlueprintReward(const BlueprintReward&) = default;
    BlueprintReward& operator=(const BlueprintReward&) = default;
    virtual ~BlueprintReward() = default;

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
    // A cell of the pattern as authored, before any turn.
    GridPosition a_Position;

    // State of a reward paying out: the matched tiles, in pattern order.
    std::vector<platform::Handle<Tile>> m_UsedTiles;

    // The pattern was found with its origin on a_PositionOffset, turned a_Rotations quarter
    // turns. The base keeps the tiles and tells the player; the families then pay.
    virtual void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles,
                            GridPosition a_PositionOffset, int a_Rotations);
};

// A pattern of tiles the player may build anywhere, in any of four orientations (never mirrored).
class Blueprint : public platform::Object {
public:
    PLATFORM_OBJECT(Blueprint)
    using Object::Object;

    std::vector<BlueprintTile> m_BlueprintTiles;
    BlueprintReward m_Reward;

    // A pattern cell turned a_Rotations quarter turns counter-clockwise seen from above.
    static GridPosition RotatePosition(GridPosition a_Position, int a_Rotations);
    // The pattern turned a_Rotations quarter turns; 0 is the pattern as authored.
    std::vector<BlueprintTile> GetRotatedTiles(int a_Rotations) const;
    // The records whose tile has a_Tile's name.
    static std::vector<BlueprintTile> GetAllBlueprintTilesOfType(
        const Tile& a_Tile, const std::vector<BlueprintTile>& a_RotatedTiles);
    // The placed tiles on the pattern's cells with its origin on a_OffsetPosition, in record
    // order; none when a cell is empty or holds a tile of another name.
    static std::optional<std::vector<Tile*>> CompareBlueprintTiles(
        const std::vector<BlueprintTile>& a_BlueprintTiles, GridPosition a_OffsetPosition);

    // The most pattern cells standing built at once, in any orientation around a placed tile.
    int GetMostCellsBuilt() const;
};
