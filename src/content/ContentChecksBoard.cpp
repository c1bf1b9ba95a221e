/*
 * Checks that what is placed on the board or picked during a run is complete enough to be used.
 * CheckBoard runs the checks one after another, each walking one or more families and appending
 * its findings to the shared error list. A fault that another check or the reader reports is
 * mostly left out here, which is why null pointers are often passed over in silence.
 * CheckPlayedGroups also reads the error list, so the list has to arrive with the reader's errors
 * still in it.
 */
#include "content/ContentChecksBoard.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/ContentCheckHelpers.h"
#include "content/ContentEnums.h"

namespace {

// A placement whose tile is null never matches, so a group made up only of such placements counts
// as lacking the class. An empty group gives false too.
bool HasTileOfClass(const TileGroup& a_Group, Tile::Class a_Class) {
    return std::any_of(a_Group.m_Tiles.begin(), a_Group.m_Tiles.end(),
                       [a_Class](const TileGroup::TilePlacement& a_Placement) {
                           return a_Placement.m_Tile && a_Placement.m_Tile->m_Class == a_Class;
                       });
}

bool HasTower(const TileGroup& a_Group) {
    return HasTileOfClass(a_Group, Tile::Class::TileTower);
}

// A group of a category must hold what the category promises: the deck deals by category, and
// rewards and buildings look for towers, traps and flags in the groups.
void CheckGroupCategory(const TileGroup& a_Group, const std::string& a_File,
                        ContentErrors& a_Errors) {
    const auto fail = [&](const std::string& a_Problem) {
        a_Errors.push_back({a_File, Quoted(a_Group.GetName()), "m_Category", a_Problem});
    };
    // Tower, Trap and Flag groups need at least one tile of their class and may hold others
    // besides: a tower with three roads is a valid Tower group. Road is stricter, as one tile that
    // is not a road spoils the group. A category without a case here would pass unchecked.
    switch (a_Group.m_Category) {
        case TileGroup::Category::Tower:
            if (!HasTower(a_Group)) {
                fail("a Tower group holds no TileTower tile");
            }
            break;
        case TileGroup::Category::Trap:
            if (!HasTileOfClass(a_Group, Tile::Class::TileTrap)) {
                fail("a Trap group holds no TileTrap tile");
            }
            break;
        case TileGroup::Category::Flag:
            if (!HasTileOfClass(a_Group, Tile::Class::TileFlag)) {
                fail("a Flag group holds no TileFlag tile");
            }
            break;
        case TileGroup::Category::Road:
            for (const TileGroup::TilePlacement& placement : a_Group.m_Tiles) {
                // Null tiles are passed over, since there is nothing to ask whether it is a road.
                if (placement.m_Tile && !placement.m_Tile->IsRoad()) {
                    fail("a Road group holds " + Quoted(placement.m_Tile->GetName()) +
                         ", which is not a road tile");
                    // The first tile that does not fit is named and the rest are skipped, so a
                    // group gets one error here at most.
                    break;
                }
            }
            break;
        // Other promises nothing about its tiles, so there is nothing to test.
        case TileGroup::Category::Other:
            break;
    }
}

// Looks at each tile group alone, whether or not a campaign, guild or setting uses it. Whether an
// empty group is a fault depends on its use, and CheckPlayedGroups decides that.
void CheckTileGroups(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const std::string& file = a_All.m_TileGroups.GetFile();
    for (const auto& group : a_All.m_TileGroups.GetTemplates()) {
        std::set<GridPosition> cells;
        for (const TileGroup::TilePlacement& placement : group->m_Tiles) {
            // insert reports false when the cell is already in the set. Offsets (0, 0), (1, 0) and
            // (1, 0) give one error for [1, 0], and a third tile on that cell would give a second.
            if (!cells.insert(placement.m_Offset).second) {
                a_Errors.push_back({file, Quoted(group->GetName()), "m_Tiles",
                                    "two tiles stand on the cell [" +
                                        std::to_string(placement.m_Offset.x) + ", " +
                                        std::to_string(placement.m_Offset.y) + "]"});
            }
        }
        for (const TileGroup::PathMarker& marker : group->m_Paths) {
            // A marker is fine if some tile on its own cell is a road. When two tiles share the
            // cell, one road among them is enough, and the clash itself was reported above.
            const auto onRoad = std::any_of(
                group->m_Tiles.begin(), group->m_Tiles.end(), [&](const auto& a_Placement) {
                    // A tile that could not be named is reported already.
                    return a_Placement.m_Offset == marker.m_Offset &&
                           (!a_Placement.m_Tile || a_Placement.m_Tile->IsRoad());
                });
            if (!onRoad) {
                a_Errors.push_back({file, Quoted(group->GetName()), "m_Paths",
                                    "a path marker stands on no road tile of the group, so its "
                                    "crystal would have no road"});
            }
        }
        // An empty group would fail the Tower, Trap and Flag rules just for being empty, so its
        // category is not judged.
        if (!group->m_Tiles.empty()) {
            CheckGroupCategory(*group, file, a_Errors);
        }
    }
}

// Groups that reach the grid need tiles; groups that open a lane need a crystal.
void CheckPlayedGroups(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    // Reports a group without tiles against the entry that uses it, so one empty group used in
    // three places gives three errors. A null group is passed over, which lets the optional
    // fallbacks below be handed in as they are.
    const auto needTiles = [&](const std::string& a_File, const std::string& a_Entry,
                               const char* a_Field, const TileGroup* a_Group) {
        if (a_Group && a_Group->m_Tiles.empty()) {
            a_Errors.push_back({a_File, a_Entry, a_Field,
                                Quoted(a_Group->GetName()) + " holds no tile, but it is played"});
        }
    };
    for (const auto& campaign : a_All.m_Campaigns.GetTemplates()) {
        for (const TileGroup* group : campaign->m_ContentTileGroups) {
            needTiles(a_All.m_Campaigns.GetFile(), Quoted(campaign->GetName()),
                      "m_ContentTileGroups", group);
        }
    }
    const std::string& guilds = a_All.m_Guilds.GetFile();
    for (const auto& guild : a_All.m_Guilds.GetTemplates()) {
        const std::string entry = Quoted(guild->GetName());
        // Pairs each group with the field it came from, so that one loop can test the start group
        // and the new path groups and still name the right field.
        std::vector<std::pair<const char*, const TileGroup*>> lanes;
        // A missing start group is reported by the reader.
        if (guild->m_StartTileGroupTemplate) {
            lanes.emplace_back("m_StartTileGroupTemplate", guild->m_StartTileGroupTemplate);
        }
        for (const TileGroup* group : guild->m_NewPathTileGroups) {
            lanes.emplace_back("m_NewPathTileGroups", group);
        }
        for (const auto& [field, group] : lanes) {
            needTiles(guilds, entry, field, group);
            // Tested apart from the tiles, so a group with neither tiles nor markers gets two
            // errors.
            if (group->m_Paths.empty()) {
                a_Errors.push_back(
                    {guilds, entry, field,
                     Quoted(group->GetName()) + " has no path marker, so it opens no enemy lane"});
            }
        }
        const ShapeTexture& shape = guild->m_StartGroundLookupTexture;
        // A picture the reader refused is reported already.
        const bool refused =
            std::any_of(a_Errors.begin(), a_Errors.end(), [&](const ContentError& a_Error) {
                return a_Error.m_File == guilds && a_Error.m_Entry == entry &&
                       a_Error.m_Field == "m_StartGroundLookupTexture";
            });
        // One set pixel is ground enough. A picture without pixels counts as having none, because
        // none_of is true for an empty list.
        if (!refused && std::none_of(shape.m_Pixels.begin(), shape.m_Pixels.end(),
                                     [](bool a_P) { return a_P; })) {
            a_Errors.push_back({guilds, entry, "m_StartGroundLookupTexture",
                                "no ground: the run would start in the sea"});
        }
    }
    const CatalogueSettings& settings = a_All.m_Settings;
    // The settings are no named entry, so the entry stays blank and the field alone tells which
    // fallback is meant. CheckSettings tests the category of these same groups, so one fallback
    // can be reported for both reasons.
    for (const auto& [field, group] :
         {std::pair{"m_FallbackTileTowers", settings.m_FallbackTileTowers},
          std::pair{"m_FallbackTilePaths", settings.m_FallbackTilePaths},
          std::pair{"m_FallbackTileFlags", settings.m_FallbackTileFlags},
          std::pair{"m_FallbackTileTraps", settings.m_FallbackTileTraps},
          std::pair{"m_FallbackTileOther", settings.m_FallbackTileOther}}) {
        needTiles(ContentCatalogue::kSettingsFile, {}, field, group);
    }
}

// A tower or trap tile stands for its combat template.
void CheckCombatTiles(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const std::string& file = a_All.m_Tiles.GetFile();
    for (const auto& tile : a_All.m_Tiles.GetTemplates()) {
        const std::string entry = Quoted(tile->GetName());
        // The branches exclude each other, so a tile gets at most one error here, and classes
        // other than tower, trap and flag are not checked.
        if (tile->m_Class == Tile::Class::TileTower) {
            if (!tile->m_TowerTemplate) {
                a_Errors.push_back({file, entry, "m_TowerTemplate",
                                    "a tower tile names the tower it attacks with"});
            } else if (tile->m_TowerTemplate->m_Type != TowerType::None &&
                       tile->m_TowerTemplate->m_Type != tile->m_TowerType) {
                a_Errors.push_back({file, entry, "m_TowerType",
                                    std::string(GetEnumName(tile->m_TowerType)) + ", but tower " +
                                        Quoted(tile->m_TowerTemplate->GetName()) + " is of type " +
                                        std::string(GetEnumName(tile->m_TowerTemplate->m_Type))});
            }
        } else if (tile->m_Class == Tile::Class::TileTrap) {
            if (!tile->m_TrapTemplate) {
                a_Errors.push_back(
                    {file, entry, "m_TrapTemplate", "a trap tile names the trap it lays"});
            }
        } else if (tile->m_Class == Tile::Class::TileFlag && !tile->m_RangeTemplate) {
            a_Errors.push_back(
                {file, entry, "m_RangeTemplate", "a flag names the range of ground it raises"});
        }
    }
}

void CheckRelics(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    for (const auto& relic : a_All.m_Relics.GetTemplates()) {
        // Both halves must hold: the right class without an artifact fails, and so does an
        // artifact on another class. Either way there is one error, filed under the artifact
        // field.
        if (relic->m_Class != Reward::Class::RewardArtifact || !relic->m_ArtifactTemplate) {
            a_Errors.push_back({a_All.m_Relics.GetFile(), Quoted(relic->GetName()),
                                "m_ArtifactTemplate",
                                "a relic is a RewardArtifact naming the artifact it equips"});
        }
    }
}

// A pick from an empty list has nothing to give.
void CheckRandomLists(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    for (const auto& pickup : a_All.m_Pickups.GetTemplates()) {
        // Only this class picks from the list, so other pickups may leave it empty.
        if (pickup->m_Class == Pickup::Class::PickupRandomPickup &&
            pickup->m_PossiblePickups.empty()) {
            a_Errors.push_back({a_All.m_Pickups.GetFile(), Quoted(pickup->GetName()),
                                "m_PossiblePickups",
                                "the list is empty, but a pick is made from it"});
        }
    }
    // A new lane is drawn from the guild's list by a Newpath slot of its schedule, and by any
    // challenge that adds lanes, which every guild may meet in a gauntlet or a daily run.
    const auto addsLanes = [](const Challenge* a_Challenge) {
        // A null challenge counts as adding no lane.
        return a_Challenge && a_Challenge->m_Class == Challenge::Class::ChallengeAddPaths;
    };
    const CatalogueSettings& settings = a_All.m_Settings;
    // Worked out once before the guild loop, since the answer is the same for every guild.
    const bool challengeAddsLanes =
        std::any_of(settings.m_GauntletChallengeTemplates.begin(),
                    settings.m_GauntletChallengeTemplates.end(), addsLanes) ||
        std::any_of(settings.m_DailyModeModifierChallengeTemplates.begin(),
                    settings.m_DailyModeModifierChallengeTemplates.end(), addsLanes);
    const auto isNewPath = [](const EncounterDefinition& a_Line) {
        return a_Line.m_Category == Encounter::Category::Newpath;
    };
    for (const auto& guild : a_All.m_Guilds.GetTemplates()) {
        // A Newpath slot in either schedule is enough, whichever of the two a run would use.
        const bool scheduled =
            std::any_of(guild->m_EncountersMultiLane.begin(), guild->m_EncountersMultiLane.end(),
                        isNewPath) ||
            std::any_of(guild->m_EncountersSingleLane.begin(),
                        guild->m_EncountersSingleLane.end(), isNewPath);
        // An empty list is a fault only if something draws from it. A guild with no Newpath slot
        // passes while no listed challenge adds lanes; add one such challenge to either settings
        // list and each guild with an empty list is reported.
        if (guild->m_NewPathTileGroups.empty() && (scheduled || challengeAddsLanes)) {
            a_Errors.push_back({a_All.m_Guilds.GetFile(), Quoted(guild->GetName()),
                                "m_NewPathTileGroups",
                                "the list is empty, but a new lane is drawn from it"});
        }
    }
    for (const auto& tile : a_All.m_Tiles.GetTemplates()) {
        // The same rule as for random pickups: the list matters only to the class that picks from
        // it.
        if (tile->m_Class == Tile::Class::TileRandom && tile->m_PossibleTileTemplates.empty()) {
            a_Errors.push_back({a_All.m_Tiles.GetFile(), Quoted(tile->GetName()),
                                "m_PossibleTileTemplates",
                                "the list is empty, but a pick is made from it"});
        }
    }
}

// Each mode is looked up by its type, and the endless ones need their exponent.
void CheckGameModes(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    // Shared by both visits below, and read by the last loop to find the types nobody described.
    std::set<DescriptionGameMode::Type> seen;
    // a_Endless says which kind of mode the family is meant to hold. A mode of the other kind is
    // reported as misplaced, and its type is not added to seen.
    const auto visit = [&](const auto& a_Family, bool a_Endless) {
        for (const auto& mode : a_Family.GetTemplates()) {
            const bool endless = mode->m_Type == DescriptionGameMode::Type::Endless ||
                                 mode->m_Type == DescriptionGameMode::Type::EndlessSingleLane;
            // Because a misplaced mode is not counted, it can lead to two errors: an Endless mode
            // in the plain family is called misplaced here and, if no entry in the endless family
            // describes it, also missing at the end.
            if (endless != a_Endless) {
                a_Errors.push_back({a_Family.GetFile(), Quoted(mode->GetName()), "m_Type",
                                    std::string(GetEnumName(mode->m_Type)) +
                                        (a_Endless ? " is not an endless mode"
                                                   : " is an endless mode; it belongs in " +
                                                         a_All.m_EndlessGameModes.GetFile())});
            } else if (!seen.insert(mode->m_Type).second) {
                a_Errors.push_back({a_Family.GetFile(), Quoted(mode->GetName()), "m_Type",
                                    std::string(GetEnumName(mode->m_Type)) +
                                        " is already described by another entry"});
            }
        }
    };
    visit(a_All.m_GameModes, false);
    visit(a_All.m_EndlessGameModes, true);
    // Has to run after both visits, or types from the endless family would look missing. It goes
    // through the name table of the enum, so a type added to that table needs an entry too.
    for (const auto& [name, value] : EnumNames<DescriptionGameMode::Type>::kNames) {
        if (!seen.contains(value)) {
            a_Errors.push_back({a_All.m_GameModes.GetFile(),
                                {},
                                "m_Type",
                                "no entry describes the " + std::string(name) + " mode"});
        }
    }
}

// Completion is saved by type, so two achievements of one type would complete together.
void CheckAchievements(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    std::set<Achievement::Type> seen;
    for (const auto& achievement : a_All.m_Achievements.GetTemplates()) {
        // Only repeats are reported; a type that no achievement uses passes. The first entry of a
        // type is kept and each later one gets an error.
        if (!seen.insert(achievement->m_Type).second) {
            a_Errors.push_back({a_All.m_Achievements.GetFile(), Quoted(achievement->GetName()),
                                "m_Type",
                                std::string(GetEnumName(achievement->m_Type)) +
                                    " is already the type of another achievement"});
        }
    }
}

}  // namespace

// These checks do not build on each other's results, so their order only sets the order of the
// messages.
void CheckBoard(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors) {
    CheckTileGroups(a_Catalogue, a_Errors);
    CheckPlayedGroups(a_Catalogue, a_Errors);
    CheckCombatTiles(a_Catalogue, a_Errors);
    CheckRelics(a_Catalogue, a_Errors);
    CheckRandomLists(a_Catalogue, a_Errors);
    CheckGameModes(a_Catalogue, a_Errors);
    CheckAchievements(a_Catalogue, a_Errors);
}
