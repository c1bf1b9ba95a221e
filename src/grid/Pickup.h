#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Resource.h"
#include "core/SelectableObject.h"

class Encounter;

// A collectable lying on a cell, paid out when a tile is placed on it.
class Pickup : public SelectableObject {
public:
    PLATFORM_OBJECT(Pickup)
    using SelectableObject::SelectableObject;

    enum class Class : std::int32_t {
        Pickup,
        PickupCurrency,
        PickupCurrencyFromIncome,
        PickupEncounter,
        PickupRandomPickup,
    };

    Class m_Class = Class::Pickup;
    Resource m_Resource = Resource::Coins;
    // The upper bound is never paid.
    int m_AmountMin = 0;
    int m_AmountMax = 0;
    const Encounter* m_EncounterTemplate = nullptr;
    std::vector<const Pickup*> m_PossiblePickups;

    // A tile was placed on the pickup's cell; the grid removes the pickup afterwards.
    virtual void OnCollected() {}
};
