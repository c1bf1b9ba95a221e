/*
 * Runs the fixed steps around a wave: BeginWave readies the grid and the artifacts before the wave
 * is created, CountWave adds one to the wave resource, and EndWave runs the closing hooks and pays
 * mana.
 */
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"

void GameManager::BeginWave() {
    RunServices& services = RunServices::Get();
    services.m_Grid->CalculatePaths();
    services.m_Grid->HideWavePreviews();
    services.m_Grid->OnTilesBeginWave();
    services.m_Grid->OnTrapsBeginWave();
    ForEachArtifact([](ArtifactHooks& a_Artifact) { a_Artifact.OnBeginWave(); });
    ShowState(InGameState::PlayWave);
    services.m_Waves->CreateWave();
}

void GameManager::CountWave() {
    ResourceManager::Instance().AddResource(Resource::Wave, 1, true, false);
}

void GameManager::EndWave() {
    RunServices& services = RunServices::Get();
    services.m_Modifiers->OnAbilityEndWave();
    services.m_Grid->OnTrapsEndWave();
    // The amount is the grid's path count as it stands after the trap hooks and before the tile
    // hooks.
    ResourceManager::Instance().AddResource(Resource::Mana, services.m_Grid->GetNumPaths(), true,
                                            false);
    services.m_Grid->OnTilesEndWave();
}
