#pragma once

#include <vector>

#include "modifiers/Ability.h"
#include "platform/Handle.h"

class Tile;

// The abilities' classes, each made from its record with the record's values copied in.

// Fills every free cell beside a road with a tile until the wave is over; a cell where the tile
// would stand against an open road end stays free.
class AbilityCreateTemporaryTiles : public Ability {
public:
    PLATFORM_OBJECT(AbilityCreateTemporaryTiles)
    explicit AbilityCreateTemporaryTiles(const Ability& a_Record) : Ability(a_Record) {}

    // A tile drops in from this height over these seconds, each a little after the one before.
    static constexpr float kDropHeight = 0.4f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kDropStagger = 0.02f;

    // The tiles it placed, in order; a tile gone meanwhile leaves its handle empty.
    std::vector<platform::Handle<Tile>> m_SpawnedTiles;

    void OnActivated() override;
    void OnEndWave() override { DestroySpawnedTiles(); }
    void OnRemoved() override { DestroySpawnedTiles(); }

private:
    void DestroySpawnedTiles();
};

// Strikes down random enemies of the wave, as many as it names and there are.
class AbilityKillRandomEnemies : public Ability {
public:
    PLATFORM_OBJECT(AbilityKillRandomEnemies)
    explicit AbilityKillRandomEnemies(const Ability& a_Record) : Ability(a_Record) {}

    void OnActivated() override;
};

// The abilities below cost their mana and do nothing more.
class AbilityDuplicateHandReward : public Ability {
public:
    PLATFORM_OBJECT(AbilityDuplicateHandReward)
    explicit AbilityDuplicateHandReward(const Ability& a_Record) : Ability(a_Record) {}
};

class AbilityReroll : public Ability {
public:
    PLATFORM_OBJECT(AbilityReroll)
    explicit AbilityReroll(const Ability& a_Record) : Ability(a_Record) {}
};

class AbilitySpawnTreasure : public Ability {
public:
    PLATFORM_OBJECT(AbilitySpawnTreasure)
    explicit AbilitySpawnTreasure(const Ability& a_Record) : Ability(a_Record) {}
};

class AbilitySwitchHand : public Ability {
public:
    PLATFORM_OBJECT(AbilitySwitchHand)
    explicit AbilitySwitchHand(const Ability& a_Record) : Ability(a_Record) {}
};
