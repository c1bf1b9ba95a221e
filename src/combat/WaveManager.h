#pragma once

#include "combat/WavePreset.h"
#include "platform/Singleton.h"

// Composes every lane's coming wave from the lane's own budget at the start of each turn and
// shows its size on the lane. A lane's budget follows its age, not the run's wave, so a lane
// opened late starts again with small waves.
class WaveManager : public platform::Singleton<WaveManager> {
public:
    PLATFORM_OBJECT(WaveManager)

    // Run-wide factor on every lane's budget; only ever multiplied.
    float m_WaveBudgetMultiplier = 1.0f;

    void OnCreated() {}
    void Reset() { m_WaveBudgetMultiplier = 1.0f; }

    // Every lane, in list order, composes its wave from the shared enemy stream.
    void PopulatePaths();
    // The wave of a lane of age a_Wave: enemies bought at random until the budget is spent.
    WavePreset GetWavePresetForWave(int a_Wave) const;
    // Health growth per wave of lane age; only Endless grows enemies.
    float GetHPScaling() const;
};
