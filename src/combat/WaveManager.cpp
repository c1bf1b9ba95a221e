/*
 * Decides what each lane sends next and clears the waves between runs. PopulatePaths turns the
 * run's wave number into a lane age, and GetWavePresetForWave spends the budget for that age on
 * random enemies. The result is stored on the lane, where the spawning code reads it later.
 */
#include "combat/WaveManager.h"

#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "platform/Rounding.h"
#include "platform/Scene.h"

namespace {

RunContext::WaveMode GetWaveMode() {
    const RunContext& context = ContentManager::Instance().m_RunContext;
    return context.m_GetWaveMode ? context.m_GetWaveMode() : RunContext::WaveMode{};
}

}  // namespace

void WaveManager::Reset() {
    // The run's scene goes with it: enemies and shots still about would walk into the menus.
    platform::Scene& scene = platform::Scene::Get();
    for (const platform::Handle<Enemy>& enemy : m_Enemies) {
        scene.Destroy(enemy.Get());
    }
    m_Enemies.clear();
    scene.ForEachAlive([&scene](platform::Object& a_Object) {
        if (dynamic_cast<Projectile*>(&a_Object)) {
            scene.Destroy(&a_Object);
        }
    });
    // A spawn sequence left running would go on adding enemies after the reset.
    platform::Sequences::Get().Cancel(m_SpawnSequence);
    m_SpawnSequence = platform::kNoSequence;
    m_IsSpawningInProgress = false;
    m_WaveBudgetMultiplier = 1.0f;
}

WavePreset WaveManager::GetWavePresetForWave(int a_Wave) const {
    WavePreset preset;
    const DescriptionGameMode* record = GetWaveMode().m_Record;
    // The budget is scaled, rounded half to even and kept at 1 or more: 5 at a multiplier of 0.5
    // is 2.5 and becomes 2, and 0 becomes 1. Without a game mode record the raw budget is 1.
    const int rawBudget = record ? record->GetBudgetByPathAge(a_Wave) : 1;
    int budget = std::max(
        1, platform::RoundHalfToEven(static_cast<float>(rawBudget) * m_WaveBudgetMultiplier));
    GenerationManager& generation = GenerationManager::Instance();
    while (budget >= 1) {
        const std::optional<EnemyPreset> enemy =
            generation.GetRandomEnemyWithinBudget(budget, a_Wave);
        if (!enemy || !enemy->m_EnemyTemplate) {
            break;
        }
        preset.m_EnemyPresets.push_back(*enemy);
        budget -= enemy->m_EnemyTemplate->m_WaveCost;
    }
    return preset;
}

void WaveManager::PopulatePaths() {
    const int wave = ResourceManager::Instance().GetResource(Resource::Wave);
    for (Path* path : GridManager::Instance().GetPaths()) {
        // A lane created at wave 5 has age 3 in wave 8.
        path->m_CurrentWavePreset = GetWavePresetForWave(wave - path->m_CreatedAtWave);
        path->ShowWavePreviewIndicator();
    }
}

float WaveManager::GetHPScaling() const {
    const RunContext::WaveMode mode = GetWaveMode();
    return mode.m_IsEndless && mode.m_Record ? mode.m_Record->m_HPScalingPerWave : 0.0f;
}
