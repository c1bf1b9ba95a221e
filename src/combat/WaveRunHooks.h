#pragma once

#include "core/RunHooks.h"

// The turn loop's view of the waves, answered by WaveManager. Enemies are not spawned yet: a
// wave without enemies ends as soon as it starts.
class WaveRunHooks : public RunWaveHooks {
public:
    void Reset() override;
    void MultiplyWaveBudget(float a_Multiplier) override;
    void PopulatePaths() override;
};
