/*
 * Connects the manager to a loaded catalogue and answers lookups by name. SetCatalogue must run
 * first: it shares ownership of the catalogue and copies its pointer lists into the members, while
 * the lists of content enabled for a run are filled separately and emptied by Reset. Most lookups
 * scan one of these member lists in order. Some go on to a wider list, or to the catalogue itself,
 * so that content a run has not enabled can still be found.
 */
#include "content/ContentManager.h"

#include <algorithm>

#include "content/ContentCatalogue.h"
#include "content/ProgressQueries.h"

namespace {

// The first template of the list with exactly that name.
template <class T>
const T* FindByName(const std::vector<const T*>& a_List, std::string_view a_Name) {
    const auto found = std::find_if(a_List.begin(), a_List.end(), [&](const T* a_Template) {
        // Null entries are skipped, so a gap in a list does not stop the search.
        return a_Template && a_Template->GetName() == a_Name;
    });
    return found == a_List.end() ? nullptr : *found;
}

// Searches two lists in order of preference: a name present in both gives the template of a_First,
// and an empty a_First simply passes the search on to a_Then.
template <class T>
const T* FindByName(const std::vector<const T*>& a_First, const std::vector<const T*>& a_Then,
                    std::string_view a_Name) {
    const T* found = FindByName(a_First, a_Name);
    return found ? found : FindByName(a_Then, a_Name);
}

}  // namespace

// The catalogue must not be null, as it is dereferenced at once. Replacing an earlier one drops
// this manager's share of it, which may free its templates, so run lists that still point into it
// have to be emptied first. Run lists are not touched here.
void ContentManager::SetCatalogue(std::shared_ptr<const ContentCatalogue> a_Catalogue) {
    m_Catalogue = std::move(a_Catalogue);
    const ContentCatalogue& catalogue = *m_Catalogue;
    m_GuildTemplates = catalogue.m_Guilds.GetList();
    m_CampaignTemplates.clear();
    // Cleared together with the campaign list, so a second call does not keep a base game from the
    // previous catalogue.
    m_BaseGameTemplate = nullptr;
    for (const Campaign* campaign : catalogue.m_Campaigns.GetList()) {
        // Separates the base game from the other campaigns. Only the first base game counts and a
        // later one goes nowhere: base game A, campaign X, base game B leaves A as
        // m_BaseGameTemplate and X alone in the list.
        if (campaign->m_Type != Campaign::Type::BaseGame) {
            m_CampaignTemplates.push_back(campaign);
        } else if (!m_BaseGameTemplate) {
            m_BaseGameTemplate = campaign;
        }
    }
    m_Rarities = catalogue.m_Rarities.GetList();
    m_TowerStatsTemplates.clear();
    for (const TowerStatsTemplate* stats : catalogue.m_TowerStats.GetList()) {
        // Unlike the pointer lists around it, this one holds the stats by value, so changing an
        // element leaves the catalogue as it was.
        m_TowerStatsTemplates.push_back(stats->m_Stats);
    }
    m_TileTemplates = catalogue.m_Tiles.GetList();
    m_SlotTemplates = catalogue.m_Slots.GetList();
    m_PickupTemplates = catalogue.m_Pickups.GetList();
    m_ArtifactTemplates = catalogue.m_Artifacts.GetList();
    m_TowerProjectileTemplates = catalogue.m_Projectiles.GetList();
    m_RangeTemplates = catalogue.m_Ranges.GetList();
    m_TrapTemplates = catalogue.m_Traps.GetList();
    m_ChallengeTemplates = catalogue.m_Challenges.GetList();
    // Any encounter or blueprint a saved run names can be found, enabled or not.
    m_GlobalBlueprintTemplates = catalogue.m_Blueprints.GetList();
    m_GenericEncounterTemplates = catalogue.m_Encounters.GetList();

    const CatalogueSettings& settings = catalogue.m_Settings;
    m_FallbackBonusReward = settings.m_FallbackBonusReward;
    m_TileShuffleDescriptions = settings.m_TileShuffleDescriptions;
    m_TileShuffleDescriptionsFirstHand = settings.m_TileShuffleDescriptionsFirstHand;
    m_FallbackTilePaths = settings.m_FallbackTilePaths;
    m_FallbackTileTowers = settings.m_FallbackTileTowers;
    m_FallbackTileFlags = settings.m_FallbackTileFlags;
    m_FallbackTileTraps = settings.m_FallbackTileTraps;
    m_FallbackTileOther = settings.m_FallbackTileOther;
    m_GauntletChallengeTemplates = settings.m_GauntletChallengeTemplates;
    m_NumChallengesPerCompletedCampaign = settings.m_NumChallengesPerCompletedCampaign;
}

// Clears pointers only; the templates belong to the catalogue or to m_OwnedTemplates and stay
// alive. Catalogue lists, fallbacks and m_CurrentCampaign are kept, so another run can be set up
// without calling SetCatalogue again.
void ContentManager::Reset() {
    m_PossibleBonusRewards.clear();
    m_TileGroupTemplates.clear();
    m_CollectedUniqueRewards.clear();
    m_EncounterTemplates.clear();
    m_EnemyTemplates.clear();
    m_BlueprintTemplates.clear();
    m_RelicTemplates.clear();
    m_TileGroupCategoriesBag.clear();
    m_RarityBags.clear();
    m_UpcomingTileGroups.clear();
    m_DeckTileGroups.clear();
    m_RewardsUpcoming.clear();
    m_RewardsDeck.clear();
    m_RelicStack.clear();
    // Goes through the addresses of the bags, because a list of the bags themselves would hold
    // copies and clear those instead.
    for (TileBag* bag : {&m_BagPaths, &m_BagTowers, &m_BagFlags, &m_BagTraps, &m_BagOther}) {
        bag->clear();
    }
    // The guild is the one part of the run context forgotten here; mode, wave callback and
    // progress stay set.
    m_RunContext.m_Guild = nullptr;
}

// The wave comes through a callback in the run context, and counts as 0 while none is set.
int ContentManager::GetWave() const {
    return m_RunContext.m_GetWave ? m_RunContext.m_GetWave() : 0;
}

// Gives a usable object even when the context has no progress, so callers need no null check. The
// fallback is static because the returned reference must outlive the call.
const ProgressQueries& ContentManager::GetProgress() const {
    static const NoProgress kNoProgress;
    return m_RunContext.m_Progress ? *m_RunContext.m_Progress : kNoProgress;
}

const DescriptionRarity* ContentManager::GetDescriptionByRarity(Rarity a_Rarity) const {
    for (const DescriptionRarity* description : m_Rarities) {
        if (description->m_Rarity == a_Rarity) {
            return description;
        }
    }
    // The empty case is tested first, since front() on an empty vector is undefined.
    return m_Rarities.empty() ? nullptr : m_Rarities.front();
}

const TileGroup* ContentManager::GetTileGroupTemplateByName(std::string_view a_Name) const {
    return FindByName(m_TileGroupTemplates, a_Name);
}

const Tile* ContentManager::GetTileTemplateByName(std::string_view a_Name) const {
    return FindByName(m_TileTemplates, a_Name);
}

const Slot* ContentManager::GetSlotTemplateByName(std::string_view a_Name) const {
    return FindByName(m_SlotTemplates, a_Name);
}

const Pickup* ContentManager::GetPickupTemplateByName(std::string_view a_Name) const {
    return FindByName(m_PickupTemplates, a_Name);
}

const Artifact* ContentManager::GetArtifactTemplateByName(std::string_view a_Name) const {
    return FindByName(m_ArtifactTemplates, a_Name);
}

// Searches only the enemies enabled for the run, so after Reset no name is found until the list is
// filled again.
const Enemy* ContentManager::GetEnemyTemplateByName(std::string_view a_Name) const {
    return FindByName(m_EnemyTemplates, a_Name);
}

const Trap* ContentManager::GetTrapTemplateByName(std::string_view a_Name) const {
    return FindByName(m_TrapTemplates, a_Name);
}

// The run's encounters come first, then the catalogue's full list, which also covers those not
// enabled.
const Encounter* ContentManager::GetEncounterTemplateByName(std::string_view a_Name) const {
    return FindByName(m_EncounterTemplates, m_GenericEncounterTemplates, a_Name);
}

// Limited to the run's bonus rewards and relics; GetAnyRewardTemplateByName widens the search to
// the catalogue.
const Reward* ContentManager::GetRewardTemplateByName(std::string_view a_Name) const {
    return FindByName(m_PossibleBonusRewards, m_RelicTemplates, a_Name);
}

const Blueprint* ContentManager::GetBlueprintTemplateByName(std::string_view a_Name) const {
    return FindByName(m_BlueprintTemplates, m_GlobalBlueprintTemplates, a_Name);
}

const Projectile* ContentManager::GetTowerProjectileTemplateByName(std::string_view a_Name) const {
    return FindByName(m_TowerProjectileTemplates, a_Name);
}

const Range* ContentManager::GetRangeTemplateByName(std::string_view a_Name) const {
    return FindByName(m_RangeTemplates, a_Name);
}

const Challenge* ContentManager::GetChallengeTemplateByName(std::string_view a_Name) const {
    return FindByName(m_ChallengeTemplates, a_Name);
}

const Ability* ContentManager::GetAbilityTemplateByName(std::string_view a_Name) const {
    return m_Catalogue ? m_Catalogue->m_Abilities.Find(a_Name) : nullptr;
}

// Tries up to four places in order: the run's bonus rewards, the run's relics, the catalogue's
// rewards, the catalogue's relics. A name shared by a reward and a relic of the catalogue, with
// neither enabled, therefore gives the reward.
const Reward* ContentManager::GetAnyRewardTemplateByName(std::string_view a_Name) const {
    // Also leaves here when no catalogue is set; found is then null, and that is the answer.
    if (const Reward* found = GetRewardTemplateByName(a_Name); found || !m_Catalogue) {
        return found;
    }
    const Reward* found = m_Catalogue->m_Rewards.Find(a_Name);
    return found ? found : m_Catalogue->m_Relics.Find(a_Name);
}

const TileGroup* ContentManager::GetAnyTileGroupTemplateByName(std::string_view a_Name) const {
    if (const TileGroup* found = GetTileGroupTemplateByName(a_Name); found || !m_Catalogue) {
        return found;
    }
    return m_Catalogue->m_TileGroups.Find(a_Name);
}
