/*
 * Reads template names through the live pointers, so any non-null template must still exist when a
 * save is made.
 */
#include "core/TowerStats.h"

#include "combat/Projectile.h"
#include "combat/Range.h"

TowerStats::SaveData TowerStats::GetSaveData() const {
    SaveData data;
    data.m_SavedType = m_Type;
    if (m_Range) {
        data.m_SavedRangeTemplateName = m_Range->GetName();
    }
    if (m_Projectile) {
        data.m_SavedProjectileTemplateName = m_Projectile->GetName();
    }
    return data;
}
