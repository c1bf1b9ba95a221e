#pragma once

#include <memory>
#include <string>

#include "modifiers/Reward.h"
#include "platform/Handle.h"

// The reward classes a clone is made as. Each reads the template fields its table row names;
// every Collect runs the base booking first.

// ---- Actions (RewardActions.cpp) ----

class RewardAction : public Reward {
public:
    PLATFORM_OBJECT(RewardAction)
    explicit RewardAction(const Reward& a_Template) : Reward(a_Template) {}
};

class RewardActionAbility : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionAbility)
    using RewardAction::RewardAction;

    void Collect() override;
    std::string GetRewardDescription() const override;
};

class RewardActionBecomeInvincible : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionBecomeInvincible)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionBlueprint : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionBlueprint)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionBuffStat : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionBuffStat)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionBuffStatAddResource : public RewardActionBuffStat {
public:
    PLATFORM_OBJECT(RewardActionBuffStatAddResource)
    using RewardActionBuffStat::RewardActionBuffStat;

    void Collect() override;
};

class RewardActionBuffTower : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionBuffTower)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionBuffTribe : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionBuffTribe)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionReplaceHandTiles : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionReplaceHandTiles)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionReplaceProjectileGlobal : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionReplaceProjectileGlobal)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionSetHandSize : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionSetHandSize)
    using RewardAction::RewardAction;

    // A fixed size, not an addition.
    static constexpr int kNumHandCards = 3;

    void Collect() override;
};

// ---- Actions on the island (RewardActionsGrid.cpp, RewardActionFillPathGaps.cpp) ----

class RewardActionCreatePickups : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionCreatePickups)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionCreateTile : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionCreateTile)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionCreateTraps : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionCreateTraps)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionExtendIsle : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionExtendIsle)
    using RewardAction::RewardAction;

    void Collect() override;
};

// Closes one-cell gaps between exactly two road ends of the same lane.
class RewardActionFillPathGaps : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionFillPathGaps)
    using RewardAction::RewardAction;

    void Collect() override;

private:
    void FillGap(GridPosition a_Position);
};

class RewardActionGrowGround : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionGrowGround)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionRemoveTilesOfType : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionRemoveTilesOfType)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionRemoveTilesOfTypeOnEdge : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionRemoveTilesOfTypeOnEdge)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionReplaceAllTiles : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionReplaceAllTiles)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionSellBlueprints : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionSellBlueprints)
    using RewardAction::RewardAction;

    void Collect() override;
};

class RewardActionSpawnSlots : public RewardAction {
public:
    PLATFORM_OBJECT(RewardActionSpawnSlots)
    using RewardAction::RewardAction;

    void Collect() override;
};

// ---- Relics, encounters and resources (RewardResources.cpp) ----

class RewardArtifact : public Reward {
public:
    PLATFORM_OBJECT(RewardArtifact)
    explicit RewardArtifact(const Reward& a_Template) : Reward(a_Template) {}

    void Collect() override;
    std::string GetRewardTitle() const override;
    std::string GetRewardDescription() const override;
};

class RewardEncounter : public Reward {
public:
    PLATFORM_OBJECT(RewardEncounter)
    explicit RewardEncounter(const Reward& a_Template) : Reward(a_Template) {}

    void Collect() override;
};

class RewardResource : public Reward {
public:
    PLATFORM_OBJECT(RewardResource)
    explicit RewardResource(const Reward& a_Template) : Reward(a_Template) {}

    void Collect() override;
};

// Sets the resources to the amounts instead of adding them.
class RewardResourceSet : public Reward {
public:
    PLATFORM_OBJECT(RewardResourceSet)
    explicit RewardResourceSet(const Reward& a_Template) : Reward(a_Template) {}

    void Collect() override;
};

// ---- Tile groups (RewardTileGroups.cpp) ----

// A tile group to place: claiming it puts a clone over the grid for the player to move and turn;
// the claim can be taken back while the clone is still held.
class RewardTileGroup : public Reward {
public:
    PLATFORM_OBJECT(RewardTileGroup)
    explicit RewardTileGroup(const Reward& a_Template) : Reward(a_Template) {}

    // The clone over the grid while it is being placed.
    platform::Handle<TileGroup> m_TileGroup;

    void OnDestroyed() override;
    void Collect() override;
    void UnCollect() override;
    // Its own price less the shop reduction; the rarity is not used.
    int GetPurchasePrice() const override;

    void CreateTileGroupOnGrid();
    void DestroyTileGroupOnGrid();
    void ReplaceTileGroupTemplate(const TileGroup* a_TileGroupTemplate);
};

// One tile as a legendary group of its own.
class RewardTileGroupFromTile : public RewardTileGroup {
public:
    PLATFORM_OBJECT(RewardTileGroupFromTile)
    using RewardTileGroup::RewardTileGroup;

    // The group made at creation; shared by the clones of this reward.
    std::shared_ptr<const TileGroup> m_OwnedTileGroupTemplate;

    void OnCreated(const Reward& a_Template) override;
};

class RewardTileGroupRandomFromList : public RewardTileGroup {
public:
    PLATFORM_OBJECT(RewardTileGroupRandomFromList)
    using RewardTileGroup::RewardTileGroup;

    void OnCreated(const Reward& a_Template) override;
};

// One of the run's tower groups, priced by the rarity of the group drawn.
class RewardTileGroupRandomTower : public RewardTileGroup {
public:
    PLATFORM_OBJECT(RewardTileGroupRandomTower)
    using RewardTileGroup::RewardTileGroup;

    void OnCreated(const Reward& a_Template) override;
    int GetPurchasePrice() const override;
};
