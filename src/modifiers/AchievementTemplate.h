/*
 * Describes an achievement as plain data: m_Class selects the rule, and one flat set of parameters
 * serves all the rules. There is no behaviour here beyond what Achievement brings.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceStack.h"
#include "persistence/Achievement.h"

class Tile;
class Trap;

// An achievement or training mission as authored: its rule class, texts and parameters.
class AchievementTemplate : public Achievement {
public:
    PLATFORM_OBJECT(AchievementTemplate)
    using Achievement::Achievement;

    // Values are implicit and count from 0, so an entry inserted in the middle shifts the number
    // of every later one.
    enum class Class : std::int32_t {
        AchievementBuildOverSameSpot,
        AchievementBuildRectangle,
        AchievementBuildRoad,
        AchievementBuildTileChunk,
        AchievementCoverGrounds,
        AchievementExtendIsleByAmount,
        AchievementExtendIsleWidth,
        AchievementGameComplete,
        AchievementGameOver,
        AchievementMoat,
        AchievementOwnResources,
        AchievementPassTiles,
        AchievementPlaceRoadConnection,
        AchievementReachPathsWithTower,
        AchievementReachWave,
        AchievementSkipTile,
        AchievementSurroundTrap,
    };

    // The default is set explicitly because the zero value is AchievementBuildOverSameSpot, not
    // this one.
    Class m_Class = Class::AchievementGameComplete;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    bool m_IsHidden = false;
    bool m_IsTrainingMission = false;
    // Parameters; each rule class reads the ones it names.
    int m_Amount = 0;
    int m_RectangleSize = 3;
    int m_Length = 0;
    // Null unless a record sets it; the record points at the tile and does not delete it.
    const Tile* m_TileType = nullptr;
    int m_RequiredChunkSize = 10;
    int m_MinTilesAdded = 0;
    int m_Wave = 0;
    bool m_WithoutLoosingLives = false;
    std::vector<ResourceStack> m_Resources;
    int m_MinPathTiles = 7;
    const Trap* m_SpikeTrapTemplate = nullptr;
};
