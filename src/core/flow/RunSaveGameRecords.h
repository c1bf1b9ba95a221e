#pragma once

#include "core/flow/LayerGuard.h"

#include "persistence/RunSaveRegistry.h"

class GameManager;

// The relics worn, the hand, and the game manager's score and turn counters.
void AddArtifactRecords(RunSaveRegistry& a_Registry);
void AddHandRecords(RunSaveRegistry& a_Registry);
void AddGameManagerRecords(RunSaveRegistry& a_Registry);
