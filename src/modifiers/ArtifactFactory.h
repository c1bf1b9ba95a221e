#pragma once

#include <memory>
#include <string>
#include <vector>

class Artifact;
class ArtifactHooks;
class ArtifactRelic;

// A relic record is plain data naming its class; the relic a run wears is made as that class.
std::unique_ptr<ArtifactRelic> MakeArtifactOfClass(const Artifact& a_Record);

// Equips the relic of the record through the run being played; null when its class is worn
// already (or no run is played).
ArtifactHooks* EquipArtifact(const Artifact& a_Record, bool a_FromSaveState);

// The class names of the relics the run wears, in equip order, as relic rewards name them.
std::vector<std::string> GetEquippedArtifactClasses();
