#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/Enemy.h"
#include "content/Campaign.h"
#include "content/DescriptionRarity.h"
#include "content/DescriptionTileShuffle.h"
#include "content/ExpansionUnlockable.h"
#include "content/OrderedMap.h"
#include "content/Rarity.h"
#include "content/RunContext.h"
#include "core/TowerStats.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "modifiers/Challenge.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"
#include "modifiers/Reward.h"
#include "platform/Singleton.h"

class Ability;
class Artifact;
class Blueprint;
class Pickup;
class Projectile;
class Range;
class Tile;
class Trap;
struct ContentCatalogue;

// The catalogue of templates a run clones from, the content a run enables, and the run's draw
// piles: the tile deck with its bags, the reward deck and the relic stack. The lists only point at
// templates; the templates live in the loaded catalogue (or the owned storage), shared by every
// instance made from the authored manager. What other managers know (mode, guild, wave, progress)
// comes in through m_RunContext.
class ContentManager : public platform::Singleton<ContentManager> {
public:
    PLATFORM_OBJECT(ContentManager)

    // The content cannot give a deal what it must draw: the message names what is missing. The
    // deal stops where it was, and the run cannot be played.
    struct DealError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // One rarity bag per category; one tile bag per rarity.
    using RarityBags = OrderedMap<TileGroup::Category, std::vector<Rarity>>;
    using TileBag = OrderedMap<Rarity, std::vector<const TileGroup*>>;

    static constexpr int kDeckSize = 600;
    static constexpr int kRewardTriples = 100;
    static constexpr int kCopiesPerTileGroup = 3;

    // Catalogues: set from the loaded content, unchanged during a run.
    std::vector<const Guild*> m_GuildTemplates;
    // Every campaign but the base game, training grounds included.
    std::vector<const Campaign*> m_CampaignTemplates;
    const Campaign* m_BaseGameTemplate = nullptr;
    // Only their look is used, in these modes.
    const Campaign* m_GauntletModeGraphicsTemplate = nullptr;
    const Campaign* m_DailyModeGraphicsTemplate = nullptr;
    const Campaign* m_EndlessModeGraphicsTemplate = nullptr;
    // The campaign of Campaign and Daily runs.
    const Campaign* m_CurrentCampaign = nullptr;
    // In data order; the order matters for the rarity bags.
    std::vector<const DescriptionRarity*> m_Rarities;
    // The start values of every tower type that has content, with its projectile and range.
    std::vector<TowerStats> m_TowerStatsTemplates;

    // Enabled content of the run (LoadContent).
    std::vector<const Reward*> m_PossibleBonusRewards;
    std::vector<std::string> m_CollectedUniqueRewards;
    std::vector<const TileGroup*> m_TileGroupTemplates;
    std::vector<const Encounter*> m_EncounterTemplates;
    std::vector<const Enemy*> m_EnemyTemplates;
    std::vector<const Blueprint*> m_BlueprintTemplates;
    std::vector<const Reward*> m_RelicTemplates;

    // Searched by name.
    std::vector<const Tile*> m_TileTemplates;
    std::vector<const Slot*> m_SlotTemplates;
    std::vector<const Pickup*> m_PickupTemplates;
    std::vector<const Artifact*> m_ArtifactTemplates;
    std::vector<const Projectile*> m_TowerProjectileTemplates;
    std::vector<const Range*> m_RangeTemplates;
    std::vector<const Trap*> m_TrapTemplates;
    std::vector<const Challenge*> m_ChallengeTemplates;
    // The gauntlet's challenges, level n unlocking entry n, and how many each completed campaign
    // earns.
    std::vector<const Challenge*> m_GauntletChallengeTemplates;
    int m_NumChallengesPerCompletedCampaign = 2;
    std::vector<const Blueprint*> m_GlobalBlueprintTemplates;
    std::vector<const Encounter*> m_GenericEncounterTemplates;

    // The run's draw piles, saved with the run.
    std::vector<TileGroup::Category> m_TileGroupCategoriesBag;
    RarityBags m_RarityBags;
    std::vector<const TileGroup*> m_UpcomingTileGroups;
    std::vector<const TileGroup*> m_DeckTileGroups;
    std::vector<const Reward*> m_RewardsUpcoming;
    std::vector<const Reward*> m_RewardsDeck;
    std::vector<const Reward*> m_RelicStack;

    // What the deals draw from and fall back on.
    const Reward* m_FallbackBonusReward = nullptr;
    std::vector<const DescriptionTileShuffle*> m_TileShuffleDescriptions;
    std::vector<const DescriptionTileShuffle*> m_TileShuffleDescriptionsFirstHand;
    TileBag m_BagPaths;
    const TileGroup* m_FallbackTilePaths = nullptr;
    TileBag m_BagTowers;
    const TileGroup* m_FallbackTileTowers = nullptr;
    TileBag m_BagFlags;
    const TileGroup* m_FallbackTileFlags = nullptr;
    TileBag m_BagTraps;
    const TileGroup* m_FallbackTileTraps = nullptr;
    TileBag m_BagOther;
    const TileGroup* m_FallbackTileOther = nullptr;

    RunContext m_RunContext;

    // Points every catalogue list at the loaded content and keeps it alive.
    void SetCatalogue(std::shared_ptr<const ContentCatalogue> a_Catalogue);

    // Keeps a template alive for as long as any catalogue list may point at it.
    template <class T>
    const T& Own(std::unique_ptr<T> a_Template) {
        std::shared_ptr<const T> owned(std::move(a_Template));
        const T& result = *owned;
        m_OwnedTemplates.push_back(std::move(owned));
        return result;
    }

    // Run set-up, in this order, the fills with the run's seed (-1: the generator goes on as it
    // is). The fills throw DealError when the content leaves a draw with nothing to draw.
    void LoadContent();
    void FillTileGroupDeck(int a_Seed);
    void FillRewardDeck(int a_Seed);
    void FillRelicStack(int a_Seed);
    // Empties every run list and forgets the run's guild.
    void Reset();

    // The tile deck. The dealt deck never changes: when the upcoming stack runs dry the same
    // groups come again, earlier replacements gone. Null (and no change) for an index the stack
    // does not reach even with the deck appended, or when nothing was dealt.
    const TileGroup* GetNextTileGroupFromUpcomingStack(bool a_RemoveFromStack);
    const TileGroup* GetTileGroupInUpcomingStackAtIndex(int a_Index);
    void ReplaceTileGroupInUpcomingStackAtIndex(int a_Index, const TileGroup* a_Replacement);
    void RemoveTileGroupFromUpcomingStackAtIndex(int a_Index);

    // The dealing steps of the tile deck.
    TileGroup::Category DrawTileGroupCategoryFromBag();
    void FillTileGroupCategoriesBag();
    Rarity DrawRarityFromBag(TileGroup::Category a_Category);
    void FillTileGroupDictionary(TileBag& a_Bag, TileGroup::Category a_Category);
    // Null when the category has no enabled group of the rarity.
    const TileGroup* GetTileGroupFromBagByRarity(TileBag& a_Bag, Rarity a_Rarity,
                                                 TileGroup::Category a_Category);
    std::vector<const TileGroup*> GetTileGroupsByCategory(TileGroup::Category a_Category) const;

    // The next reward of the deck, cycling; a unique reward collected since it was dealt is
    // passed over. Null when the deck has nothing left to give.
    const Reward* GetNextRewardFromUpcomingStack();
    // The next relic of the stack, refilled (unseeded) when empty. A relic whose artifact class
    // the player already wears is passed over and left out. Null when no relic is left to offer.
    const Reward* DrawRelicFromRelicStack();
    bool IsRewardUniqueDuplicate(const Reward* a_Reward) const;
    // A relic reward whose artifact class the player wears already.
    bool IsArtifactClassWorn(const Reward& a_Relic) const;
    // The first description of the rarity, else the first description; null without any.
    const DescriptionRarity* GetDescriptionByRarity(Rarity a_Rarity) const;

    // Lookups by exact name; null for a name no template has.
    const TileGroup* GetTileGroupTemplateByName(std::string_view a_Name) const;
    const Tile* GetTileTemplateByName(std::string_view a_Name) const;
    const Slot* GetSlotTemplateByName(std::string_view a_Name) const;
    const Pickup* GetPickupTemplateByName(std::string_view a_Name) const;
    const Artifact* GetArtifactTemplateByName(std::string_view a_Name) const;
    const Enemy* GetEnemyTemplateByName(std::string_view a_Name) const;
    const Trap* GetTrapTemplateByName(std::string_view a_Name) const;
    const Encounter* GetEncounterTemplateByName(std::string_view a_Name) const;
    const Reward* GetRewardTemplateByName(std::string_view a_Name) const;
    const Blueprint* GetBlueprintTemplateByName(std::string_view a_Name) const;
    const Projectile* GetTowerProjectileTemplateByName(std::string_view a_Name) const;
    const Range* GetRangeTemplateByName(std::string_view a_Name) const;
    const Challenge* GetChallengeTemplateByName(std::string_view a_Name) const;
    // Any of the catalogue, whatever the run has enabled: a saved run may hold one a shop, a
    // reward or a relic brought in.
    const Ability* GetAbilityTemplateByName(std::string_view a_Name) const;
    const Reward* GetAnyRewardTemplateByName(std::string_view a_Name) const;
    const TileGroup* GetAnyTileGroupTemplateByName(std::string_view a_Name) const;

    // Campaigns.
    void SetActiveCampaign(Campaign::Type a_Type);
    const Campaign* GetActiveCampaign() const;
    const Campaign* GetCampaignByType(Campaign::Type a_Type) const;
    std::vector<const Campaign*> GetAllCampaigns(bool a_IncludeTrainingGrounds) const;
    std::vector<const Campaign*> GetCompletedCampaigns(bool a_IncludeBaseGame,
                                                       bool a_IncludeTrainingGrounds) const;
    const Campaign* GetActiveCampaignGraphics() const;
    // Gauntlet challenges the player has earned: a number per completed campaign, the base
    // game and the training grounds not counted.
    int GetNumChallengesAvailable() const;
    // The gauntlet's whole list of challenges.
    int GetNumGauntletChallenges() const;
    // Presentation: records whose look the scene wears. In a run of Gauntlet, Endless or Daily
    // mode that is the mode's look, whatever is asked.
    void SetCampaignGraphics(const Campaign* a_Campaign);
    const Campaign* GetAppliedCampaignGraphics() const { return m_AppliedCampaignGraphics; }

    // Unlockables. The base game's content always depends on progress; a campaign's locked
    // content is enabled only where asked (Daily mode).
    std::vector<const Enemy*> GetAllAvailableEnemies() const;
    std::vector<const Blueprint*> GetAllAvailableBlueprints() const;
    std::vector<const ExpansionUnlockable*> GetAllEnabledUnlockablesOfType(
        ExpansionUnlockable::Type a_Type, bool a_IncludeLocked) const;
    std::vector<const ExpansionUnlockable*> GetUnlockablesOfTypeByExpansion(
        const Campaign& a_Expansion, bool a_IncludeLocked, ExpansionUnlockable::Type a_Type,
        bool a_OrderByLevel) const;
    std::vector<const ExpansionUnlockable*> GetAllUnlockablesByExpansion(
        const Campaign& a_Expansion, bool a_OrderByLevel, bool a_IncludeLocked) const;
    // The same, as the class the type stands for (TileGroup, Encounter or Reward).
    template <class T>
    std::vector<const T*> GetAllEnabledUnlockablesOfType(ExpansionUnlockable::Type a_Type,
                                                         bool a_IncludeLocked) const {
        return OfClass<T>(GetAllEnabledUnlockablesOfType(a_Type, a_IncludeLocked));
    }
    template <class T>
    std::vector<const T*> GetUnlockablesOfTypeByExpansion(const Campaign& a_Expansion,
                                                          bool a_IncludeLocked,
                                                          ExpansionUnlockable::Type a_Type,
                                                          bool a_OrderByLevel) const {
        return OfClass<T>(
            GetUnlockablesOfTypeByExpansion(a_Expansion, a_IncludeLocked, a_Type, a_OrderByLevel));
    }

    // Daily mode: the same guild, campaign and modifier pair for everyone on a UTC day. Each
    // re-seeds the shared generator with the daily seed. None for an empty pool.
    const Guild* GetGuildTemplateByType(Guild::Type a_Type) const;
    const Guild* GetDailyGuild() const;
    const Campaign* GetDailyCampaign() const;
    // Positive first, then negative; a type with no modifier gives none.
    std::vector<const Challenge*> GetDailyModifierChallenges() const;
    std::vector<const Challenge*> GetAllDailyModifiersOfType(Challenge::Type a_Type) const;

private:
    template <class T>
    static std::vector<const T*> OfClass(const std::vector<const ExpansionUnlockable*>& a_Items) {
        std::vector<const T*> result;
        for (const ExpansionUnlockable* item : a_Items) {
            if (const T* typed = dynamic_cast<const T*>(item)) {
                result.push_back(typed);
            }
        }
        return result;
    }

    // The base game's content of one kind, then, in Gauntlet and Endless, that of every
    // completed campaign, else that of the active campaign when asked.
    template <class T>
    std::vector<const T*> GetAvailableContent(std::vector<const T*> Campaign::*a_Content,
                                              bool a_WithActiveCampaign) const;
    int GetWave() const;
    const ProgressQueries& GetProgress() const;
    TileBag& GetBagOfCategory(TileGroup::Category a_Category);
    const TileGroup* GetFallbackOfCategory(TileGroup::Category a_Category) const;
    const DescriptionRarity& DrawRewardRarity() const;

    const Campaign* m_AppliedCampaignGraphics = nullptr;
    std::shared_ptr<const ContentCatalogue> m_Catalogue;
    std::vector<std::shared_ptr<const platform::Object>> m_OwnedTemplates;
};
