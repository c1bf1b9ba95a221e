/*
 * Checks the wave preview, which reads a lane's enemy presets and gives entries by kind with count
 * and health, or one line of text. The first fixture makes its own enemies and fills a lane
 * through Send; the second uses challenges and compares the preview with an enemy really spawned.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "combat/Enemy.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "grid/GridFixture.h"
#include "modifiers/ChallengeFixture.h"
#include "presentation/WavePreview.h"

namespace {

class WavePreviewTest : public GridTest {
protected:
    Enemy& AddEnemy(const std::string& a_Name, float a_Health) {
        Enemy& enemy = m_Enemies.emplace_back(a_Name);
        enemy.m_HealthMax = a_Health;
        return enemy;
    }
    static void Send(Path& a_Path, std::initializer_list<const Enemy*> a_Enemies) {
        for (const Enemy* enemy : a_Enemies) {
            a_Path.m_CurrentWavePreset.m_EnemyPresets.push_back({enemy, enemy->GetName(), 0.5f});
        }
    }

    // The presets keep pointers to these enemies and AddEnemy hands out references; a deque leaves
    // both valid when more are added at its end, which a vector would not.
    std::deque<Enemy> m_Enemies;
};

// Kinds in order of first appearance with their counts; health grows with the lane's age in
// Endless only, so the player sees exactly what comes.
TEST_F(WavePreviewTest, GroupsTheWaveByKindWithTheHealthItSpawnsWith) {
    Build({"──"});
    Path& lane = AddLane({0, 0}, {1, 0});
    const Enemy& crab = AddEnemy("Mudcrab", 3.0f);
    const Enemy& scout = AddEnemy("Shoal Scout", 4.0f);
    // The crab was made first but the scout is sent first, so the scout leads, and its two presets
    // become one entry.
    Send(lane, {&scout, &crab, &scout});
    EXPECT_EQ(WavePreview::Describe(lane), "2 Shoal Scout (health 4), 1 Mudcrab (health 3)");

    auto endless = std::make_shared<DescriptionGameModeEndless>("Endless");
    endless->m_Type = DescriptionGameMode::Type::Endless;
    endless->m_Lanes = DescriptionGameMode::Lanes::Multi;
    endless->m_HPScalingPerWave = 0.1f;
    GameFlowManager::Instance().SetGameModeDescriptions({endless.get()}, endless);
    GameFlowManager::Instance().SetGameMode(DescriptionGameMode::Type::Endless,
                                            DescriptionGameMode::Lanes::Multi);
    // Three waves after the lane was made, at 0.1 a wave, health is multiplied by 1.3: the scout's
    // 4 becomes 5.2.
    ResourceManager::Instance().SetResource(Resource::Wave, lane.m_CreatedAtWave + 3);
    const std::vector<WavePreview::Entry> entries = WavePreview::GetEntries(lane);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(entries[0].m_Health, 4.0f * 1.3f);

    lane.m_CurrentWavePreset.m_EnemyPresets.clear();
    EXPECT_EQ(WavePreview::Describe(lane), "nothing");
}

// A challenge that thickens hides does so at spawn: the preview shows the health the enemy really
// gets, lane growth and every such challenge in their order included.
class WavePreviewChallengeTest : public challenge_test::ChallengeTest {};

TEST_F(WavePreviewChallengeTest, ShowsTheHealthAHealthChallengeGivesAtSpawn) {
    Build({"───"});
    Path& lane = AddLane({0, 0}, {1, 0});
    Enemy& crab = EnemyTemplate(Enemy::Class::Enemy, "Mudcrab");
    crab.m_HealthMax = 3.0f;
    lane.m_CurrentWavePreset.m_EnemyPresets.push_back({&crab, crab.GetName(), 0.5f});
    // The increases multiply: 3 x 1.5 = 4.5, then 4.5 x 1.15 = 5.175. Added together they would
    // give 4.95.
    for (const float percentage : {0.5f, 0.15f}) {
        Challenge& thick = ChallengeTemplate(Challenge::Class::ChallengeIncreaseEnemyHealth);
        thick.m_Percentage = percentage;
        Create(thick);
    }
    // A challenge of another kind, which must leave the health shown as it is.
    Create(ChallengeTemplate(Challenge::Class::ChallengeIncreaseEnemyRegen));

    // Taken before the spawn, so the preview cannot draw on the spawned enemy.
    const std::vector<WavePreview::Entry> entries = WavePreview::GetEntries(lane);
    ASSERT_EQ(entries.size(), 1u);
    const Enemy& spawned = Spawn(crab, lane);
    // An exact comparison of floats: the preview has to round just as the spawn does.
    EXPECT_EQ(entries[0].m_Health, spawned.m_HealthMax);
    EXPECT_EQ(WavePreview::Describe(lane), "1 Mudcrab (health 5.175)");
}

}  // namespace
