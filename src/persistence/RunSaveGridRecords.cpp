/*
 * Saves what lies on the grid (ground, slots, pickups, traps, tiles, paths and blueprints) and
 * builds it again from templates when a run is resumed. Each restore function serves two steps:
 * Check reads the record and looks up its templates without touching the grid, and Restore does
 * the same and also creates the objects. The records depend on each other: tiles redraw the ground
 * they are placed on, and paths are calculated once the tiles are back. A new field has to be
 * handled on both the save and the restore side.
 */
#include "persistence/RunSaveGridRecords.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "grid/GridManager.h"
#include "grid/PickupClasses.h"
#include "grid/TilePath.h"
#include "modifiers/AbilityClasses.h"
#include "modifiers/AbilityManager.h"

namespace {

template <class T>
platform::Json SaveList(const std::vector<T>& a_List) {
    return platform::ToJson(a_List);
}

// The tiles an ability put down for one wave: they go with it, and a resumed run must not keep
// them for good.
std::vector<const Tile*> GetTemporaryTiles() {
    std::vector<const Tile*> tiles;
    // Without an ability manager there can be no temporary tiles, and saving goes on with an empty
    // list.
    if (!AbilityManager::HasInstance()) {
        return tiles;
    }
    // The cast gives null both when there is no current ability and when it is of another class,
    // so either case ends in an empty list.
    if (const auto* ability = dynamic_cast<const AbilityCreateTemporaryTiles*>(
            AbilityManager::Instance().GetCurrentAbility())) {
        for (const platform::Handle<Tile>& tile : ability->m_SpawnedTiles) {
            // Handles that no longer lead to a tile are skipped, so the list never holds a null.
            if (tile) {
                tiles.push_back(tile.Get());
            }
        }
    }
    return tiles;
}

platform::Json SaveTiles() {
    const std::vector<const Tile*> temporary = GetTemporaryTiles();
    std::vector<SavedTile> saved;
    for (const Tile* tile : GridManager::Instance().m_Tiles.GetAll()) {
        // Compared by address, so a permanent tile made from the same template as a temporary one
        // is still saved.
        if (std::find(temporary.begin(), temporary.end(), tile) != temporary.end()) {
            continue;
        }
        // Filled by position, so the order must follow the fields of SavedTile: the connectors run
        // clockwise from the top, then come level and rotation.
        saved.push_back({tile->m_Position, tile->GetName(), tile->m_WasActivated,
                         tile->m_ConnectorTop, tile->m_ConnectorRight, tile->m_ConnectorBottom,
                         tile->m_ConnectorLeft, tile->m_Level, tile->m_Rotation});
    }
    return SaveList(saved);
}

void RestoreTiles(const platform::Json& a_Json, RunSaveStep a_Step) {
    GridManager& grid = GridManager::Instance();
    const ContentManager& content = ContentManager::Instance();
    for (const SavedTile& saved : ReadRunSaveValue<std::vector<SavedTile>>(a_Json, "tiles")) {
        // Looked up in both steps, so a check already meets a tile whose template is gone, before
        // any tile has been created.
        const Tile& tileTemplate = RequireTemplate(content.GetTileTemplateByName(saved.m_SavedName),
                                                   "tile", saved.m_SavedName);
        if (a_Step == RunSaveStep::Check) {
            continue;
        }
        Tile& tile = grid.CreateTile(tileTemplate, saved.m_SavedPosition);
        // Activation and level are set before the spawn and placement calls below, so whatever
        // those trigger sees the saved state and not the template's.
        tile.m_WasActivated = saved.m_SavedWasActivated;
        tile.m_Level = saved.m_SavedLevel;
        // Turned as a placement turns it, so a tower's range follows; a damaged count still
        // names a quarter turn.
        for (int turn = 0; turn < ((saved.m_SavedRotation % 4) + 4) % 4; ++turn) {
            // A saved rotation of 6 gives 2 turns. For -1 the remainder is -1, adding 4 makes 3,
            // and the tile is turned 3 times.
            tile.OnRotated();
        }
        // Written after the turns, so that for a road the saved connectors have the last word.
        // Other tiles keep what the template and the turns gave them.
        if (tile.IsRoad()) {
            tile.m_ConnectorTop = saved.m_SavedConnectorTop;
            tile.m_ConnectorRight = saved.m_SavedConnectorRight;
            tile.m_ConnectorBottom = saved.m_SavedConnectorBottom;
            tile.m_ConnectorLeft = saved.m_SavedConnectorLeft;
        }
        tile.OnSpawnedOnGrid();
        // Set again after the spawn call, so the placement below works with the saved cell
        // whatever spawning did to the position.
        tile.m_Position = saved.m_SavedPosition;
        grid.PlaceTileOnGrid(tile, false, true, false);
    }
}

// Placing the tiles again redraws the ground under them; a piece keeps the type the run left it
// with (a tile that replaced another leaves the ground as it was).
void SettleGround(const platform::Json& a_Json) {
    GridManager& grid = GridManager::Instance();
    for (const SavedGround& saved : ReadRunSaveValue<std::vector<SavedGround>>(a_Json, "ground")) {
        // Only changes pieces that exist and creates none; a saved cell without ground is passed
        // over.
        if (Ground* ground = grid.GetGroundPieceByPosition(saved.m_SavedPosition)) {
            ground->SetType(saved.m_SavedType);
        }
    }
}

platform::Json SaveGround() {
    std::vector<SavedGround> saved;
    for (const Ground* ground : GridManager::Instance().m_Grounds.GetAll()) {
        saved.push_back({ground->m_Position, ground->m_Type});
    }
    return SaveList(saved);
}

void RestoreGround(const platform::Json& a_Json, RunSaveStep a_Step) {
    GridManager& grid = GridManager::Instance();
    for (const SavedGround& saved : ReadRunSaveValue<std::vector<SavedGround>>(a_Json, "ground")) {
        // The number comes from the file and may be anything. The range relies on Cliff being the
        // lowest type and Hidden the highest, so a type added outside them would be refused.
        if (saved.m_SavedType < Ground::Type::Cliff || saved.m_SavedType > Ground::Type::Hidden) {
            throw RunSaveError("a ground piece of an unknown type (" +
                               std::to_string(static_cast<int>(saved.m_SavedType)) + ")");
        }
        if (a_Step == RunSaveStep::Restore) {
            grid.CreateGround(saved.m_SavedPosition, saved.m_SavedType, false);
        }
    }
    // The bounds span all the pieces, so they are calculated once, after the last one has been
    // created.
    if (a_Step == RunSaveStep::Restore) {
        grid.CalculateGroundBounds();
    }
}

template <class T>
platform::Json SaveCellObjects(const CellList<T>& a_List) {
    std::vector<SavedCellObject> saved;
    for (const T* object : a_List.GetAll()) {
        // Slots and traps have no hidden pickup, so the third field stays empty; only SavePickups
        // fills it.
        saved.push_back({object->m_Position, object->GetName(), {}});
    }
    return SaveList(saved);
}

platform::Json SavePickups() {
    std::vector<SavedCellObject> saved;
    for (const Pickup* pickup : GridManager::Instance().m_Pickups.GetAll()) {
        // The pickup itself says what has to be kept, including the name of a pickup hidden inside
        // it.
        const Pickup::SaveData data = pickup->GetSaveData();
        saved.push_back({data.m_SavedPosition, data.m_SavedName, data.m_SavedHiddenPickupName});
    }
    return SaveList(saved);
}

void RestorePickups(const platform::Json& a_Json, RunSaveStep a_Step) {
    GridManager& grid = GridManager::Instance();
    const ContentManager& content = ContentManager::Instance();
    for (const SavedCellObject& saved :
         ReadRunSaveValue<std::vector<SavedCellObject>>(a_Json, "pickups")) {
        // Only the failure matters here and the found template is not used, because RestorePickup
        // is given the names.
        RequireTemplate(content.GetPickupTemplateByName(saved.m_SavedName), "pickup",
                        saved.m_SavedName);
        if (!saved.m_SavedHiddenPickupName.empty()) {
            // Drawn again it would pay something else than the run was dealt.
            RequireTemplate(content.GetPickupTemplateByName(saved.m_SavedHiddenPickupName),
                            "pickup", saved.m_SavedHiddenPickupName);
        }
        if (a_Step == RunSaveStep::Restore) {
            grid.RestorePickup(
                {saved.m_SavedPosition, saved.m_SavedName, saved.m_SavedHiddenPickupName});
        }
    }
}

// Slots and traps: a template by name, made again on its cell.
template <class T, class Find, class Create>
void RestoreCellObjects(const platform::Json& a_Json, RunSaveStep a_Step, const char* a_Kind,
                        const Find& a_Find, const Create& a_Create) {
    for (const SavedCellObject& saved :
         ReadRunSaveValue<std::vector<SavedCellObject>>(a_Json, a_Kind)) {
        // a_Kind does double duty: it labels the list when it is read and the template when the
        // lookup fails. The lookup runs in both steps, the creation only in Restore.
        const T& found = RequireTemplate(a_Find(saved.m_SavedName), a_Kind, saved.m_SavedName);
        if (a_Step == RunSaveStep::Restore) {
            a_Create(found, saved.m_SavedPosition);
        }
    }
}

void RestoreSlots(const platform::Json& a_Json, RunSaveStep a_Step) {
    // The object type has to be named, since it cannot be deduced from the two lambdas.
    RestoreCellObjects<Slot>(
        a_Json, a_Step, "slot",
        [](const std::string& a_Name) {
            return ContentManager::Instance().GetSlotTemplateByName(a_Name);
        },
        [](const Slot& a_Slot, GridPosition a_Cell) {
            GridManager::Instance().CreateSlot(a_Slot, a_Cell);
        });
}

void RestoreTraps(const platform::Json& a_Json, RunSaveStep a_Step) {
    RestoreCellObjects<Trap>(
        a_Json, a_Step, "trap",
        [](const std::string& a_Name) {
            return ContentManager::Instance().GetTrapTemplateByName(a_Name);
        },
        [](const Trap& a_Trap, GridPosition a_Cell) {
            GridManager::Instance().CreateTrap(a_Trap, a_Cell);
        });
}

// Only the start of each path and its counters are saved; the route is not, because RestorePaths
// has it calculated again from the tiles.
platform::Json SavePaths() {
    std::vector<SavedPath> saved;
    for (const Path* path : GridManager::Instance().GetPaths()) {
        saved.push_back({path->m_CreatedAtWave, path->m_StartDirection, path->m_Position,
                         path->m_CrystalHitCount});
    }
    return SaveList(saved);
}

void RestorePaths(const platform::Json& a_Json, RunSaveStep a_Step) {
    GridManager& grid = GridManager::Instance();
    // Read before the step is tested, so a check still covers the form of the list. Paths refer to
    // no template, so there is nothing else to look up.
    const auto paths = ReadRunSaveValue<std::vector<SavedPath>>(a_Json, "paths");
    if (a_Step == RunSaveStep::Check) {
        return;
    }
    for (const SavedPath& saved : paths) {
        Path& path = grid.CreatePath(saved.m_SavedPosition, saved.m_SavedStartDirection);
        path.m_CreatedAtWave = saved.m_SavedCreatedAtWave;
        path.m_CrystalHitCount = saved.m_SavedCrystalHitCount;
    }
    // Runs once, after every path has been created, and needs the tiles to be on the grid already.
    grid.CalculatePaths();
    // Last to first, as a placement leaves them: a tile reads what the ones after it became.
    const std::vector<Tile*> tiles = grid.m_Tiles.GetAll();
    // The loop walks its own copy of the list, so its iterators stay valid even if a tile's
    // reaction alters the grid's list.
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        // A tile can be in the grid's list without being placed, and such a tile is not told of
        // the change.
        if (grid.IsTilePlaced(**it)) {
            (*it)->OnGridChanged();
        }
    }
}

// A blueprint held twice is written twice and so comes back twice.
platform::Json SaveBlueprints() {
    std::vector<std::string> names;
    for (const Blueprint* blueprint : GridManager::Instance().GetBlueprints()) {
        names.push_back(blueprint->GetName());
    }
    return platform::ToJson(names);
}

void RestoreBlueprints(const platform::Json& a_Json, RunSaveStep a_Step) {
    GridManager& grid = GridManager::Instance();
    const ContentManager& content = ContentManager::Instance();
    for (const std::string& name :
         ReadRunSaveValue<std::vector<std::string>>(a_Json, "blueprints")) {
        const Blueprint& blueprint =
            RequireTemplate(content.GetBlueprintTemplateByName(name), "blueprint", name);
        if (a_Step == RunSaveStep::Restore) {
            grid.CreateBlueprint(blueprint);
        }
    }
}

}  // namespace

// The names given here tie a saved record to its functions, so renaming one cuts existing saves
// off from it.
void AddGridRecords(RunSaveRegistry& a_Registry) {
    // Ground alone has a fourth function: restoring the tiles alters the ground, so its types have
    // to be set once more after that.
    a_Registry.Add({"Ground", SaveGround, RestoreGround, SettleGround});
    // The lambda fetches the grid when a save is made and not at registration, so AddGridRecords
    // itself does not touch GridManager.
    a_Registry.Add({"Slots",
                    [] { return SaveCellObjects(GridManager::Instance().m_Slots); },
                    RestoreSlots,
                    {}});
    a_Registry.Add({"Pickups", SavePickups, RestorePickups, {}});
    a_Registry.Add({"Traps",
                    [] { return SaveCellObjects(GridManager::Instance().m_Traps); },
                    RestoreTraps,
                    {}});
    a_Registry.Add({"Tiles", SaveTiles, RestoreTiles, {}});
    // Registered after the tiles, which RestorePaths expects to find on the grid.
    a_Registry.Add({"Paths", SavePaths, RestorePaths, {}});
    a_Registry.Add({"Blueprints", SaveBlueprints, RestoreBlueprints, {}});
}
