#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ExpansionUnlockable.h"
#include "content/Rarity.h"
#include "core/ResourceStack.h"
#include "core/Stats.h"
#include "core/TowerType.h"
#include "core/TribeBuff.h"
#include "grid/TileGroup.h"
#include "modifiers/RewardViewer.h"
#include "platform/Handle.h"

class Ability;
class Artifact;
class Encounter;
class Pickup;
class Projectile;
class Slot;
class Tile;
class Trap;

// A card the player can claim: bonus rewards and relics alike. Templates are plain data naming
// their effect in m_Class; a clone in a run is made as that class (MakeRewardOfClass), so its
// Collect runs. The parameter fields are read only by the classes that name them.
class Reward : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(Reward)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Class : std::int32_t {
        RewardAction,
        RewardActionAbility,
        RewardActionBecomeInvincible,
        RewardActionBlueprint,
        RewardActionBuffStat,
        RewardActionBuffStatAddResource,
        RewardActionBuffTower,
        RewardActionBuffTribe,
        RewardActionCreatePickups,
        RewardActionCreateTile,
        RewardActionCreateTraps,
        RewardActionExtendIsle,
        RewardActionFillPathGaps,
        RewardActionGrowGround,
        RewardActionRemoveTilesOfType,
        RewardActionRemoveTilesOfTypeOnEdge,
        RewardActionReplaceAllTiles,
        RewardActionReplaceHandTiles,
        RewardActionReplaceProjectileGlobal,
        RewardActionSellBlueprints,
        RewardActionSetHandSize,
        RewardActionSpawnSlots,
        RewardArtifact,
        RewardEncounter,
        RewardResource,
        RewardResourceSet,
        RewardTileGroup,
        RewardTileGroupFromTile,
        RewardTileGroupRandomFromList,
        RewardTileGroupRandomTower,
    };

    static constexpr const char* kNotEnoughGoldKey = "UI_Error_NotEnoughGold";

    Class m_Class = Class::RewardAction;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // The card showing this reward; empty while none does.
    platform::Handle<RewardViewer> m_RewardViewer;
    bool m_WasCollected = false;
    // At most one per run.
    bool m_IsUnique = false;
    Rarity m_Rarity = Rarity::Common;
    // A fixed price instead of the rarity's cost.
    bool m_HasCustomPurchasePrice = false;
    int m_PurchasePrice = 0;
    // Claiming costs coins; shops set it on the clones they offer.
    bool m_IsPurchase = false;
    // For a relic: the artifact class it equips. Only one artifact per class can be worn, so a
    // relic of a class already worn is never offered. Taken from m_ArtifactTemplate.
    std::string m_ArtifactClass;

    // Parameters of the reward classes.
    const Artifact* m_ArtifactTemplate = nullptr;
    const Ability* m_Ability = nullptr;
    const Encounter* m_EncounterTemplate = nullptr;
    int m_Amount = 1;
    int m_NumBlueprints = 0;
    Stats m_Stats;
    std::vector<ResourceStack> m_ResourceStacks;
    TowerType m_TowerType = TowerType::None;
    float m_AddedDamage = 0.0f;
    int m_AddedAttackTargets = 0;
    TribeBuff m_TribeBuff;
    std::vector<const Pickup*> m_PickupTemplates;
    const Tile* m_TileTemplate = nullptr;
    bool m_IsOffIsle = false;
    const Trap* m_TrapTemplate = nullptr;
    const Tile* m_TilePathTemplate = nullptr;
    float m_Percentage = 0.1f;
    const Tile* m_TilesOfType = nullptr;
    bool m_UsePercentage = false;
    const Tile* m_ToReplace = nullptr;
    const Tile* m_ReplaceWith = nullptr;
    std::vector<const TileGroup*> m_TileGroupTemplates;
    int m_IndexOffset = 0;
    const Projectile* m_ProjectileTemplate = nullptr;
    const Slot* m_SlotTemplate = nullptr;
    // Tile-group rewards.
    const TileGroup* m_TileGroupTemplate = nullptr;
    const TileGroup* m_EmptyTileGroupTemplate = nullptr;
    std::vector<const TileGroup*> m_TileGroups;
    bool m_UseSeed = false;
    TileGroup::Category m_Category = TileGroup::Category::Tower;

    // Right after the clone is made: it takes the template's name, its identity from then on.
    virtual void OnCreated(const Reward& a_Template);
    // Tells the card, then the clone leaves the scene.
    virtual void OnDestroyed();
    // Marks the claim and books it: the unique name, the price. Every class runs this first.
    virtual void Collect();
    // The exact undo of Collect.
    virtual void UnCollect();
    // The texts as authored (string-table references, resolved by the card), or placeholders
    // when unset.
    virtual std::string GetRewardTitle() const;
    virtual std::string GetRewardDescription() const;
    // The rarity's cost or the custom price, less the run's shop reduction; at least 1.
    virtual int GetPurchasePrice() const;

    bool IsPossiblePurchaseOrFree() const;
    // The claim button: collects what is free or affordable, else says the gold is short and
    // returns false.
    bool OnCollected();
    void SetWasCollected(bool a_WasCollected);

protected:
    // a_Price less the run's shop reduction, never below 1.
    static int ReducedPrice(int a_Price);
};
