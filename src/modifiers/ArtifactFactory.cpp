/*
 * Turns a plain relic record into a live relic object of the class its m_Class names, hands that
 * to the run, and reads the worn classes back out. MakeArtifactOfClass does the choosing;
 * EquipArtifact builds through it and passes the result to the game object, whose answer it
 * returns unchanged. GetEquippedArtifactClasses goes the other way, walking what the run wears and
 * turning class values into names. No state is kept here: both run-facing functions reach the game
 * through RunServices.
 */
#include "modifiers/ArtifactFactory.h"

#include "content/ContentEnums.h"
#include "core/RunServices.h"
#include "modifiers/ArtifactCombatRelics.h"
#include "modifiers/ArtifactIslandRelics.h"
#include "modifiers/ArtifactResourceRelics.h"
#include "modifiers/ArtifactTileRelics.h"

// Every path returns an object, so a caller may dereference the result without a null test. Tile
// and encounter templates are copied from the record as bare pointers, so what they point to must
// outlive the relic.
std::unique_ptr<ArtifactRelic> MakeArtifactOfClass(const Artifact& a_Record) {
    using Class = Artifact::Class;
    switch (a_Record.m_Class) {
        case Class::Artifact:
            return std::make_unique<ArtifactRelic>(a_Record);
        case Class::ArtifactAdvanceHandCardsOnTilePlacement:
            return std::make_unique<ArtifactAdvanceHandCardsOnTilePlacement>(a_Record);
        case Class::ArtifactDealDamageToSpawningEnemies:
            return std::make_unique<ArtifactDealDamageToSpawningEnemies>(a_Record);
        case Class::ArtifactDestroyTileOnAdjacentTilePlacement:
            return std::make_unique<ArtifactDestroyTileOnAdjacentTilePlacement>(a_Record);
        case Class::ArtifactDestroyTileOnPlacement:
            return std::make_unique<ArtifactDestroyTileOnPlacement>(a_Record);
        case Class::ArtifactDuplicateDestroyedTiles:
            return std::make_unique<ArtifactDuplicateDestroyedTiles>(a_Record);
        case Class::ArtifactEncounterOnTileDestroyed:
            return std::make_unique<ArtifactEncounterOnTileDestroyed>(a_Record);
        case Class::ArtifactExtendIslandOnTilePlacement:
            return std::make_unique<ArtifactExtendIslandOnTilePlacement>(a_Record);
        case Class::ArtifactExtendIslandOnTowerPlacement:
            return std::make_unique<ArtifactExtendIslandOnTowerPlacement>(a_Record);
        case Class::ArtifactReduceRerollCost:
            return std::make_unique<ArtifactReduceRerollCost>(a_Record);
        case Class::ArtifactReplaceTileOnPlacement:
            return std::make_unique<ArtifactReplaceTileOnPlacement>(a_Record);
        case Class::ArtifactReplaceTowerOnAdjacentTilePlacement:
            return std::make_unique<ArtifactReplaceTowerOnAdjacentTilePlacement>(a_Record);
        case Class::ArtifactResourceChanceOnBeginTurn:
            return std::make_unique<ArtifactResourceChanceOnBeginTurn>(a_Record);
        case Class::ArtifactResourceOnAdjacentTilePlacement:
            return std::make_unique<ArtifactResourceOnAdjacentTilePlacement>(a_Record);
        case Class::ArtifactResourceOnBeginTurn:
            return std::make_unique<ArtifactResourceOnBeginTurn>(a_Record);
        case Class::ArtifactResourceOnBlueprintCompleted:
            return std::make_unique<ArtifactResourceOnBlueprintCompleted>(a_Record);
        case Class::ArtifactResourceOnEdgeTilePlacement:
            return std::make_unique<ArtifactResourceOnEdgeTilePlacement>(a_Record);
        case Class::ArtifactResourceOnEncounter:
            return std::make_unique<ArtifactResourceOnEncounter>(a_Record);
        case Class::ArtifactResourceOnPassTurn:
            return std::make_unique<ArtifactResourceOnPassTurn>(a_Record);
        case Class::ArtifactResourceOnPerfectWave:
            return std::make_unique<ArtifactResourceOnPerfectWave>(a_Record);
        case Class::ArtifactResourceOnResourceSpent:
            return std::make_unique<ArtifactResourceOnResourceSpent>(a_Record);
        case Class::ArtifactResourceOnSkipStockpile:
            return std::make_unique<ArtifactResourceOnSkipStockpile>(a_Record);
        case Class::ArtifactResourceOnTileDestroyed:
            return std::make_unique<ArtifactResourceOnTileDestroyed>(a_Record);
        case Class::ArtifactResourceOnZeroResource:
            return std::make_unique<ArtifactResourceOnZeroResource>(a_Record);
        case Class::ArtifactSpawnCopyOfTile:
            return std::make_unique<ArtifactSpawnCopyOfTile>(a_Record);
    }
    // The switch has no default, so a class value without a case of its own lands here and becomes
    // the base relic, which equips but reacts to no game event. A new relic class therefore needs
    // its own case above.
    return std::make_unique<ArtifactRelic>(a_Record);
}

ArtifactHooks* EquipArtifact(const Artifact& a_Record, bool a_FromSaveState) {
    // The run keeps a clone; the made relic is only its template.
    const std::unique_ptr<ArtifactRelic> relic = MakeArtifactOfClass(a_Record);
    // The template dies when this function returns, so the pointer handed back has to be the run's
    // own relic.
    return RunServices::Get().GetGame().EquipArtifact(*relic, a_FromSaveState);
}

std::vector<std::string> GetEquippedArtifactClasses() {
    std::vector<std::string> classes;
    // The list is captured by reference and filled during the walk, so its order is the order in
    // which ForEachArtifact visits.
    RunServices::Get().GetGame().ForEachArtifact([&classes](ArtifactHooks& a_Artifact) {
        // The run hands out the general hook type; an entry that is not an ArtifactRelic gives
        // null here and is left out.
        if (const auto* relic = dynamic_cast<const ArtifactRelic*>(&a_Artifact)) {
            // The name comes from the class value copied out of the record, not from the C++ type
            // of the object.
            classes.emplace_back(GetEnumName(relic->m_Class));
        }
    });
    return classes;
}
