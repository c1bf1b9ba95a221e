/*
 * Finds the encounter a wave brings and keeps the one that is running. A lookup goes from wave
 * index to schedule line to category, and from there to a fixed template or an event draw; the
 * presets hold the results for a run. CreateEncounter does not remove a previous encounter, so
 * DestroyCurrentEncounter has to come first. The scene owns the encounters and headers, and the
 * handles here are checked before use because their objects may be gone.
 */
#include "modifiers/EncounterManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "modifiers/EncounterFactory.h"
#include "modifiers/Guild.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// Resolves the guild and lane mode on each call; without a lane-mode callback the single-lane
// schedule is used.
const std::vector<EncounterDefinition>& GetRunSchedule() {
    const RunContext& context = ContentManager::Instance().m_RunContext;
    const DescriptionGameMode::Lanes lanes =
        context.m_GetLaneMode ? context.m_GetLaneMode() : DescriptionGameMode::Lanes::Single;
    return GridManager::GetRunGuild().GetEncounterDescription(lanes);
}

}  // namespace

const Encounter* EncounterManager::GetEncounterTemplateByCategory(Encounter::Category a_Category) {
    using Category = Encounter::Category;
    switch (a_Category) {
        case Category::BonusCards:
            return m_EncounterBonusCards;
        case Category::Event:
            return GenerationManager::Instance().GetEncounterTemplate();
        case Category::Shop:
            return m_EncounterBlackMarket;
        case Category::Newpath:
            return m_EncounterNewPath;
        case Category::Relic:
            return m_EncounterRelic;
        // These are named instead of left to a default, so a compiler can flag a category added
        // later; the final return covers values outside the enum.
        case Category::Wave:
        case Category::Treasure:
        case Category::None:
            return nullptr;
    }
    return nullptr;
}

const EncounterDefinition* EncounterManager::FindDefinition(int a_WaveIndex, bool a_Loop) const {
    // In C++ the remainder keeps the sign of the dividend, hence the second step: wave 85 gives 5,
    // and wave -1 gives -1, then 39. Without a_Loop a wave past the end of the schedule simply
    // finds no line.
    const int index = a_Loop ? ((a_WaveIndex % kEndlessSchedulePeriod) + kEndlessSchedulePeriod) %
                                   kEndlessSchedulePeriod
                             : a_WaveIndex;
    // A second line for the same wave never counts.
    for (const EncounterDefinition& definition : GetRunSchedule()) {
        if (definition.m_WaveIndex == index) {
            return &definition;
        }
    }
    return nullptr;
}

const Encounter* EncounterManager::GetEncounterByWaveIndex(int a_WaveIndex, bool a_Loop) {
    const EncounterDefinition* definition = FindDefinition(a_WaveIndex, a_Loop);
    return definition ? GetEncounterTemplateByCategory(definition->m_Category) : nullptr;
}

// Stops at the category and draws nothing, so unlike GetEncounterByWaveIndex it can be asked
// repeatedly without advancing the encounter stream.
Encounter::Category EncounterManager::GetEncounterCategoryByWaveIndex(int a_WaveIndex,
                                                                      bool a_Loop) const {
    const EncounterDefinition* definition = FindDefinition(a_WaveIndex, a_Loop);
    return definition ? definition->m_Category : Encounter::Category::None;
}

void EncounterManager::CreateEncounterData(int /*a_Seed*/) {
    if (m_ArePresetsRestored) {
        return;
    }
    m_EncounterPresets.clear();
    // Event lines draw in schedule order, so changing the order of this walk would change which
    // event each wave gets. Lines whose category has no template leave no preset.
    for (const EncounterDefinition& definition : GetRunSchedule()) {
        if (const Encounter* encounter = GetEncounterTemplateByCategory(definition.m_Category)) {
            m_EncounterPresets.push_back({encounter, definition.m_WaveIndex});
        }
    }
}

void EncounterManager::RestoreEncounterData(
    const std::vector<EncounterPreset::SaveData>& a_Presets) {
    m_EncounterPresets.clear();
    for (const EncounterPreset::SaveData& saved : a_Presets) {
        const EncounterPreset preset = EncounterPreset::FromSaveData(saved);
        // A saved entry whose template cannot be found is dropped, and its wave has no preset.
        if (preset.m_EncounterTemplate) {
            m_EncounterPresets.push_back(preset);
        }
    }
    // Set even if no entry survived, so CreateEncounterData does not fill the list with fresh
    // draws.
    m_ArePresetsRestored = true;
}

Encounter& EncounterManager::CreateEncounter(const Encounter& a_Template) {
    platform::Scene& scene = platform::Scene::Get();
    Encounter& encounter =
        static_cast<Encounter&>(scene.Adopt(MakeEncounterOfClass(a_Template), this));
    encounter.SetName(a_Template.GetName());
    // The current encounter is registered before OnCreated runs, so code called from there already
    // finds it through the manager.
    m_CurrentEncounter = &encounter;
    m_IsCurrentEncounterActive = true;
    encounter.OnCreated();
    // Nothing could ever complete an encounter of a class not built yet: the run goes on.
    if (!IsEncounterClassBuilt(a_Template.m_Class)) {
        platform::Log::Warning("Encounter '" + a_Template.GetName() +
                               "' is of a class that cannot run yet; it ends at once.");
        encounter.OnCompleted();
    }
    // OnCreated may have ended the encounter at once; the header is for one still running.
    if (encounter.IsAlive()) {
        EncounterHeader& header = scene.Clone(m_HeaderTemplate, this);
        header.SetEncounter(encounter);
        m_Header = &header;
    }
    return encounter;
}

bool EncounterManager::IsCurrentEncounterCompleted() const {
    const Encounter* encounter = m_CurrentEncounter.Get();
    // An empty handle counts as completed, so a turn loop waiting on this does not hang once the
    // encounter is gone.
    return !encounter || encounter->m_IsCompleted;
}

void EncounterManager::DestroyCurrentEncounter() {
    platform::Scene& scene = platform::Scene::Get();
    scene.Destroy(m_CurrentEncounter.Get());
    // Resetting the handle at once makes IsCurrentEncounterCompleted answer true from here on.
    m_CurrentEncounter.Reset();
    scene.Destroy(m_Header.Get());
    m_Header.Reset();
}

void EncounterManager::SetCurrentEncounterActive(bool a_Active) {
    m_IsCurrentEncounterActive = a_Active;
    if (EncounterHeader* header = m_Header.Get()) {
        header->m_IsShown = a_Active;
    }
}

Encounter& EncounterManager::StoreTempEncounterTemplate(const Encounter& a_Template) {
    // The copy remains template data; its m_Class picks a subclass only when it is passed to
    // CreateEncounter.
    Encounter& stored = platform::Scene::Get().Clone(a_Template, this);
    stored.SetName(a_Template.GetName());
    m_StoredTempEncounterTemplates.emplace_back(&stored);
    return stored;
}

void EncounterManager::DestroyTempEncounters(
    const std::vector<const Encounter*>& a_StillRequested) {
    platform::Scene& scene = platform::Scene::Get();
    std::vector<platform::Handle<Encounter>> kept;
    // Walks from newest to oldest, so later templates are destroyed first, and inserting at the
    // front restores the original order. With A, B, C stored and A and B requested, C is destroyed
    // and kept grows from B to A, B.
    for (auto stored = m_StoredTempEncounterTemplates.rbegin();
         stored != m_StoredTempEncounterTemplates.rend(); ++stored) {
        if (std::find(a_StillRequested.begin(), a_StillRequested.end(), stored->Get()) !=
            a_StillRequested.end()) {
            kept.insert(kept.begin(), *stored);
        } else {
            scene.Destroy(stored->Get());
        }
    }
    m_StoredTempEncounterTemplates = std::move(kept);
}

void EncounterManager::DestroyAllEncounterData() {
    m_EncounterPresets.clear();
    // If this stayed set, the next new run would skip CreateEncounterData and begin without
    // presets.
    m_ArePresetsRestored = false;
}

void EncounterManager::Reset() {
    // No request list is passed, so every temporary template goes.
    DestroyTempEncounters();
    DestroyCurrentEncounter();
    DestroyAllEncounterData();
}
