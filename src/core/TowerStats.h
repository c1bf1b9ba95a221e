#pragma once

#include <string>

#include "core/TowerType.h"
#include "platform/Json.h"

class Projectile;
class Range;

// The run's values for one tower type; rewards change them for every tower of the type.
struct TowerStats {
    // How a save names the templates; the live pointers mean nothing in a file.
    struct SaveData {
        TowerType m_SavedType = TowerType::None;
        std::string m_SavedRangeTemplateName;
        std::string m_SavedProjectileTemplateName;

        friend bool operator==(const SaveData&, const SaveData&) = default;
        PLATFORM_JSON_FIELDS(SaveData, m_SavedType, m_SavedRangeTemplateName,
                             m_SavedProjectileTemplateName)
    };

    TowerType m_Type = TowerType::None;
    float m_Damage = 1.0f;
    float m_AttakCooldown = 1.0f;
    int m_NumAttackTargets = 1;
    // Templates from the content catalogue; a reward may replace the projectile of a type.
    const Projectile* m_Projectile = nullptr;
    const Range* m_Range = nullptr;

    // The type with the names of its templates; a name is empty where there is no template.
    SaveData GetSaveData() const;

    friend bool operator==(const TowerStats&, const TowerStats&) = default;
    // The templates are written by name in the run save, beside the record.
    PLATFORM_JSON_FIELDS(TowerStats, m_Type, m_Damage, m_AttakCooldown, m_NumAttackTargets)
};
