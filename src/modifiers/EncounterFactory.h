#pragma once

#include <memory>

#include "modifiers/Encounter.h"

// An encounter template is plain data naming its class; the clone in a run is made as that class.
std::unique_ptr<Encounter> MakeEncounterOfClass(const Encounter& a_Template);

// Whether a clone of the class can run and complete. The others are not drawn for event slots
// nor scheduled, and one requested all the same ends as soon as it starts.
bool IsEncounterClassBuilt(Encounter::Class a_Class);
