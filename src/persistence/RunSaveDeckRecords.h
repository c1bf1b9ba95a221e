#pragma once

#include "persistence/RunSaveRegistry.h"

// The run's draw piles: the tile-group bags, stacks and deck, the rewards and relics still to
// come, and the unique rewards already taken.
void AddDeckRecords(RunSaveRegistry& a_Registry);
