#pragma once

#include <string>

#include "grid/Pickup.h"
#include "platform/Handle.h"

// Pays a random amount of a resource, from m_AmountMin up to but not including m_AmountMax.
class PickupCurrency : public Pickup {
public:
    PLATFORM_OBJECT(PickupCurrency)
    explicit PickupCurrency(const Pickup& a_Template) : Pickup(a_Template) {}

    void OnCollected() override;
};

// Pays as much of a resource as the run's income is at the time.
class PickupCurrencyFromIncome : public Pickup {
public:
    PLATFORM_OBJECT(PickupCurrencyFromIncome)
    explicit PickupCurrencyFromIncome(const Pickup& a_Template) : Pickup(a_Template) {}

    void OnCollected() override;
};

// An encounter token: collecting it requests its encounter.
class PickupEncounter : public Pickup {
public:
    PLATFORM_OBJECT(PickupEncounter)
    explicit PickupEncounter(const Pickup& a_Template) : Pickup(a_Template) {}

    void OnCollected() override;
};

// A mystery: it holds one pickup of its list, drawn when it is created, and pays what that one
// pays.
class PickupRandomPickup : public Pickup {
public:
    PLATFORM_OBJECT(PickupRandomPickup)
    explicit PickupRandomPickup(const Pickup& a_Template) : Pickup(a_Template) {}

    // The pickup it holds, a hidden child; empty while it holds none.
    platform::Handle<Pickup> m_Pickup;
    // Its template's name: what a saved run keeps, so a resumed run cannot draw again.
    std::string m_HiddenPickupName;

    SaveData GetSaveData() const override;
    // Draws from the list, unless it already holds a pickup (a restored one).
    void OnCreated() override;
    void OnCollected() override;

    // Holds a clone of the template, in place of what it held.
    void HoldPickup(const Pickup& a_Template);
};
