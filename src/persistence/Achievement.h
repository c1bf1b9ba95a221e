#pragma once

#include <cstdint>

#include "platform/Object.h"

// A small rule that watches a run and completes once; its type is the key its completion is
// kept under in the player's save data. The rule classes and their hooks come with the
// achievements manager.
class Achievement : public platform::Object {
public:
    PLATFORM_OBJECT(Achievement)
    using Object::Object;

    enum class Type : std::int32_t {
        PlaceTileOnSameSpot = 0,
        ReachWaveWithoutLosingLives = 1,
        CoverAllGround = 2,
        DefeatAtLastWave = 3,
        BuildGardenSquare = 4,
        BuildStraightRoad = 5,
        HoldOnToCoins = 6,
        BuildLake = 7,
        ExtendIsleWidth = 8,
        BuildMoat = 9,
        Spearhead = 10,
        TrainingIncome = 11,
        TrainingTowerReach = 12,
        TrainingExtendIsleByAmount = 13,
        TrainingSkipTiles = 14,
        TrainingPlaceRoadConnection = 15,
        TrainingMissionPassHandTiles = 16,
        TrainingMissionBuildPathOfLength = 17,
    };

    Type m_Type = Type::PlaceTileOnSameSpot;
};
