#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Campaign.h"
#include "core/DescriptionGameMode.h"
#include "grid/GridPosition.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"
#include "platform/Handle.h"
#include "platform/Json.h"

class Ability;
class Blueprint;
class Enemy;
class GameManager;
class Pickup;
class Tile;
class TileGroup;

// What the run's managers of other subsystems do for the turn loop and the game flow. Each base
// does nothing (or reports an empty island, no encounter, a wave without enemies), so the turn
// loop runs on its own in tests and a subsystem without a manager plays as an empty one.

// The island (GridManager).
class RunGridHooks {
public:
    // One cell a tile group is about to be placed on.
    struct PlacementCell {
        GridPosition m_Position;
        bool m_HasGround = true;
        bool m_CanPlaceOutside = false;
        // The tile the placement replaces; empty when the cell is free.
        platform::Handle<platform::Object> m_BombedTile;
    };
    struct PlacementCheck {
        bool m_CanBePlaced = true;
        std::string m_ErrorMessage;
        int m_BridgesNeeded = 0;
        int m_BombsNeeded = 0;
    };

    virtual ~RunGridHooks() = default;
    virtual void Reset() {}
    virtual void InitNewGame(int /*a_Seed*/) {}
    // The new island: the guild's start ground, its start group, the slots.
    virtual void CreateStartIsland(const Guild& /*a_Guild*/, int /*a_Seed*/) {}
    // The legacy tower on a free cell; false when no cell was free.
    virtual bool PlaceLegacyTower() { return false; }
    virtual void CalculatePaths() {}
    virtual void ApplyOnGridChangedOnAllTiles() {}
    virtual int GetNumPaths() const { return 0; }
    virtual void OnTilesBeginTurn() {}
    virtual void OnTilesBeginWave() {}
    virtual void OnTilesEndWave() {}
    virtual void OnTrapsBeginWave() {}
    virtual void OnTrapsEndWave() {}
    virtual void HideWavePreviews() {}
    virtual void ShowCrystalShields(bool /*a_Shown*/) {}
    virtual PlacementCheck CheckPlacement(const TileGroup& /*a_TileGroup*/) { return {}; }
    virtual std::vector<PlacementCell> GetPlacementCells(const TileGroup& /*a_TileGroup*/) {
        return {};
    }
    virtual void CreateBridgeGround(GridPosition /*a_Position*/) {}
    virtual void PlaceTileGroupOnGrid(TileGroup& /*a_TileGroup*/) {}
    // The tiles of the group just placed (those still standing) may complete open blueprints.
    virtual void CheckForBlueprints(const std::vector<Tile*>& /*a_NewPlacedTiles*/) {}
    // A new open blueprint from the template, for the player to build.
    virtual void CreateBlueprint(const Blueprint& /*a_Template*/) {}
    // The open blueprints on the island.
    virtual int GetNumBlueprints() const { return 0; }
    // A pickup of the template laid on the cell.
    virtual void CreatePickup(const Pickup& /*a_Template*/, GridPosition /*a_Cell*/) {}
    // The pickups on the island named a_Name, as a template names its clones.
    virtual int GetNumPickupsNamed(const std::string& /*a_Name*/) const { return 0; }
    virtual void MoveTileGroup(TileGroup& /*a_TileGroup*/, GridPosition /*a_Cell*/) {}
    virtual void RotateTileGroup(TileGroup& /*a_TileGroup*/) {}
};

// The waves and the enemies (WaveManager).
class RunWaveHooks {
public:
    virtual ~RunWaveHooks() = default;
    virtual void OnCreated() {}
    virtual void Reset() {}
    virtual void MultiplyWaveBudget(float /*a_Multiplier*/) {}
    virtual void PopulatePaths() {}
    virtual void CreateWave() {}
    virtual bool GetIsWaveInProgress() const { return false; }
    // Destroys every living enemy and, when asked, the spawns still to come.
    virtual void DestroyAllEnemies(bool /*a_CancelSpawns*/) {}
};

// The encounters (EncounterManager).
class RunEncounterHooks {
public:
    virtual ~RunEncounterHooks() = default;
    virtual void Reset() {}
    virtual void CreateEncounterData(int /*a_Seed*/) {}
    // The temporary templates of the turn that ended go, but for those a request still waits on.
    virtual void DestroyTempEncounters(const std::vector<const Encounter*>& /*a_StillRequested*/) {}
    virtual const Encounter* GetEncounterByWaveIndex(int /*a_Wave*/, bool /*a_IsEndless*/) {
        return nullptr;
    }
    virtual void CreateEncounter(const Encounter& /*a_Template*/) {}
    virtual bool HasCurrentEncounter() const { return false; }
    virtual bool IsCurrentEncounterCompleted() const { return true; }
    virtual void DestroyCurrentEncounter() {}
    // Hides the current encounter while a tile group it handed out is placed, and shows it again.
    virtual void SetCurrentEncounterActive(bool /*a_Active*/) {}
    // The live encounter, running or completed; null when there is none.
    virtual Encounter* GetCurrentEncounter() const { return nullptr; }
    virtual bool IsCurrentEncounterActive() const { return false; }
    // A dig site or a relic offers the player a copy of a tile, as a one-card encounter.
    virtual void OfferDuplicateTile(const Tile& /*a_Tile*/) {}
};

// Challenges, achievements, the guild's perks and the ability.
class RunModifierHooks {
public:
    virtual ~RunModifierHooks() = default;
    virtual void CreateAllUnlockedChallenges() {}
    virtual void CreateDailyModeModifierChallenges() {}
    virtual void OnChallengesStartNewGame() {}
    virtual void OnChallengesBeginTurn() {}
    virtual void OnChallengesTilePlaced(Tile& /*a_Tile*/) {}
    // Handlers may change a new enemy, and may spawn more when one is killed.
    virtual void OnChallengesEnemySpawned(Enemy& /*a_Enemy*/) {}
    virtual void OnChallengesEnemyKilled(Enemy& /*a_Enemy*/) {}
    virtual void CleanupAchievements() {}
    virtual void InstantiateAvailableAchievements() {}
    virtual void InstantiateAvailableTrainingMissions() {}
    virtual void OnAchievementsBeginTurn() {}
    virtual void OnAchievementsTilePlaced(Tile& /*a_Tile*/) {}
    virtual void OnAchievementsTileDestroyed(Tile& /*a_Tile*/) {}
    virtual void OnAchievementsGroundsChanged() {}
    virtual void OnPassHandTile() {}
    virtual void OnAchievementsTileSkipped() {}
    virtual void OnAchievementsGameOver() {}
    virtual void OnAchievementsGameComplete() {}
    virtual void OnGuildBeginTurn(Guild& /*a_Guild*/, bool /*a_IsFirstTurn*/) {}
    // An enemy reached a crystal and cost lives.
    virtual void OnGuildLostLifeFromEnemy() {}
    virtual void OnAbilityCreated() {}
    // The run's ability becomes a clone of the template, replacing the one held.
    virtual void EquipAbility(const Ability& /*a_Template*/) {}
    virtual void OnAbilityEndWave() {}
    // The run managers that start each run from their template: ability, stats, challenges.
    virtual void DestroyRunTemplateManagers() {}
};

// What the main menu shows of the saved run and what continuing it restores.
struct SavedRunSummary {
    DescriptionGameMode::Type m_GameMode = DescriptionGameMode::Type::Campaign;
    DescriptionGameMode::Lanes m_LaneMode = DescriptionGameMode::Lanes::Multi;
    Guild::Type m_Guild = Guild::Type::Founders;
    Campaign::Type m_Campaign = Campaign::Type::BaseGame;
    // Completed waves; the panel shows the wave being played, this + 1.
    int m_Wave = 0;
    // The seed the run was dealt from; -1 when the save does not say.
    int m_RunSeed = -1;
    // The daily seed of the UTC day the run was first saved.
    int m_Seed = -1;

    PLATFORM_JSON_FIELDS(SavedRunSummary, m_GameMode, m_LaneMode, m_Guild, m_Campaign, m_Wave,
                         m_RunSeed, m_Seed)
};

// The saved run (the run save of the persistence subsystem).
class RunSaveHooks {
public:
    virtual ~RunSaveHooks() = default;
    // The base knows only what the save file records so far: the mode and the selected guild.
    virtual SavedRunSummary GetSavedRun() const;
    // Whether a run can be written for later; until it can, "save and quit" is not offered.
    virtual bool CanSaveGameState() const { return false; }
    virtual void SaveGameState() {}
    // Rebuilds the saved run into the game manager; false when nothing could be restored.
    virtual bool LoadSaveGame(GameManager& /*a_GameManager*/) { return false; }
    // The resumed run's coming wave is composed: the last of the run put back.
    virtual void OnSavedRunReady() {}
    // A run that was not resumed has begun: whatever run state is held belongs to another run.
    virtual void OnNewRunStarted() {}
};
