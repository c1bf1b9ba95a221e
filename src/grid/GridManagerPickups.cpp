/*
 * Creates pickups from templates, places them on the grid and removes them again. Placing one on a
 * random sea cell and restoring one from saved data both end in CreatePickup, which sets position
 * and name before OnCreated and registers the pickup after it.
 */
#include "content/ContentManager.h"
#include "grid/GridClasses.h"
#include "grid/GridManager.h"
#include "grid/PickupClasses.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

Pickup& GridManager::CreatePickup(const Pickup& a_PickupTemplate, GridPosition a_Position,
                                  const Pickup* a_HiddenPickup) {
    Pickup& pickup = static_cast<Pickup&>(
        platform::Scene::Get().Adopt(MakePickupOfClass(a_PickupTemplate), this));
    pickup.m_Position = a_Position;
    pickup.SetPosition(GridToWorldPosition(a_Position));
    pickup.SetName(a_PickupTemplate.GetName());
    // The window drops it in from here on.
    pickup.m_CreatedAtTime = platform::Clock::Get().GetTotalFrameTime();
    // The held pickup is handed over before OnCreated, so that call can already see it. For other
    // classes a_HiddenPickup has no effect.
    if (auto* mystery = dynamic_cast<PickupRandomPickup*>(&pickup); mystery && a_HiddenPickup) {
        mystery->HoldPickup(*a_HiddenPickup);
    }
    pickup.OnCreated();
    m_Pickups.Add(pickup);
    if (Ground* ground = GetGroundPieceByPosition(a_Position)) {
        ground->HideDecals();
    }
    return pickup;
}

Pickup* GridManager::CreatePickupAtRandomPosition(const Pickup& a_PickupTemplate) {
    const std::optional<GridPosition> cell = FindRandomPositionOffIsle();
    // (0, 0) stands for no cell, as everywhere a sea cell is asked for.
    if (!cell || *cell == GridPosition{}) {
        return nullptr;
    }
    // Ground comes first, so that CreatePickup finds a piece in the cell and hides its decals.
    CreateGround(*cell, Ground::Type::Cliff, true);
    Pickup& pickup = CreatePickup(a_PickupTemplate, *cell);
    CalculateGroundBounds();
    return &pickup;
}

Pickup* GridManager::RestorePickup(const Pickup::SaveData& a_SaveData) {
    const ContentManager& content = ContentManager::Instance();
    const Pickup* pickupTemplate = content.GetPickupTemplateByName(a_SaveData.m_SavedName);
    // A saved name with no template restores nothing, and the caller gets null.
    if (!pickupTemplate) {
        return nullptr;
    }
    // A hidden pickup whose template is gone is drawn again rather than lost.
    const Pickup* hidden =
        a_SaveData.m_SavedHiddenPickupName.empty()
            ? nullptr
            : content.GetPickupTemplateByName(a_SaveData.m_SavedHiddenPickupName);
    return &CreatePickup(*pickupTemplate, a_SaveData.m_SavedPosition, hidden);
}

void GridManager::DestroyPickup(Pickup& a_Pickup) {
    // Leaves the registry while the object is still alive, so lookups stop returning it before it
    // is destroyed.
    m_Pickups.Remove(a_Pickup);
    platform::Scene::Get().Destroy(&a_Pickup);
}
