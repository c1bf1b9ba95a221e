/*
 * Passes the turn loop's encounter calls on to the EncounterManager singleton. It keeps nothing
 * itself and fetches the instance anew on each call, so no pointer to the manager is held between
 * calls. Most methods forward their arguments unchanged; the exceptions read the manager's fields
 * directly.
 */
#include "modifiers/EncounterRunHooks.h"

#include "modifiers/EncounterManager.h"
#include "modifiers/TileCopyOffer.h"

void EncounterRunHooks::Reset() {
    EncounterManager::Instance().Reset();
}

void EncounterRunHooks::CreateEncounterData(int a_Seed) {
    EncounterManager::Instance().CreateEncounterData(a_Seed);
}

void EncounterRunHooks::DestroyTempEncounters(
    const std::vector<const Encounter*>& a_StillRequested) {
    EncounterManager::Instance().DestroyTempEncounters(a_StillRequested);
}

// Not a plain forward: the manager only supplies the two templates, and OfferTileCopy makes the
// offer from them and the tile.
void EncounterRunHooks::OfferDuplicateTile(const Tile& a_Tile) {
    const EncounterManager& manager = EncounterManager::Instance();
    OfferTileCopy(a_Tile, manager.m_DuplicateEncounterTemplate, manager.m_DuplicateRewardTemplate);
}

const Encounter* EncounterRunHooks::GetEncounterByWaveIndex(int a_Wave, bool a_IsEndless) {
    return EncounterManager::Instance().GetEncounterByWaveIndex(a_Wave, a_IsEndless);
}

void EncounterRunHooks::CreateEncounter(const Encounter& a_Template) {
    EncounterManager::Instance().CreateEncounter(a_Template);
}

bool EncounterRunHooks::HasCurrentEncounter() const {
    // Asks the handle, not a stored flag, so an encounter that was destroyed elsewhere no longer
    // counts as current.
    return EncounterManager::Instance().m_CurrentEncounter.IsAlive();
}

bool EncounterRunHooks::IsCurrentEncounterCompleted() const {
    return EncounterManager::Instance().IsCurrentEncounterCompleted();
}

void EncounterRunHooks::DestroyCurrentEncounter() {
    EncounterManager::Instance().DestroyCurrentEncounter();
}

void EncounterRunHooks::SetCurrentEncounterActive(bool a_Active) {
    EncounterManager::Instance().SetCurrentEncounterActive(a_Active);
}

// Check the result for null, or ask HasCurrentEncounter first: the handle may have no live
// encounter behind it.
Encounter* EncounterRunHooks::GetCurrentEncounter() const {
    return EncounterManager::Instance().m_CurrentEncounter.Get();
}

bool EncounterRunHooks::IsCurrentEncounterActive() const {
    return EncounterManager::Instance().IsCurrentEncounterActive();
}
