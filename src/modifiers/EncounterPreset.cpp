/*
 * Turns a preset into save data and back; the encounter travels by name, since a pointer would
 * mean nothing once reloaded.
 */
#include "modifiers/EncounterPreset.h"

#include "content/ContentManager.h"
#include "modifiers/Encounter.h"

EncounterPreset::SaveData EncounterPreset::GetSaveData() const {
    return {m_Wave, m_EncounterTemplate ? m_EncounterTemplate->GetName() : std::string()};
}

EncounterPreset EncounterPreset::FromSaveData(const SaveData& a_SaveData) {
    // The template comes first here, while SaveData starts with the wave; both are filled by
    // position.
    return {ContentManager::Instance().GetEncounterTemplateByName(a_SaveData.m_EncounterTemplate),
            a_SaveData.m_Wave};
}
