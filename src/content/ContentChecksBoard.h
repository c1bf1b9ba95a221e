#pragma once

#include "content/ContentCatalogue.h"

// Checks across the board and progression families that no single field can see: tile groups
// that cannot be played, guilds without a lane, relics without an artifact, modes missing.
void CheckBoard(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors);
