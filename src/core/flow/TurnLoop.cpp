/*
 * Runs a turn as a chain of state functions, each called with a step; an empty result stays in the
 * state and a named one moves on. A turn begins, works off its encounters, populates paths,
 * advances the hand, saves, and waits in the build phase until a wave is requested. After the wave
 * the run is either complete or pauses before the next turn. Placing and dragging tile groups is a
 * side trip that returns to m_LastMainState. The timed states share m_StateDelayCounter, so each
 * resets it on entry.
 */
#include <string>

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"

// The states of the turn loop, in the order a turn runs through them.

GameManager::State GameManager::OnIdle(Step, const State&) {
    // Has no way out of its own; the state has to be changed from elsewhere.
    return {};
}

GameManager::State GameManager::OnBeginTurn(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        m_StateDelayCounter = 0.0f;
        RunServices::Get().m_Encounters->DestroyTempEncounters(m_RequestedEncounters);
        return {};
    }
    if (a_Step != Step::Update) {
        return {};
    }
    RunServices& services = RunServices::Get();
    // Time spent on a camera animation does not count towards the wait.
    if (services.m_Input->IsCameraAnimating()) {
        return {};
    }
    m_StateDelayCounter += m_FrameTime;
    if (m_StateDelayCounter < kBeginTurnWait) {
        return {};
    }
    const bool isFirstTurn = IsFirstTurn();
    // Must run before the counters are reset below: the perfect wave test reads the lives lost in
    // the turn just ended. The first turn has no wave behind it, so it brings no income either.
    if (!isFirstTurn) {
        BeginTurnEffects();
    }
    if (Guild* guild = m_Guild.Get()) {
        services.m_Modifiers->OnGuildBeginTurn(*guild, isFirstTurn);
    }
    m_TilesPlacedThisTurn = 0;
    m_TilesSkippedThisTurn = 0;
    m_LivesLostThisTurn = 0;
    AddInvincibilityForWaves(-1);
    // Lets this turn populate its paths and move its hand; OnAdvanceHandTiles sets it again, so
    // both happen once a turn.
    m_WereHandTilesAdvanced = false;
    const bool isEndless =
        GameFlowManager::Instance().m_GameMode == DescriptionGameMode::Type::Endless;
    // The completed waves serve as the index of the coming one: after three waves, index 3 is
    // asked for.
    if (const Encounter* encounter = services.m_Encounters->GetEncounterByWaveIndex(
            ResourceManager::Instance().GetResource(Resource::Wave), isEndless)) {
        m_RequestedEncounters.push_back(encounter);
    }
    return FSM_STATE(GameManager, OnCheckForEncounters);
}

// Pays for the wave just finished, then lets tiles, artifacts, challenges and achievements react
// in that order, so their hooks already see the new coins and score.
void GameManager::BeginTurnEffects() {
    RunServices& services = RunServices::Get();
    ResourceManager& resources = ResourceManager::Instance();
    const Guild* guild = m_Guild.Get();
    // Merchants get neither the income nor its message here; a run without a guild gets both.
    if (!guild || guild->m_GuildType != Guild::Type::Merchants) {
        resources.AddResource(Resource::Coins, resources.GetResource(Resource::Income), true,
                              false);
        services.GetScreen().ShowFloatingMessage(
            platform::Localisation::Get().GetString("UI", "UI_Prompt_WaveComplete") + " " +
            ResourceManager::GetResourceIconString(Resource::Coins) +
            std::to_string(resources.GetResource(Resource::Income)));
    }
    if (m_LivesLostThisTurn == 0 && m_Score) {
        m_Score->m_NumPerfectWaves += 1;
    }
    services.m_Grid->OnTilesBeginTurn();
    ForEachArtifact([](ArtifactHooks& a_Artifact) { a_Artifact.OnBeginTurn(); });
    services.m_Modifiers->OnChallengesBeginTurn();
    services.m_Modifiers->OnAchievementsBeginTurn();
}

GameManager::State GameManager::OnCheckForEncounters(Step a_Step, const State&) {
    if (a_Step != Step::Enter) {
        return {};
    }
    m_StateDelayCounter = 0.0f;
    // Encounters are taken one at a time. With two queued, OnEncounter leads back here after each,
    // and the third visit finds the queue empty and goes on to the paths.
    if (m_RequestedEncounters.empty()) {
        return FSM_STATE(GameManager, OnPopulatePaths);
    }
    // A copy of the pointer, so it stays usable when a hook appends to the queue and the vector
    // moves its storage.
    const Encounter* encounter = m_RequestedEncounters.front();
    RunServices::Get().m_Encounters->CreateEncounter(*encounter);
    RunServices::Get().GetScreen().PlaySound(SoundKind::Encounter);
    ForEachArtifact(
        [encounter](ArtifactHooks& a_Artifact) { a_Artifact.OnEncounter(encounter->m_Category); });
    // The front is still this encounter: hooks only ever append.
    m_RequestedEncounters.erase(m_RequestedEncounters.begin());
    return FSM_STATE(GameManager, OnEncounter);
}

GameManager::State GameManager::OnEncounter(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        // Tells OnPlaceTileGroup to come back here, so a group placed during an encounter does not
        // skip the rest of it.
        m_LastMainState = FSM_STATE(GameManager, OnEncounter);
        ShowState(InGameState::Encounter);
        return {};
    }
    if (a_Step != Step::Update) {
        return {};
    }
    // Tested before completion, so a group still waiting to be placed is dealt with before the
    // encounter is removed.
    if (m_TileGroupToBePlaced) {
        return FSM_STATE(GameManager, OnPlaceTileGroup);
    }
    RunEncounterHooks& encounters = *RunServices::Get().m_Encounters;
    // An encounter already gone counts as done, or the run would wait for it forever.
    if (!encounters.HasCurrentEncounter() || encounters.IsCurrentEncounterCompleted()) {
        encounters.DestroyCurrentEncounter();
        return FSM_STATE(GameManager, OnCheckForEncounters);
    }
    return {};
}

GameManager::State GameManager::OnPopulatePaths(Step a_Step, const State&) {
    if (a_Step != Step::Enter) {
        return {};
    }
    // The flag is still set when the turn's hand has already moved, as after a restored save;
    // paths and hand are then left as they are.
    if (m_WereHandTilesAdvanced) {
        return FSM_STATE(GameManager, OnBuildPhase);
    }
    // Taken before PopulatePaths, so the stored states are those from before the paths were
    // populated.
    GenerationManager::Instance().SaveStartTurnStates();
    RunServices::Get().m_Waves->PopulatePaths();
    return FSM_STATE(GameManager, OnAdvanceHandTiles);
}

GameManager::State GameManager::OnAdvanceHandTiles(Step a_Step, const State&) {
    InGameScreenHooks& screen = RunServices::Get().GetScreen();
    if (a_Step == Step::Enter) {
        m_StateDelayCounter = 0.0f;
        if (m_WereHandTilesAdvanced) {
            return FSM_STATE(GameManager, OnBuildPhase);
        }
        if (screen.HandHasCards()) {
            // A first card that was not collected is about to leave the hand unused, which counts
            // as passing it.
            if (!screen.IsFirstHandCardCollected()) {
                RunServices::Get().m_Modifiers->OnPassHandTile();
            }
            screen.DisableFirstHandCard();
        }
        ShowState(InGameState::AdvanceHandTiles);
        return {};
    }
    if (a_Step != Step::Update) {
        return {};
    }
    // Tested before adding: the hand moves on the first frame that starts at 0.2 s or later.
    if (m_StateDelayCounter < kAdvanceHandWait) {
        // With frames of 0.15 s the counter goes 0, 0.15, 0.3: two updates add time and the third
        // moves the hand.
        m_StateDelayCounter += m_FrameTime;
        return {};
    }
    screen.AdvanceHand();
    m_WereHandTilesAdvanced = true;
    return FSM_STATE(GameManager, OnSaveGameState);
}

GameManager::State GameManager::OnSaveGameState(Step a_Step, const State&) {
    if (a_Step != Step::Enter) {
        return {};
    }
    RunServices::Get().m_Save->SaveGameState();
    return FSM_STATE(GameManager, OnBuildPhase);
}

GameManager::State GameManager::OnBuildPhase(Step a_Step, const State&) {
    RunServices& services = RunServices::Get();
    if (a_Step == Step::Enter) {
        m_LastMainState = FSM_STATE(GameManager, OnBuildPhase);
        if (!CheckForTutorials()) {
            ShowState(InGameState::BuildPhase);
        }
        return {};
    }
    if (a_Step != Step::Update) {
        return {};
    }
    if (InventoryManager::Instance().m_PreferencesSaveData.m_KeyboardInputEnabled) {
        if (services.m_Input->WasKeyPressed(GameKey::NextTile)) {
            services.GetScreen().OnRerollButtonPressed();
        }
        // The key just sets the request flag, so key and button start a wave through the same test
        // below.
        if (services.m_Input->WasKeyPressed(GameKey::StartWave)) {
            m_RequestStartWave = true;
        }
    }
    // Comes before the start request. A request made with a group in hand stays set and takes
    // effect once the group is dealt with and this state is back.
    if (m_TileGroupToBePlaced) {
        return FSM_STATE(GameManager, OnPlaceTileGroup);
    }
    if (m_RequestStartWave) {
        m_RequestStartWave = false;
        return FSM_STATE(GameManager, OnPlayWave);
    }
    return {};
}

GameManager::State GameManager::OnPlaceTileGroup(Step a_Step, const State&) {
    RunServices& services = RunServices::Get();
    if (a_Step == Step::Enter) {
        ShowState(InGameState::PlaceTileGroup);
        CheckForTutorials();
        return {};
    }
    if (a_Step != Step::Update) {
        return {};
    }
    // The group is gone, so the tiles are told of the changed grid first and the paths are
    // calculated after their reaction. The way back leads to the encounter or the build phase,
    // whichever was entered last.
    if (!m_TileGroupToBePlaced) {
        services.m_Grid->ApplyOnGridChangedOnAllTiles();
        services.m_Grid->CalculatePaths();
        return m_LastMainState;
    }
    // When this uses up the group, the test above notices it on the next update.
    if (services.m_Input->WasKeyPressed(GameKey::Place)) {
        PlaceCurrentTileGroup();
    }
    if (m_DraggedTileGroup) {
        return FSM_STATE(GameManager, OnDragTileGroup);
    }
    return {};
}

GameManager::State GameManager::OnDragTileGroup(Step a_Step, const State&) {
    if (a_Step != Step::Update) {
        return {};
    }
    TileGroup* dragged = m_DraggedTileGroup.Get();
    // An empty handle ends the drag; OnPlaceTileGroup then decides whether a group is still
    // waiting.
    if (!dragged) {
        return FSM_STATE(GameManager, OnPlaceTileGroup);
    }
    const std::optional<GridPosition> cell = RunServices::Get().m_Input->GetPointerCell();
    // Without a cell under the pointer the group stays where it was. Comparing with the last cell
    // keeps the grid and the screen from being updated every frame.
    if (cell && *cell != m_DraggedTileGroupLastPosition) {
        RunServices::Get().m_Grid->MoveTileGroup(*dragged, *cell);
        m_DraggedTileGroupLastPosition = *cell;
        std::vector<GridPosition> cells;
        // Read after the move, so the screen gets the new cells.
        for (std::size_t i = 0; i < dragged->m_Tiles.size(); ++i) {
            cells.push_back(dragged->GetTileCell(i));
        }
        RunServices::Get().GetScreen().ShowTileGroupMoved(cells);
    }
    return {};
}

GameManager::State GameManager::OnPlayWave(Step a_Step, const State&) {
    switch (a_Step) {
        case Step::Enter:
            m_LastMainState = FSM_STATE(GameManager, OnPlayWave);
            RunServices::Get().GetScreen().SetDrumLoopEnabled(true);
            BeginWave();
            return {};
        case Step::Update:
            // BeginWave must have put a wave in progress by the first update, or the wave would be
            // counted as complete at once.
            if (RunServices::Get().m_Waves->GetIsWaveInProgress()) {
                return {};
            }
            // Counted before the next state compares the total, or the last wave would not end the
            // run.
            CountWave();
            RunServices::Get().GetScreen().PlaySound(SoundKind::WaveComplete);
            return FSM_STATE(GameManager, CheckForGameComplete);
        case Step::Leave:
            // A second press of the start button before it hid must not start the next wave too.
            m_RequestStartWave = false;
            // Also on the way to OnIdle, when the run ends during the wave.
            RunServices::Get().GetScreen().SetDrumLoopEnabled(false);
            EndWave();
            return {};
        default:
            return {};
    }
}

GameManager::State GameManager::CheckForGameComplete(Step a_Step, const State&) {
    if (a_Step != Step::Enter) {
        return {};
    }
    GameFlowManager& flow = GameFlowManager::Instance();
    const int numWaves = flow.GetNumWavesByCurrentGameMode();
    // In a mode of 40 waves, 39 completed lead to another turn and 40 to victory. Endless goes on
    // whatever the count.
    if (flow.m_GameMode == DescriptionGameMode::Type::Endless ||
        ResourceManager::Instance().GetResource(Resource::Wave) < numWaves) {
        return FSM_STATE(GameManager, OnBeginTurnDelay);
    }
    RunServices& services = RunServices::Get();
    services.GetScreen().SetGameEndState(GameEndState::Victory);
    ShowState(InGameState::GameComplete);
    services.m_Modifiers->OnAchievementsGameComplete();
    // After a victory the machine rests in this state, since later updates return at the top.
    return {};
}

GameManager::State GameManager::OnBeginTurnDelay(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        m_StateDelayCounter = 0.0f;
    } else if (a_Step == Step::Update) {
        m_StateDelayCounter += m_FrameTime;
        // OnBeginTurn resets the counter and waits kBeginTurnWait as well, so the two pauses add
        // up between waves.
        if (m_StateDelayCounter > kBeginTurnDelay) {
            return FSM_STATE(GameManager, OnBeginTurn);
        }
    }
    return {};
}
