/*
 * Maps the fields of the board and progression entries onto their templates, with the bounds each
 * value must keep. Each ReadFields overload runs top to bottom through an EntryReader and, where a
 * field names another template, looks it up in a_All. Helpers read the parts that several
 * templates share, and serve as callbacks where a field holds a record or a list of records.
 * Families may refer to each other in any order because the templates exist before their fields
 * are read; the exception is a reward, which copies the class of its artifact and needs artifacts
 * read first.
 */
#include <string>
#include <vector>

#include "content/ContentFieldRules.h"
#include "content/ContentFields.h"
#include "content/ValueFields.h"

// The fields of the board and progression files: rarities, shuffles, campaigns, guilds, tiles and
// tile groups, rewards and relics, encounters, challenges, slots, pickups, blueprints, abilities,
// artifacts, achievements and game modes.

namespace {

// A lookup picture is drawn in the file as rows of '#' (bright) and '.' (dark), top row first.
void Shape(EntryReader& a_Reader, std::string_view a_Name, ShapeTexture& a_Shape) {
    // Left empty when the field is absent or lists no rows; a_Shape then keeps what it held,
    // without an error from here.
    std::vector<std::string> rows;
    a_Reader.Field(a_Name, rows);
    if (rows.empty()) {
        return;
    }
    // The picture is centred on the island's origin, so each side reaches half its size.
    constexpr std::size_t kMaxSide = 2 * kMaxCellReach + 1;
    // The side limit is 2 * 64 + 1 = 129. Testing it before the sizes are cast to int and
    // multiplied keeps the picture to 129 * 129 = 16,641 pixels. The first row stands for the
    // width here; the loop below holds the other rows to it.
    if (rows.size() > kMaxSide || rows.front().size() > kMaxSide) {
        a_Reader.Error(a_Name,
                       std::to_string(rows.front().size()) + " by " + std::to_string(rows.size()) +
                           " pixels is larger than an island (allowed: up to " +
                           std::to_string(kMaxSide) + " by " + std::to_string(kMaxSide) + ")");
        return;
    }
    // Built aside and moved into a_Shape at the very end, so a picture with a bad row or pixel
    // leaves the old shape whole.
    ShapeTexture shape;
    shape.m_Width = static_cast<int>(rows.front().size());
    shape.m_Height = static_cast<int>(rows.size());
    shape.m_Pixels.resize(static_cast<std::size_t>(shape.m_Width * shape.m_Height));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Must come before the pixel loop, which reads m_Width characters from this row and would
        // run past the end of a shorter one.
        if (static_cast<int>(rows[r].size()) != shape.m_Width) {
            a_Reader.Error(a_Name, "row " + std::to_string(r) + " is " +
                                       std::to_string(rows[r].size()) + " pixels wide, row 0 is " +
                                       std::to_string(shape.m_Width));
            return;
        }
        // Row 0 of the texture is the bottom one while the file starts at the top, so the order is
        // flipped: with 3 rows, r = 0 lands in row 2 and r = 2 in row 0.
        const int row = shape.m_Height - 1 - static_cast<int>(r);
        for (int column = 0; column < shape.m_Width; ++column) {
            const char pixel = rows[r][static_cast<std::size_t>(column)];
            if (pixel != '#' && pixel != '.') {
                a_Reader.Error(a_Name, "row " + std::to_string(r) + " holds '" +
                                           std::string(1, pixel) +
                                           "'; a pixel is '#' (ground) or '.' (sea)");
                return;
            }
            // Pixels lie row after row: at width 4, row 2 and column 1 give index 2 * 4 + 1 = 9.
            // The comparison stores true for ground and false for sea.
            shape.m_Pixels[static_cast<std::size_t>(row * shape.m_Width + column)] = pixel == '#';
        }
    }
    a_Shape = std::move(shape);
}

// Both fields are required, so a stack that is given at all must be complete. It serves lists
// through Stacks and single records directly, as in blueprint rewards and artifacts.
void ReadStack(EntryReader& a_Reader, ResourceStack& a_Stack) {
    a_Reader.Field("m_Resource", a_Stack.m_Resource, kRequired);
    // The amount may be negative, down to -1,000,000, so a stack can take away as well as give.
    a_Reader.Field("m_Amount", a_Stack.m_Amount, kRequired.Within(kChange));
}

// Reads a list of resource stacks, each entry through ReadStack; the list itself may be left out.
void Stacks(EntryReader& a_Reader, std::string_view a_Name, std::vector<ResourceStack>& a_Stacks) {
    a_Reader.Records(a_Name, a_Stacks, ReadStack);
}

// Only the tribe must be named. The two gains cannot be negative, so a buff cannot be written as a
// penalty.
void ReadTribeBuff(EntryReader& a_Reader, TribeBuff& a_Buff) {
    a_Reader.Field("m_Tribe", a_Buff.m_Tribe, kRequired);
    a_Reader.Field("m_Damage", a_Buff.m_Damage, kAmount);
    a_Reader.Field("m_AttackSpeedIncrease", a_Buff.m_AttackSpeedIncrease, kFactor);
}

// The part of the run stats a stat-buff reward can carry: switches and additions, each within
// what the start value itself may be, either way.
void ReadStatsBuff(EntryReader& a_Reader, Stats& a_Stats) {
    // These bounds are symmetric because the values are added to a start value: a count change of
    // -3 is fine, and so is a chance change of -0.1. kCount, kFraction and kSeconds start at or
    // above zero and would refuse every reduction.
    const FieldRule count = FieldRule{}.AtLeast(-kMaxCount).AtMost(kMaxCount);
    const FieldRule chance = FieldRule{}.AtLeast(-1).AtMost(1);
    const FieldRule seconds = FieldRule{}.AtLeast(-kMaxSeconds).AtMost(kMaxSeconds);
    a_Reader.Field("m_CannonTowerSplashDamage", a_Stats.m_CannonTowerSplashDamage);
    a_Reader.Field("m_QuarryDestroyDiagonal", a_Stats.m_QuarryDestroyDiagonal);
    a_Reader.Field("m_CanPlaceWaterOutside", a_Stats.m_CanPlaceWaterOutside);
    a_Reader.Field("m_SkipWaterTilesForFree", a_Stats.m_SkipWaterTilesForFree);
    a_Reader.Field("m_CanPlaceFlagsWithoutAdjacency", a_Stats.m_CanPlaceFlagsWithoutAdjacency);
    a_Reader.Field("m_OrnateTowersIncludeDiagonals", a_Stats.m_OrnateTowersIncludeDiagonals);
    a_Reader.Field("m_PetalTowersAlwaysOpen", a_Stats.m_PetalTowersAlwaysOpen);
    a_Reader.Field("m_TrapsPlaceDiagonally", a_Stats.m_TrapsPlaceDiagonally);
    a_Reader.Field("m_NumScaffoldTowersForFusion", a_Stats.m_NumScaffoldTowersForFusion, count);
    a_Reader.Field("m_CoinDropChance", a_Stats.m_CoinDropChance, chance);
    a_Reader.Field("m_EventTimerMax", a_Stats.m_EventTimerMax, count);
    a_Reader.Field("m_EventTimerMin", a_Stats.m_EventTimerMin, count);
    a_Reader.Field("m_NumStockpileRewards", a_Stats.m_NumStockpileRewards, count);
    // This one is bounded as an amount by kChange, a million either way, while m_NumCoinsPerDrop
    // just below is bounded as a count, a thousand either way.
    a_Reader.Field("m_NumCoinsHousePerWaterTile", a_Stats.m_NumCoinsHousePerWaterTile, kChange);
    a_Reader.Field("m_NumCoinsPerDrop", a_Stats.m_NumCoinsPerDrop, count);
    a_Reader.Field("m_NextTileCost", a_Stats.m_NextTileCost, kChange);
    a_Reader.Field("m_SpikeTrapDamage", a_Stats.m_SpikeTrapDamage, kChange);
    a_Reader.Field("m_SpikeTrapDownTime", a_Stats.m_SpikeTrapDownTime, seconds);
    a_Reader.Field("m_SpikeTrapUpTime", a_Stats.m_SpikeTrapUpTime, seconds);
    a_Reader.Field("m_IceTrapDamage", a_Stats.m_IceTrapDamage, kChange);
    a_Reader.Field("m_FireTrapDamage", a_Stats.m_FireTrapDamage, kChange);
    a_Reader.Field("m_ShopPriceReduction", a_Stats.m_ShopPriceReduction, kChange);
    a_Reader.Field("m_DartTowerReloadTime", a_Stats.m_DartTowerReloadTime, seconds);
    a_Reader.Field("m_OrbTowerNumOrbs", a_Stats.m_OrbTowerNumOrbs, count);
}

// Shared by tile groups, rewards and encounters, whose types all pass as ExpansionUnlockable. None
// of the three fields is required.
void ReadUnlockableFields(EntryReader& a_Reader, ExpansionUnlockable& a_Item) {
    a_Reader.Field("m_IsProgressionUnlock", a_Item.m_IsProgressionUnlock);
    // The wave rule covers levels too: 0 to kMaxRunWaves, which is 1000.
    a_Reader.Field("m_ExpansionUnlockAtLevel", a_Item.m_ExpansionUnlockAtLevel, kWave);
    a_Reader.Field("m_IsRelic", a_Item.m_IsRelic);
}

// Pins one encounter category to one wave. Both guild lists, multi lane and single lane, use it as
// their record reader.
void ReadEncounterDefinition(EntryReader& a_Reader, EncounterDefinition& a_Definition) {
    a_Reader.Field("m_WaveIndex", a_Definition.m_WaveIndex, kRequired.Within(kWave));
    a_Reader.Field("m_Category", a_Definition.m_Category, kRequired);
}

// Takes the base type so that both the plain and the endless mode can pass through it; the endless
// reader then adds its own field. Of these fields only m_Type is required.
void ReadGameModeFields(EntryReader& a_Reader, DescriptionGameMode& a_Mode,
                        const ContentCatalogue& a_All) {
    a_Reader.Field("m_LocalizedName", a_Mode.m_LocalizedName);
    a_Reader.Field("m_LocalizedDescription", a_Mode.m_LocalizedDescription);
    a_Reader.Reference("m_WavesDescription", a_Mode.m_WavesDescription, a_All.m_WaveTables);
    // AtLeast(1) narrows kWave from 0..1000 to 1..1000, because a run of no waves cannot be
    // played.
    a_Reader.Field("m_NumWaves", a_Mode.m_NumWaves, kWave.AtLeast(1));
    a_Reader.Field("m_HPScalingPerWave", a_Mode.m_HPScalingPerWave, kFactor);
    // Names are resolved through GetRewardLookup instead of the m_Rewards family, the same way
    // guild and encounter reward lists do it.
    a_Reader.References("m_ExcludedRewards", a_Mode.m_ExcludedRewards, a_All.GetRewardLookup());
    a_Reader.Field("m_Type", a_Mode.m_Type, kRequired);
    a_Reader.Field("m_Lanes", a_Mode.m_Lanes);
}

}  // namespace

void ReadFields(EntryReader& a_Reader, DescriptionRarity& a_Rarity, const ContentCatalogue&) {
    a_Reader.Field("m_Color", a_Rarity.m_Color);
    // A weight among the rarities, not a share of one.
    a_Reader.Field("m_Chance", a_Rarity.m_Chance, kRequired.Within(kAmount));
    a_Reader.Field("m_Rarity", a_Rarity.m_Rarity, kRequired);
    a_Reader.Field("m_Cost", a_Rarity.m_Cost, kAmount);
    // Zero is allowed, up to 1000 copies, but it must be written out: a rarity without this field
    // is an error.
    a_Reader.Field("m_NumCopiesPerBag", a_Rarity.m_NumCopiesPerBag, kRequired.Within(kCount));
}

void ReadFields(EntryReader& a_Reader, DescriptionTileShuffle& a_Shuffle, const ContentCatalogue&) {
    a_Reader.Field("m_Category", a_Shuffle.m_Category, kRequired.NonEmpty());
}

void ReadFields(EntryReader& a_Reader, Campaign& a_Campaign, const ContentCatalogue& a_All) {
    a_Reader.Field("m_NumWaves", a_Campaign.m_NumWaves, kWave.AtLeast(1));
    // A factor of at most 10 on a sheet entry of at most 10,000 gives 100,000, the cap of one
    // wave, so no campaign can push its budget past it.
    a_Reader.Field("m_WaveBudgetMultiplier", a_Campaign.m_WaveBudgetMultiplier,
                   FieldRule{}.AtLeast(0).AtMost(kMaxWaveBudgetMultiplier));
    a_Reader.Field("m_LocalizedName", a_Campaign.m_LocalizedName);
    // The key keeps the spelling of the member, so files must write it this way. ReadTexts cannot
    // be used here, as it expects a member named m_LocalizedDescription.
    a_Reader.Field("m_LocalizedDescritption", a_Campaign.m_LocalizedDescritption);
    a_Reader.Field("m_Type", a_Campaign.m_Type, kRequired);
    a_Reader.References("m_ContentTileGroups", a_Campaign.m_ContentTileGroups, a_All.m_TileGroups);
    a_Reader.References("m_ContentBonusRewards", a_Campaign.m_ContentBonusRewards, a_All.m_Rewards);
    a_Reader.References("m_ContentEncounters", a_Campaign.m_ContentEncounters, a_All.m_Encounters);
    a_Reader.References("m_ContentEnemies", a_Campaign.m_ContentEnemies, a_All.m_Enemies);
    a_Reader.References("m_ContentBlueprints", a_Campaign.m_ContentBlueprints, a_All.m_Blueprints);
    a_Reader.References("m_ContentRelics", a_Campaign.m_ContentRelics, a_All.m_Relics);
    a_Reader.References("m_AchievementTemplates", a_Campaign.m_AchievementTemplates,
                        a_All.m_Achievements);
    // Distances start at zero here; kLength has the same upper limit but would let a negative one
    // through.
    const FieldRule distance = FieldRule{}.AtLeast(0).AtMost(kMaxWorldLength);
    a_Reader.Field("m_FogStart", a_Campaign.m_FogStart, distance);
    a_Reader.Field("m_FogEnd", a_Campaign.m_FogEnd, distance);
    a_Reader.Field("m_DecalRockChance", a_Campaign.m_DecalRockChance, kFraction);
    a_Reader.Field("m_DecalGrassChance", a_Campaign.m_DecalGrassChance, kFraction);
}

// Record reader for m_GuildCrest. The emblem is stored before its length is tested, so an overlong
// one is reported but still sits in a_Crest.
void ReadCrest(EntryReader& a_Reader, Guild::Crest& a_Crest) {
    ColourField(a_Reader, "m_Colour", a_Crest.m_Colour);
    a_Reader.Field("m_Emblem", a_Crest.m_Emblem);
    // The shield has room for a monogram, not a word.
    if (a_Crest.m_Emblem.size() > 3) {
        // "ABC" passes with a size of 3, "ABCD" is reported.
        a_Reader.Error("m_Emblem", "has room for at most three letters");
    }
}

// Of the guild's own fields, the type and the starting tile group must be given; the rest may be
// left out.
void ReadFields(EntryReader& a_Reader, Guild& a_Guild, const ContentCatalogue& a_All) {
    // Fetched once and used for both reward lists, m_BlackMarketRewards and
    // m_ExcludedStockpileRewards.
    const RewardLookup rewards = a_All.GetRewardLookup();
    a_Reader.Field("m_GuildType", a_Guild.m_GuildType, kRequired);
    a_Reader.Record("m_GuildCrest", a_Guild.m_GuildCrest, ReadCrest);
    a_Reader.Field("m_CanBeSelectedByPlayer", a_Guild.m_CanBeSelectedByPlayer);
    ReadTexts(a_Reader, a_Guild);
    Shape(a_Reader, "m_StartGroundLookupTexture", a_Guild.m_StartGroundLookupTexture);
    a_Reader.Reference("m_StartTileGroupTemplate", a_Guild.m_StartTileGroupTemplate,
                       a_All.m_TileGroups, kRequired);
    a_Reader.References("m_NewPathTileGroups", a_Guild.m_NewPathTileGroups, a_All.m_TileGroups);
    a_Reader.Field("m_StartCoins", a_Guild.m_StartCoins, kAmount);
    a_Reader.Field("m_StartBridges", a_Guild.m_StartBridges, kAmount);
    // The lower bound of kAmount is raised from 0 to 1, so a guild cannot be given a start with no
    // lives.
    a_Reader.Field("m_StartLives", a_Guild.m_StartLives, kAmount.AtLeast(1));
    a_Reader.Field("m_StartLivesMax", a_Guild.m_StartLivesMax, kAmount.AtLeast(1));
    a_Reader.Field("m_StartFreeNextTiles", a_Guild.m_StartFreeNextTiles, kAmount);
    a_Reader.Field("m_StartBombs", a_Guild.m_StartBombs, kAmount);
    a_Reader.Field("m_BonusIncome", a_Guild.m_BonusIncome, kAmount);
    a_Reader.Field("m_MustPlaceAdjacentToExisiting", a_Guild.m_MustPlaceAdjacentToExisiting);
    a_Reader.Field("m_CanCutOffPaths", a_Guild.m_CanCutOffPaths);
    a_Reader.Field("m_CanPlaceTowersAdjacentToEachOther",
                   a_Guild.m_CanPlaceTowersAdjacentToEachOther);
    a_Reader.References("m_BlackMarketRewards", a_Guild.m_BlackMarketRewards, rewards);
    a_Reader.Records("m_EncountersMultiLane", a_Guild.m_EncountersMultiLane,
                     ReadEncounterDefinition);
    a_Reader.Records("m_EncountersSingleLane", a_Guild.m_EncountersSingleLane,
                     ReadEncounterDefinition);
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
    a_Reader.Reference("m_EngineersBlueprint", a_Guild.m_EngineersBlueprint, a_All.m_Blueprints);
    a_Reader.Reference("m_CoinPickupTemplate", a_Guild.m_CoinPickupTemplate, a_All.m_Pickups);
}

// Reads the group's tiles and its lane starts as two separate lists of records. In both, m_Offset
// may be omitted, whereas the tile and the start direction must be given.
void ReadFields(EntryReader& a_Reader, TileGroup& a_TileGroup, const ContentCatalogue& a_All) {
    ReadUnlockableFields(a_Reader, a_TileGroup);
    a_Reader.Field("m_Rarity", a_TileGroup.m_Rarity, kRequired);
    // The callback needs a_All to resolve m_Tile, hence the capture; the one for m_Paths below
    // reads cells alone and captures nothing.
    a_Reader.Records("m_Tiles", a_TileGroup.m_Tiles,
                     [&](EntryReader& a_Tile, TileGroup::TilePlacement& a_Placement) {
                         a_Tile.Reference("m_Tile", a_Placement.m_Tile, a_All.m_Tiles, kRequired);
                         CellField(a_Tile, "m_Offset", a_Placement.m_Offset, CellKind::Offset);
                     });
    a_Reader.Records("m_Paths", a_TileGroup.m_Paths,
                     [](EntryReader& a_Path, TileGroup::PathMarker& a_Marker) {
                         CellField(a_Path, "m_Offset", a_Marker.m_Offset, CellKind::Offset);
                         // A lane leaves its crystal through a side, as roads join.
                         CellField(a_Path, "m_StartDirection", a_Marker.m_StartDirection,
                                   CellKind::Side, kRequired);
                     });
    a_Reader.Field("m_Category", a_TileGroup.m_Category, kRequired);
}

// Tiles of different classes share this reader, so m_Class is the one required field; leaving out
// a tower, trap or range reference is not an error at this point.
void ReadFields(EntryReader& a_Reader, Tile& a_Tile, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Tile.m_Class, kRequired);
    ReadTexts(a_Reader, a_Tile);
    a_Reader.Field("m_CanBeSelected", a_Tile.m_CanBeSelected);
    a_Reader.Field("m_HideGroundUnderneath", a_Tile.m_HideGroundUnderneath);
    a_Reader.Field("m_CanBeUpgraded", a_Tile.m_CanBeUpgraded);
    a_Reader.Field("m_FixGraphicsRotation", a_Tile.m_FixGraphicsRotation);
    a_Reader.Field("m_CanBlockPaths", a_Tile.m_CanBlockPaths);
    a_Reader.Field("m_CanPlaceOutside", a_Tile.m_CanPlaceOutside);
    a_Reader.Field("m_CanBePlacedWithoutBommbs", a_Tile.m_CanBePlacedWithoutBommbs);
    a_Reader.Field("m_Tribe", a_Tile.m_Tribe);
    a_Reader.Field("m_ConnectorTop", a_Tile.m_ConnectorTop);
    a_Reader.Field("m_ConnectorRight", a_Tile.m_ConnectorRight);
    a_Reader.Field("m_ConnectorBottom", a_Tile.m_ConnectorBottom);
    a_Reader.Field("m_ConnectorLeft", a_Tile.m_ConnectorLeft);
    // kLength lets the offset go below zero, from -1000 to 1000 world units, so a tile may sit
    // lower as well as higher.
    a_Reader.Field("m_HeightOffset", a_Tile.m_HeightOffset, kLength);
    a_Reader.Reference("m_TowerTemplate", a_Tile.m_TowerTemplate, a_All.m_Towers);
    a_Reader.Field("m_TowerType", a_Tile.m_TowerType);
    a_Reader.Reference("m_TrapTemplate", a_Tile.m_TrapTemplate, a_All.m_Traps);
    a_Reader.Field("m_GiveCoinsPerGroundRaised", a_Tile.m_GiveCoinsPerGroundRaised);
    a_Reader.Reference("m_RangeTemplate", a_Tile.m_RangeTemplate, a_All.m_Ranges);
    a_Reader.Field("m_IsAdditive", a_Tile.m_IsAdditive);
    a_Reader.Field("m_AffectDiagonallyAdjacent", a_Tile.m_AffectDiagonallyAdjacent);
    // kFactor runs from 0 to 100, so a boost may pass 1 but cannot be negative; the same holds for
    // the attack speed.
    a_Reader.Field("m_DamageBoostPercentage", a_Tile.m_DamageBoostPercentage, kFactor);
    a_Reader.Field("m_AttackSpeedBoostPercentage", a_Tile.m_AttackSpeedBoostPercentage, kFactor);
    a_Reader.Field("m_AffectedTribe", a_Tile.m_AffectedTribe);
    a_Reader.Field("m_AffectedTowers", a_Tile.m_AffectedTowers);
    a_Reader.Field("m_OverrideTargetingMode", a_Tile.m_OverrideTargetingMode);
    a_Reader.Field("m_TargetingMode", a_Tile.m_TargetingMode);
    a_Reader.Reference("m_ProjectileOverride", a_Tile.m_ProjectileOverride, a_All.m_Projectiles);
    a_Reader.Reference("m_EncounterTemplate", a_Tile.m_EncounterTemplate, a_All.m_Encounters);
    // More than a cell's eight neighbours could never be found.
    a_Reader.Field(
        "m_NumAdjacentWaterTilesNeeded", a_Tile.m_NumAdjacentWaterTilesNeeded,
        FieldRule{}.AtLeast(0).AtMost(static_cast<double>(Direction::kSidesAndDiagonals.size())));
    // Tiles may name other tiles, even later ones in the file, since the templates are made before
    // their fields are read.
    a_Reader.Reference("m_TileTemplate", a_Tile.m_TileTemplate, a_All.m_Tiles);
    a_Reader.References("m_PossibleTileTemplates", a_Tile.m_PossibleTileTemplates, a_All.m_Tiles);
    // Accepts diagonals too, unlike the start direction of a path, which must be a side.
    CellsField(a_Reader, "m_Directions", a_Tile.m_Directions, CellKind::SideOrDiagonal);
    Stacks(a_Reader, "m_Resources", a_Tile.m_Resources);
    a_Reader.Field("m_NumBlueprints", a_Tile.m_NumBlueprints, kCount);
    a_Reader.Field("m_IncludeDiagonals", a_Tile.m_IncludeDiagonals);
}

// Rewards of different classes share this reader; only m_Class and m_Rarity are required.
void ReadFields(EntryReader& a_Reader, Reward& a_Reward, const ContentCatalogue& a_All) {
    ReadUnlockableFields(a_Reader, a_Reward);
    a_Reader.Field("m_Class", a_Reward.m_Class, kRequired);
    ReadTexts(a_Reader, a_Reward);
    a_Reader.Field("m_IsUnique", a_Reward.m_IsUnique);
    a_Reader.Field("m_Rarity", a_Reward.m_Rarity, kRequired);
    a_Reader.Field("m_HasCustomPurchasePrice", a_Reward.m_HasCustomPurchasePrice);
    a_Reader.Field("m_PurchasePrice", a_Reward.m_PurchasePrice, kAmount);
    a_Reader.Reference("m_ArtifactTemplate", a_Reward.m_ArtifactTemplate, a_All.m_Artifacts);
    // Artifacts are read before rewards, so the class of the template is known here.
    if (a_Reward.m_ArtifactTemplate) {
        // GetEnumName returns a view, so a string is made from it for the member. Without an
        // artifact the member is left as it was, and a class outside the name list would be stored
        // as "?".
        a_Reward.m_ArtifactClass = std::string(GetEnumName(a_Reward.m_ArtifactTemplate->m_Class));
    }
    a_Reader.Reference("m_Ability", a_Reward.m_Ability, a_All.m_Abilities);
    a_Reader.Reference("m_EncounterTemplate", a_Reward.m_EncounterTemplate, a_All.m_Encounters);
    // Read as a count, so at most 1000, while an artifact's field of the same name is an amount
    // and may reach a million.
    a_Reader.Field("m_Amount", a_Reward.m_Amount, kCount);
    a_Reader.Field("m_NumBlueprints", a_Reward.m_NumBlueprints, kCount);
    // Signed changes to the run stats go through ReadStatsBuff, which accepts reductions; the
    // added damage and targets further down start at zero.
    a_Reader.Record("m_Stats", a_Reward.m_Stats, ReadStatsBuff);
    Stacks(a_Reader, "m_ResourceStacks", a_Reward.m_ResourceStacks);
    a_Reader.Field("m_TowerType", a_Reward.m_TowerType);
    a_Reader.Field("m_AddedDamage", a_Reward.m_AddedDamage, kAmount);
    a_Reader.Field("m_AddedAttackTargets", a_Reward.m_AddedAttackTargets, kCount);
    a_Reader.Record("m_TribeBuff", a_Reward.m_TribeBuff, ReadTribeBuff);
    a_Reader.References("m_PickupTemplates", a_Reward.m_PickupTemplates, a_All.m_Pickups);
    a_Reader.Reference("m_TileTemplate", a_Reward.m_TileTemplate, a_All.m_Tiles);
    a_Reader.Field("m_IsOffIsle", a_Reward.m_IsOffIsle);
    a_Reader.Reference("m_TrapTemplate", a_Reward.m_TrapTemplate, a_All.m_Traps);
    a_Reader.Reference("m_TilePathTemplate", a_Reward.m_TilePathTemplate, a_All.m_Tiles);
    // A share from 0 to 1 in spite of the name: 0.25 is accepted and 25 is refused.
    a_Reader.Field("m_Percentage", a_Reward.m_Percentage, kFraction);
    a_Reader.Reference("m_TilesOfType", a_Reward.m_TilesOfType, a_All.m_Tiles);
    a_Reader.Field("m_UsePercentage", a_Reward.m_UsePercentage);
    a_Reader.Reference("m_ToReplace", a_Reward.m_ToReplace, a_All.m_Tiles);
    a_Reader.Reference("m_ReplaceWith", a_Reward.m_ReplaceWith, a_All.m_Tiles);
    a_Reader.References("m_TileGroupTemplates", a_Reward.m_TileGroupTemplates, a_All.m_TileGroups);
    a_Reader.Field("m_IndexOffset", a_Reward.m_IndexOffset, kCount);
    a_Reader.Reference("m_ProjectileTemplate", a_Reward.m_ProjectileTemplate, a_All.m_Projectiles);
    a_Reader.Reference("m_SlotTemplate", a_Reward.m_SlotTemplate, a_All.m_Slots);
    a_Reader.Reference("m_TileGroupTemplate", a_Reward.m_TileGroupTemplate, a_All.m_TileGroups);
    a_Reader.Reference("m_EmptyTileGroupTemplate", a_Reward.m_EmptyTileGroupTemplate,
                       a_All.m_TileGroups);
    a_Reader.References("m_TileGroups", a_Reward.m_TileGroups, a_All.m_TileGroups);
    a_Reader.Field("m_UseSeed", a_Reward.m_UseSeed);
    a_Reader.Field("m_Category", a_Reward.m_Category);
}

// m_Class and m_Category are the only required fields. The references to other encounters may
// point to earlier or later entries of the same family.
void ReadFields(EntryReader& a_Reader, Encounter& a_Encounter, const ContentCatalogue& a_All) {
    const RewardLookup rewards = a_All.GetRewardLookup();
    ReadUnlockableFields(a_Reader, a_Encounter);
    a_Reader.Field("m_Class", a_Encounter.m_Class, kRequired);
    ReadTexts(a_Reader, a_Encounter);
    a_Reader.Field("m_ChanceToAppear", a_Encounter.m_ChanceToAppear, kFraction);
    a_Reader.Field("m_DarkenBackground", a_Encounter.m_DarkenBackground);
    a_Reader.Field("m_EnableGridViewToggle", a_Encounter.m_EnableGridViewToggle);
    a_Reader.Field("m_Category", a_Encounter.m_Category, kRequired);
    a_Reader.Field("m_NumRewards", a_Encounter.m_NumRewards, kCount);
    // Raised from 0 to 1, as a row that holds no items could show nothing.
    a_Reader.Field("m_ItemsPerRow", a_Encounter.m_ItemsPerRow, kCount.AtLeast(1));
    a_Reader.Field("m_CloseAfterFirstChoice", a_Encounter.m_CloseAfterFirstChoice);
    a_Reader.References("m_PossibleRewards", a_Encounter.m_PossibleRewards, rewards);
    a_Reader.References("m_RewardTemplates", a_Encounter.m_RewardTemplates, rewards);
    // This one is looked up in the m_Rewards family, while the two lists above use the lookup from
    // GetRewardLookup.
    a_Reader.Reference("m_RewardTileGroupTemplate", a_Encounter.m_RewardTileGroupTemplate,
                       a_All.m_Rewards);
    a_Reader.Reference("m_PathEncounterTemplate", a_Encounter.m_PathEncounterTemplate,
                       a_All.m_Encounters);
    a_Reader.Reference("m_PeekTemplate", a_Encounter.m_PeekTemplate, a_All.m_Encounters);
    a_Reader.Reference("m_StockpileTemplate", a_Encounter.m_StockpileTemplate, a_All.m_Encounters);
    a_Reader.Reference("m_EncounterTowerRewardTemplate", a_Encounter.m_EncounterTowerRewardTemplate,
                       a_All.m_Encounters);
    a_Reader.Reference("m_PickupTemplate", a_Encounter.m_PickupTemplate, a_All.m_Pickups);
    a_Reader.Reference("m_TileTemplate", a_Encounter.m_TileTemplate, a_All.m_Tiles);
    a_Reader.Reference("m_WaterTileTemplate", a_Encounter.m_WaterTileTemplate, a_All.m_Tiles);
    // The chances here are shares from 0 to 1, each held to its own range independently of the
    // others.
    a_Reader.Field("m_ChanceToLoseFight", a_Encounter.m_ChanceToLoseFight, kFraction);
    a_Reader.Field("m_ChanceForReward", a_Encounter.m_ChanceForReward, kFraction);
    a_Reader.Field("m_WinChance", a_Encounter.m_WinChance, kFraction);
    a_Reader.Field("m_Bet", a_Encounter.m_Bet, kAmount);
    a_Reader.Field("m_Reward", a_Encounter.m_Reward, kAmount);
}

void ReadFields(EntryReader& a_Reader, Challenge& a_Challenge, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Challenge.m_Class, kRequired);
    ReadTexts(a_Reader, a_Challenge);
    a_Reader.Field("m_Type", a_Challenge.m_Type, kRequired);
    a_Reader.Field("m_Amount", a_Challenge.m_Amount, kCount);
    Stacks(a_Reader, "m_ResourceStacks", a_Challenge.m_ResourceStacks);
    a_Reader.Field("m_AddedHits", a_Challenge.m_AddedHits, kCount);
    a_Reader.Field("m_CoinDropChanceIncrease", a_Challenge.m_CoinDropChanceIncrease, kFraction);
    a_Reader.Field("m_AddedDamage", a_Challenge.m_AddedDamage, kAmount);
    // Unlike the field of the same name on a reward, this one may pass 1: kFactor allows up to
    // 100, so 1.5 is valid here and refused there.
    a_Reader.Field("m_Percentage", a_Challenge.m_Percentage, kFactor);
    a_Reader.Field("m_Regeneration", a_Challenge.m_Regeneration, kAmount);
    a_Reader.Field("m_WalkSpeedIncrease", a_Challenge.m_WalkSpeedIncrease, kFactor);
    a_Reader.Reference("m_SlotTemplate", a_Challenge.m_SlotTemplate, a_All.m_Slots);
    a_Reader.Reference("m_EncounterTemplate", a_Challenge.m_EncounterTemplate, a_All.m_Encounters);
    // Multiplies the wave budget, as a campaign's multiplier does.
    a_Reader.Field("m_Multiplier", a_Challenge.m_Multiplier,
                   FieldRule{}.AtLeast(0).AtMost(kMaxWaveBudgetMultiplier));
    a_Reader.Reference("m_EnemyTemplate", a_Challenge.m_EnemyTemplate, a_All.m_Enemies);
}

void ReadFields(EntryReader& a_Reader, Slot& a_Slot, const ContentCatalogue&) {
    ReadTexts(a_Reader, a_Slot);
    // A weight from 0 to 1,000,000, not a chance, so the weights of the slots need not add up to
    // 1.
    a_Reader.Field("m_RandomWeight", a_Slot.m_RandomWeight, kAmount);
    a_Reader.Field("m_Type", a_Slot.m_Type, kRequired);
}

void ReadFields(EntryReader& a_Reader, Pickup& a_Pickup, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Pickup.m_Class, kRequired);
    ReadTexts(a_Reader, a_Pickup);
    a_Reader.Field("m_Resource", a_Pickup.m_Resource);
    // The results are kept so that the two are compared just when both reads succeeded; otherwise
    // a given value would be measured against one that never came from the file.
    const bool hasMin = a_Reader.Field("m_AmountMin", a_Pickup.m_AmountMin, kAmount);
    const bool hasMax = a_Reader.Field("m_AmountMax", a_Pickup.m_AmountMax, kAmount);
    // Equal values pass, so 3 and 3 are fine, while 5 and 3 are reported under m_AmountMin.
    if (hasMin && hasMax && a_Pickup.m_AmountMin > a_Pickup.m_AmountMax) {
        a_Reader.Error("m_AmountMin", "is above m_AmountMax");
    }
    a_Reader.Reference("m_EncounterTemplate", a_Pickup.m_EncounterTemplate, a_All.m_Encounters);
    a_Reader.References("m_PossiblePickups", a_Pickup.m_PossiblePickups, a_All.m_Pickups);
}

// Reads the pattern of tiles and then the one reward for it. Both are required, and the pattern
// must hold at least one tile.
void ReadFields(EntryReader& a_Reader, Blueprint& a_Blueprint, const ContentCatalogue& a_All) {
    const auto& tiles = a_All.m_Tiles;
    a_Reader.Records(
        "m_BlueprintTiles", a_Blueprint.m_BlueprintTiles,
        [&](EntryReader& a_Cell, BlueprintTile& a_Tile) {
            // Unlike a tile group's offset, the position must be written out, even for the cell at
            // the origin.
            CellField(a_Cell, "m_RelativePosition", a_Tile.m_RelativePosition, CellKind::Offset,
                      kRequired);
            a_Cell.Reference("m_Tile", a_Tile.m_Tile, tiles, kRequired);
        },
        kRequired.NonEmpty());
    a_Reader.Record(
        "m_Reward", a_Blueprint.m_Reward,
        [&](EntryReader& a_Part, BlueprintReward& a_Reward) {
            // The class is the only part of the reward that must be given; the tile, encounter and
            // stack fields are optional.
            a_Part.Field("m_Class", a_Reward.m_Class, kRequired);
            a_Part.Record("m_ResourceStack", a_Reward.m_ResourceStack, ReadStack);
            a_Part.Reference("m_TilesToDestroy", a_Reward.m_TilesToDestroy, tiles);
            a_Part.Reference("m_SockpileEncounterTemplate", a_Reward.m_SockpileEncounterTemplate,
                             a_All.m_Encounters);
            a_Part.Field("m_ReplaceTile", a_Reward.m_ReplaceTile);
            a_Part.Reference("m_TileToReplace", a_Reward.m_TileToReplace, tiles);
            a_Part.Reference("m_TileToReplaceWith", a_Reward.m_TileToReplaceWith, tiles);
            a_Part.Field("m_ReplaceAllOfSameType", a_Reward.m_ReplaceAllOfSameType);
            a_Part.Reference("m_TileToBeReplaced", a_Reward.m_TileToBeReplaced, tiles);
            a_Part.Reference("m_TileTemplate", a_Reward.m_TileTemplate, tiles);
            // The key keeps the a_ prefix of the member, so files must write a_Position and not
            // m_Position.
            CellField(a_Part, "a_Position", a_Reward.a_Position, CellKind::Offset);
        },
        kRequired);
}

// Abilities carry m_Title and m_Description, so ReadTexts does not fit and the two are read
// directly.
void ReadFields(EntryReader& a_Reader, Ability& a_Ability, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Ability.m_Class, kRequired);
    a_Reader.Field("m_Title", a_Ability.m_Title);
    a_Reader.Field("m_Description", a_Ability.m_Description);
    // Must be given and lie between 1 and 1,000,000; a free ability is refused.
    a_Reader.Field("m_ManaCost", a_Ability.m_ManaCost, kRequired.Within(kAmount).AtLeast(1));
    a_Reader.Field("m_Availabilities", a_Ability.m_Availabilities);
    a_Reader.Reference("m_TileToSpawn", a_Ability.m_TileToSpawn, a_All.m_Tiles);
    a_Reader.Field("m_Amount", a_Ability.m_Amount, kCount);
    a_Reader.Reference("m_TileGroupTemplate", a_Ability.m_TileGroupTemplate, a_All.m_TileGroups);
}

void ReadFields(EntryReader& a_Reader, Artifact& a_Artifact, const ContentCatalogue& a_All) {
    const auto& tiles = a_All.m_Tiles;
    a_Reader.Field("m_Class", a_Artifact.m_Class, kRequired);
    ReadTexts(a_Reader, a_Artifact);
    a_Reader.Reference("m_TilesOfType", a_Artifact.m_TilesOfType, tiles);
    a_Reader.Reference("m_AffectedTileType", a_Artifact.m_AffectedTileType, tiles);
    a_Reader.Reference("m_TileResultTemplate", a_Artifact.m_TileResultTemplate, tiles);
    a_Reader.Reference("m_TileOfType", a_Artifact.m_TileOfType, tiles);
    a_Reader.Reference("m_EncounterTemplate", a_Artifact.m_EncounterTemplate, a_All.m_Encounters);
    // A share from 0 to 1, as is m_Chance below, so a percentage is written as 0.2 and not as 20.
    a_Reader.Field("m_DamagePercentage", a_Artifact.m_DamagePercentage, kFraction);
    a_Reader.Field("m_NumEnemiesPerWave", a_Artifact.m_NumEnemiesPerWave, kCount);
    a_Reader.Field("m_Resource", a_Artifact.m_Resource);
    a_Reader.Field("m_Amount", a_Artifact.m_Amount, kAmount);
    a_Reader.Field("m_Chance", a_Artifact.m_Chance, kFraction);
    // Between 1 and 1000 turns: the zero that kWave would permit is ruled out, so charging takes
    // at least one turn.
    a_Reader.Field("m_TurnsToCharge", a_Artifact.m_TurnsToCharge, kWave.AtLeast(1));
    a_Reader.Record("m_ResourcesGained", a_Artifact.m_ResourcesGained, ReadStack);
    a_Reader.Record("m_ResourcePerTile", a_Artifact.m_ResourcePerTile, ReadStack);
    a_Reader.Field("m_EncounterCategory", a_Artifact.m_EncounterCategory);
    a_Reader.Field("m_ResourceSpent", a_Artifact.m_ResourceSpent);
    a_Reader.Field("m_ResourceGained", a_Artifact.m_ResourceGained);
    a_Reader.Field("m_Buffer", a_Artifact.m_Buffer, kAmount);
    a_Reader.Field("m_InputResource", a_Artifact.m_InputResource);
    a_Reader.Field("m_RewardResource", a_Artifact.m_RewardResource);
}

// Achievements of different classes share this reader: m_Class and m_Type are required, and the
// goals below are optional.
void ReadFields(EntryReader& a_Reader, AchievementTemplate& a_Achievement,
                const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Achievement.m_Class, kRequired);
    ReadTexts(a_Reader, a_Achievement);
    a_Reader.Field("m_Type", a_Achievement.m_Type, kRequired);
    a_Reader.Field("m_IsHidden", a_Achievement.m_IsHidden);
    a_Reader.Field("m_IsTrainingMission", a_Achievement.m_IsTrainingMission);
    a_Reader.Field("m_Amount", a_Achievement.m_Amount, kAmount);
    // A square of tiles found on the island, searched cell by cell.
    a_Reader.Field("m_RectangleSize", a_Achievement.m_RectangleSize,
                   FieldRule{}.AtLeast(1).AtMost(2 * kMaxCellReach + 1));
    a_Reader.Field("m_Length", a_Achievement.m_Length, kAmount);
    a_Reader.Reference("m_TileType", a_Achievement.m_TileType, a_All.m_Tiles);
    a_Reader.Field("m_RequiredChunkSize", a_Achievement.m_RequiredChunkSize, kAmount);
    a_Reader.Field("m_MinTilesAdded", a_Achievement.m_MinTilesAdded, kAmount);
    a_Reader.Field("m_Wave", a_Achievement.m_Wave, kWave);
    a_Reader.Field("m_WithoutLoosingLives", a_Achievement.m_WithoutLoosingLives);
    Stacks(a_Reader, "m_Resources", a_Achievement.m_Resources);
    a_Reader.Field("m_MinPathTiles", a_Achievement.m_MinPathTiles, kAmount);
    a_Reader.Reference("m_SpikeTrapTemplate", a_Achievement.m_SpikeTrapTemplate, a_All.m_Traps);
}

void ReadFields(EntryReader& a_Reader, DescriptionGameMode& a_Mode, const ContentCatalogue& a_All) {
    ReadGameModeFields(a_Reader, a_Mode, a_All);
}

// Reads the shared fields through the base type first, then the one field that this reader adds
// for endless modes.
void ReadFields(EntryReader& a_Reader, DescriptionGameModeEndless& a_Mode,
                const ContentCatalogue& a_All) {
    ReadGameModeFields(a_Reader, a_Mode, a_All);
    // The exponent may reach 5/3. A lane of age 8 then gets a budget of 8^(5/3) = 32, and one of
    // age 1000 gets 100,000, the cap of a wave.
    a_Reader.Field("m_WaveBudgetExponent", a_Mode.m_WaveBudgetExponent,
                   FieldRule{}.AtLeast(0).AtMost(kMaxWaveBudgetExponent));
}

// Called as the last step of the ReadFields overload for CatalogueSettings, with the same reader
// and settings. None of these fields is required, so a missing one is not an error here.
void ReadBoardSettings(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                       const ContentCatalogue& a_All) {
    a_Reader.References("m_GauntletChallengeTemplates", a_Settings.m_GauntletChallengeTemplates,
                        a_All.m_Challenges);
    a_Reader.Field("m_NumChallengesPerCompletedCampaign",
                   a_Settings.m_NumChallengesPerCompletedCampaign, kCount);
    a_Reader.References("m_TrainingMissionTemplates", a_Settings.m_TrainingMissionTemplates,
                        a_All.m_Achievements);
    a_Reader.Reference("m_DuplicateEncounterTemplate", a_Settings.m_DuplicateEncounterTemplate,
                       a_All.m_Encounters);
    a_Reader.Reference("m_DuplicateRewardTemplate", a_Settings.m_DuplicateRewardTemplate,
                       a_All.m_Rewards);
    a_Reader.Reference("m_EncounterNewPath", a_Settings.m_EncounterNewPath, a_All.m_Encounters);
    a_Reader.Reference("m_EncounterBlackMarket", a_Settings.m_EncounterBlackMarket,
                       a_All.m_Encounters);
    a_Reader.Reference("m_EncounterBonusCards", a_Settings.m_EncounterBonusCards,
                       a_All.m_Encounters);
    a_Reader.Reference("m_EncounterRelic", a_Settings.m_EncounterRelic, a_All.m_Encounters);
}
