/*
 * Turns plain-data templates into objects of the concrete class their enum value names. Each
 * function switches on the template's family and copies the whole template into a matching
 * subclass, so the virtual hooks that run later are that family's own. The result is an unplaced
 * object owned by the caller; GridManager::CreateTile, for one, hands its tile to the scene before
 * setting cell and name. A value without a case of its own still yields an object, never null.
 */
#include "grid/GridClasses.h"

#include "combat/TileTowerProjectile.h"
#include "grid/BlueprintRewards.h"
#include "grid/PickupClasses.h"
#include "grid/SlotClasses.h"
#include "grid/TileBuildings.h"
#include "grid/TilePathVariants.h"

std::unique_ptr<Tile> MakeTileOfClass(const Tile& a_Template) {
    using Class = Tile::Class;
    switch (a_Template.m_Class) {
        case Class::TilePath:
            return std::make_unique<TilePath>(a_Template);
        case Class::TilePathStartPoint:
            return std::make_unique<TilePathStartPoint>(a_Template);
        case Class::TilePathGenerating:
            return std::make_unique<TilePathGenerating>(a_Template);
        case Class::TilePathHedge:
            return std::make_unique<TilePathHedge>(a_Template);
        case Class::TilePathRefund:
            return std::make_unique<TilePathRefund>(a_Template);
        case Class::TilePathDam:
            return std::make_unique<TilePathDam>(a_Template);
        case Class::TilePathBridge:
            return std::make_unique<TilePathBridge>(a_Template);
        // Towers are chosen in two steps: the same template goes on to MakeTowerOfClass, which
        // picks the tower's own class.
        case Class::TileTower:
            return MakeTowerOfClass(a_Template);
        case Class::TileTrap:
            return std::make_unique<TileTrap>(a_Template);
        case Class::TileFlag:
            return std::make_unique<TileFlag>(a_Template);
        case Class::TileEmpty:
            return std::make_unique<TileEmpty>(a_Template);
        // Families without hooks of their own end here. Because of this default, a newly added
        // class value compiles without a missing-case warning and its tiles act as plain ones
        // until it gets a case above.
        default:
            return std::make_unique<Tile>(a_Template);
    }
}

std::unique_ptr<Slot> MakeSlotOfType(const Slot& a_Template) {
    // With no default label, a compiler that checks enum switches can point out a type that has no
    // case. At run time such a type falls through to the plain Slot below.
    switch (a_Template.m_Type) {
        case Slot::Type::HighGround:
            return std::make_unique<SlotHighGround>(a_Template);
        case Slot::Type::DigSite:
            return std::make_unique<SlotDuplicate>(a_Template);
        case Slot::Type::Quicksand:
            return std::make_unique<SlotQuicksand>(a_Template);
        case Slot::Type::BuriedWisdom:
            return std::make_unique<SlotBuriedWisdom>(a_Template);
    }
    return std::make_unique<Slot>(a_Template);
}

std::unique_ptr<Pickup> MakePickupOfClass(const Pickup& a_Template) {
    using Class = Pickup::Class;
    switch (a_Template.m_Class) {
        case Class::PickupCurrency:
            return std::make_unique<PickupCurrency>(a_Template);
        case Class::PickupCurrencyFromIncome:
            return std::make_unique<PickupCurrencyFromIncome>(a_Template);
        case Class::PickupEncounter:
            return std::make_unique<PickupEncounter>(a_Template);
        case Class::PickupRandomPickup:
            return std::make_unique<PickupRandomPickup>(a_Template);
        case Class::Pickup:
            break;
    }
    // Building a Pickup here would slice off whatever a subclass object adds, so the template
    // clones itself. The clone comes back owned through a base type, hence the release and cast;
    // the new unique_ptr takes ownership at once.
    return std::unique_ptr<Pickup>(static_cast<Pickup*>(a_Template.CloneObject().release()));
}

std::unique_ptr<BlueprintReward> MakeBlueprintRewardOfClass(const BlueprintReward& a_Template) {
    using Class = BlueprintReward::Class;
    switch (a_Template.m_Class) {
        case Class::BlueprintRewardResource:
            return std::make_unique<BlueprintRewardResource>(a_Template);
        case Class::BlueprintRewardDestroyTiles:
            return std::make_unique<BlueprintRewardDestroyTiles>(a_Template);
        case Class::BlueprintRewardEncounter:
            return std::make_unique<BlueprintRewardEncounter>(a_Template);
        case Class::BlueprintRewardReplaceTile:
            return std::make_unique<BlueprintRewardReplaceTile>(a_Template);
        case Class::BlueprintRewardReplaceTileAtPosition:
            return std::make_unique<BlueprintRewardReplaceTileAtPosition>(a_Template);
        case Class::BlueprintReward:
            break;
    }
    // Reached by the plain class, whose case only breaks, and by a value that matches no case.
    return std::make_unique<BlueprintReward>(a_Template);
}
