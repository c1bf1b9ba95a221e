#include "content/ContentFields.h"

namespace {

const FieldRule kRequired = FieldRule::Required();
const FieldRule kCount = FieldRule{}.AtLeast(0);

void ReadUnlockableFields(EntryReader& a_Reader, ExpansionUnlockable& a_Item) {
    a_Reader.Field("m_IsProgressionUnlock", a_Item.m_IsProgressionUnlock);
    a_Reader.Field("m_ExpansionUnlockAtLevel", a_Item.m_ExpansionUnlockAtLevel, kCount);
    a_Reader.Field("m_IsRelic", a_Item.m_IsRelic);
}

}  // namespace

void ReadFields(EntryReader& a_Reader, DescriptionRarity& a_Rarity, const ContentCatalogue&) {
    a_Reader.Field("m_Chance", a_Rarity.m_Chance, kRequired.AtLeast(0));
    a_Reader.Field("m_Rarity", a_Rarity.m_Rarity, kRequired);
    a_Reader.Field("m_Cost", a_Rarity.m_Cost, kCount);
    a_Reader.Field("m_NumCopiesPerBag", a_Rarity.m_NumCopiesPerBag, kRequired.AtLeast(0));
}

void ReadFields(EntryReader& a_Reader, DescriptionTileShuffle& a_Shuffle,
                const ContentCatalogue&) {
    a_Reader.Field("m_Category", a_Shuffle.m_Category, kRequired.NonEmpty());
}

void ReadFields(EntryReader& a_Reader, Campaign& a_Campaign, const ContentCatalogue& a_All) {
    a_Reader.Field("m_NumWaves", a_Campaign.m_NumWaves, FieldRule{}.AtLeast(1));
    a_Reader.Field("m_WaveBudgetMultiplier", a_Campaign.m_WaveBudgetMultiplier, kCount);
    a_Reader.Field("m_Type", a_Campaign.m_Type, kRequired);
    a_Reader.References("m_ContentTileGroups", a_Campaign.m_ContentTileGroups, a_All.m_TileGroups);
    a_Reader.References("m_ContentBonusRewards", a_Campaign.m_ContentBonusRewards,
                        a_All.m_Rewards);
    a_Reader.References("m_ContentEncounters", a_Campaign.m_ContentEncounters, a_All.m_Encounters);
    a_Reader.References("m_ContentEnemies", a_Campaign.m_ContentEnemies, a_All.m_Enemies);
    a_Reader.References("m_ContentRelics", a_Campaign.m_ContentRelics, a_All.m_Relics);
}

void ReadFields(EntryReader& a_Reader, Guild& a_Guild, const ContentCatalogue& a_All) {
    const RewardLookup rewards = a_All.GetRewardLookup();
    a_Reader.Field("m_GuildType", a_Guild.m_GuildType, kRequired);
    a_Reader.Field("m_CanBeSelectedByPlayer", a_Guild.m_CanBeSelectedByPlayer);
    a_Reader.Reference("m_StartTileGroupTemplate", a_Guild.m_StartTileGroupTemplate,
                       a_All.m_TileGroups);
    a_Reader.References("m_NewPathTileGroups", a_Guild.m_NewPathTileGroups, a_All.m_TileGroups);
    a_Reader.Field("m_StartCoins", a_Guild.m_StartCoins, kCount);
    a_Reader.Field("m_StartBridges", a_Guild.m_StartBridges, kCount);
    a_Reader.Field("m_StartLives", a_Guild.m_StartLives, FieldRule{}.AtLeast(1));
    a_Reader.Field("m_StartLivesMax", a_Guild.m_StartLivesMax, FieldRule{}.AtLeast(1));
    a_Reader.Field("m_StartFreeNextTiles", a_Guild.m_StartFreeNextTiles, kCount);
    a_Reader.Field("m_StartBombs", a_Guild.m_StartBombs, kCount);
    a_Reader.Field("m_BonusIncome", a_Guild.m_BonusIncome, kCount);
    a_Reader.Field("m_MustPlaceAdjacentToExisiting", a_Guild.m_MustPlaceAdjacentToExisiting);
    a_Reader.Field("m_CanCutOffPaths", a_Guild.m_CanCutOffPaths);
    a_Reader.Field("m_CanPlaceTowersAdjacentToEachOther",
                   a_Guild.m_CanPlaceTowersAdjacentToEachOther);
    a_Reader.References("m_BlackMarketRewards", a_Guild.m_BlackMarketRewards, rewards);
    a_Reader.References("m_ExcludedStockpileRewards", a_Guild.m_ExcludedStockpileRewards, rewards);
    a_Reader.References("m_ExcludedEncounters", a_Guild.m_ExcludedEncounters, a_All.m_Encounters);
    a_Reader.Field("m_ExcludedTileGroupCategories", a_Guild.m_ExcludedTileGroupCategories);
    a_Reader.References("m_ExcludedHandTileGroups", a_Guild.m_ExcludedHandTileGroups,
                        a_All.m_TileGroups);
    a_Reader.Field("m_UseTileShuffleOverride", a_Guild.m_UseTileShuffleOverride);
    a_Reader.References("m_TileShuffleOverrides", a_Guild.m_TileShuffleOverrides,
                        a_All.m_TileShuffles);
    a_Reader.References("m_TileShuffleOverridesFirstHand", a_Guild.m_TileShuffleOverridesFirstHand,
                        a_All.m_TileShuffles);
}

void ReadFields(EntryReader& a_Reader, TileGroup& a_TileGroup, const ContentCatalogue&) {
    ReadUnlockableFields(a_Reader, a_TileGroup);
    a_Reader.Field("m_Rarity", a_TileGroup.m_Rarity, kRequired);
    a_Reader.Field("m_Category", a_TileGroup.m_Category, kRequired);
}

void ReadFields(EntryReader& a_Reader, Reward& a_Reward, const ContentCatalogue&) {
    ReadUnlockableFields(a_Reader, a_Reward);
    a_Reader.Field("m_IsUnique", a_Reward.m_IsUnique);
    a_Reader.Field("m_Rarity", a_Reward.m_Rarity, kRequired);
    a_Reader.Field("m_HasCustomPurchasePrice", a_Reward.m_HasCustomPurchasePrice);
    a_Reader.Field("m_PurchasePrice", a_Reward.m_PurchasePrice, kCount);
    a_Reader.Field("m_ArtifactClass", a_Reward.m_ArtifactClass);
}

void ReadFields(EntryReader& a_Reader, Encounter& a_Encounter, const ContentCatalogue&) {
    ReadUnlockableFields(a_Reader, a_Encounter);
    a_Reader.Field("m_Category", a_Encounter.m_Category, kRequired);
    a_Reader.Field("m_ChanceToAppear", a_Encounter.m_ChanceToAppear, kCount);
}

void ReadFields(EntryReader& a_Reader, Challenge& a_Challenge, const ContentCatalogue&) {
    a_Reader.Field("m_Type", a_Challenge.m_Type, kRequired);
}

void ReadFields(EntryReader& a_Reader, Enemy& a_Enemy, const ContentCatalogue&) {
    a_Reader.Field("m_ExcludeFromWaves", a_Enemy.m_ExcludeFromWaves);
    a_Reader.Field("m_WaveCost", a_Enemy.m_WaveCost, kRequired.AtLeast(1));
    a_Reader.Field("m_MinWave", a_Enemy.m_MinWave, kCount);
}

void ReadFields(EntryReader& a_Reader, Slot& a_Slot, const ContentCatalogue&) {
    a_Reader.Field("m_RandomWeight", a_Slot.m_RandomWeight, kCount);
    a_Reader.Field("m_Type", a_Slot.m_Type, kRequired);
}

void ReadFields(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                const ContentCatalogue& a_All) {
    const FieldRule pick = kRequired.NonEmpty();
    a_Reader.References("m_TileShuffleDescriptions", a_Settings.m_TileShuffleDescriptions,
                        a_All.m_TileShuffles, pick);
    a_Reader.References("m_TileShuffleDescriptionsFirstHand",
                        a_Settings.m_TileShuffleDescriptionsFirstHand, a_All.m_TileShuffles, pick);
    a_Reader.Reference("m_FallbackTileTowers", a_Settings.m_FallbackTileTowers, a_All.m_TileGroups,
                       kRequired);
    a_Reader.Reference("m_FallbackTilePaths", a_Settings.m_FallbackTilePaths, a_All.m_TileGroups,
                       kRequired);
    a_Reader.Reference("m_FallbackTileFlags", a_Settings.m_FallbackTileFlags, a_All.m_TileGroups,
                       kRequired);
    a_Reader.Reference("m_FallbackTileTraps", a_Settings.m_FallbackTileTraps, a_All.m_TileGroups,
                       kRequired);
    a_Reader.Reference("m_FallbackTileOther", a_Settings.m_FallbackTileOther, a_All.m_TileGroups,
                       kRequired);
    a_Reader.Reference("m_FallbackBonusReward", a_Settings.m_FallbackBonusReward, a_All.m_Rewards,
                       kRequired);
    a_Reader.References("m_DailyModeModifierChallengeTemplates",
                        a_Settings.m_DailyModeModifierChallengeTemplates, a_All.m_Challenges, pick);
}
