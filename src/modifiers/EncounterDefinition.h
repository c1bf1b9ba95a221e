#pragma once

#include "modifiers/Encounter.h"

// One line of a guild's encounter schedule: the kind of encounter that comes at a wave.
struct EncounterDefinition {
    int m_WaveIndex = 0;
    Encounter::Category m_Category = Encounter::Category::Event;
};
