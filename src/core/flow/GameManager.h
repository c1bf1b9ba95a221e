#pragma once

#include "core/flow/LayerGuard.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/ArtifactHooks.h"
#include "core/Fsm.h"
#include "core/InGameHooks.h"
#include "core/ResourceListener.h"
#include "core/RunGameHooks.h"
#include "core/Score.h"
#include "core/SelectableObject.h"
#include "grid/GridPosition.h"
#include "grid/TileGroup.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"
#include "platform/Handle.h"
#include "platform/Singleton.h"

// Owns the run being played and steps its turn loop once per frame: turn start, encounters,
// the coming wave, the hand, the save, the build phase with its placements, and the wave.
class GameManager : public platform::Singleton<GameManager>,
                    public ResourceListener,
                    public RunGameHooks {
public:
    PLATFORM_OBJECT(GameManager)

    using Step = Fsm::Step;
    using State = Fsm::StateDelegate;

    // Seconds the timed states wait.
    static constexpr float kBeginTurnDelay = 0.3f;
    static constexpr float kBeginTurnWait = 0.2f;
    static constexpr float kAdvanceHandWait = 0.2f;
    // The speeds the player steps through, the first the normal one.
    static constexpr std::array<float, 4> kSpeedSteps{1.0f, 1.5f, 2.0f, 3.0f};

    GameManager() = default;
    // A fresh instance starts without a machine (the template never runs one) and answers the
    // rules' calls until it is destroyed.
    GameManager(const GameManager& a_Other);
    ~GameManager() override;

    std::unique_ptr<Fsm> m_Fsm;
    platform::Handle<TileGroup> m_TileGroupToBePlaced;
    platform::Handle<TileGroup> m_DraggedTileGroup;
    GridPosition m_DraggedTileGroupLastPosition;
    State m_LastMainState;
    platform::Handle<platform::Object> m_SelectionHighlight;
    platform::Handle<SelectableObject> m_SelectedObject;
    bool m_RequestStartWave = false;
    int m_TilesPlacedThisTurn = 0;
    int m_TilesSkippedThisTurn = 0;
    // Zero or negative: only whether a life was lost this turn matters.
    int m_LivesLostThisTurn = 0;
    std::vector<platform::Handle<ArtifactHooks>> m_Artifacts;
    std::optional<Score> m_Score;
    std::vector<const Encounter*> m_RequestedEncounters;
    platform::Handle<Guild> m_Guild;
    float m_StateDelayCounter = 0.0f;
    bool m_WereHandTilesAdvanced = false;
    float m_GameSpeed = 1.0f;
    // Above the normal speed.
    bool m_FastForward = false;
    // Index into kSpeedSteps.
    int m_SpeedStep = 0;
    bool m_IsPaused = false;
    std::vector<TutorialPage> m_TriggeredTutorials;
    // Writes every transition of the turn loop to the debug log.
    bool m_IsDebugActivated = false;

    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float a_FrameTime) override;
    void OnObjectDestroyed() override;

    // What the resource changes tell the run.
    Score* GetRunScore() override { return m_Score ? &*m_Score : nullptr; }
    void OnLivesLost(int a_Amount) override { m_LivesLostThisTurn += a_Amount; }
    void OnResourceLost(Resource a_Resource, int a_Amount) override;
    void OnGameOver() override { RequestGameOver(GameEndState::Defeat); }
    int GetTilesPlacedThisTurn() const override { return m_TilesPlacedThisTurn; }
    int GetLivesLostThisTurn() const override { return m_LivesLostThisTurn; }

    // Run lifecycle.
    void RequestStartNewGame();
    // Destroys the run's objects and parks the machine; leaves no handle to anything destroyed.
    void Reset();
    void RequestGameOver(GameEndState a_State);
    void RequestEncounter();
    void RequestEncounter(const Encounter& a_Encounter) { RequestEncounters(a_Encounter, 1); }
    void RequestEncounters(const Encounter& a_Template, int a_Count) override;
    void InitNewGame();
    // False when the saved run could not be rebuilt; nothing of it is deleted then.
    bool InitSavedGame();
    // Speed runs more fixed steps per frame, never longer ones, so a wave ends the same at every
    // speed (the combat step stays the clock's own).
    void SetGameSpeed(float a_GameSpeed);
    // One of kSpeedSteps, clamped; refreshes the fast-forward button.
    void SetSpeedStep(int a_Step);
    // The next speed step, after the fastest the normal one.
    void StepFastForward();
    void SetFastForwardEnabled(bool a_Enabled) { SetSpeedStep(a_Enabled ? 1 : 0); }
    // No fixed step runs while paused; frames and the screens go on.
    void SetPaused(bool a_Paused);
    void CloseTutorials();
    bool IsFirstTurn() const;
    void AddInvincibilityForWaves(int a_InvincibleForWaves) override;
    void UpdateInvincibilityGraphics();
    bool CheckForTutorials();
    Guild* GetGuild() const override { return m_Guild.Get(); }
    RunPhase GetRunPhase() const override;
    bool IsStateActive(const State& a_State) const;

    // Placement and selection.
    void EnableTileGroupToBePlaced(TileGroup* a_TileGroup) override;
    bool IsTileGroupWaitingToBePlaced() const override { return m_TileGroupToBePlaced.IsAlive(); }
    void PlaceCurrentTileGroup();
    void CancelCurrentTileGroupPlacement();
    void SelectTile(SelectableObject* a_Object) override;
    void SetDraggedTileGroup(TileGroup* a_TileGroup) override { m_DraggedTileGroup = a_TileGroup; }
    void DeselectTile();

    // Relics: one per class; none when that class is already equipped.
    ArtifactHooks* EquipArtifact(const ArtifactHooks& a_Template, bool a_FromSaveState) override;
    void DestroyArtifact(ArtifactHooks* a_Artifact);
    // The equipped relics still alive, in equip order.
    std::vector<ArtifactHooks*> GetArtifacts() const;

    // The states of the turn loop.
    State OnIdle(Step a_Step, const State& a_Other);
    State OnStartNewGame(Step a_Step, const State& a_Other);
    State CheckForGameComplete(Step a_Step, const State& a_Other);
    State OnBeginTurnDelay(Step a_Step, const State& a_Other);
    State OnBeginTurn(Step a_Step, const State& a_Other);
    State OnCheckForEncounters(Step a_Step, const State& a_Other);
    State OnEncounter(Step a_Step, const State& a_Other);
    State OnPopulatePaths(Step a_Step, const State& a_Other);
    State OnAdvanceHandTiles(Step a_Step, const State& a_Other);
    State OnSaveGameState(Step a_Step, const State& a_Other);
    State OnBuildPhase(Step a_Step, const State& a_Other);
    State OnPlaceTileGroup(Step a_Step, const State& a_Other);
    State OnDragTileGroup(Step a_Step, const State& a_Other);
    State OnPlayWave(Step a_Step, const State& a_Other);

    // The steps of a wave as the turn loop takes them, for a fight played without it too.
    // Routes laid out again, previews hidden, tiles, traps and relics told, the fight shown, and
    // the spawning started.
    void BeginWave();
    // The wave is over and the run goes on: it counts.
    void CountWave();
    // However the wave ended: the ability and the traps told, a mana for every lane, the tiles
    // told.
    void EndWave();

    void ForEachArtifact(const std::function<void(ArtifactHooks&)>& a_Hook) const override;

private:
    void BeginTurnEffects();
    // A new run that could not be resumed takes its mode's challenges here.
    void CreateModeChallenges();
    // The guild clone for the stored guild selection.
    void CreateGuild();
    void ShowState(InGameState a_State);

    float m_FrameTime = 0.0f;
    bool m_IsUpdatingFsm = false;
    // A machine replaced while it was running is kept until its Update has returned.
    std::unique_ptr<Fsm> m_RetiredFsm;
};
