/*
 * Declares the overloads that fill one combat object each from a reader positioned by the caller;
 * overload resolution picks the function from the type of the second argument. The object is
 * changed in place and nothing is returned, while the catalogue is taken as const, so these
 * functions can look things up in it but not add to it.
 */
#pragma once

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/Range.h"
#include "combat/TowerStatsTemplate.h"
#include "combat/TowerTemplate.h"
#include "combat/Trap.h"
#include "content/EntryReader.h"
#include "core/DescriptionWaves.h"

// A forward declaration is enough because the catalogue is only passed by reference here.
struct ContentCatalogue;

// The fields of the combat files (ContentFieldsCombat.cpp).
void ReadFields(EntryReader& a_Reader, Enemy& a_Enemy, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, DescriptionDebuff& a_Debuff, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Range& a_Range, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Projectile& a_Projectile, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, TowerTemplate& a_Tower, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, TowerStatsTemplate& a_Stats, const ContentCatalogue& a_All);
void ReadFields(EntryReader& a_Reader, Trap& a_Trap, const ContentCatalogue& a_All);
// A wave table names its budget sheet, which is read and checked here.
void ReadFields(EntryReader& a_Reader, DescriptionWaves& a_Waves, const ContentCatalogue& a_All);
