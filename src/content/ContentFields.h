#pragma once

#include "content/ContentCatalogue.h"
#include "content/EntryReader.h"

// The fields each content file may give, one line per field: a new field of a template is one
// line here.
void ReadFields(EntryReader& a_Reader, DescriptionRarity& a_Rarity, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, DescriptionTileShuffle& a_Shuffle,
                const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Campaign& a_Campaign, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Guild& a_Guild, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, TileGroup& a_TileGroup, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Reward& a_Reward, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Encounter& a_Encounter, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Challenge& a_Challenge, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Enemy& a_Enemy, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Slot& a_Slot, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, CatalogueSettings& a_Settings,
                const ContentCatalogue& a_All);
