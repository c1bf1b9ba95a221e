/*
 * Fills the catalogue-wide settings from their entry. It resolves the shuffles, the fallback
 * templates and the daily challenges by reference into the families of a_All, then hands the same
 * reader and settings to ReadBoardSettings for the board fields. The fallbacks and the lists read
 * here are required, while the board fields may be absent.
 */
#include "content/ContentFields.h"

#include "content/ContentFieldRules.h"

void ReadFields(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                const ContentCatalogue& a_All) {
    // The field must be given and must list at least one entry, so a missing list and an empty one
    // both fail.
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
    ReadBoardSettings(a_Reader, a_Settings, a_All);
}
