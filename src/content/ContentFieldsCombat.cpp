/*
 * Fills the combat records from their data entries, with one ReadFields overload per record type.
 * Each overload hands the reader a key, the member to fill and, where needed, a rule that bounds
 * or requires the value, while names of other records are looked up in the catalogue's
 * collections. Nothing is returned, so checks that span several fields or a second file are
 * reported through the reader's Error under the key at fault. Order matters where a value already
 * read decides a default or a rule for a later one. The wave overload differs from the rest,
 * because its entry only names a sheet that is then loaded and checked here.
 */
#include "content/ContentFieldsCombat.h"

#include <optional>
#include <string>

#include "combat/CsvGrid.h"
#include "combat/WaveBudgetSheet.h"
#include "content/ContentCatalogue.h"
#include "content/ContentFieldRules.h"
#include "content/ValueFields.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"

// The fields of the combat files: enemies, debuffs, ranges, projectiles, towers and their stats,
// traps and the wave tables.

void ReadFields(EntryReader& a_Reader, Enemy& a_Enemy, const ContentCatalogue&) {
    a_Reader.Field("m_Class", a_Enemy.m_Class);
    ReadTexts(a_Reader, a_Enemy);
    a_Reader.Field("m_ExcludeFromWaves", a_Enemy.m_ExcludeFromWaves);
    a_Reader.Field("m_Type", a_Enemy.m_Type);
    a_Reader.Field("m_BaseWalkSpeed", a_Enemy.m_BaseWalkSpeed, kSpeed);
    // The raised lower bound keeps a maximum of 0 out: 0.001 is the smallest value that passes, so
    // an enemy cannot be defined with no health at all.
    a_Reader.Field("m_HealthMax", a_Enemy.m_HealthMax, kAmount.AtLeast(0.001));
    a_Reader.Field("m_HealthRegeneration", a_Enemy.m_HealthRegeneration, kAmount);
    a_Reader.Field("m_CoinDropRollModifier", a_Enemy.m_CoinDropRollModifier, kFraction);
    // Dearer than the largest budget, it would never be sent.
    a_Reader.Field("m_WaveCost", a_Enemy.m_WaveCost, kRequired.AtLeast(1).AtMost(kMaxWaveBudget));
    a_Reader.Field("m_MinWave", a_Enemy.m_MinWave, kWave);
    a_Reader.Field("m_HPBarVerticalOffset", a_Enemy.m_HPBarVerticalOffset, kLength);
    a_Reader.Field("m_WobbleHeight", a_Enemy.m_WobbleHeight, kFactor);
    a_Reader.Field("m_WobbleSpeed", a_Enemy.m_WobbleSpeed, kFactor);
    a_Reader.Field("m_WobbleLean", a_Enemy.m_WobbleLean, kFactor);
    // This bound is written out so that 0 is plainly accepted as a minimum, with kMaxSpeed as the
    // ceiling.
    a_Reader.Field("m_MinMovementSpeed", a_Enemy.m_MinMovementSpeed,
                   FieldRule{}.AtLeast(0).AtMost(kMaxSpeed));
    a_Reader.Field("m_MaxMovementSpeed", a_Enemy.m_MaxMovementSpeed, kSpeed);
    a_Reader.Field("m_FlipSprite", a_Enemy.m_FlipSprite);
    a_Reader.Field("m_Armor", a_Enemy.m_Armor, kCount);
    a_Reader.Field("m_DamageReduction", a_Enemy.m_DamageReduction, kFraction);
    a_Reader.Field("m_BlinkCooldown", a_Enemy.m_BlinkCooldown, kSeconds);
    a_Reader.Field("m_HealCooldown", a_Enemy.m_HealCooldown, kSeconds);
    a_Reader.Field("m_HealAmount", a_Enemy.m_HealAmount, kAmount);
    a_Reader.Field("m_PhasingDuration", a_Enemy.m_PhasingDuration, kDuration);
    a_Reader.Field("m_ShieldRegenerationTime", a_Enemy.m_ShieldRegenerationTime, kSeconds);
    a_Reader.Field("m_NumSpeedUps", a_Enemy.m_NumSpeedUps, kCount);
    a_Reader.Field("m_IncrementCooldown", a_Enemy.m_IncrementCooldown, kSeconds);
    a_Reader.Field("m_IncrementAmount", a_Enemy.m_IncrementAmount, kSignedFactor);
}

void ReadFields(EntryReader& a_Reader, DescriptionDebuff& a_Debuff, const ContentCatalogue&) {
    a_Reader.Field("m_Type", a_Debuff.m_Type, kRequired);
    // Within adds the range of kSeconds to the required rule, so the entry must give a duration
    // and that duration must also fit the range.
    a_Reader.Field("m_Duration", a_Debuff.m_Duration, kRequired.Within(kSeconds));
    a_Reader.Field("m_MovementSpeedModifier", a_Debuff.m_MovementSpeedModifier, kSignedFactor);
    a_Reader.Field("m_HasTick", a_Debuff.m_HasTick);
    a_Reader.Field("m_TickDuration", a_Debuff.m_TickDuration, kDuration);
    a_Reader.Field("m_DamagePerTick", a_Debuff.m_DamagePerTick, kAmount);
    a_Reader.Field("m_IsStackable", a_Debuff.m_IsStackable);
    a_Reader.Field("m_HasColor", a_Debuff.m_HasColor);
    ColourField(a_Reader, "m_DebuffColor", a_Debuff.m_DebuffColor);
    a_Reader.Field("m_DamageOnApply", a_Debuff.m_DamageOnApply, kAmount);
    a_Reader.Field("m_IncreaseCoinDropChance", a_Debuff.m_IncreaseCoinDropChance, kFraction);
    // This needs both members, so it comes after they have been read; a single field's rule cannot
    // see the other one. With m_HasTick set, a m_TickDuration of 0 is an error, while with
    // m_HasTick clear the same 0 passes this check.
    if (a_Debuff.m_HasTick && a_Debuff.m_TickDuration <= 0.0f) {
        a_Reader.Error("m_TickDuration", "must be above 0 when m_HasTick is set");
    }
}

void ReadFields(EntryReader& a_Reader, Range& a_Range, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Range.m_Class);
    // The upgrade is itself a range, found by name in the same collection that towers pick their
    // ranges from. No rule is passed here, unlike for a tower's m_RangeTemplate, which is
    // required.
    a_Reader.Reference("m_RangeUpgrade", a_Range.m_RangeUpgrade, a_All.m_Ranges);
    // The cells are read as offsets, not as absolute positions, and at least one has to be listed.
    CellsField(a_Reader, "m_IncludedPositions", a_Range.m_IncludedPositions, CellKind::Offset,
               kRequired.NonEmpty());
}

void ReadFields(EntryReader& a_Reader, Projectile& a_Projectile, const ContentCatalogue& a_All) {
    const auto& projectiles = a_All.m_Projectiles;
    a_Reader.Field("m_Class", a_Projectile.m_Class, kRequired);
    a_Reader.Field("m_Speed", a_Projectile.m_Speed, kSpeed);
    a_Reader.Field("m_HasGraphics", a_Projectile.m_HasGraphics);
    a_Reader.Reference("m_DebuffToApply", a_Projectile.m_DebuffToApply, a_All.m_Debuffs);
    a_Reader.Field("m_DestroyDelay", a_Projectile.m_DestroyDelay, kDuration);
    // The lambda runs on one curve key at a time and makes both parts required. m_Time is a share
    // of the curve from 0 to 1, ends included, so 0.5 passes and 1.2 is refused.
    a_Reader.Records("m_BallisticCurve", a_Projectile.m_BallisticCurve,
                     [](EntryReader& a_Key, Projectile::CurveKey& a_Value) {
                         a_Key.Field("m_Time", a_Value.m_Time, kRequired.AtLeast(0).AtMost(1));
                         a_Key.Field("m_Value", a_Value.m_Value, kRequired.Within(kLength));
                     });
    a_Reader.Reference("m_ImpactProjectile", a_Projectile.m_ImpactProjectile, projectiles);
    a_Reader.Field("m_AnticipateByOneTile", a_Projectile.m_AnticipateByOneTile);
    a_Reader.Field("m_GroundDamageDuration", a_Projectile.m_GroundDamageDuration, kDuration);
    a_Reader.Field("m_Duration", a_Projectile.m_Duration, kDuration);
    a_Reader.Reference("m_BoulderExplosionProjectileTemplate",
                       a_Projectile.m_BoulderExplosionProjectileTemplate, projectiles);
    a_Reader.Field("m_OrbSpeed", a_Projectile.m_OrbSpeed, kSpeed);
}

void ReadFields(EntryReader& a_Reader, TowerTemplate& a_Tower, const ContentCatalogue& a_All) {
    const auto& ranges = a_All.m_Ranges;
    const auto& projectiles = a_All.m_Projectiles;
    a_Reader.Field("m_Class", a_Tower.m_Class, kRequired);
    // The class must be read before this test. The default goes in ahead of the
    // m_MaxDistBetweenTowers field further down, so a distance given in the entry replaces it;
    // moved below that read, this assignment would overwrite the entry's own value.
    if (a_Tower.m_Class == TowerTemplate::Class::TileTowerLinkHybrid) {
        a_Tower.m_MaxDistBetweenTowers = TowerTemplate::kLinkHybridMaxDist;
    }
    a_Reader.Field("m_Type", a_Tower.m_Type, kRequired);
    a_Reader.Reference("m_RangeTemplate", a_Tower.m_RangeTemplate, ranges, kRequired);
    a_Reader.Field("m_AttackSpeed", a_Tower.m_AttackSpeed, kSpeed);
    a_Reader.Field("m_TargetingMode", a_Tower.m_TargetingMode);
    a_Reader.Reference("m_ProjectileOverride", a_Tower.m_ProjectileOverride, projectiles);
    a_Reader.Field("m_AmmoMax", a_Tower.m_AmmoMax, kCount.AtLeast(1));
    a_Reader.Reference("m_AdjacentTileType", a_Tower.m_AdjacentTileType, a_All.m_Tiles);
    a_Reader.References("m_AdjacentTileTypes", a_Tower.m_AdjacentTileTypes, a_All.m_Tiles);
    a_Reader.Field("m_DamageBoostPerTile", a_Tower.m_DamageBoostPerTile, kFactor);
    a_Reader.Field("m_ConnectionType", a_Tower.m_ConnectionType);
    a_Reader.Field("m_DamageIncrementSteps", a_Tower.m_DamageIncrementSteps, kCount.AtLeast(1));
    a_Reader.Field("m_AttackCooldown", a_Tower.m_AttackCooldown, kSeconds);
    // The lower bound is set to -1 here, so -1 is a legal value for this field and -2 is not.
    a_Reader.Field("m_BloomingTurns", a_Tower.m_BloomingTurns, kWave.AtLeast(-1));
    a_Reader.Reference("m_BloomingRangeTemplate", a_Tower.m_BloomingRangeTemplate, ranges);
    a_Reader.Reference("m_DormantRangeTemplate", a_Tower.m_DormantRangeTemplate, ranges);
    a_Reader.Field("m_DamagePerTower", a_Tower.m_DamagePerTower, kAmount);
    a_Reader.Reference("m_LinkProjectileTemplate", a_Tower.m_LinkProjectileTemplate, projectiles);
    a_Reader.Field("m_MaxDistBetweenTowers", a_Tower.m_MaxDistBetweenTowers, kCount);
    a_Reader.Reference("m_ProjectileOrbTemplate", a_Tower.m_ProjectileOrbTemplate, projectiles);
    a_Reader.Reference("m_UpgradedRange", a_Tower.m_UpgradedRange, ranges);
    a_Reader.Field("m_UpTime", a_Tower.m_UpTime, kDuration);
    a_Reader.Field("m_GracePeriod", a_Tower.m_GracePeriod, kDuration);
}

void ReadFields(EntryReader& a_Reader, TowerStatsTemplate& a_Stats, const ContentCatalogue& a_All) {
    // The entry's keys are flat, but the values land in the nested m_Stats.
    TowerStats& stats = a_Stats.m_Stats;
    a_Reader.Field("m_Type", stats.m_Type, kRequired);
    a_Reader.Field("m_Damage", stats.m_Damage, kAmount);
    // The string is the key looked up in the entry, so its spelling has to match the data;
    // changing it here alone would leave existing entries unmatched.
    a_Reader.Field("m_AttakCooldown", stats.m_AttakCooldown, kSeconds);
    a_Reader.Field("m_NumAttackTargets", stats.m_NumAttackTargets, kCount.AtLeast(1));
    // Every tower in play fires its type's projectile and spawns its type's range.
    a_Reader.Reference("m_Projectile", stats.m_Projectile, a_All.m_Projectiles, kRequired);
    a_Reader.Reference("m_Range", stats.m_Range, a_All.m_Ranges, kRequired);
}

void ReadFields(EntryReader& a_Reader, Trap& a_Trap, const ContentCatalogue& a_All) {
    a_Reader.Field("m_Class", a_Trap.m_Class, kRequired);
    a_Reader.Field("m_Tribe", a_Trap.m_Tribe);
    // The class decides whether a debuff must be named, so m_Class has to be read first. A TrapIce
    // without m_DebuffDescription breaks the required rule, whereas a trap of a class other than
    // these two may leave it out.
    const bool isDebuffTrap =
        a_Trap.m_Class == Trap::Class::TrapDebuff || a_Trap.m_Class == Trap::Class::TrapIce;
    a_Reader.Reference("m_DebuffDescription", a_Trap.m_DebuffDescription, a_All.m_Debuffs,
                       isDebuffTrap ? kRequired : FieldRule{});
    a_Reader.Field("m_TickSpeed", a_Trap.m_TickSpeed, kSeconds);
    a_Reader.Field("m_Uptime", a_Trap.m_Uptime, kSeconds);
    a_Reader.Field("m_DownTime", a_Trap.m_DownTime, kSeconds);
}

void ReadFields(EntryReader& a_Reader, DescriptionWaves& a_Waves, const ContentCatalogue& a_All) {
    std::string sheet;
    a_Reader.Field("m_LinkedAsset", sheet, kRequired.NonEmpty());
    // The field's NonEmpty rule already covers a blank name, so this only stops before a path is
    // built from it.
    if (sheet.empty()) {
        return;
    }
    // The sheet's name is taken relative to the catalogue's folder.
    const std::optional<std::string> text =
        platform::FileSystem::ReadFile(platform::DataFolder::Join(a_All.m_Folder, sheet));
    // No value means the read failed. A file that was read but is empty still has a value and
    // carries on to the checks below.
    if (!text) {
        a_Reader.Error("m_LinkedAsset", sheet + ": the sheet is missing or cannot be read");
        return;
    }
    // The importer collects its problems in a list, and each is reported with its own sheet line,
    // so one load can show several mistakes. The budget is stored even when there are problems.
    std::vector<WaveBudgetProblem> problems;
    a_Waves.m_WaveBudget = ImportWaveBudget(SplitCsvGrid(*text), &problems);
    for (const WaveBudgetProblem& problem : problems) {
        a_Reader.Error("m_LinkedAsset", sheet + " line " + std::to_string(problem.m_Line) + ": " +
                                            problem.m_Problem);
    }
    // This rule is not applied to the values; it only words the permitted range in the message.
    // The test itself is the comparison in the loop, so a changed limit has to be changed in both.
    const FieldRule allowed = FieldRule{}.AtLeast(0).AtMost(kMaxSheetBudget);
    const std::vector<int>& budget = a_Waves.m_WaveBudget;
    for (std::size_t age = 0; age < budget.size(); ++age) {
        // A budget equal to kMaxSheetBudget passes; only a larger one is reported, and the loop
        // goes on to the remaining entries.
        if (budget[age] > kMaxSheetBudget) {
            // Entry k stands on line k + 2: the header is line 1.
            a_Reader.Error("m_LinkedAsset", sheet + " line " + std::to_string(age + 2) +
                                                ": budget " + std::to_string(budget[age]) +
                                                " is above the maximum " +
                                                std::to_string(kMaxSheetBudget) +
                                                " (allowed: " + allowed.DescribeRange() + ")");
        }
    }
    // An empty budget makes the loop above run zero times, so without this check a sheet with
    // nothing but a header could load without a word.
    if (a_Waves.m_WaveBudget.empty()) {
        a_Reader.Error("m_LinkedAsset", sheet + ": the sheet holds no budget below its header");
    }
}
