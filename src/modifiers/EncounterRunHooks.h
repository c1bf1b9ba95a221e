/*
 * Lets the turn loop drive encounters through the RunEncounterHooks interface, without depending
 * on the manager's header. The class has no data members, so its answers change only with the
 * manager's state.
 */
#pragma once

#include "core/RunHooks.h"

// The turn loop's view of the encounters, answered by EncounterManager.
class EncounterRunHooks : public RunEncounterHooks {
public:
    void Reset() override;
    void CreateEncounterData(int a_Seed) override;
    void DestroyTempEncounters(const std::vector<const Encounter*>& a_StillRequested) override;
    void OfferDuplicateTile(const Tile& a_Tile) override;
    // The result is const, the form CreateEncounter takes as its template; GetCurrentEncounter
    // returns the running encounter, which may be changed.
    const Encounter* GetEncounterByWaveIndex(int a_Wave, bool a_IsEndless) override;
    void CreateEncounter(const Encounter& a_Template) override;
    bool HasCurrentEncounter() const override;
    bool IsCurrentEncounterCompleted() const override;
    void DestroyCurrentEncounter() override;
    void SetCurrentEncounterActive(bool a_Active) override;
    Encounter* GetCurrentEncounter() const override;
    bool IsCurrentEncounterActive() const override;
};
