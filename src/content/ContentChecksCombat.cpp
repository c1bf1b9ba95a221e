/*
 * Checks that the templates used in combat fit together: shots with the towers that fire them,
 * towers with the values of their type, and enemies with the smallest wave budget. CheckCombat
 * runs the checks in turn, and none of them reads the error list, so their order only sets the
 * order of the messages. Links from one template to the next are followed with a set of those
 * already met, which keeps a ring of links from looping for ever. Most errors go through
 * EntryErrors, which fixes the file and entry once so that a check gives only the field and the
 * problem.
 */
#include "content/ContentChecksCombat.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/ContentCheckHelpers.h"
#include "content/ContentEnums.h"

namespace {

using ProjectileClass = Projectile::Class;
using TowerClass = TowerTemplate::Class;

// Reports against one entry of one file.
struct EntryErrors {
    // These are references, so an EntryErrors must not outlive the strings and the list it was
    // built from. The checks below keep one for a single entry at most.
    const std::string& m_File;
    const std::string& m_Name;
    ContentErrors& m_Errors;

    // Can be const although it appends, because the list is held by reference. That lets
    // CheckTowerNeeds take it as a const reference.
    void operator()(const char* a_Field, std::string a_Problem) const {
        m_Errors.push_back({m_File, Quoted(m_Name), a_Field, std::move(a_Problem)});
    }
};

std::string ClassOf(const Projectile& a_Projectile) {
    return std::string(GetEnumName(a_Projectile.m_Class));
}

// Shots a tower aims at an enemy: they take a target and fly to it or to its cell.
bool IsAimedAtEnemies(ProjectileClass a_Class) {
    return a_Class == ProjectileClass::ProjectileHoming ||
           a_Class == ProjectileClass::ProjectileCurving ||
           a_Class == ProjectileClass::ProjectileCannonball ||
           a_Class == ProjectileClass::ProjectileMortar ||
           a_Class == ProjectileClass::ProjectileBallista;
}

// The classes whose m_BallisticCurve is checked: the aimed ones without ProjectileHoming. A new
// class that follows a curve has to be added here to get that check.
bool IsCurving(ProjectileClass a_Class) {
    return a_Class == ProjectileClass::ProjectileCurving ||
           a_Class == ProjectileClass::ProjectileCannonball ||
           a_Class == ProjectileClass::ProjectileMortar ||
           a_Class == ProjectileClass::ProjectileBallista;
}

// What a tower class shoots through the attack loop must suit the way it fires.
bool SuitsTower(TowerClass a_Tower, ProjectileClass a_Shot) {
    switch (a_Tower) {
        // A boulder is not among the aimed shots, so this tower needs its own case; under the
        // default rule its proper projectile would be refused.
        case TowerClass::TileTowerBoulder:
            return a_Shot == ProjectileClass::ProjectileBoulder;
        case TowerClass::TileTowerBallista:
            return a_Shot == ProjectileClass::ProjectileBallista;
        // These never fire the type's projectile at an enemy.
        case TowerClass::TileTowerBeam:
        case TowerClass::TileTowerFlame:
        case TowerClass::TileTowerLink:
        case TowerClass::TileTowerOrb:
            return true;
        // Other towers take any aimed shot, a ballista bolt included. TileTowerLinkHybrid also
        // ends up here, so unlike TileTowerLink it needs an aimed shot as well as its link
        // projectile.
        default:
            return IsAimedAtEnemies(a_Shot);
    }
}

// The next link in the chain that CheckProjectiles follows. For a boulder only the explosion
// counts and m_ImpactProjectile is ignored; null ends the chain.
const Projectile* SpawnedOnImpact(const Projectile& a_Projectile) {
    return a_Projectile.m_Class == ProjectileClass::ProjectileBoulder
               ? a_Projectile.m_BoulderExplosionProjectileTemplate
               : a_Projectile.m_ImpactProjectile;
}

void CheckProjectiles(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& family = a_All.m_Projectiles;
    for (const auto& projectile : family.GetTemplates()) {
        const EntryErrors fail{family.GetFile(), projectile->GetName(), a_Errors};
        const ProjectileClass type = projectile->m_Class;
        if (type == ProjectileClass::ProjectileBoulder &&
            !projectile->m_BoulderExplosionProjectileTemplate) {
            fail("m_BoulderExplosionProjectileTemplate",
                 "a boulder needs the explosion it turns into on a spike trap");
        }
        if (type == ProjectileClass::ProjectileBallista && !projectile->m_ImpactProjectile) {
            fail("m_ImpactProjectile", "a ballista bolt needs what it spawns where it lands");
        }
        if (IsCurving(type)) {
            const auto& curve = projectile->m_BallisticCurve;
            // Only a step back in time is a fault. Times 0, 0.5, 0.5, 1 pass and 0, 0.6, 0.5 fail,
            // while a curve with no point or one point always passes.
            const bool ordered = std::is_sorted(
                curve.begin(), curve.end(),
                [](const auto& a_A, const auto& a_B) { return a_A.m_Time < a_B.m_Time; });
            if (!ordered) {
                fail("m_BallisticCurve", "the points are not in order of m_Time");
            }
        }
        // A shot whose impact leads back to itself would spawn shots for ever.
        std::set<const Projectile*> seen{projectile.get()};
        for (const Projectile* next = SpawnedOnImpact(*projectile); next;
             next = SpawnedOnImpact(*next)) {
            if (!seen.insert(next).second) {
                // Only members of the ring are reported. With A to B to A, the walks from A and
                // from B each return to their start and give one error each. With D leading into
                // that ring, the walk from D meets A twice but never D, so it stops without an
                // error.
                if (next == projectile.get()) {
                    // Names the field that SpawnedOnImpact followed for this class, so the message
                    // points at the link to change.
                    fail(type == ProjectileClass::ProjectileBoulder
                             ? "m_BoulderExplosionProjectileTemplate"
                             : "m_ImpactProjectile",
                         "what it spawns on impact leads back to itself");
                }
                break;
            }
        }
    }
}

void CheckRanges(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& family = a_All.m_Ranges;
    for (const auto& range : family.GetTemplates()) {
        const EntryErrors fail{family.GetFile(), range->GetName(), a_Errors};
        std::set<GridPosition> cells;
        for (const GridPosition& cell : range->m_IncludedPositions) {
            if (!cells.insert(cell).second) {
                fail("m_IncludedPositions", "the cell [" + std::to_string(cell.x) + ", " +
                                                std::to_string(cell.y) + "] is given twice");
                // One repeated cell is enough to report the range, so later repeats are not
                // listed.
                break;
            }
        }
        std::set<const Range*> seen{range.get()};
        // Follows the upgrades as CheckProjectiles follows impacts: a chain that ends in null is
        // fine, a range that comes back to itself is reported, and one that merely leads into a
        // ring is not.
        for (const Range* next = range->m_RangeUpgrade; next; next = next->m_RangeUpgrade) {
            if (!seen.insert(next).second) {
                if (next == range.get()) {
                    fail("m_RangeUpgrade", "the chain of upgrades leads back to this range");
                }
                break;
            }
        }
    }
}

// Gives the first entry of the type, or null if there is none. Later entries of the same type are
// never returned; CheckTowerStats reports them.
const TowerStatsTemplate* FindStats(const ContentCatalogue& a_All, TowerType a_Type) {
    for (const auto& stats : a_All.m_TowerStats.GetTemplates()) {
        if (stats->m_Stats.m_Type == a_Type) {
            return stats.get();
        }
    }
    return nullptr;
}

void CheckTowerStats(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& family = a_All.m_TowerStats;
    CheckDistinctTypes(
        family, "m_Type", [](const TowerStatsTemplate& a_Item) { return a_Item.m_Stats.m_Type; },
        a_Errors);
    for (const auto& stats : family.GetTemplates()) {
        // CheckTowers turns away towers of type None before it calls FindStats, so values filed
        // under None would go unused.
        if (stats->m_Stats.m_Type == TowerType::None) {
            EntryErrors{family.GetFile(), stats->GetName(), a_Errors}(
                "m_Type", "None is no tower type; towers never look it up");
        }
    }
}

// Checks the fields that only some tower classes need. Fields that belong to another class are not
// looked at, so leftovers there cause no error.
void CheckTowerNeeds(const TowerTemplate& a_Tower, const EntryErrors& a_Fail) {
    // Tells a missing projectile from one of the wrong class, and in the second case names both
    // the class found and the class wanted.
    const auto needProjectile = [&](const char* a_Field, const Projectile* a_Projectile,
                                    ProjectileClass a_Class) {
        if (!a_Projectile) {
            a_Fail(a_Field, "this tower class needs it");
        } else if (a_Projectile->m_Class != a_Class) {
            a_Fail(a_Field, Quoted(a_Projectile->GetName()) + " is a " + ClassOf(*a_Projectile) +
                                ", but this tower needs a " + std::string(GetEnumName(a_Class)));
        }
    };
    switch (a_Tower.m_Class) {
        case TowerClass::TileTowerOrb:
            needProjectile("m_ProjectileOrbTemplate", a_Tower.m_ProjectileOrbTemplate,
                           ProjectileClass::ProjectileOrb);
            break;
        case TowerClass::TileTowerLink:
        case TowerClass::TileTowerLinkHybrid:
            needProjectile("m_LinkProjectileTemplate", a_Tower.m_LinkProjectileTemplate,
                           ProjectileClass::ProjectileLink);
            break;
        case TowerClass::TileTowerBlooming:
            // The two ranges are tested one by one, so a blooming tower without either gets two
            // errors.
            if (!a_Tower.m_BloomingRangeTemplate) {
                a_Fail("m_BloomingRangeTemplate", "a blooming tower needs its blooming range");
            }
            if (!a_Tower.m_DormantRangeTemplate) {
                a_Fail("m_DormantRangeTemplate", "a blooming tower needs its dormant range");
            }
            break;
        case TowerClass::TileTowerAdjacentPower:
        case TowerClass::TileTowerAdjacentRangeIncrease:
            if (!a_Tower.m_AdjacentTileType) {
                a_Fail("m_AdjacentTileType", "this tower class counts tiles of that class");
            }
            // Only an AdjacentPower tower with a Connected type walks from tile to tile, so only
            // it needs this list. The range increase tower shares the case but not this rule.
            if (a_Tower.m_Class == TowerClass::TileTowerAdjacentPower &&
                a_Tower.m_ConnectionType == TowerTemplate::ConnectionType::Connected &&
                a_Tower.m_AdjacentTileTypes.empty()) {
                a_Fail("m_AdjacentTileTypes",
                       "the list is empty, but a Connected tower walks through these classes");
            }
            break;
        default:
            break;
    }
}

void CheckTowers(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& family = a_All.m_Towers;
    for (const auto& tower : family.GetTemplates()) {
        const EntryErrors fail{family.GetFile(), tower->GetName(), a_Errors};
        if (tower->m_Type == TowerType::None) {
            fail("m_Type", "None is no tower type; the tower would have no values");
            // Nothing more is checked on a tower without a type, since looking up values for None
            // would only add errors with the same cause. Its other faults show up once a type is
            // given.
            continue;
        }
        CheckTowerNeeds(*tower, fail);
        const TowerStatsTemplate* stats = FindStats(a_All, tower->m_Type);
        if (!stats) {
            fail("m_Type", "no entry of " + a_All.m_TowerStats.GetFile() +
                               " gives the values of the " +
                               std::string(GetEnumName(tower->m_Type)) + " type");
        }
        // Null if the type has no values or the values name no projectile. The fit is then not
        // tested; missing values were reported just above.
        const Projectile* shot = stats ? stats->m_Stats.m_Projectile : nullptr;
        // The shot belongs to the type and the way of firing to the class, so this can fail
        // although both entries are fine alone. The message names class, shot and type, as any of
        // them may be the one to change.
        if (shot && !SuitsTower(tower->m_Class, shot->m_Class)) {
            fail("m_Class", std::string(GetEnumName(tower->m_Class)) + " cannot fire " +
                                Quoted(shot->GetName()) + ", the " + ClassOf(*shot) + " of its " +
                                std::string(GetEnumName(tower->m_Type)) + " type");
        }
    }
}

void CheckEnemies(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& family = a_All.m_Enemies;
    for (const auto& enemy : family.GetTemplates()) {
        // Equal speeds are allowed: 2 and 2 pass, 3 and 2 are reported.
        if (enemy->m_MinMovementSpeed > enemy->m_MaxMovementSpeed) {
            EntryErrors{family.GetFile(), enemy->GetName(), a_Errors}(
                "m_MinMovementSpeed", "is above m_MaxMovementSpeed");
        }
    }
    // Every budget is at least 1, so the base game must always have something that cheap to send.
    for (const auto& campaign : a_All.m_Campaigns.GetTemplates()) {
        // The rule on cheap enemies is asked of the base game only; other campaigns may do without
        // one.
        if (campaign->m_Type != Campaign::Type::BaseGame) {
            continue;
        }
        const auto& enemies = campaign->m_ContentEnemies;
        // One enemy has to meet all three conditions. An enemy that costs 1 but starts at wave 3,
        // next to one that costs 2 from wave 0, does not pass. An empty list fails as well.
        const bool fillsAnyWave = std::any_of(enemies.begin(), enemies.end(), [](const Enemy* a_E) {
            return !a_E->m_ExcludeFromWaves && a_E->m_WaveCost == 1 && a_E->m_MinWave == 0;
        });
        if (!fillsAnyWave) {
            EntryErrors{a_All.m_Campaigns.GetFile(), campaign->GetName(), a_Errors}(
                "m_ContentEnemies",
                "no enemy here costs 1 and comes from the first wave, so a budget of 1 sends "
                "nobody");
        }
    }
}

}  // namespace

void CheckCombat(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors) {
    CheckProjectiles(a_Catalogue, a_Errors);
    CheckRanges(a_Catalogue, a_Errors);
    CheckTowerStats(a_Catalogue, a_Errors);
    CheckTowers(a_Catalogue, a_Errors);
    CheckEnemies(a_Catalogue, a_Errors);
}
