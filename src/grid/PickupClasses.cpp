/*
 * Carries out what the pickups do when collected. The currency kinds work out an amount and pay it
 * through one shared helper, and the encounter token passes its template to the running game. The
 * mystery pickup keeps another pickup as a hidden child, chosen at creation or put there
 * beforehand through HoldPickup, and hands collection on to it.
 */
#include "grid/PickupClasses.h"

#include "content/CustomRandom.h"
#include "content/IEnumerableExtensions.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "grid/GridClasses.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// Pays a_Amount of a_Resource and floats up what was found.
void PayFound(Resource a_Resource, int a_Amount) {
    // The payment does not depend on the message, which only reports the amount just added.
    ResourceManager::Instance().AddResource(a_Resource, a_Amount, true, false);
    RunServices::Get().GetScreen().ShowFloatingMessage(
        platform::Localisation::Get().GetString("Encounters", "Encounter_SpawnTreasure") + ": " +
        ResourceManager::GetResourceIconString(a_Resource) + std::to_string(a_Amount));
}

}  // namespace

void PickupCurrency::OnCollected() {
    PayFound(m_Resource, Custom::Random::Range(m_AmountMin, m_AmountMax));
}

void PickupCurrencyFromIncome::OnCollected() {
    // What it found shows as the currency pickup's does, until a pop-up over the cell shows it.
    PayFound(m_Resource, ResourceManager::Instance().GetResource(Resource::Income));
}

void PickupEncounter::OnCollected() {
    if (m_EncounterTemplate) {
        RunServices::Get().GetGame().RequestEncounters(*m_EncounterTemplate, 1);
    }
}

Pickup::SaveData PickupRandomPickup::GetSaveData() const {
    SaveData data = Pickup::GetSaveData();
    data.m_SavedHiddenPickupName = m_HiddenPickupName;
    return data;
}

void PickupRandomPickup::OnCreated() {
    // A pickup put in place by HoldPickup before this call is kept, so the draw happens only for a
    // mystery that holds nothing yet.
    if (m_Pickup) {
        return;
    }
    // Content checks refuse an empty list; one that slipped through pays nothing.
    if (m_PossiblePickups.empty()) {
        platform::Log::Warning("The mystery pickup '" + GetName() + "' has nothing to hold.");
        return;
    }
    if (const Pickup* chosen = IEnumerableExtensions::GetRandomElement(m_PossiblePickups)) {
        HoldPickup(*chosen);
    }
}

void PickupRandomPickup::OnCollected() {
    // The hidden pickup runs its own collection, so its class decides the payment; an empty handle
    // pays nothing.
    if (Pickup* hidden = m_Pickup.Get()) {
        hidden->OnCollected();
    }
}

// The old child goes before the template is read, so a_Template must not be the pickup currently
// held.
void PickupRandomPickup::HoldPickup(const Pickup& a_Template) {
    platform::Scene& scene = platform::Scene::Get();
    scene.Destroy(m_Pickup.Get());
    Pickup& hidden = static_cast<Pickup&>(scene.Adopt(MakePickupOfClass(a_Template), this));
    hidden.SetName(a_Template.GetName());
    // The grid cell and the world position are separate values, and both must match the mystery's
    // own.
    hidden.m_Position = m_Position;
    hidden.SetPosition(GetPosition());
    m_Pickup = &hidden;
    m_HiddenPickupName = a_Template.GetName();
}
