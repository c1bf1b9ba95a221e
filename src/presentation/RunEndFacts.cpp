/*
 * Works out what a run changed in the saved progress by comparing two snapshots.
 * TakeProgressSnapshot reads the managers' current state, so one has to be taken before the run is
 * recorded and one after, both for the same mode. CompareProgress then works from the two
 * snapshots and asks MenuScreens only for the names of what opened.
 */
#include "presentation/RunEndFacts.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "presentation/MenuScreens.h"

namespace {

using Mode = DescriptionGameMode::Type;

// The record hangs on more than the mode: a campaign run uses the active campaign, an endless one
// the selected guild and the lane mode. -1 tells CompareProgress that there is no record to
// compare with.
int ReadBestWave(Mode a_Mode) {
    const InventoryManager& inventory = InventoryManager::Instance();
    const Guild::Type guild = inventory.m_SaveData.m_SelectedGuild;
    switch (a_Mode) {
        case Mode::Campaign: {
            const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
            return campaign ? inventory.GetBestGuildProgressForCampaign(campaign->m_Type) : -1;
        }
        case Mode::Endless:
        case Mode::EndlessSingleLane:
            return inventory.GetEndlessLevelReached(guild, GameFlowManager::Instance().m_LaneMode);
        case Mode::Gauntlet:
        case Mode::Daily:
            return -1;
    }
    return -1;
}

template <typename T>
bool Holds(const std::vector<T>& a_List, T a_Value) {
    return std::find(a_List.begin(), a_List.end(), a_Value) != a_List.end();
}

}  // namespace

ProgressSnapshot TakeProgressSnapshot(DescriptionGameMode::Type a_Mode) {
    const InventoryManager& inventory = InventoryManager::Instance();
    const ContentManager& content = ContentManager::Instance();
    ProgressSnapshot snapshot;
    for (const Campaign* campaign : content.m_CampaignTemplates) {
        // Null entries in the template lists are skipped.
        if (campaign && inventory.IsCampaignUnlocked(campaign->m_Type)) {
            snapshot.m_Campaigns.push_back(campaign->m_Type);
        }
    }
    for (const Guild* guild : content.m_GuildTemplates) {
        if (guild && inventory.IsGuildUnlocked(guild->m_GuildType)) {
            snapshot.m_Guilds.push_back(guild->m_GuildType);
        }
    }
    snapshot.m_Gauntlet = inventory.IsGauntletModeUnlocked();
    snapshot.m_Daily = inventory.IsDailyModeUnlocked();
    snapshot.m_BestWave = ReadBestWave(a_Mode);
    return snapshot;
}

RunEndFacts CompareProgress(const ProgressSnapshot& a_Before, const ProgressSnapshot& a_After,
                            int a_Wave) {
    using Kind = OpenedByRun::Kind;
    RunEndFacts facts;
    facts.m_WavesFought = a_Wave;
    // The run is held against the record from before, since the one in a_After may already include
    // it. With 12 before, a wave of 15 is a new best and becomes the best wave; a wave of 12 only
    // equals the record and is not new. Without a record the defaults stay, -1 and false.
    if (a_Before.m_BestWave >= 0) {
        facts.m_IsNewBest = a_Wave > a_Before.m_BestWave;
        facts.m_BestWave = std::max(a_Wave, a_Before.m_BestWave);
    }
    // Only what a_After has and a_Before lacks counts as opened; the entries come as guilds,
    // campaigns, Gauntlet, then Daily.
    for (const Guild::Type guild : a_After.m_Guilds) {
        if (!Holds(a_Before.m_Guilds, guild)) {
            facts.m_Opened.push_back({Kind::Guild, MenuScreens::GetGuildName(guild)});
        }
    }
    for (const Campaign::Type campaign : a_After.m_Campaigns) {
        if (!Holds(a_Before.m_Campaigns, campaign)) {
            facts.m_Opened.push_back({Kind::Campaign, MenuScreens::GetCampaignName(campaign)});
        }
    }
    if (a_After.m_Gauntlet && !a_Before.m_Gauntlet) {
        facts.m_Opened.push_back({Kind::Mode, MenuScreens::GetModeName(Mode::Gauntlet)});
    }
    if (a_After.m_Daily && !a_Before.m_Daily) {
        facts.m_Opened.push_back({Kind::Mode, MenuScreens::GetModeName(Mode::Daily)});
    }
    return facts;
}
