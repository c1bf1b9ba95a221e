/*
 * Works out which content a run can draw on, from the base game plus the campaigns its game mode
 * lets in. LoadContent fills the template lists through the query methods and then takes out what
 * cannot be used or is excluded, so the run context has to be set before it is called. Tile
 * groups, encounters, rewards and relics are gated item by item, by the level reached in their own
 * expansion. Enemies and blueprints come as whole lists, and in Gauntlet and Endless a campaign
 * has to be completed to add its own.
 */
#include <algorithm>

#include "content/ContentManager.h"
#include "content/ProgressQueries.h"
#include "modifiers/EncounterFactory.h"

namespace {

using Unlockables = std::vector<const ExpansionUnlockable*>;

bool IsGauntletOrEndless(DescriptionGameMode::Type a_Mode) {
    return a_Mode == DescriptionGameMode::Type::Gauntlet ||
           a_Mode == DescriptionGameMode::Type::Endless;
}

template <class T>
void AppendReached(const std::vector<const T*>& a_Items, int a_Level, bool a_IncludeLocked,
                   Unlockables& a_Result) {
    for (const T* item : a_Items) {
        // The bound is inclusive: an item that unlocks at level 3 is in at level 3 and out at
        // level 2. Null entries are dropped here even when locked items are wanted, which lets the
        // sort read each item unchecked.
        if (item && (a_IncludeLocked || item->m_ExpansionUnlockAtLevel <= a_Level)) {
            a_Result.push_back(item);
        }
    }
}

void SortByLevel(Unlockables& a_Items) {
    // The sort is stable, so items of equal level keep the order in which they were appended.
    std::stable_sort(a_Items.begin(), a_Items.end(),
                     [](const ExpansionUnlockable* a_Left, const ExpansionUnlockable* a_Right) {
                         return a_Left->m_ExpansionUnlockAtLevel <
                                a_Right->m_ExpansionUnlockAtLevel;
                     });
}

template <class T>
void Append(std::vector<T>& a_To, const std::vector<T>& a_From) {
    a_To.insert(a_To.end(), a_From.begin(), a_From.end());
}

// A reward is left out by name: the exclusion lists may name a template of another file.
template <class... Lists>
void RemoveRewardsNamedIn(std::vector<const Reward*>& a_Rewards, const Lists&... a_Excluded) {
    // A null entry in an exclusion list matches nothing.
    const auto named = [](const std::vector<const Reward*>& a_List, const Reward* a_Reward) {
        return std::any_of(a_List.begin(), a_List.end(), [&](const Reward* a_Entry) {
            return a_Entry && a_Entry->GetName() == a_Reward->GetName();
        });
    };
    // The fold joins the lists with "or": being named in one of them is enough to remove a reward.
    std::erase_if(a_Rewards,
                  [&](const Reward* a_Reward) { return (named(a_Excluded, a_Reward) || ...); });
}

template <class T>
void RemoveContained(std::vector<const T*>& a_Items, const std::vector<const T*>& a_Excluded) {
    // Compares pointers, so unlike rewards, an item goes only when the exclusion list holds that
    // very object.
    std::erase_if(a_Items, [&](const T* a_Item) {
        return std::find(a_Excluded.begin(), a_Excluded.end(), a_Item) != a_Excluded.end();
    });
}

}  // namespace

void ContentManager::LoadContent() {
    using Type = ExpansionUnlockable::Type;
    // Daily mode ignores unlock levels for the current campaign, so the player's progress there
    // does not change the pool. The base game's items stay gated by level, as the query below
    // passes false for them.
    const bool includeLocked = m_RunContext.m_GameMode == DescriptionGameMode::Type::Daily;
    m_TileGroupTemplates =
        GetAllEnabledUnlockablesOfType<TileGroup>(Type::TileGroup, includeLocked);
    m_EncounterTemplates =
        GetAllEnabledUnlockablesOfType<Encounter>(Type::Encounter, includeLocked);
    // An event no class can run yet would hold the run at its slot: it is not drawn until built.
    std::erase_if(m_EncounterTemplates, [](const Encounter* a_Encounter) {
        return !IsEncounterClassBuilt(a_Encounter->m_Class);
    });
    m_EnemyTemplates = GetAllAvailableEnemies();
    m_PossibleBonusRewards =
        GetAllEnabledUnlockablesOfType<Reward>(Type::BonusReward, includeLocked);
    m_BlueprintTemplates = GetAllAvailableBlueprints();
    m_RelicTemplates = GetAllEnabledUnlockablesOfType<Reward>(Type::Relic, includeLocked);

    // Takes the place of the lists of an absent guild or mode, so the removals below need no null
    // checks. It is static and lvalue on both sides of the choice, so the references bind without
    // a copy.
    static const std::vector<const Reward*> kNoRewards;
    const Guild* guild = m_RunContext.m_Guild;
    const DescriptionGameMode* mode = m_RunContext.m_ActiveGameMode;
    const auto& guildRewards = guild ? guild->m_ExcludedStockpileRewards : kNoRewards;
    const auto& modeRewards = mode ? mode->m_ExcludedRewards : kNoRewards;
    // Rewards and relics are both checked against the guild's and the mode's list; enemies and
    // blueprints are not touched by exclusions.
    RemoveRewardsNamedIn(m_PossibleBonusRewards, guildRewards, modeRewards);
    RemoveRewardsNamedIn(m_RelicTemplates, guildRewards, modeRewards);
    if (guild) {
        RemoveContained(m_EncounterTemplates, guild->m_ExcludedEncounters);
        RemoveContained(m_TileGroupTemplates, guild->m_ExcludedHandTileGroups);
    }
}

// Gauntlet and Endless add each unlocked campaign, still gated by level. The other modes add just
// the current campaign, and that is the one place where a_IncludeLocked has an effect.
Unlockables ContentManager::GetAllEnabledUnlockablesOfType(ExpansionUnlockable::Type a_Type,
                                                           bool a_IncludeLocked) const {
    Unlockables items;
    if (m_BaseGameTemplate) {
        items = GetUnlockablesOfTypeByExpansion(*m_BaseGameTemplate, false, a_Type, false);
    }
    if (IsGauntletOrEndless(m_RunContext.m_GameMode)) {
        for (const Campaign* campaign : m_CampaignTemplates) {
            if (GetProgress().IsCampaignUnlocked(campaign->m_Type)) {
                Append(items, GetUnlockablesOfTypeByExpansion(*campaign, false, a_Type, false));
            }
        }
    } else if (m_CurrentCampaign && m_CurrentCampaign != m_BaseGameTemplate) {
        // The base game is in already; twice would deal its relics twice.
        Append(items,
               GetUnlockablesOfTypeByExpansion(*m_CurrentCampaign, a_IncludeLocked, a_Type, false));
    }
    return items;
}

Unlockables ContentManager::GetUnlockablesOfTypeByExpansion(const Campaign& a_Expansion,
                                                            bool a_IncludeLocked,
                                                            ExpansionUnlockable::Type a_Type,
                                                            bool a_OrderByLevel) const {
    // The level belongs to this expansion alone: progress in one campaign unlocks nothing in
    // another.
    const int level = GetProgress().GetBestGuildProgressForCampaign(a_Expansion.m_Type);
    Unlockables items;
    switch (a_Type) {
        case ExpansionUnlockable::Type::TileGroup:
            AppendReached(a_Expansion.m_ContentTileGroups, level, a_IncludeLocked, items);
            break;
        case ExpansionUnlockable::Type::Encounter:
            AppendReached(a_Expansion.m_ContentEncounters, level, a_IncludeLocked, items);
            break;
        case ExpansionUnlockable::Type::BonusReward:
            AppendReached(a_Expansion.m_ContentBonusRewards, level, a_IncludeLocked, items);
            break;
        case ExpansionUnlockable::Type::Relic:
            AppendReached(a_Expansion.m_ContentRelics, level, a_IncludeLocked, items);
            break;
    }
    if (a_OrderByLevel) {
        SortByLevel(items);
    }
    return items;
}

Unlockables ContentManager::GetAllUnlockablesByExpansion(const Campaign& a_Expansion,
                                                         bool a_OrderByLevel,
                                                         bool a_IncludeLocked) const {
    const int level = GetProgress().GetBestGuildProgressForCampaign(a_Expansion.m_Type);
    Unlockables items;
    AppendReached(a_Expansion.m_ContentBonusRewards, level, a_IncludeLocked, items);
    AppendReached(a_Expansion.m_ContentTileGroups, level, a_IncludeLocked, items);
    AppendReached(a_Expansion.m_ContentEncounters, level, a_IncludeLocked, items);
    AppendReached(a_Expansion.m_ContentRelics, level, a_IncludeLocked, items);
    // Ties keep the order of the calls above: at equal level bonus rewards come first, then tile
    // groups, encounters and relics.
    if (a_OrderByLevel) {
        SortByLevel(items);
    }
    return items;
}

std::vector<const Enemy*> ContentManager::GetAllAvailableEnemies() const {
    // Daily and single-lane endless runs meet the base game's enemies alone.
    const bool withActive = m_RunContext.m_GameMode == DescriptionGameMode::Type::Campaign;
    // The flag matters only outside Gauntlet and Endless, because those two add completed
    // campaigns and never ask for the active one.
    return GetAvailableContent(&Campaign::m_ContentEnemies, withActive);
}

std::vector<const Blueprint*> ContentManager::GetAllAvailableBlueprints() const {
    // Blueprints of the active campaign also count in daily mode, where its enemies do not.
    return GetAvailableContent(&Campaign::m_ContentBlueprints, true);
}

// The member pointer chooses which list of a campaign is read, so one body serves enemies and
// blueprints. The template is defined in this source file, so a use elsewhere would need an
// instantiation for its type here.
template <class T>
std::vector<const T*> ContentManager::GetAvailableContent(
    std::vector<const T*> Campaign::*a_Content, bool a_WithActiveCampaign) const {
    std::vector<const T*> items;
    if (m_BaseGameTemplate) {
        items = m_BaseGameTemplate->*a_Content;
    }
    if (IsGauntletOrEndless(m_RunContext.m_GameMode)) {
        for (const Campaign* campaign : m_CampaignTemplates) {
            // Asks for completion, whereas the level-gated items above only need the campaign to
            // be unlocked.
            if (GetProgress().IsCampaignCompleted(campaign->m_Type)) {
                Append(items, campaign->*a_Content);
            }
        }
    } else if (const Campaign* active = a_WithActiveCampaign ? GetActiveCampaign() : nullptr;
               active && active != m_BaseGameTemplate) {
        Append(items, active->*a_Content);
    }
    return items;
}
