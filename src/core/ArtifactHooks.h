#pragma once

#include "core/Resource.h"
#include "modifiers/Encounter.h"
#include "platform/Object.h"

class Blueprint;
class Enemy;
class Tile;

// What the turn loop raises on every equipped relic, in equip order. The relics themselves
// derive from this and override the hooks they react to.
class ArtifactHooks : public platform::Object {
public:
    PLATFORM_OBJECT(ArtifactHooks)
    using Object::Object;

    virtual void OnCreated(bool /*a_FromSaveState*/) {}
    virtual void OnBeginTurn() {}
    virtual void OnEncounter(Encounter::Category /*a_Category*/) {}
    virtual void OnBeginWave() {}
    // Raised after the challenges' handlers; may change the new enemy.
    virtual void OnEnemySpawned(Enemy& /*a_Enemy*/) {}
    virtual void OnTileBombed(platform::Object& /*a_Tile*/) {}
    // A tile about to join the grid, one that joined it, and one about to leave it.
    virtual void OnBeforeTilePlaced(Tile& /*a_Tile*/) {}
    virtual void OnTilePlaced(Tile& /*a_Tile*/) {}
    virtual void OnTileDestroyed(Tile& /*a_Tile*/) {}
    // Losses only, with the amount the change was asked for.
    virtual void OnResourceChanged(Resource /*a_Resource*/, int /*a_Amount*/) {}
    // The player left a stockpile without taking a card.
    virtual void OnStockpileSkipped() {}
    virtual void OnBlueprintCompleted(Blueprint& /*a_Blueprint*/) {}
};
