#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "combat/Trap.h"
#include "grid/Blueprint.h"
#include "grid/CellList.h"
#include "grid/GridClasses.h"
#include "grid/GridPosition.h"
#include "grid/Ground.h"
#include "grid/Path.h"
#include "grid/Pickup.h"
#include "grid/ShapeTexture.h"
#include "grid/Slot.h"
#include "grid/Tile.h"
#include "grid/TileGroup.h"
#include "platform/Singleton.h"
#include "platform/Transform.h"

class Guild;
class TilePath;
class TileTower;

// Owns everything that stands on the island: placed tiles, ground, slots, pickups, traps, enemy
// paths and open blueprints, each kind in its own list in insertion order. Every other subsystem
// asks it what stands where and asks it to create, place and destroy.
class GridManager : public platform::Singleton<GridManager> {
public:
    PLATFORM_OBJECT(GridManager)

    CellList<Tile> m_Tiles;
    std::vector<platform::Handle<Blueprint>> m_Blueprints;
    CellList<Slot> m_Slots;
    CellList<Pickup> m_Pickups;
    CellList<Trap> m_Traps;
    Ground m_GroundTemplate{"Ground"};
    CellList<Ground> m_Grounds;
    GridPosition m_GroundBoundsMin{10, 10};
    GridPosition m_GroundBoundsMax{-10, -10};
    Path m_PathTemplate{"Path"};
    std::vector<platform::Handle<Path>> m_Paths;
    // The cells highlighted around the tile being moved, and that tile.
    std::vector<GridPosition> m_TileRangePreviews;
    platform::Handle<platform::Object> m_GroundPreviewsParent;
    std::vector<Slot::SpawnPoint> m_SlotSpawnPoints;
    int m_SlotSpawnPointChunks = 4;
    int m_SlotSpawnPointChunkSize = 6;

    void OnCreated() {}

    // Cells and world points: cell (x, y) is centred on world (x, h, y).
    static platform::Vec3 GridToWorldPosition(GridPosition a_GridPosition, float a_YPos = 0.0f);
    // Halves go to the even integer; the height is ignored.
    static GridPosition WorldToGridPosition(platform::Vec3 a_WorldPosition);
    static int GetManhattanDistance(GridPosition a_PosA, GridPosition a_PosB);
    // A side direction when the points share a row or column, else zero.
    static GridPosition GetDirectionToPoint(GridPosition a_StartPoint, GridPosition a_TargetPoint);
    // The non-negative remainder for a positive modulo.
    static int RepeatPosition(int a_Position, int a_Modulo);
    // The mean of the tiles' (x, z), as (x, y).
    static platform::Vec3 GetTilesMidPoint(const std::vector<Tile*>& a_Tiles);

    // Lookups by cell: the first in list order, or null. Tiles of a held group are never found.
    Tile* GetTileByPosition(GridPosition a_Position) const { return m_Tiles.Find(a_Position); }
    Ground* GetGroundPieceByPosition(GridPosition a_Position) const;
    Slot* GetSlotAtPosition(GridPosition a_Position) const { return m_Slots.Find(a_Position); }
    Pickup* GetPickupByPosition(GridPosition a_Position) const;
    Trap* GetTrapByPosition(GridPosition a_Position) const { return m_Traps.Find(a_Position); }

    // Neighbourhood, always in the order Up, Right, Down, Left, then the diagonals.
    static std::vector<GridPosition> GetAdjacentPositions(GridPosition a_Position,
                                                          bool a_IncludeDiagonals);
    template <class T>
    std::vector<T*> GetAdjacentTilesOfType(GridPosition a_Position, bool a_IncludeDiagonals) const {
        std::vector<T*> tiles;
        for (const GridPosition cell : GetAdjacentPositions(a_Position, a_IncludeDiagonals)) {
            if (T* tile = dynamic_cast<T*>(GetTileByPosition(cell))) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }
    std::vector<Ground*> GetAdjacentGroundPieces(GridPosition a_Position,
                                                 bool a_IncludeDiagonals) const;
    std::vector<Tile*> GetConnectedTilesOfSameTypes(Tile& a_Tile) const;
    // The four-neighbour group around a_Tile of tiles whose exact class is that of an entry of
    // a_TilesOfType, without a_Tile, in order of discovery.
    std::vector<Tile*> GetConnectedTilesOfSameTypes(
        Tile& a_Tile, const std::vector<const Tile*>& a_TilesOfType) const;
    std::vector<GridPosition> GetAllPositionsNextToExistingTiles() const;
    bool IsTileGroupPositionNextToExistingTiles(const TileGroup& a_TileGroup) const;

    // Free cells: ground, no placed tile and, when the flags say so, no pickup and no slot.
    bool IsPositionFreeAndOnGround(GridPosition a_Position, bool a_IncludePickups,
                                   bool a_IncludeSlots) const;
    std::vector<GridPosition> GetAllFreePositions(bool a_IncludePickups, bool a_IncludeSlots) const;
    std::vector<GridPosition> GetAllFreePositionsFromList(
        const std::vector<GridPosition>& a_Positions, bool a_IncludePickups,
        bool a_IncludeSlots) const;
    std::vector<GridPosition> GetFreePositionsFromList(
        const std::vector<GridPosition>& a_Positions) const;
    // Free cells that can take a non-road object without facing an open road end.
    std::vector<GridPosition> GetFreeNonBlockingPositionsFromList(
        const std::vector<GridPosition>& a_Positions, bool a_IncludePickups,
        bool a_IncludeSlots) const;
    std::vector<GridPosition> GetAllFreeNonBlockingPositions(bool a_IncludePickups,
                                                             bool a_IncludeSlots) const;
    std::vector<GridPosition> GetAllIsolatedFreePositions() const;
    // Origins where the group, in its current turn, stands on free ground and breaks no road.
    std::vector<GridPosition> GetAllFreePositionsForTileGroup(TileGroup& a_TileGroup) const;

    // Tiles by kind, in list order.
    template <class T>
    std::vector<T*> GetTilesOfType() const {
        std::vector<T*> tiles;
        for (Tile* tile : m_Tiles.GetAll()) {
            if (T* typed = dynamic_cast<T*>(tile)) {
                tiles.push_back(typed);
            }
        }
        return tiles;
    }
    std::vector<TileTower*> GetTowersOfType(const std::vector<TowerType>& a_TowerTypes) const;
    // One tower template per tower type met in the run's tile-group templates, in order met.
    std::vector<const Tile*> GetAvailableTowers() const;
    // The run's tile-group templates holding a T tile, each once per such tile.
    template <class T>
    std::vector<const TileGroup*> GetAvailableTileGroupsWithTilesOfType() const {
        std::vector<const TileGroup*> groups;
        for (const TileGroup* group : GetRunTileGroupTemplates()) {
            for (const TileGroup::TilePlacement& placement : group->m_Tiles) {
                // Templates are plain data: their family shows in what a clone would be.
                if (placement.m_Tile &&
                    dynamic_cast<T*>(MakeTileOfClass(*placement.m_Tile).get())) {
                    groups.push_back(group);
                }
            }
        }
        return groups;
    }
    // False for a tile on a crystal's cell.
    bool IsTileDestructible(const Tile& a_Tile) const;

    // Life of tiles.
    // A clone of the template on the cell, not placed yet.
    Tile& CreateTile(const Tile& a_TileTemplate, GridPosition a_Position);
    void PlaceTileOnGrid(Tile& a_Tile, bool a_TriggerArtifacts, bool a_FromLoadGameState,
                         bool a_TriggerAchievements);
    // A tile that is not placed (any more) is left alone.
    void DestroyTile(Tile& a_Tile, bool a_TriggerArtifacts);
    // Destroys a clone that was never placed; nothing on the grid hears of it.
    void DiscardTile(Tile& a_Tile);
    bool IsTilePlaced(const Tile& a_Tile) const;
    void ApplyOnGridChangedOnAllTiles();
    // Offers the player a copy of the tile as a one-card encounter.
    void DuplicateTile(const Tile& a_Tile);
    // Placement effects that make or replace tiles wait until the whole group stands; outside a
    // group placement they run at once.
    void RunAfterPlacement(std::function<void()> a_Effect);

    Trap* CreateTrap(const Trap& a_TrapTemplate, GridPosition a_Position);
    void DestroyTrap(Trap& a_Trap);
    // Pickups. No occupancy check: callers pick free cells. A mystery pickup given
    // a_HiddenPickup holds that one instead of drawing (a restored run).
    Pickup& CreatePickup(const Pickup& a_PickupTemplate, GridPosition a_Position,
                         const Pickup* a_HiddenPickup = nullptr);
    // On a one-cell islet raised in the sea; null when no sea cell was found.
    Pickup* CreatePickupAtRandomPosition(const Pickup& a_PickupTemplate);
    // A saved pickup by its templates' names; null when its template is unknown.
    Pickup* RestorePickup(const Pickup::SaveData& a_SaveData);
    void DestroyPickup(Pickup& a_Pickup);

    // Blueprints.
    Blueprint& CreateBlueprint(const Blueprint& a_BlueprintTemplate);
    void DestroyBlueprint(Blueprint& a_Blueprint);
    std::vector<Blueprint*> GetBlueprints() const { return platform::GetLiveObjects(m_Blueprints); }
    // Pays every open blueprint that the newly placed tiles complete; of blueprints sharing a
    // name, only the last listed is completed by one check.
    void CheckForBlueprints(const std::vector<Tile*>& a_NewPlacedTiles);
    // Whether a new tile completes the pattern: the first match found (new tile, turn 0 to 3,
    // pattern order) pays, then every relic hears of it.
    bool CheckForBlueprint(Blueprint& a_Blueprint, const std::vector<Tile*>& a_NewPlacedTiles);
    void CreateTileRangePreviews(const std::vector<GridPosition>& a_Positions,
                                 platform::Object* a_Parent);
    void DestroyTileRangePreviews();

    // Road connections.
    static bool GetArePathTilesConnected(const TilePath& a_TileA, const TilePath& a_TileB);
    std::vector<TilePath*> GetAdjacentConnectedPathTiles(const TilePath& a_Tile) const;
    // True for neighbours where one side facing the other is open and the other's is closed; a
    // non-road tile counts as closed all round.
    static bool GetAreTileConnectionsBroken(const Tile& a_TileA, const Tile& a_TileB);
    static bool GetAreTileConnectionsBroken(GridPosition a_TargetPosition, const Tile& a_Tile);
    // Whether a_Tile, on its cell, would break the connection of a placed tile beside it.
    bool BreaksConnectionsAround(const Tile& a_Tile) const;
    bool CanTileConnectAtPosition(const Tile& a_Tile,
                                  const std::vector<const Tile*>& a_TilesToExclude) const;
    bool AreTilesConnectingPaths(const std::vector<Tile*>& a_Tiles) const;
    bool AreTilesLoopingPath(const std::vector<Tile*>& a_Tiles) const;

    // Paths and routes.
    Path& CreatePath(GridPosition a_Position, GridPosition a_StartDirection);
    void DestroyPath(Path& a_Path);
    std::vector<Path*> GetPaths() const;
    void CalculatePaths();
    // Empty when no tile stands on the path's cell. Stops where the road rings back on itself.
    std::vector<TilePath*> CalculateEnemyWalkingPath(const Path& a_Path, bool a_Reverse) const;
    void MoveCrystalToFurthestPoint();
    std::vector<TilePath*> GetAllPathStartTiles() const;
    Path* GetPathByTile(const Tile& a_Tile) const;
    TilePath* GetPathTileByOffset(const TilePath& a_Tile, int a_Offset) const;
    int GetPathTileIndex(const TilePath& a_Tile, bool a_Reverse) const;
    // How far a lane's road runs from its crystal, walked as the enemies walk it, with the tiles
    // of a held group standing on their cells over what is placed there.
    struct RouteReach {
        // Road tiles walked, the crystal's own included.
        int m_Length = 0;
        // The far end opens onto free ground, where the next road goes without a bridge.
        bool m_EndsOnFreeGround = false;
    };
    RouteReach GetRouteReach(const Path& a_Path, const std::vector<Tile*>& a_HeldTiles) const;

    // Ground.
    Ground& CreateGround(GridPosition a_Position, Ground::Type a_Type, bool a_Animate);
    Ground& CreateGround(GridPosition a_Position, bool a_Animate) {
        return CreateGround(a_Position, Ground::Type::Cliff, a_Animate);
    }
    Ground& CreateGroundBridge(GridPosition a_Position);
    // Grows the island: new cells become plain ground, bridges become normal ground.
    void CreateGround(const std::vector<GridPosition>& a_Positions, bool a_Animate,
                      bool a_SpawnSlots);
    void DestroyGround(Ground& a_Ground);
    void UpdateGroundGraphics(GridPosition a_Position);
    void UpdateGroundGraphics();
    void CalculateGroundBounds();
    static std::vector<GridPosition> GetPositionsFromLookupTexture(GridPosition a_MidPoint,
                                                                   const ShapeTexture& a_Texture);
    // The island's rim: ground cells (not bridges) with a sea neighbour.
    std::vector<GridPosition> GetIsleCliff() const;
    // The sea cells touching the island, each once.
    std::vector<GridPosition> GetIsleEdge() const;

    // Slots.
    Slot& CreateSlot(const Slot& a_SlotTemplate, GridPosition a_Position);
    Slot* CreateSlot(Slot::Type a_SlotType, GridPosition a_Position);
    void DestroySlot(Slot& a_Slot);
    void GenerateSlotSpawnPositions();
    void CheckForSlotSpawns(const std::vector<GridPosition>& a_Positions, int a_Seed);
    // The layout repeats every chunks x chunk size cells.
    std::optional<Slot::SpawnPoint> GetSlotSpawnPointAtPosition(GridPosition a_Position) const;

    // Tile groups.
    TileGroup& CreateTileGroup(const TileGroup& a_TileGroupTemplate);
    void SpawnTileGroupOnGrid(TileGroup& a_TileGroup, GridPosition a_Position);
    bool SpawnTileGroupOnGridAtRandomPosition(TileGroup& a_TileGroup, int a_Seed);
    bool SpawnTileGroupAtFirstPositionOffGround(TileGroup& a_TileGroup);
    // A sea cell with no ground around it; none when 100 steps found nothing.
    std::optional<GridPosition> FindRandomPositionOffIsle() const;
    void MoveTileGroup(TileGroup& a_TileGroup, GridPosition a_Position);
    void RotateTileGroup(TileGroup& a_TileGroup);
    void PlaceTileGroupOnGrid(TileGroup& a_TileGroup, bool a_TriggerArtifacts,
                              bool a_TriggerAchievements);
    // A held group that will not be placed: it goes with its tiles.
    void DestroyTileGroup(TileGroup& a_TileGroup);

    // The start of a run.
    void InitNewGame(int a_Seed);
    // The guild's start ground and start group, then the slots on the free cells.
    void CreateStartIsland(const Guild& a_Guild, int a_Seed);
    // The legacy tower on a free cell; false when no cell was free or there is no such tile.
    bool PlaceLegacyTower();
    // Empties the grid at the end of a game scene; no hooks are raised.
    void Reset();

    // The run's guild, or a guild's defaults when no run has one.
    static const Guild& GetRunGuild();

private:
    struct Walk {
        // Where the walk ended first, the path's cell last.
        std::vector<TilePath*> m_Tiles;
        // The walk stopped because the road came round to a tile it had passed.
        bool m_ClosedARing = false;
        // The cell the far end opens onto, when no road stands there.
        std::optional<GridPosition> m_OpenEnd;
    };
    // a_RoadAt(cell) is the road standing on a cell, or null.
    template <class RoadAt>
    static Walk WalkRoute(const Path& a_Path, bool a_Reverse, const RoadAt& a_RoadAt);
    Walk WalkRoute(const Path& a_Path, bool a_Reverse) const;
    static std::vector<const TileGroup*> GetRunTileGroupTemplates();

    int m_PlacementDepth = 0;
    std::vector<platform::Handle<Tile>> m_TilesBeingDestroyed;
    std::vector<std::function<void()>> m_AfterPlacement;
};
