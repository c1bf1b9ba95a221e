/*
 * Turns a reward template, which names its class in a field, into a live object of that C++ class.
 * MakeRewardOfClass does only the construction and hands ownership to the caller; CreateReward
 * goes on to place the object in the scene and run OnCreated, where several classes choose their
 * content. A caller that uses MakeRewardOfClass directly, as the tile copy offer does, gets an
 * object on which OnCreated has not run.
 */
#include "modifiers/RewardFactory.h"

#include "modifiers/RewardClasses.h"
#include "platform/Scene.h"

// Each constructor takes the template as a plain Reward, so only the fields of Reward are copied;
// members added by a derived class, such as the handle to the placed group in RewardTileGroup,
// start empty.
std::unique_ptr<Reward> MakeRewardOfClass(const Reward& a_Template) {
    using Class = Reward::Class;
    // A new reward class needs a case here. With no default label, a compiler that warns about
    // unhandled enum values can point out a missing one.
    switch (a_Template.m_Class) {
        case Class::RewardAction:
            return std::make_unique<RewardAction>(a_Template);
        case Class::RewardActionAbility:
            return std::make_unique<RewardActionAbility>(a_Template);
        case Class::RewardActionBecomeInvincible:
            return std::make_unique<RewardActionBecomeInvincible>(a_Template);
        case Class::RewardActionBlueprint:
            return std::make_unique<RewardActionBlueprint>(a_Template);
        case Class::RewardActionBuffStat:
            return std::make_unique<RewardActionBuffStat>(a_Template);
        case Class::RewardActionBuffStatAddResource:
            return std::make_unique<RewardActionBuffStatAddResource>(a_Template);
        case Class::RewardActionBuffTower:
            return std::make_unique<RewardActionBuffTower>(a_Template);
        case Class::RewardActionBuffTribe:
            return std::make_unique<RewardActionBuffTribe>(a_Template);
        case Class::RewardActionCreatePickups:
            return std::make_unique<RewardActionCreatePickups>(a_Template);
        case Class::RewardActionCreateTile:
            return std::make_unique<RewardActionCreateTile>(a_Template);
        case Class::RewardActionCreateTraps:
            return std::make_unique<RewardActionCreateTraps>(a_Template);
        case Class::RewardActionExtendIsle:
            return std::make_unique<RewardActionExtendIsle>(a_Template);
        case Class::RewardActionFillPathGaps:
            return std::make_unique<RewardActionFillPathGaps>(a_Template);
        case Class::RewardActionGrowGround:
            return std::make_unique<RewardActionGrowGround>(a_Template);
        case Class::RewardActionRemoveTilesOfType:
            return std::make_unique<RewardActionRemoveTilesOfType>(a_Template);
        case Class::RewardActionRemoveTilesOfTypeOnEdge:
            return std::make_unique<RewardActionRemoveTilesOfTypeOnEdge>(a_Template);
        case Class::RewardActionReplaceAllTiles:
            return std::make_unique<RewardActionReplaceAllTiles>(a_Template);
        case Class::RewardActionReplaceHandTiles:
            return std::make_unique<RewardActionReplaceHandTiles>(a_Template);
        case Class::RewardActionReplaceProjectileGlobal:
            return std::make_unique<RewardActionReplaceProjectileGlobal>(a_Template);
        case Class::RewardActionSellBlueprints:
            return std::make_unique<RewardActionSellBlueprints>(a_Template);
        case Class::RewardActionSetHandSize:
            return std::make_unique<RewardActionSetHandSize>(a_Template);
        case Class::RewardActionSpawnSlots:
            return std::make_unique<RewardActionSpawnSlots>(a_Template);
        case Class::RewardArtifact:
            return std::make_unique<RewardArtifact>(a_Template);
        case Class::RewardEncounter:
            return std::make_unique<RewardEncounter>(a_Template);
        case Class::RewardResource:
            return std::make_unique<RewardResource>(a_Template);
        case Class::RewardResourceSet:
            return std::make_unique<RewardResourceSet>(a_Template);
        case Class::RewardTileGroup:
            return std::make_unique<RewardTileGroup>(a_Template);
        case Class::RewardTileGroupFromTile:
            return std::make_unique<RewardTileGroupFromTile>(a_Template);
        case Class::RewardTileGroupRandomFromList:
            return std::make_unique<RewardTileGroupRandomFromList>(a_Template);
        case Class::RewardTileGroupRandomTower:
            return std::make_unique<RewardTileGroupRandomTower>(a_Template);
    }
    // Reached when m_Class matches no case: the result is a plain Reward, without the effect of
    // any derived class.
    return std::make_unique<Reward>(a_Template);
}

Reward& CreateReward(const Reward& a_Template, platform::Object* a_Parent) {
    // The scene takes over ownership, so the caller gets a reference and must not delete it. The
    // cast holds because the object was just made as a Reward.
    Reward& reward =
        static_cast<Reward&>(platform::Scene::Get().Adopt(MakeRewardOfClass(a_Template), a_Parent));
    // Called after construction because a virtual call from the Reward constructor would not reach
    // the derived override. The random tile group rewards depend on it to pick their group.
    reward.OnCreated(a_Template);
    return reward;
}
