/*
 * Copies an encounter's localised title and display flags into the header and restarts the delay
 * of the hide button.
 */
#include "modifiers/EncounterHeader.h"

#include "platform/Localisation.h"

void EncounterHeader::SetEncounter(const Encounter& a_Encounter) {
    m_Encounter = &a_Encounter;
    m_Title = platform::Localisation::Get().GetString("Encounters", a_Encounter.m_LocalizedName);
    m_DarkenBackground = a_Encounter.m_DarkenBackground;
    m_ShowsHideButton = a_Encounter.m_EnableGridViewToggle;
    m_SecondsShown = 0.0f;
}
