#pragma once

#include <string>

class Encounter;

// One encounter of the guild's schedule, fixed when the run starts.
struct EncounterPreset {
    struct SaveData {
        int m_Wave = 0;
        std::string m_EncounterTemplate;
    };

    const Encounter* m_EncounterTemplate = nullptr;
    int m_Wave = 0;

    SaveData GetSaveData() const;
    // Null template when the catalogue has no encounter of the saved name.
    static EncounterPreset FromSaveData(const SaveData& a_SaveData);
};
