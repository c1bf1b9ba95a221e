#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Resource.h"
#include "core/SelectableObject.h"
#include "grid/GridPosition.h"

class Encounter;

// A collectable lying on a cell, paid out when a tile is placed on it. Templates name their
// family in m_Class and a clone is made as that family's class (MakePickupOfClass).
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

    // What a saved run keeps of a pickup.
    struct SaveData {
        GridPosition m_SavedPosition;
        std::string m_SavedName;
        // What a mystery pickup holds, so a resumed run pays what was drawn; empty otherwise.
        std::string m_SavedHiddenPickupName;
    };

    // The window drops a new pickup from this height to rest, with a bounce, and plays the drop
    // sound at this volume.
    static constexpr float kDropHeight = 3.0f;
    static constexpr float kDropSeconds = 0.6f;
    static constexpr float kDropSoundVolume = 0.4f;

    Class m_Class = Class::Pickup;
    Resource m_Resource = Resource::Coins;
    // The upper bound is never paid.
    int m_AmountMin = 0;
    int m_AmountMax = 0;
    const Encounter* m_EncounterTemplate = nullptr;
    std::vector<const Pickup*> m_PossiblePickups;

    // State of a clone: when it was created, in frame-clock seconds.
    double m_CreatedAtTime = 0.0;

    virtual SaveData GetSaveData() const;
    virtual void OnCreated() {}
    // A tile was placed on the pickup's cell; the grid removes the pickup afterwards.
    virtual void OnCollected() {}

    // How far above its rest the dropping pickup is at a_Now (frame-clock seconds).
    float GetDropHeight(double a_Now) const;
};
