#pragma once

#include "core/RunHooks.h"

// The turn loop's view of the waves, answered by WaveManager.
class WaveRunHooks : public RunWaveHooks {
public:
    void Reset() override;
    void MultiplyWaveBudget(float a_Multiplier) override;
    void PopulatePaths() override;
    void CreateWave() override;
    bool GetIsWaveInProgress() const override;
    void DestroyAllEnemies(bool a_CancelSpawns) override;
};
