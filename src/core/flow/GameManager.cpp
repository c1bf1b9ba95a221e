#include "core/flow/GameManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/Scene.h"

GameManager::GameManager(const GameManager& a_Other)
    : Singleton(a_Other),
      ResourceListener(a_Other),
      m_GameSpeed(a_Other.m_GameSpeed),
      m_IsDebugActivated(a_Other.m_IsDebugActivated) {
    RunServices::Get().SetGame(this);
}

GameManager::~GameManager() {
    RunServices::Get().ClearGame(this);
}

void GameManager::OnObjectDestroyed() {
    RunServices::Get().ClearGame(this);
}

void GameManager::OnFrame(float a_FrameTime) {
    m_FrameTime = a_FrameTime;
    if (!m_Fsm) {
        return;
    }
    m_IsUpdatingFsm = true;
    m_Fsm->Update();
    m_IsUpdatingFsm = false;
    m_RetiredFsm.reset();
}

bool GameManager::IsStateActive(const State& a_State) const {
    return m_Fsm && m_Fsm->IsStateActive(a_State);
}

RunPhase GameManager::GetRunPhase() const {
    // The delegates are made on a non-const this; only their identity is compared.
    auto& self = const_cast<GameManager&>(*this);
    if (IsStateActive(
            Fsm::StateDelegate::Bind<&GameManager::OnBuildPhase>(&self, "OnBuildPhase"))) {
        return RunPhase::Build;
    }
    if (IsStateActive(Fsm::StateDelegate::Bind<&GameManager::OnPlayWave>(&self, "OnPlayWave"))) {
        return RunPhase::Wave;
    }
    return RunPhase::Other;
}

void GameManager::RequestStartNewGame() {
    if (!IsListeningToResources()) {
        StartListeningToResources();
    }
    if (m_IsUpdatingFsm) {
        // Called from inside one of the old machine's states: it is still on the stack.
        m_RetiredFsm = std::move(m_Fsm);
    }
    m_Fsm = std::make_unique<Fsm>();
    m_Fsm->SetDebugName("TurnLoop");
    m_Fsm->SetDebugActivation(m_IsDebugActivated);
    m_Fsm->Start(FSM_STATE(GameManager, OnStartNewGame));
}

void GameManager::Reset() {
    const std::vector<platform::Handle<ArtifactHooks>> artifacts = m_Artifacts;
    for (auto it = artifacts.rbegin(); it != artifacts.rend(); ++it) {
        DestroyArtifact(it->Get());
    }
    m_Artifacts.clear();
    platform::Scene::Get().Destroy(m_Guild.Get());
    m_Guild.Reset();
    m_Score.reset();
    m_RequestedEncounters.clear();
    m_TriggeredTutorials.clear();
    // Leaving a paused or sped-up run leaves the clock at its normal pace.
    m_IsPaused = false;
    m_SpeedStep = 0;
    m_FastForward = false;
    SetGameSpeed(1.0f);
    // The island goes next; nothing of it may stay selected, dragged or highlighted.
    m_SelectedObject.Reset();
    platform::Scene::Get().Destroy(m_SelectionHighlight.Get());
    m_SelectionHighlight.Reset();
    m_TileGroupToBePlaced.Reset();
    m_DraggedTileGroup.Reset();
    m_LastMainState = {};
    m_RequestStartWave = false;
    if (m_Fsm) {
        m_Fsm->RequestState(FSM_STATE(GameManager, OnIdle));
    }
}

void GameManager::RequestGameOver(GameEndState a_State) {
    RunServices& services = RunServices::Get();
    // Everything here is destroyed in two phases: the enemy or encounter whose change of lives
    // ended the run is still running and is freed only at the end of the step.
    services.m_Waves->DestroyAllEnemies(true);
    services.m_Modifiers->OnAchievementsGameOver();
    if (services.m_Encounters->HasCurrentEncounter()) {
        services.m_Encounters->DestroyCurrentEncounter();
    }
    if (m_Fsm) {
        m_Fsm->RequestState(FSM_STATE(GameManager, OnIdle));
    }
    services.GetScreen().SetGameEndState(a_State);
    services.GetScreen().RequestState(InGameState::GameOver);
}

void GameManager::RequestEncounter() {
    if (m_Fsm) {
        m_Fsm->RequestState(FSM_STATE(GameManager, OnCheckForEncounters));
    }
}

void GameManager::RequestEncounters(const Encounter& a_Template, int a_Count) {
    for (int i = 0; i < a_Count; ++i) {
        m_RequestedEncounters.push_back(&a_Template);
    }
    // Outside the build phase the requests wait for the next one.
    if (m_LastMainState == FSM_STATE(GameManager, OnBuildPhase)) {
        RequestEncounter();
    }
}

// Unlike a step scaled by the speed, more steps of the same length keep every look a tower takes
// and every step an enemy walks: a faster game only shows the same wave sooner.
void GameManager::SetGameSpeed(float a_GameSpeed) {
    m_GameSpeed = a_GameSpeed;
    platform::Clock::Get().SetStepRate(m_IsPaused ? 0.0f : a_GameSpeed);
}

void GameManager::SetSpeedStep(int a_Step) {
    m_SpeedStep = std::clamp(a_Step, 0, static_cast<int>(kSpeedSteps.size()) - 1);
    m_FastForward = m_SpeedStep > 0;
    SetGameSpeed(kSpeedSteps[static_cast<std::size_t>(m_SpeedStep)]);
    RunServices::Get().GetScreen().RefreshFastForwardButton();
}

void GameManager::StepFastForward() {
    SetSpeedStep((m_SpeedStep + 1) % static_cast<int>(kSpeedSteps.size()));
}

void GameManager::SetPaused(bool a_Paused) {
    m_IsPaused = a_Paused;
    SetGameSpeed(m_GameSpeed);
}

bool GameManager::IsFirstTurn() const {
    return ResourceManager::Instance().GetResource(Resource::Wave) == 0;
}

void GameManager::AddInvincibilityForWaves(int a_InvincibleForWaves) {
    int& waves = StatsManager::Instance().m_Stats.m_InvincibleForWaves;
    waves = std::max(0, waves + a_InvincibleForWaves);
    UpdateInvincibilityGraphics();
}

void GameManager::UpdateInvincibilityGraphics() {
    RunServices::Get().m_Grid->ShowCrystalShields(
        StatsManager::Instance().m_Stats.m_InvincibleForWaves > 0);
}

void GameManager::OnResourceLost(Resource a_Resource, int a_Amount) {
    ForEachArtifact(
        [&](ArtifactHooks& a_Artifact) { a_Artifact.OnResourceChanged(a_Resource, a_Amount); });
}

void GameManager::ShowState(InGameState a_State) {
    RunServices::Get().GetScreen().RequestState(a_State);
}
