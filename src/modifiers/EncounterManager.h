#pragma once

#include <vector>

#include "modifiers/Encounter.h"
#include "modifiers/EncounterDefinition.h"
#include "modifiers/EncounterHeader.h"
#include "modifiers/EncounterPreset.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

class Reward;

// Which encounter belongs to a wave, by the run guild's schedule for the run's lane mode; the one
// encounter running between waves, from its start until the turn loop destroys it; and the
// encounter templates other rules make during a run. The turn loop owns the queue of requests.
class EncounterManager : public platform::Singleton<EncounterManager> {
public:
    PLATFORM_OBJECT(EncounterManager)

    // In Endless the schedule repeats with this period.
    static constexpr int kEndlessSchedulePeriod = 40;

    platform::Handle<Encounter> m_CurrentEncounter;
    std::vector<EncounterPreset> m_EncounterPresets;
    // What the fixed slots of a schedule bring.
    const Encounter* m_EncounterNewPath = nullptr;
    const Encounter* m_EncounterBlackMarket = nullptr;
    const Encounter* m_EncounterBonusCards = nullptr;
    const Encounter* m_EncounterRelic = nullptr;
    // The one-card encounter and its card that offer a copy of a tile.
    const Encounter* m_DuplicateEncounterTemplate = nullptr;
    const Reward* m_DuplicateRewardTemplate = nullptr;
    EncounterHeader m_HeaderTemplate{"EncounterHeader"};
    platform::Handle<EncounterHeader> m_Header;
    std::vector<platform::Handle<Encounter>> m_StoredTempEncounterTemplates;

    void OnCreated() {}

    // An event slot draws a fresh encounter from the encounter stream on every call; wave,
    // treasure and empty slots bring none.
    const Encounter* GetEncounterTemplateByCategory(Encounter::Category a_Category);
    // The first schedule line of the wave (wrapped into the period when a_Loop is set).
    const Encounter* GetEncounterByWaveIndex(int a_WaveIndex, bool a_Loop);
    Encounter::Category GetEncounterCategoryByWaveIndex(int a_WaveIndex, bool a_Loop) const;

    // The presets of a new run: every event line takes one draw from the encounter stream. Kept
    // as they are when a restored run has set them, so a resumed run draws nothing again.
    void CreateEncounterData(int a_Seed);
    void RestoreEncounterData(const std::vector<EncounterPreset::SaveData>& a_Presets);

    // The clone of the template becomes the current encounter, with its header.
    Encounter& CreateEncounter(const Encounter& a_Template);
    bool IsCurrentEncounterCompleted() const;
    void DestroyCurrentEncounter();
    // Shows or hides the current encounter and its header together.
    void SetCurrentEncounterActive(bool a_Active);
    bool IsCurrentEncounterActive() const { return m_IsCurrentEncounterActive; }

    // A template made during the run, owned here until the next turn starts or the run ends.
    Encounter& StoreTempEncounterTemplate(const Encounter& a_Template);
    // Those a request still names are kept: the turn loop would run a freed template.
    void DestroyTempEncounters(const std::vector<const Encounter*>& a_StillRequested = {});
    void DestroyAllEncounterData();
    // The end of a run: temporary templates, the current encounter, the presets.
    void Reset();

private:
    const EncounterDefinition* FindDefinition(int a_WaveIndex, bool a_Loop) const;

    bool m_ArePresetsRestored = false;
    bool m_IsCurrentEncounterActive = true;
};
