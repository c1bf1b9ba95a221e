/*
 * Forwards the turn loop's wave calls to the WaveManager singleton and keeps no state of its own.
 * Budget multipliers are multiplied into the manager's factor, so 1.5 followed by 2 gives 3 times
 * the start value.
 */
#include "combat/WaveRunHooks.h"

#include "combat/Enemy.h"
#include "combat/WaveManager.h"

void WaveRunHooks::Reset() {
    WaveManager::Instance().Reset();
}

void WaveRunHooks::MultiplyWaveBudget(float a_Multiplier) {
    WaveManager::Instance().m_WaveBudgetMultiplier *= a_Multiplier;
}

void WaveRunHooks::PopulatePaths() {
    WaveManager::Instance().PopulatePaths();
}

void WaveRunHooks::CreateWave() {
    WaveManager::Instance().CreateWave();
}

bool WaveRunHooks::GetIsWaveInProgress() const {
    return WaveManager::Instance().GetIsWaveInProgress();
}

void WaveRunHooks::DestroyAllEnemies(bool a_CancelSpawns) {
    WaveManager::Instance().DestroyAllEnemies(a_CancelSpawns);
}
