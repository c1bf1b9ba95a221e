#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DescriptionGameMode.h"
#include "grid/ShapeTexture.h"
#include "grid/TileGroup.h"
#include "modifiers/EncounterDefinition.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Blueprint;
class DescriptionTileShuffle;
class Encounter;
class Pickup;
class Reward;

// The faction a run is played with: its start, its rules and what it leaves out.
class Guild : public platform::Object {
public:
    PLATFORM_OBJECT(Guild)
    using Object::Object;

    enum class Type : std::int32_t {
        Founders = 0,
        Architects = 1,
        Merchants = 2,
        Carpenters = 3,
        Cannoneers = 4,
        Pathfinders = 5,
        Students = 6,
        Engineers = 7,
    };

    // The guild's badge as the menus and the HUD draw it: a shield of its colour bearing its
    // emblem, a letter or two.
    struct Crest {
        platform::Colour m_Colour{0.6f, 0.6f, 0.6f, 1.0f};
        std::string m_Emblem;
    };

    Type m_GuildType = Type::Founders;
    Crest m_GuildCrest;
    bool m_CanBeSelectedByPlayer = true;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // The island the run starts on, centred on the start group.
    ShapeTexture m_StartGroundLookupTexture;
    const TileGroup* m_StartTileGroupTemplate = nullptr;
    std::vector<const TileGroup*> m_NewPathTileGroups;
    int m_StartCoins = 2;
    int m_StartBridges = 1;
    int m_StartLives = 10;
    int m_StartLivesMax = 10;
    int m_StartFreeNextTiles = 0;
    int m_StartBombs = 0;
    int m_BonusIncome = 1;
    bool m_MustPlaceAdjacentToExisiting = true;
    bool m_CanCutOffPaths = false;
    bool m_CanPlaceTowersAdjacentToEachOther = true;
    std::vector<const Reward*> m_BlackMarketRewards;
    // Which kind of encounter comes at which wave, by lane mode.
    std::vector<EncounterDefinition> m_EncountersMultiLane;
    std::vector<EncounterDefinition> m_EncountersSingleLane;
    const std::vector<EncounterDefinition>& GetEncounterDescription(
        DescriptionGameMode::Lanes a_Lanes) const {
        return a_Lanes == DescriptionGameMode::Lanes::Single ? m_EncountersSingleLane
                                                             : m_EncountersMultiLane;
    }
    // Left out of the bonus rewards and the relics, by name.
    std::vector<const Reward*> m_ExcludedStockpileRewards;
    std::vector<const Encounter*> m_ExcludedEncounters;
    // Never put into the category bag, whatever the shuffle names.
    std::vector<TileGroup::Category> m_ExcludedTileGroupCategories;
    std::vector<const TileGroup*> m_ExcludedHandTileGroups;
    bool m_UseTileShuffleOverride = false;
    std::vector<const DescriptionTileShuffle*> m_TileShuffleOverrides;
    std::vector<const DescriptionTileShuffle*> m_TileShuffleOverridesFirstHand;
    // Turn-start perks of single guilds.
    const Blueprint* m_EngineersBlueprint = nullptr;
    const Pickup* m_CoinPickupTemplate = nullptr;

    // The run's clone is made as its type's class (MakeGuildOfType); the record itself does
    // nothing.
    virtual void OnBeginTurn(bool /*a_IsFirstTurn*/) {}
    // An enemy reached a crystal while the run was not invincible.
    virtual void OnLostLifeFromEnemy() {}
};
