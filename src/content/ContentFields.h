/*
 * Declares the ReadFields overloads, in which the type of the second argument chooses the fields
 * to read. Each fills one template through an EntryReader and takes the catalogue as const, using
 * it just to resolve references to other templates. Those templates must already exist in their
 * families, though their own fields may still be unread.
 */
#pragma once

#include "content/ContentCatalogue.h"
#include "content/ContentFieldsCombat.h"
#include "content/EntryReader.h"

// The fields each content file may give, one line per field: a new field of a template is one
// line here.
void ReadFields(EntryReader& a_Reader, DescriptionRarity& a_Rarity, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, DescriptionTileShuffle& a_Shuffle,
                const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Campaign& a_Campaign, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Guild& a_Guild, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, TileGroup& a_TileGroup, const ContentCatalogue& a_All);
// Copies the class name of the artifact it refers to, so artifacts must have had their fields read
// first.
void ReadFields(EntryReader& a_Reader, Reward& a_Reward, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Encounter& a_Encounter, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Challenge& a_Challenge, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Slot& a_Slot, const ContentCatalogue& a_All);
// Calls ReadBoardSettings itself as its last step, so callers of this overload need not do so.
void ReadFields(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                const ContentCatalogue& a_All);

// Board and progression readers (ContentFieldsBoard.cpp).
void ReadFields(EntryReader& a_Reader, Tile& a_Tile, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Pickup& a_Pickup, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Blueprint& a_Blueprint, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Ability& a_Ability, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Artifact& a_Artifact, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, AchievementTemplate& a_Achievement,
                const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, DescriptionGameMode& a_Mode, const ContentCatalogue& a_All);
// DescriptionGameModeEndless also converts to DescriptionGameMode, so without this overload an
// endless mode would still compile against the one above and its m_WaveBudgetExponent would go
// unread.
void ReadFields(EntryReader& a_Reader, DescriptionGameModeEndless& a_Mode,
                const ContentCatalogue& a_All);
// The board fields of catalogue.json.
void ReadBoardSettings(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                       const ContentCatalogue& a_All);

// The run's start record (ContentFieldsRunStats.cpp).
void ReadFields(EntryReader& a_Reader, RunStatsTemplate& a_Stats, const ContentCatalogue& a_All);
