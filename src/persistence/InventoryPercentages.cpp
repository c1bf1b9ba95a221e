/*
 * Works out how far the player has come in the campaigns and in the gauntlet, as whole
 * percentages. Both methods divide what the guilds have reached by what there is to reach, with
 * the students left out of the guild count. They compute on each call and store nothing.
 */
#include <algorithm>
#include <cmath>

#include "content/ContentManager.h"
#include "persistence/GameFlowRules.h"
#include "persistence/InventoryManager.h"

namespace {

// Every guild template but the students, who play the training alone; never below none.
long long CountGuildsBesideTheStudents() {
    // Cast before subtracting: size() is unsigned, and 0 - 1 would wrap to a huge count.
    const auto guilds = static_cast<long long>(ContentManager::Instance().m_GuildTemplates.size());
    return std::max(guilds - 1, 0LL);
}

}  // namespace

int InventoryManager::GetCampaignModeProgressPercentage() const {
    const ContentManager& content = ContentManager::Instance();
    const long long otherGuilds = CountGuildsBesideTheStudents();
    long long sum = 0;
    long long total = 0;
    for (const Campaign* campaign : content.m_CampaignTemplates) {
        if (!campaign) {
            continue;
        }
        const int waves = game_flow::GetNumWavesOfCampaign(*campaign);
        // Training is played by the students alone, so its waves count once and not per guild.
        if (campaign->m_Type == Campaign::Type::TrainingGrounds) {
            sum += GetCampaignProgress(Guild::Type::Students, Campaign::Type::TrainingGrounds);
            total += waves;
            continue;
        }
        for (const Guild* guild : content.m_GuildTemplates) {
            if (guild) {
                sum += GetCampaignProgress(guild->m_GuildType, campaign->m_Type);
            }
        }
        // With 5 other guilds, a campaign of 40 waves adds 200.
        total += waves * otherGuilds;
    }
    // Nothing to reach gives nothing rather than a division by zero.
    if (total <= 0) {
        return 0;
    }
    // Rounded down: 150 of 400 is 37.5 and gives 37, so 100 is not shown early.
    const float ratio = static_cast<float>(sum) / static_cast<float>(total);
    return static_cast<int>(std::clamp(std::floor(ratio * 100.0f), 0.0f, 100.0f));
}

int InventoryManager::GetGauntletModeProgressPercentage(int a_NumChallengeTemplates) const {
    long long sum = 0;
    for (const SaveDataGuild& guild : m_SaveData.m_GuildSaveData) {
        if (guild.m_GuildType != Guild::Type::Students) {
            sum += guild.m_ChallengeModeLevel;
        }
    }
    // Multiplying by 100 before the integer division keeps the fraction: 7 of 30 gives 700 / 30 =
    // 23, where 7 / 30 would already be 0.
    const long long total = CountGuildsBesideTheStudents() * a_NumChallengeTemplates;
    return total <= 0 ? 0 : static_cast<int>(std::clamp(sum * 100 / total, 0LL, 100LL));
}
