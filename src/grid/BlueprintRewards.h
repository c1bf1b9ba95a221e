#pragma once

#include "grid/Blueprint.h"

// Gains m_ResourceStack.
class BlueprintRewardResource : public BlueprintReward {
public:
    explicit BlueprintRewardResource(const BlueprintReward& a_Template)
        : BlueprintReward(a_Template) {}

    void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles, GridPosition a_PositionOffset,
                    int a_Rotations) override;
};

// Destroys the matched tiles of m_TilesToDestroy's class.
class BlueprintRewardDestroyTiles : public BlueprintReward {
public:
    explicit BlueprintRewardDestroyTiles(const BlueprintReward& a_Template)
        : BlueprintReward(a_Template) {}

    void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles, GridPosition a_PositionOffset,
                    int a_Rotations) override;
};

// Optionally replaces matched tiles, then requests its encounter.
class BlueprintRewardEncounter : public BlueprintReward {
public:
    explicit BlueprintRewardEncounter(const BlueprintReward& a_Template)
        : BlueprintReward(a_Template) {}

    void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles, GridPosition a_PositionOffset,
                    int a_Rotations) override;
};

// Replaces the last matched tile of m_TileToBeReplaced's class, or all of them.
class BlueprintRewardReplaceTile : public BlueprintReward {
public:
    explicit BlueprintRewardReplaceTile(const BlueprintReward& a_Template)
        : BlueprintReward(a_Template) {}

    void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles, GridPosition a_PositionOffset,
                    int a_Rotations) override;
};

// Replaces the matched tile on the pattern cell a_Position, turned as the match was.
class BlueprintRewardReplaceTileAtPosition : public BlueprintReward {
public:
    explicit BlueprintRewardReplaceTileAtPosition(const BlueprintReward& a_Template)
        : BlueprintReward(a_Template) {}

    void OnRewarded(const std::vector<Tile*>& a_BlueprintTiles, GridPosition a_PositionOffset,
                    int a_Rotations) override;
};
