#pragma once

#include <vector>

#include "combat/WavePreset.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Singleton.h"
#include "platform/Transform.h"

class Enemy;
class Path;

// Composes every lane's coming wave from the lane's own budget at the start of each turn, shows
// its size on the lane, spawns it in batches when the wave starts and keeps the living enemies.
// A lane's budget follows its age, not the run's wave, so a lane opened late starts again with
// small waves.
class WaveManager : public platform::Singleton<WaveManager> {
public:
    PLATFORM_OBJECT(WaveManager)

    // Living enemies of the current wave, in spawn order.
    std::vector<platform::Handle<Enemy>> m_Enemies;
    bool m_IsSpawningInProgress = false;
    // Run-wide factor on every lane's budget; only ever multiplied.
    float m_WaveBudgetMultiplier = 1.0f;

    void OnCreated() {}
    // Forgets the enemies without touching them (the scene goes with the run).
    void Reset();

    // Every lane, in list order, composes its wave from the shared enemy stream.
    void PopulatePaths();
    // The wave of a lane of age a_Wave: enemies bought at random until the budget is spent.
    WavePreset GetWavePresetForWave(int a_Wave) const;
    // Health growth per wave of lane age; only Endless grows enemies.
    float GetHPScaling() const;

    // Starts the spawning: batch i sends every lane's i-th enemy, one spawn delay of combat clock
    // after batch i - 1.
    void CreateWave();
    // One enemy at the spawn end of a lane.
    Enemy& CreateEnemy(const EnemyPreset& a_EnemyPreset, Path& a_Path, float a_HPScaling);
    // One enemy where another stands, going on along the route from there.
    Enemy& CreateEnemyFromEnemy(const EnemyPreset& a_EnemyPreset, Path& a_Path,
                                const Enemy& a_SpawningEnemy);
    // Removes a listed enemy; a_TriggerEvents tells the challenges it was killed. An enemy no
    // longer listed is left alone, so nothing is counted twice.
    void DestroyEnemy(Enemy& a_Enemy, bool a_TriggerEvents);
    // Every enemy, last first; a_CancelSpawning also ends the spawning.
    void DestroyAllEnemies(bool a_CancelSpawning);
    bool GetIsWaveInProgress() const { return m_IsSpawningInProgress || !m_Enemies.empty(); }
    // The living enemies, in spawn order.
    std::vector<Enemy*> GetEnemies() const { return platform::GetLiveObjects(m_Enemies); }

    // Tints an enemy with its first coloured debuff, or clears the tint.
    static void SetMaterialPropertyBlock(Enemy& a_Enemy);
    static void SetMaterialPropertyBlock(Enemy& a_Enemy, platform::Colour a_Colour);

private:
    void SpawnBatch(std::size_t a_Index, float a_HPScaling);

    platform::SequenceId m_SpawnSequence = platform::kNoSequence;
};
