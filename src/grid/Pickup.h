#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Resource.h"
#include "platform/Object.h"

class Encounter;

// A collectable lying on a cell, paid out when a tile is placed on it.
class Pickup : public platform::Object {
public:
    PLATFORM_OBJECT(Pickup)
    using Object::Object;

    enum class Class : std::int32_t {
        Pickup,
        PickupCurrency,
        PickupCurrencyFromIncome,
        PickupEncounter,
        PickupRandomPickup,
    };

    Class m_Class = Class::Pickup;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    Resource m_Resource = Resource::Coins;
    // The upper bound is never paid.
    int m_AmountMin = 0;
    int m_AmountMax = 0;
    const Encounter* m_EncounterTemplate = nullptr;
    std::vector<const Pickup*> m_PossiblePickups;
};
