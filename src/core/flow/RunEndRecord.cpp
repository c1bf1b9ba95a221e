/*
 * Closes the books on a finished run and returns what the end display needs. RecordRunEnd fills
 * the report's common part from the managers, then hands it to the one helper that fits the game
 * mode. Each helper compares the run with the stored progress before it writes the new progress,
 * because the report's "new" flags come from the difference. The defeat line is built last, from
 * wave numbers already in the report.
 */
#include "core/flow/RunEndRecord.h"

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "grid/TileGroup.h"
#include "modifiers/Encounter.h"
#include "modifiers/Reward.h"
#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"

namespace {

using Mode = DescriptionGameMode::Type;

// Goes by the dynamic type first; the relic flag is read just for items that are neither tile
// group nor encounter, and splits the rest into relics and bonus rewards.
ExpansionUnlockable::Type KindOf(const ExpansionUnlockable& a_Item) {
    if (dynamic_cast<const TileGroup*>(&a_Item)) {
        return ExpansionUnlockable::Type::TileGroup;
    }
    if (dynamic_cast<const Encounter*>(&a_Item)) {
        return ExpansionUnlockable::Type::Encounter;
    }
    return a_Item.m_IsRelic ? ExpansionUnlockable::Type::Relic
                            : ExpansionUnlockable::Type::BonusReward;
}

// Rewards and encounters keep their texts in different string tables. An encounter without a
// localised name, like a tile group, falls back to its plain GetName.
std::string DisplayNameOf(const ExpansionUnlockable& a_Item) {
    const platform::Localisation& texts = platform::Localisation::Get();
    if (const auto* reward = dynamic_cast<const Reward*>(&a_Item)) {
        return texts.GetString("Other", reward->GetRewardTitle());
    }
    if (const auto* encounter = dynamic_cast<const Encounter*>(&a_Item);
        encounter && !encounter->m_LocalizedName.empty()) {
        return texts.GetString("Encounters", encounter->m_LocalizedName);
    }
    return a_Item.GetName();
}

// Every unlockable of the campaign whose level lies above a_Best and at most a_Level, by level.
std::vector<UnlockedItem> ListNewlyUnlocked(const Campaign& a_Campaign, int a_Best, int a_Level) {
    std::vector<UnlockedItem> items;
    for (const ExpansionUnlockable* item :
         ContentManager::Instance().GetAllUnlockablesByExpansion(a_Campaign, true, true)) {
        // With a best of 5 and a level of 8, items at 6, 7 and 8 are listed. One at 5 was open
        // before this run and is left out; null entries are skipped.
        if (item && item->m_ExpansionUnlockAtLevel > a_Best &&
            item->m_ExpansionUnlockAtLevel <= a_Level) {
            items.push_back({DisplayNameOf(*item), KindOf(*item), item->m_ExpansionUnlockAtLevel});
        }
    }
    return items;
}

void RecordCampaign(RunEndReport& a_Report, Guild::Type a_Guild) {
    InventoryManager& inventory = InventoryManager::Instance();
    const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
    if (!campaign) {
        return;
    }
    // Read before SetCampaignProgress below: once this run's wave is stored, it could count as the
    // old best and nothing would look new.
    const int best = inventory.GetBestGuildProgressForCampaign(campaign->m_Type);
    if (best < a_Report.m_Wave) {
        a_Report.m_NewlyUnlocked = ListNewlyUnlocked(*campaign, best, a_Report.m_Wave);
    }
    // Also called when the wave does not beat the campaign's best, since that best was asked for
    // without naming a guild.
    inventory.SetCampaignProgress(a_Guild, campaign->m_Type, a_Report.m_Wave);
}

void RecordGauntlet(RunEndReport& a_Report, Guild::Type a_Guild) {
    if (a_Report.m_EndState != GameEndState::Victory) {
        return;
    }
    InventoryManager& inventory = InventoryManager::Instance();
    const int available = ContentManager::Instance().GetNumChallengesAvailable();
    const int level = inventory.GetChallengeModeLevel(a_Guild);
    // At the top level a further victory changes nothing, and both gauntlet flags stay false.
    if (level >= available) {
        return;
    }
    // Uses the level from before the raise. With 10 challenges available, a victory at level 8
    // shows unlocks; one at level 9 still raises the level but has nothing further to show.
    a_Report.m_ShowGauntletUnlocks = level < available - 1;
    inventory.IncrementChallengeLevel(a_Guild);
    a_Report.m_ChallengeLevelRaised = true;
}

void RecordEndless(RunEndReport& a_Report, Guild::Type a_Guild) {
    InventoryManager& inventory = InventoryManager::Instance();
    const DescriptionGameMode::Lanes lanes = GameFlowManager::Instance().m_LaneMode;
    // Equalling the old best is not a new one. Bests are kept per guild and lane mode, so the same
    // wave may be new in one lane mode and not in the other.
    if (a_Report.m_Wave > inventory.GetEndlessLevelReached(a_Guild, lanes)) {
        inventory.SetEndlessLevelReached(a_Guild, a_Report.m_Wave, lanes);
        a_Report.m_NewEndlessLevel = true;
    }
}

void RecordDaily(RunEndReport& a_Report) {
    // A daily run that no longer counts as the current one stores neither score nor statistics,
    // and m_DailyRecorded stays false.
    if (!GenerationManager::Instance().IsCurrentDailyGame()) {
        return;
    }
    // The leaderboard upload joins here with the online services.
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.SaveDailyModeScore(a_Report.m_Score);
    inventory.SaveDailyModeStats(a_Report.m_Score, a_Report.m_Wave);
    a_Report.m_DailyRecorded = true;
}

std::string FormatDefeatLine(const RunEndReport& a_Report) {
    std::string line = platform::Localisation::Get().GetString("UI", "UI_Label_DefeatDescription") +
                       " " + ResourceManager::GetResourceIconString(Resource::Wave) +
                       std::to_string(a_Report.m_Wave);
    // A wave count of 0 means there is no total to show, so the line ends after the completed
    // waves.
    if (a_Report.m_NumWaves > 0) {
        line += "/" + std::to_string(a_Report.m_NumWaves);
    }
    return line;
}

}  // namespace

RunEndReport RecordRunEnd(GameEndState a_EndState) {
    InventoryManager& inventory = InventoryManager::Instance();
    const GameFlowManager& flow = GameFlowManager::Instance();
    RunEndReport report;
    report.m_EndState = a_EndState;
    report.m_GameMode = flow.m_GameMode;
    report.m_Wave = ResourceManager::Instance().GetResource(Resource::Wave);
    report.m_NumWaves = flow.m_GameMode == Mode::Endless ? 0 : flow.GetNumWavesByCurrentGameMode();

    inventory.DeleteSaveGameState();
    if (GameFlowManager::EarnsLegacyBonus(report.m_GameMode, report.m_Wave)) {
        inventory.SetLegacyBonusEnabled(true);
        report.m_LegacyBonusEarned = true;
    }
    // Has to come before the switch, as RecordDaily stores m_Score. Without a run score it stays
    // 0.
    if (const Score* score = GameManager::Instance().GetRunScore()) {
        report.m_Score = score->CalculateScore();
    }
    const Guild::Type guild = inventory.m_SaveData.m_SelectedGuild;
    switch (report.m_GameMode) {
        case Mode::Campaign:
            RecordCampaign(report, guild);
            break;
        case Mode::Gauntlet:
            RecordGauntlet(report, guild);
            break;
        case Mode::Endless:
        case Mode::EndlessSingleLane:
            RecordEndless(report, guild);
            break;
        case Mode::Daily:
            RecordDaily(report);
            break;
    }
    if (a_EndState != GameEndState::Victory) {
        report.m_DefeatLine = FormatDefeatLine(report);
    }
    return report;
}
