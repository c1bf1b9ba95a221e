#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ExpansionUnlockable.h"

class Pickup;
class Reward;
class Tile;

// An encounter template. m_Class picks the event; the parameter fields are read only by the
// classes that name them.
class Encounter : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(Encounter)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Category : std::int32_t {
        Wave = 0,
        BonusCards = 1,
        Event = 2,
        Shop = 3,
        Newpath = 4,
        Treasure = 5,
        Relic = 6,
        None = 7,
    };
    enum class Class : std::int32_t {
        Encounter,
        EncounterRandomRewards,
        EncounterRandomRelic,
        EncounterRewardsFromList,
        EncounterRewardsFromDeck,
        EncounterShopFromGuild,
        EncounterShopFromList,
        EncounterArcheologist,
        EncounterBandits,
        EncounterBeggar,
        EncounterBuyResources,
        EncounterBuyResourcesGunsmith,
        EncounterDiceGame,
        EncounterDiscardDeckCards,
        EncounterFireSale,
        EncounterGamble,
        EncounterGenie,
        EncounterHazardFlood,
        EncounterHazardRiots,
        EncounterMagicWheel,
        EncounterMessenger,
        EncounterNewPath,
        EncounterSacrifice,
        EncounterSeer,
        EncounterSpawnTreasureChest,
        EncounterTradeOffer,
        EncounterWildfire,
    };

    Class m_Class = Class::Encounter;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // Weight when an event encounter is drawn.
    float m_ChanceToAppear = 1.0f;
    bool m_DarkenBackground = false;
    bool m_EnableGridViewToggle = false;
    Category m_Category = Category::Event;
    // Set on a clone in a run when it is done; the turn loop waits for it.
    bool m_IsCompleted = false;

    // Reward encounters.
    int m_NumRewards = 3;
    int m_ItemsPerRow = 3;
    bool m_CloseAfterFirstChoice = false;
    std::vector<const Reward*> m_PossibleRewards;
    std::vector<const Reward*> m_RewardTemplates;
    const Reward* m_RewardTileGroupTemplate = nullptr;
    // Encounters that lead to another one, or lay something down.
    const Encounter* m_PathEncounterTemplate = nullptr;
    const Encounter* m_PeekTemplate = nullptr;
    const Encounter* m_StockpileTemplate = nullptr;
    const Encounter* m_EncounterTowerRewardTemplate = nullptr;
    const Pickup* m_PickupTemplate = nullptr;
    const Tile* m_TileTemplate = nullptr;
    const Tile* m_WaterTileTemplate = nullptr;
    // Chances and stakes of the games of luck.
    float m_ChanceToLoseFight = 0.6f;
    float m_ChanceForReward = 0.2f;
    float m_WinChance = 0.5f;
    int m_Bet = 1;
    int m_Reward = 5;

    // One of the encounter's own buttons: its text key in the "Encounters" table, and whether
    // it answers now.
    struct Button {
        std::string m_LabelKey;
        bool m_IsAvailable = true;
    };

    // Called once, right after the clone is made.
    virtual void OnCreated() {}
    virtual void OnCompleted() { m_IsCompleted = true; }
    // The buttons the encounter offers now, in the order the player meets them; a press runs
    // the handler of the button at that index once.
    virtual std::vector<Button> GetButtons() const { return {}; }
    virtual void PressButton(std::size_t /*a_Index*/) {}
    // The cards on offer, for the encounters that offer any; gone ones are left out.
    virtual std::vector<Reward*> GetOfferedRewards() const { return {}; }
};
