#pragma once

#include "content/ContentCatalogue.h"

// Checks across the combat families that no single field can see: what each tower, projectile
// and trap class needs to act at all, tower values for every type, shots that spawn themselves,
// and waves that can always be filled.
void CheckCombat(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors);
