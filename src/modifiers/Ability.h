#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

class Tile;
class TileGroup;

// An activatable power paid with mana; a run holds at most one.
class Ability : public platform::Object {
public:
    PLATFORM_OBJECT(Ability)
    using Object::Object;

    enum class Class : std::int32_t {
        Ability,
        AbilityCreateTemporaryTiles,
        AbilityKillRandomEnemies,
        AbilityDuplicateHandReward,
        AbilityReroll,
        AbilitySpawnTreasure,
        AbilitySwitchHand,
    };
    enum class Availability : std::int32_t { Placement = 0, Wave = 1 };

    Class m_Class = Class::Ability;
    // Localisation keys; the description also describes the reward that grants the ability.
    std::string m_Title;
    std::string m_Description;
    int m_ManaCost = 0;
    // The phases in which its button can be used.
    std::vector<Availability> m_Availabilities;
    bool IsAvailableIn(Availability a_Availability) const {
        return std::find(m_Availabilities.begin(), m_Availabilities.end(), a_Availability) !=
               m_Availabilities.end();
    }
    const Tile* m_TileToSpawn = nullptr;
    int m_Amount = 1;
    const TileGroup* m_TileGroupTemplate = nullptr;

    // The run's clone is made as its class (MakeAbilityOfClass); the record itself does nothing.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnEndWave() {}
    // Replaced by another ability: what it left on the island goes with it.
    virtual void OnRemoved() {}
};
