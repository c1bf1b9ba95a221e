#pragma once

#include "persistence/RunSaveRegistry.h"

// The run's numbers: its resources and stats (tower templates by name, tribe buffs kept).
// Registered first: what is rebuilt after them may read them, and they settle last.
void AddRunValueRecords(RunSaveRegistry& a_Registry);

// The challenges, the encounter presets and a bought ability.
void AddModifierRecords(RunSaveRegistry& a_Registry);

// The ten generator streams and the seed. Registered last: rebuilding the island must not draw
// from what the run will draw next.
void AddStreamRecords(RunSaveRegistry& a_Registry);

// The shared and the cosmetic generators as the save found them (rebuilding the island draws
// decorations); once the coming wave is composed again, which
// draws on it too. a_Records were restored already, so they read.
void RestoreSharedGenerator(const platform::Json& a_Records);
