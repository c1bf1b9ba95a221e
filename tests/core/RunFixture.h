/*
 * Provides a fixture that plays runs against recorders for the grid, waves, encounters, modifiers
 * and save. The recorders write into one shared CallLog, so a test can check the order of calls
 * across them, and their public fields set the answers the game gets back. RunTest owns the log
 * and shares the recorders with RunServices. A test adjusts them, calls StartRun and advances
 * frames until a condition or a state is reached.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Campaign.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/StartupServices.h"
#include "generation/GenerationManager.h"
#include "modifiers/Guild.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

// A state of the run's turn loop, as the turn loop itself names it.
#define TURN_STATE(Method) \
    ::Fsm::StateDelegate::Bind<&GameManager::Method>(&GameManager::Instance(), #Method)

namespace run_test {

// Every hook the run raises on the managers still to come, in the order raised.
struct CallLog {
    std::vector<std::string> m_Calls;

    void Add(std::string a_Call) { m_Calls.push_back(std::move(a_Call)); }
    // Matches the whole text of a call, so "Guild.OnBeginTurn" does not count
    // "Guild.OnBeginTurn(first)".
    int Count(std::string_view a_Call) const {
        return static_cast<int>(std::count(m_Calls.begin(), m_Calls.end(), a_Call));
    }
    // The calls among a_Names, in the order they were made.
    std::vector<std::string> Only(const std::vector<std::string>& a_Names) const {
        // Repeated calls stay repeated and calls with other names drop out, so a test can compare
        // an order without listing the whole log.
        std::vector<std::string> result;
        for (const std::string& call : m_Calls) {
            if (std::find(a_Names.begin(), a_Names.end(), call) != a_Names.end()) {
                result.push_back(call);
            }
        }
        return result;
    }
};

// Logs changes without keeping a grid: the path count, the placement check and the cells come from
// the public fields, and asking for them leaves no entry.
class RecordingGrid : public RunGridHooks {
public:
    explicit RecordingGrid(CallLog& a_Log) : m_Log(a_Log) {}

    void Reset() override { m_Log.Add("Grid.Reset"); }
    void CreateStartIsland(const Guild&, int) override { m_Log.Add("Grid.CreateStartIsland"); }
    bool PlaceLegacyTower() override {
        m_Log.Add("Grid.PlaceLegacyTower");
        return true;
    }
    int GetNumPaths() const override { return m_NumPaths; }
    void OnTilesBeginTurn() override { m_Log.Add("Tile.OnBeginTurn"); }
    void OnTilesBeginWave() override { m_Log.Add("Tile.OnBeginWave"); }
    void OnTilesEndWave() override { m_Log.Add("Tile.OnEndWave"); }
    void OnTrapsBeginWave() override { m_Log.Add("Trap.OnBeginWave"); }
    void OnTrapsEndWave() override { m_Log.Add("Trap.OnEndWave"); }
    PlacementCheck CheckPlacement(const TileGroup&) override { return m_Check; }
    std::vector<PlacementCell> GetPlacementCells(const TileGroup&) override { return m_Cells; }
    void CreateBridgeGround(GridPosition) override { m_Log.Add("Grid.CreateBridgeGround"); }
    void PlaceTileGroupOnGrid(TileGroup&) override { m_Log.Add("Grid.PlaceTileGroupOnGrid"); }
    // The target cell is part of the entry, so a move to x 2, y 3 is logged as
    // "Grid.MoveTileGroup(2,3)".
    void MoveTileGroup(TileGroup&, GridPosition a_Cell) override {
        m_Log.Add("Grid.MoveTileGroup(" + std::to_string(a_Cell.x) + "," +
                  std::to_string(a_Cell.y) + ")");
    }
    void RotateTileGroup(TileGroup&) override { m_Log.Add("Grid.RotateTileGroup"); }

    int m_NumPaths = 2;
    PlacementCheck m_Check;
    std::vector<PlacementCell> m_Cells;

private:
    // Refers to the fixture's log, which must outlive the recorder.
    CallLog& m_Log;
};

// Plays a wave as a countdown: CreateWave loads m_FramesLeft from m_WaveFrames and
// GetIsWaveInProgress uses it up.
class RecordingWaves : public RunWaveHooks {
public:
    explicit RecordingWaves(CallLog& a_Log) : m_Log(a_Log) {}

    void OnCreated() override { m_Log.Add("Waves.OnCreated"); }
    void Reset() override { m_Log.Add("Waves.Reset"); }
    void PopulatePaths() override { m_Log.Add("Waves.PopulatePaths"); }
    void CreateWave() override {
        m_Log.Add("Waves.CreateWave");
        m_FramesLeft = m_WaveFrames;
    }
    // Counts queries, not clock frames, so m_WaveFrames means frames as long as the game asks once
    // per frame. With 2 the answers are true, true, false; with 0 the first is already false.
    bool GetIsWaveInProgress() const override { return m_FramesLeft-- > 0; }
    void DestroyAllEnemies(bool) override {
        m_Log.Add("Waves.DestroyAllEnemies");
        // Runs after the entry is logged, so calls that the callback causes come later in the log.
        if (m_OnDestroyAllEnemies) {
            m_OnDestroyAllEnemies();
        }
    }

    // Frames a wave lasts; 0: it ends at once, as a wave without enemies does.
    int m_WaveFrames = 0;
    std::function<void()> m_OnDestroyAllEnemies;

private:
    CallLog& m_Log;
    // Mutable because the const query counts it down. It starts at 0, so no wave is in progress
    // before CreateWave.
    mutable int m_FramesLeft = 0;
};

// Holds the current encounter as two flags, not as an object. A test fills m_ByWave to place
// encounters and sets m_IsCompleted to finish one; creating the next clears that flag again.
class RecordingEncounters : public RunEncounterHooks {
public:
    explicit RecordingEncounters(CallLog& a_Log) : m_Log(a_Log) {}

    void Reset() override { m_Log.Add("Encounters.Reset"); }
    const Encounter* GetEncounterByWaveIndex(int a_Wave, bool) override {
        // A wave without an entry gives null, and looking it up with find leaves the map
        // unchanged.
        const auto found = m_ByWave.find(a_Wave);
        return found == m_ByWave.end() ? nullptr : found->second;
    }
    void CreateEncounter(const Encounter& a_Template) override {
        m_Log.Add("Encounters.Create " + a_Template.GetName());
        m_HasCurrent = true;
        m_IsCompleted = false;
    }
    bool HasCurrentEncounter() const override { return m_HasCurrent; }
    bool IsCurrentEncounterCompleted() const override { return m_IsCompleted; }
    void DestroyCurrentEncounter() override {
        // Logged just when there was something to destroy, so repeated calls add no further
        // entries.
        if (m_HasCurrent) {
            m_Log.Add("Encounters.DestroyCurrent");
        }
        m_HasCurrent = false;
    }

    // Pointers are not owned; encounters made with AddEncounter belong to the content manager.
    std::map<int, const Encounter*> m_ByWave;
    bool m_HasCurrent = false;
    bool m_IsCompleted = false;

private:
    CallLog& m_Log;
};

// Logs the calls meant for challenges, achievements, the guild and the ability, and does not touch
// the run itself unless a test sets m_OnGuildBeginTurn.
class RecordingModifiers : public RunModifierHooks {
public:
    explicit RecordingModifiers(CallLog& a_Log) : m_Log(a_Log) {}

    void CreateAllUnlockedChallenges() override { m_Log.Add("Challenges.CreateAllUnlocked"); }
    void CreateDailyModeModifierChallenges() override { m_Log.Add("Challenges.CreateDaily"); }
    void OnChallengesStartNewGame() override { m_Log.Add("Challenge.OnStartNewGame"); }
    void OnChallengesBeginTurn() override { m_Log.Add("Challenge.OnBeginTurn"); }
    void OnAchievementsBeginTurn() override { m_Log.Add("Achievements.OnBeginTurn"); }
    void OnPassHandTile() override { m_Log.Add("Achievements.OnPassHandTile"); }
    void OnAchievementsGameOver() override { m_Log.Add("Achievements.OnGameOver"); }
    void OnAchievementsGameComplete() override { m_Log.Add("Achievements.OnGameComplete"); }
    void OnGuildBeginTurn(Guild&, bool a_IsFirstTurn) override {
        // The first turn gets its own text, so a test can tell it from later ones.
        m_Log.Add(a_IsFirstTurn ? "Guild.OnBeginTurn(first)" : "Guild.OnBeginTurn");
        if (m_OnGuildBeginTurn) {
            m_OnGuildBeginTurn();
        }
    }
    void OnAbilityCreated() override { m_Log.Add("Ability.OnCreated"); }
    void OnAbilityEndWave() override { m_Log.Add("Ability.OnEndWave"); }
    void DestroyRunTemplateManagers() override {
        m_Log.Add("Modifiers.DestroyRunTemplateManagers");
    }

    std::function<void()> m_OnGuildBeginTurn;

private:
    CallLog& m_Log;
};

class RecordingSave : public RunSaveHooks {
public:
    explicit RecordingSave(CallLog& a_Log) : m_Log(a_Log) {}

    void SaveGameState() override {
        // The run must still be whole when it is written.
        m_Log.Add(GameManager::Instance().m_Score ? "Save.SaveGameState"
                                                  : "Save.SaveGameState(torn down)");
    }
    // Imitates a load with two effects: the hand tiles are marked as advanced and the guild's
    // starting resources are set. The guild must already be chosen, since it is dereferenced. With
    // m_CanLoad false the run is left as it was and the caller gets false.
    bool LoadSaveGame(GameManager& a_GameManager) override {
        m_Log.Add("Save.LoadSaveGame");
        if (m_CanLoad) {
            a_GameManager.m_WereHandTilesAdvanced = true;
            ResourceManager::Instance().AddStartingResources(*a_GameManager.GetGuild());
        }
        return m_CanLoad;
    }
    SavedRunSummary GetSavedRun() const override { return m_Saved; }

    bool m_CanLoad = true;
    SavedRunSummary m_Saved;

private:
    CallLog& m_Log;
};

// A fresh engine and data folder, recorders in place of the managers still to come, a catalogue
// of a few guilds and two campaigns, and the game flow set up.
class RunTest : public ::testing::Test {
protected:
    // One fixed step of the clock, so Frames(1) advances the clock by a single step.
    static constexpr float kFrame = platform::Clock::kFixedStep;
    // Waves of a Campaign run of the base game here.
    static constexpr int kBaseGameWaves = 3;

    void SetUp() override;
    void TearDown() override;

    // Chooses a run as the menus would and enters it at once, without the fade.
    void StartRun(DescriptionGameMode::Type a_Mode, Guild::Type a_Guild = Guild::Type::Founders);
    void Frames(int a_Count);
    // Frames until a_Done holds; false when it did not within a_MaxFrames.
    bool RunUntil(const std::function<bool()>& a_Done, int a_MaxFrames = 2000);
    // Takes a state built with TURN_STATE and stops once the turn loop is in it.
    bool RunUntilState(const GameManager::State& a_State, int a_MaxFrames = 2000);

    // The turn loop's states entered so far, in order, with the frame each was entered at.
    std::vector<std::string> States() const;
    // A state entered twice gives two frames; one not entered gives an empty list.
    std::vector<std::uint64_t> StateFrames(const std::string& a_State) const;
    // Lets a test look at just the states entered from here on.
    void ClearStates() { m_StateLines.clear(); }

    static GameManager& Game() { return GameManager::Instance(); }
    static ResourceManager& Resources() { return ResourceManager::Instance(); }
    // Needs the game view controller to exist, since the pointer is dereferenced.
    static GameViewController& Screen() { return *ViewManager::Instance().GetGameViewController(); }

    const Guild& AddGuild(Guild::Type a_Type);
    const Encounter& AddEncounter(const std::string& a_Name);

    std::unique_ptr<platform::ScopedDataFolder> m_DataFolder;
    // Declared before the recorders, which refer to it, so it is destroyed after the fixture has
    // let go of them.
    CallLog m_Log;
    std::shared_ptr<RecordingGrid> m_Grid;
    std::shared_ptr<RecordingWaves> m_Waves;
    std::shared_ptr<RecordingEncounters> m_Encounters;
    std::shared_ptr<RecordingModifiers> m_Modifiers;
    std::shared_ptr<RecordingSave> m_Save;
    // Owned by the content manager, like the guilds and encounters that the Add methods return.
    const Campaign* m_BaseGame = nullptr;
    const Campaign* m_TrainingGrounds = nullptr;
    std::vector<std::string> m_StateLines;
    // Log lines of a level other than Debug that are not state changes of the turn loop.
    std::vector<std::string> m_Warnings;
};

}  // namespace run_test
