#pragma once

#include <cstdint>
#include <functional>

class ArtifactHooks;
class Encounter;
class Guild;
struct Score;
class SelectableObject;
class TileGroup;

// Where the turn loop stands for what the player may do: building (no group held, no encounter
// open), fighting a wave, or anything else.
enum class RunPhase : std::int32_t { Other, Build, Wave };

// What the rules ask of the run being played (the game manager, which sits above them). The base
// is no run at all: no relics, nothing held, every request dropped.
class RunGameHooks {
public:
    virtual ~RunGameHooks() = default;

    // Raises a_Hook on every relic equipped when the call starts that is still alive at its turn:
    // a hook that destroys a relic, or equips one, never reaches a relic it should not. The one
    // way relic hooks are raised.
    virtual void ForEachArtifact(const std::function<void(ArtifactHooks&)>& /*a_Hook*/) const {}
    // The one way a relic is equipped: a clone of a_Template joins the relics, one per class;
    // null when that class is already worn.
    virtual ArtifactHooks* EquipArtifact(const ArtifactHooks& /*a_Template*/,
                                         bool /*a_FromSaveState*/) {
        return nullptr;
    }
    // What the turn so far has seen: tiles placed, and lives lost (zero or negative).
    virtual int GetTilesPlacedThisTurn() const { return 0; }
    virtual int GetLivesLostThisTurn() const { return 0; }
    // The run's score record; null outside a run.
    virtual Score* GetRunScore() { return nullptr; }
    // The run's guild clone, which challenges change as the run starts; null outside a run.
    virtual Guild* GetGuild() const { return nullptr; }
    virtual RunPhase GetRunPhase() const { return RunPhase::Other; }
    // The group the player drags across the island; null when none is dragged.
    virtual void SetDraggedTileGroup(TileGroup* /*a_TileGroup*/) {}
    virtual void EnableTileGroupToBePlaced(TileGroup* /*a_TileGroup*/) {}
    // A group handed out (by a card, an encounter) still waits to be placed.
    virtual bool IsTileGroupWaitingToBePlaced() const { return false; }
    virtual void SelectTile(SelectableObject* /*a_Object*/) {}
    virtual void AddInvincibilityForWaves(int /*a_Waves*/) {}
    // Queues the encounter a_Count times; in the build phase they start at once, otherwise at the
    // next build phase.
    virtual void RequestEncounters(const Encounter& /*a_Template*/, int /*a_Count*/) {}
};
