/*
 * Runs a wave from its first spawn to its last enemy. CreateWave schedules one SpawnBatch per
 * enemy position on the combat clock, and each batch calls CreateEnemy for the lanes that still
 * have an enemy at that position. m_Enemies and m_IsSpawningInProgress together tell whether the
 * wave is still going, so the code that spawns, destroys or cancels must keep both up to date. The
 * lanes' presets have to be composed before CreateWave is called.
 */
#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/EnemyClasses.h"
#include "combat/WaveManager.h"
#include "core/ArtifactHooks.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"
#include "grid/TilePath.h"
#include "platform/Scene.h"

namespace {

// Spawned enemies stand this far above their road.
constexpr float kSpawnLift = 0.1f;

float GetSpawnDelay() {
    return StatsManager::Instance().m_Stats.m_EnemySpawnDelay;
}

}  // namespace

void WaveManager::CreateWave() {
    m_IsSpawningInProgress = true;
    std::size_t batches = 0;
    for (const Path* path : GridManager::Instance().GetPaths()) {
        // The longest lane sets the number of batches: lanes with 3 and 5 enemies need 5, and the
        // shorter one sits out the last two.
        batches = std::max(batches, path->m_CurrentWavePreset.m_EnemyPresets.size());
    }
    if (batches == 0) {
        m_IsSpawningInProgress = false;
        return;
    }
    // Read once, so every batch of this wave uses the same growth per wave.
    const float hpScaling = GetHPScaling();
    // On the combat clock, so fast forward shortens the delay and a paused game holds it.
    platform::Sequence sequence(this);
    sequence.UseCombatTime();
    for (std::size_t i = 0; i < batches; ++i) {
        sequence.Call([this, i, hpScaling] { SpawnBatch(i, hpScaling); }).Wait(GetSpawnDelay);
    }
    // Runs after the wait that follows the last batch, so the wave counts as spawning for one more
    // delay even if its enemies are already gone.
    sequence.Call([this] {
        m_IsSpawningInProgress = false;
        m_SpawnSequence = platform::kNoSequence;
    });
    // Only one spawn sequence may run at a time, as m_SpawnSequence can hold, and later cancel,
    // just one.
    platform::Sequences::Get().Cancel(m_SpawnSequence);
    m_SpawnSequence = sequence.Start();
}

void WaveManager::SpawnBatch(std::size_t a_Index, float a_HPScaling) {
    for (Path* path : GridManager::Instance().GetPaths()) {
        const std::vector<EnemyPreset>& presets = path->m_CurrentWavePreset.m_EnemyPresets;
        if (a_Index >= presets.size() || !presets[a_Index].m_EnemyTemplate) {
            continue;
        }
        const int wave = ResourceManager::Instance().GetResource(Resource::Wave);
        // Growth is multiplied by lane age: 0.1 per wave on a lane created at wave 5 gives 0.3 in
        // wave 8.
        CreateEnemy(presets[a_Index], *path,
                    a_HPScaling * static_cast<float>(wave - path->m_CreatedAtWave));
    }
}

// The preset must have a template, because it is dereferenced unchecked; SpawnBatch skips presets
// without one. A lane that has no tiles places the enemy at the lane's own grid position instead.
Enemy& WaveManager::CreateEnemy(const EnemyPreset& a_EnemyPreset, Path& a_Path, float a_HPScaling) {
    auto& enemy = static_cast<Enemy&>(
        platform::Scene::Get().Adopt(MakeEnemyOfClass(*a_EnemyPreset.m_EnemyTemplate), this));
    const std::vector<TilePath*> tiles = a_Path.GetPathTiles();
    if (!tiles.empty()) {
        enemy.SetPosition(tiles.front()->GetPosition() +
                          platform::Vec3{0.0f, tiles.front()->m_HeightOffset + kSpawnLift, 0.0f});
    } else {
        enemy.SetPosition(GridManager::GridToWorldPosition(a_Path.m_Position, kSpawnLift));
    }
    enemy.SetPath(&a_Path, a_Path.m_PathPoints);
    SetMaterialPropertyBlock(enemy);
    enemy.OnCreated(ResourceManager::Instance().GetResource(Resource::Wave), a_HPScaling);
    enemy.m_CoinDropRoll = a_EnemyPreset.m_CoinDropRoll;
    // Listed before the spawn events go out, so a handler that looks through the living enemies,
    // or destroys this one, finds it there. Challenges hear of it first, then artifacts, then the
    // combat listeners.
    m_Enemies.emplace_back(&enemy);
    RunServices::Get().m_Modifiers->OnChallengesEnemySpawned(enemy);
    RunServices::Get().GetGame().ForEachArtifact(
        [&enemy](ArtifactHooks& a_Artifact) { a_Artifact.OnEnemySpawned(enemy); });
    CombatListener::Raise(
        [&enemy](CombatListener& a_Listener) { a_Listener.OnEnemySpawned(enemy); });
    return enemy;
}

Enemy& WaveManager::CreateEnemyFromEnemy(const EnemyPreset& a_EnemyPreset, Path& a_Path,
                                         const Enemy& a_SpawningEnemy) {
    // Spawned without health growth at the lane's start and moved afterwards. The path point index
    // is set last because CreateEnemy assigns the route it counts in, and spawn handlers run
    // before the move.
    Enemy& enemy = CreateEnemy(a_EnemyPreset, a_Path, 0.0f);
    enemy.SetPosition(a_SpawningEnemy.GetPosition());
    enemy.SetPathPointIndex(a_SpawningEnemy.m_PathPointIndex);
    return enemy;
}

void WaveManager::DestroyEnemy(Enemy& a_Enemy, bool a_TriggerEvents) {
    const platform::Handle<Enemy> handle(&a_Enemy);
    if (std::find(m_Enemies.begin(), m_Enemies.end(), handle) == m_Enemies.end()) {
        return;
    }
    if (a_TriggerEvents) {
        // The enemy is still in m_Enemies while the challenges hear of the kill, so the wave still
        // counts as in progress for them.
        RunServices::Get().m_Modifiers->OnChallengesEnemyKilled(a_Enemy);
    }
    // Found again: a handler may have spawned enemies meanwhile.
    auto listed = std::find(m_Enemies.begin(), m_Enemies.end(), handle);
    if (listed != m_Enemies.end()) {
        m_Enemies.erase(listed);
    }
    platform::Scene::Get().Destroy(&a_Enemy);
}

void WaveManager::DestroyAllEnemies(bool a_CancelSpawning) {
    if (a_CancelSpawning) {
        platform::Sequences::Get().Cancel(m_SpawnSequence);
        m_SpawnSequence = platform::kNoSequence;
        // A stopped spawning is over: the wave must not wait for it forever.
        m_IsSpawningInProgress = false;
    }
    // Going backwards keeps the lower indices valid while entries are erased. The bounds check
    // covers a list that shrank by more than one entry during a destroy.
    for (std::size_t i = m_Enemies.size(); i-- > 0;) {
        if (i >= m_Enemies.size()) {
            continue;
        }
        if (Enemy* enemy = m_Enemies[i].Get()) {
            DestroyEnemy(*enemy, false);
        } else {
            // The object behind this handle is already gone, so there is nothing to pass to
            // DestroyEnemy, but the entry would keep the wave in progress.
            m_Enemies.erase(m_Enemies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void WaveManager::SetMaterialPropertyBlock(Enemy& a_Enemy) {
    // List order decides the tint: a second coloured debuff shows only once the first has left the
    // list and this is called again.
    for (std::size_t i = 0; i < a_Enemy.m_Debuffs.size(); ++i) {
        const DescriptionDebuff* description = a_Enemy.m_Debuffs[i].m_Description;
        if (description && description->m_HasColor) {
            SetMaterialPropertyBlock(a_Enemy, description->m_DebuffColor);
            return;
        }
    }
    SetMaterialPropertyBlock(a_Enemy, {0.0f, 0.0f, 0.0f, 0.0f});
}

void WaveManager::SetMaterialPropertyBlock(Enemy& a_Enemy, platform::Colour a_Colour) {
    a_Enemy.SetColour(a_Colour);
}
