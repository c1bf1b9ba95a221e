/*
 * Works out which enemies a lane's coming wave holds and with how much health, then puts that into
 * words. GetEntries does the counting and the health, and Describe joins the text of its entries.
 */
#include "presentation/WavePreview.h"

#include <algorithm>
#include <cstdio>

#include "combat/Enemy.h"
#include "combat/WaveManager.h"
#include "core/ResourceManager.h"
#include "grid/Path.h"
#include "modifiers/ChallengeManager.h"

std::vector<WavePreview::Entry> WavePreview::GetEntries(const Path& a_Path) {
    const int age =
        ResourceManager::Instance().GetResource(Resource::Wave) - a_Path.m_CreatedAtWave;
    // Growth is linear in the lane's age. A lane made at wave 3 has age 5 at wave 8; with a
    // scaling of 0.1 that gives 1.5, so a health of 3 becomes 4.5.
    const float growth = 1.0f + WaveManager::Instance().GetHPScaling() * static_cast<float>(age);
    std::vector<Entry> entries;
    for (const EnemyPreset& preset : a_Path.m_CurrentWavePreset.m_EnemyPresets) {
        const Enemy* enemy = preset.m_EnemyTemplate;
        if (!enemy) {
            continue;
        }
        // Grouping goes by template pointer, not by name. The health is worked out only for the
        // first of a kind, since growth is the same for the whole lane.
        auto known = std::find_if(entries.begin(), entries.end(), [enemy](const Entry& a_Entry) {
            return a_Entry.m_Template == enemy;
        });
        if (known != entries.end()) {
            ++known->m_Count;
        } else {
            // Challenges raise it at spawn, after the lane's growth.
            float health = enemy->m_HealthMax * growth;
            if (ChallengeManager::HasInstance()) {
                health = ChallengeManager::Instance().GetSpawnHealth(health);
            }
            entries.push_back({enemy, 1, health});
        }
    }
    return entries;
}

std::string WavePreview::DescribeEntry(const Entry& a_Entry) {
    char health[32];
    // %g drops trailing zeros, so 3.0 prints as "3" and 4.5 as "4.5".
    std::snprintf(health, sizeof(health), "%g", static_cast<double>(a_Entry.m_Health));
    return std::to_string(a_Entry.m_Count) + " " + a_Entry.m_Template->GetName() + " (health " +
           health + ")";
}

std::string WavePreview::Describe(const Path& a_Path) {
    std::string text;
    for (const Entry& entry : GetEntries(a_Path)) {
        text += (text.empty() ? "" : ", ") + DescribeEntry(entry);
    }
    return text.empty() ? "nothing" : text;
}
