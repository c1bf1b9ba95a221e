/*
 * Turns a picked run into a played one: a daily has its guild and campaign replaced first, then
 * the managers for mode, guild, campaign and seed take the values over, and the move to the game
 * scene comes last so that it finds them set.
 */
#include "core/flow/RunChoice.h"

#include "content/ContentManager.h"
#include "core/flow/GameFlowManager.h"
#include "generation/GenerationManager.h"
#include "persistence/InventoryManager.h"

RunChoice ResolveRunChoice(const RunChoice& a_Choice) {
    RunChoice resolved = a_Choice;
    if (a_Choice.m_Mode != DescriptionGameMode::Type::Daily) {
        return resolved;
    }
    // Where the day yields no guild or no campaign, the picked one stays.
    const ContentManager& content = ContentManager::Instance();
    if (const Guild* guild = content.GetDailyGuild()) {
        resolved.m_Guild = guild->m_GuildType;
    }
    if (const Campaign* campaign = content.GetDailyCampaign()) {
        resolved.m_Campaign = campaign->m_Type;
    }
    return resolved;
}

void ApplyRunChoice(const RunChoice& a_Choice) {
    GameFlowManager::Instance().SetGameMode(a_Choice.m_Mode, a_Choice.m_Lanes);
    InventoryManager::Instance().SaveGuildSelection(a_Choice.m_Guild);
    ContentManager::Instance().SetActiveCampaign(a_Choice.m_Campaign);
    // Tests for presence, not value: a seed of 0 is forced too.
    if (a_Choice.m_Seed) {
        GenerationManager& generation = GenerationManager::Instance();
        generation.m_ForceSeed = true;
        generation.SetSeed(*a_Choice.m_Seed);
    }
}

bool StartRun(const RunChoice& a_Choice) {
    ApplyRunChoice(ResolveRunChoice(a_Choice));
    return GameFlowManager::Instance().TransitionToGameScene();
}
