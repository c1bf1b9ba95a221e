/*
 * Holds the turn-start perks of the guilds that have one. Each override tests its own condition
 * and then acts through the resource manager or the run's grid hooks, keeping no count of its own
 * between turns.
 */
#include "modifiers/GuildClasses.h"

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "generation/GenerationManager.h"
#include "grid/Pickup.h"
#include "platform/Localisation.h"

void GuildArchitects::OnBeginTurn(bool a_IsFirstTurn) {
    if (!a_IsFirstTurn) {
        ResourceManager::Instance().AddResource(Resource::Bridges, 1, true, false);
    }
}

void GuildBuilders::OnBeginTurn(bool a_IsFirstTurn) {
    // The first turn starts at wave 0, a multiple of ten that pays nothing.
    if (a_IsFirstTurn ||
        ResourceManager::Instance().GetResource(Resource::Wave) % kLifeEveryWaves != 0) {
        return;
    }
    ResourceManager::Instance().AddResource(Resource::Lives, 1, true, false);
    RunServices::Get().GetScreen().ShowFloatingMessage(
        platform::Localisation::Get().GetString("Campaigns", "Guild_Founders_Prompt"));
}

void GuildEngineers::OnBeginTurn(bool /*a_IsFirstTurn*/) {
    RunGridHooks& grid = *RunServices::Get().m_Grid;
    // Counts blueprints of any kind, so another open blueprint also holds this one back.
    if (m_EngineersBlueprint && grid.GetNumBlueprints() == 0) {
        grid.CreateBlueprint(*m_EngineersBlueprint);
    }
}

void GuildTraders::OnBeginTurn(bool /*a_IsFirstTurn*/) {
    if (!m_CoinPickupTemplate) {
        return;
    }
    RunGridHooks& grid = *RunServices::Get().m_Grid;
    // With nine coins lying about a tenth may still drop; with ten the turn adds none.
    if (grid.GetNumPickupsNamed(m_CoinPickupTemplate->GetName()) >= kMaxCoinsOnIsland) {
        return;
    }
    GridPosition cell;
    // The cell is used only when the search reports success; otherwise this turn brings no coin.
    if (GenerationManager::Instance().GetMerchantsDropPosition(cell)) {
        grid.CreatePickup(*m_CoinPickupTemplate, cell);
    }
}
