/*
 * Carries out the life of what stands on the grid, along with the cell and world arithmetic the
 * rest relies on. A tile is first created in the scene, where lookups by cell do not find it, and
 * then placed, which lists it and raises the hooks of tile, pickup, slot, modifiers and artifacts
 * in a fixed order. Those hooks may destroy or place tiles themselves, so the code holds handles
 * and asks again whether a tile still stands. Effects that make tiles are queued while
 * m_PlacementDepth is above zero and run once it is back at zero.
 */
#include "grid/GridManager.h"

#include <algorithm>
#include <cmath>

#include "combat/Trap.h"
#include "content/ContentManager.h"
#include "core/ArtifactHooks.h"
#include "core/RunServices.h"
#include "grid/GridClasses.h"
#include "grid/TilePath.h"
#include "modifiers/Guild.h"
#include "platform/Rounding.h"
#include "platform/Scene.h"

namespace {

void ForEachArtifact(const std::function<void(ArtifactHooks&)>& a_Hook) {
    RunServices::Get().GetGame().ForEachArtifact(a_Hook);
}

}  // namespace

// The cell's y becomes world z, and height is the world's y: cell (3, -2) at height 0 is (3, 0,
// -2).
platform::Vec3 GridManager::GridToWorldPosition(GridPosition a_GridPosition, float a_YPos) {
    return {static_cast<float>(a_GridPosition.x), a_YPos, static_cast<float>(a_GridPosition.y)};
}

// Points exactly between two cells do not always go up: 1.5 and 2.5 both give 2.
GridPosition GridManager::WorldToGridPosition(platform::Vec3 a_WorldPosition) {
    return {platform::RoundHalfToEven(a_WorldPosition.x),
            platform::RoundHalfToEven(a_WorldPosition.z)};
}

int GridManager::GetManhattanDistance(GridPosition a_PosA, GridPosition a_PosB) {
    return std::abs(a_PosA.x - a_PosB.x) + std::abs(a_PosA.y - a_PosB.y);
}

GridPosition GridManager::GetDirectionToPoint(GridPosition a_StartPoint,
                                              GridPosition a_TargetPoint) {
    // Each test also demands that the points differ on the other axis, so two equal points give
    // kNone, as diagonal ones do.
    if (a_StartPoint.y == a_TargetPoint.y && a_StartPoint.x != a_TargetPoint.x) {
        return a_TargetPoint.x < a_StartPoint.x ? Direction::kLeft : Direction::kRight;
    }
    if (a_StartPoint.x == a_TargetPoint.x && a_StartPoint.y != a_TargetPoint.y) {
        return a_TargetPoint.y < a_StartPoint.y ? Direction::kDown : Direction::kUp;
    }
    return Direction::kNone;
}

int GridManager::RepeatPosition(int a_Position, int a_Modulo) {
    // C++ remainders take the sign of the dividend, so a modulo is added before the second
    // remainder: for -1 and 24 that is -1, then 23, then 23. A modulo of zero is undefined.
    return ((a_Position % a_Modulo) + a_Modulo) % a_Modulo;
}

platform::Vec3 GridManager::GetTilesMidPoint(const std::vector<Tile*>& a_Tiles) {
    platform::Vec3 sum;
    for (const Tile* tile : a_Tiles) {
        sum.x += tile->GetPosition().x;
        // World z is gathered in y, because the result is a flat (x, y) point.
        sum.y += tile->GetPosition().z;
    }
    if (a_Tiles.empty()) {
        return sum;
    }
    const float count = static_cast<float>(a_Tiles.size());
    return {sum.x / count, sum.y / count, 0.0f};
}

Ground* GridManager::GetGroundPieceByPosition(GridPosition a_Position) const {
    return m_Grounds.Find(a_Position);
}

Pickup* GridManager::GetPickupByPosition(GridPosition a_Position) const {
    return m_Pickups.Find(a_Position);
}

bool GridManager::IsTileDestructible(const Tile& a_Tile) const {
    for (const Path* path : GetPaths()) {
        // Cells are compared, not tiles, so the answer also holds for a tile that has a position
        // but is not placed yet.
        if (path->m_Position == a_Tile.m_Position) {
            return false;
        }
    }
    return true;
}

Tile& GridManager::CreateTile(const Tile& a_TileTemplate, GridPosition a_Position) {
    Tile& tile =
        static_cast<Tile&>(platform::Scene::Get().Adopt(MakeTileOfClass(a_TileTemplate), this));
    tile.m_Position = a_Position;
    tile.SetPosition(GridToWorldPosition(a_Position));
    tile.SetName(a_TileTemplate.GetName());
    // Runs last so that the hook can read the cell, world position and name.
    tile.OnCreated(nullptr);
    return tile;
}

bool GridManager::IsTilePlaced(const Tile& a_Tile) const {
    return a_Tile.IsAlive() && m_Tiles.Contains(a_Tile);
}

void GridManager::PlaceTileOnGrid(Tile& a_Tile, bool a_TriggerArtifacts, bool a_FromLoadGameState,
                                  bool a_TriggerAchievements) {
    const platform::Handle<Tile> handle(&a_Tile);
    // A tile may be gone part way (the empty tile, quicksand): the hooks after that are about a
    // tile standing on the grid, so a tile that no longer does is not handed to them.
    const auto stillPlaced = [this, &handle] { return handle && IsTilePlaced(*handle); };
    // These hooks run before the tile is listed, so a lookup on its cell does not find it yet.
    if (a_TriggerArtifacts) {
        ForEachArtifact(
            [&a_Tile](ArtifactHooks& a_Artifact) { a_Artifact.OnBeforeTilePlaced(a_Tile); });
    }
    DestroyTileRangePreviews();
    // The list indexes the tile under its current m_Position, so the cell must be final by now;
    // Remove looks it up under the same cell.
    m_Tiles.Add(a_Tile);
    a_Tile.m_TileGroup.Reset();
    // Copied because the tile may be gone by the time the pickup, slot and ground on its cell are
    // handled.
    const GridPosition cell = a_Tile.m_Position;
    // Effects that make tiles wait until this tile (and its group) stands: RunAfterPlacement.
    ++m_PlacementDepth;
    a_Tile.OnPlaced(a_FromLoadGameState);
    // The pickup is collected even when OnPlaced removed the tile; the slot below needs the tile
    // still standing.
    if (Pickup* pickup = GetPickupByPosition(cell)) {
        pickup->OnCollected();
        DestroyPickup(*pickup);
    }
    if (Slot* slot = GetSlotAtPosition(cell); slot && stillPlaced()) {
        slot->OnTilePlaced(a_Tile);
    }
    RunModifierHooks& modifiers = *RunServices::Get().m_Modifiers;
    // Tiles restored from a save are not reported to the achievements again.
    if (!a_FromLoadGameState && a_TriggerAchievements && stillPlaced()) {
        modifiers.OnAchievementsTilePlaced(a_Tile);
    }
    UpdateGroundGraphics(cell);
    if (a_TriggerArtifacts && stillPlaced()) {
        ForEachArtifact([&](ArtifactHooks& a_Artifact) {
            // Asked again for each artifact, since an earlier one may have destroyed the tile.
            if (stillPlaced()) {
                a_Artifact.OnTilePlaced(a_Tile);
            }
        });
        if (stillPlaced()) {
            modifiers.OnChallengesTilePlaced(a_Tile);
        }
    }
    // Lowered before the queue is drained. Inside an outer placement the depth stays above zero,
    // so the call below does nothing and the outermost one runs the effects.
    --m_PlacementDepth;
    RunAfterPlacement({});
}

void GridManager::DestroyTile(Tile& a_Tile, bool a_TriggerArtifacts) {
    const platform::Handle<Tile> handle(&a_Tile);
    // Destroying twice (a hook destroying the tile being destroyed) is destroying once.
    if (!IsTilePlaced(a_Tile) ||
        std::find(m_TilesBeingDestroyed.begin(), m_TilesBeingDestroyed.end(), handle) !=
            m_TilesBeingDestroyed.end()) {
        return;
    }
    // Marked before the first hook, so that a hook destroying this same tile returns at the check
    // above.
    m_TilesBeingDestroyed.push_back(handle);
    if (a_TriggerArtifacts) {
        ForEachArtifact(
            [&a_Tile](ArtifactHooks& a_Artifact) { a_Artifact.OnTileDestroyed(a_Tile); });
    }
    const GridPosition cell = a_Tile.m_Position;
    if (Slot* slot = GetSlotAtPosition(cell)) {
        slot->OnTileDestroyed(a_Tile);
    }
    RunServices::Get().m_Modifiers->OnAchievementsTileDestroyed(a_Tile);
    // Artifacts, slot and achievements still found the tile on its cell; from here on, OnDestroyed
    // included, lookups no longer do.
    m_Tiles.Remove(a_Tile);
    RunServices::Get().GetScreen().ShowTileDestroyed(cell);
    a_Tile.OnDestroyed();
    platform::Scene::Get().Destroy(&a_Tile);
    std::erase(m_TilesBeingDestroyed, handle);
    if (Ground* ground = GetGroundPieceByPosition(cell);
        ground && ground->m_Type == Ground::Type::Water) {
        // Dried up without its own redraw; the redraw below covers it, so it is remembered as
        // drawn and a later change back to water draws again.
        ground->m_Type = Ground::Type::Cliff;
        ground->m_LastType = Ground::Type::Cliff;
    }
    // The neighbours' edges and banks faced the tile's ground.
    UpdateGroundGraphics(cell);
}

void GridManager::DiscardTile(Tile& a_Tile) {
    // A placed tile has to go through DestroyTile, which unlists it and raises the hooks, so it is
    // left alone here.
    if (IsTilePlaced(a_Tile)) {
        return;
    }
    platform::Scene::Get().Destroy(&a_Tile);
}

void GridManager::ApplyOnGridChangedOnAllTiles() {
    // Hooks may destroy or replace tiles. Walking a copy, last to first, every tile that stood
    // when the walk began and still stands hears once; walking the live list by index would
    // shift and tell some tiles twice.
    const std::vector<Tile*> tiles = m_Tiles.GetAll();
    // Handles, unlike the raw pointers, turn null when a hook destroys a tile further along the
    // walk.
    std::vector<platform::Handle<Tile>> handles(tiles.begin(), tiles.end());
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) {
        if (Tile* tile = handle->Get(); tile && IsTilePlaced(*tile)) {
            tile->OnGridChanged();
        }
    }
}

void GridManager::DuplicateTile(const Tile& a_Tile) {
    RunServices::Get().m_Encounters->OfferDuplicateTile(a_Tile);
}

void GridManager::RunAfterPlacement(std::function<void()> a_Effect) {
    // An empty function queues nothing and only asks for the queue to be drained.
    if (a_Effect) {
        m_AfterPlacement.push_back(std::move(a_Effect));
    }
    if (m_PlacementDepth > 0) {
        return;
    }
    // Effects may place tiles whose own effects queue behind them.
    while (!m_AfterPlacement.empty()) {
        // Taken off the queue before it runs, because an effect may come back into this method. If
        // A and C are queued and A adds B, the inner call runs C, then B, before A returns.
        std::function<void()> effect = std::move(m_AfterPlacement.front());
        m_AfterPlacement.erase(m_AfterPlacement.begin());
        effect();
    }
}

Trap* GridManager::CreateTrap(const Trap& a_TrapTemplate, GridPosition a_Position) {
    const Tile* tile = GetTileByPosition(a_Position);
    // An ordinary tile does not stop a trap; a tile on a path's cell or a trap already there does,
    // and the caller gets null.
    if ((tile && !IsTileDestructible(*tile)) || GetTrapByPosition(a_Position)) {
        return nullptr;
    }
    Trap& trap = platform::Scene::Get().Clone(a_TrapTemplate, this);
    trap.m_Position = a_Position;
    trap.SetPosition(GridToWorldPosition(a_Position));
    trap.SetName(a_TrapTemplate.GetName());
    trap.OnCreated();
    // Listed after OnCreated, so a lookup by cell during that hook does not find the trap. The
    // position is set earlier because the index is keyed by it.
    m_Traps.Add(trap);
    return &trap;
}

void GridManager::DestroyTrap(Trap& a_Trap) {
    // Unlisted first, since Remove still reads the trap's position.
    m_Traps.Remove(a_Trap);
    platform::Scene::Get().Destroy(&a_Trap);
}

void GridManager::CreateTileRangePreviews(const std::vector<GridPosition>& a_Positions,
                                          platform::Object* a_Parent) {
    DestroyTileRangePreviews();
    m_GroundPreviewsParent = a_Parent;
    m_TileRangePreviews = a_Positions;
}

void GridManager::DestroyTileRangePreviews() {
    m_GroundPreviewsParent.Reset();
    m_TileRangePreviews.clear();
}

const Guild& GridManager::GetRunGuild() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid without a run.
    static const Guild s_Defaults("Guild");
    const Guild* guild = ContentManager::Instance().m_RunContext.m_Guild;
    return guild ? *guild : s_Defaults;
}

void GridManager::Reset() {
    platform::Scene& scene = platform::Scene::Get();
    const std::vector<Tile*> tiles = m_Tiles.GetAll();
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        scene.Destroy(*tile);
    }
    m_Tiles.Clear();
    for (auto blueprint = m_Blueprints.rbegin(); blueprint != m_Blueprints.rend(); ++blueprint) {
        scene.Destroy(blueprint->Get());
    }
    m_Blueprints.clear();
    // The live objects are copied out, destroyed newest first, and then the list and its cell
    // index are emptied together.
    const auto destroyAll = [&scene](auto& a_List) {
        const auto all = a_List.GetAll();
        for (auto object = all.rbegin(); object != all.rend(); ++object) {
            scene.Destroy(*object);
        }
        a_List.Clear();
    };
    destroyAll(m_Slots);
    destroyAll(m_Pickups);
    destroyAll(m_Traps);
    destroyAll(m_Grounds);
    for (auto path = m_Paths.rbegin(); path != m_Paths.rend(); ++path) {
        scene.Destroy(path->Get());
    }
    m_Paths.clear();
    m_SlotSpawnPoints.clear();
    // Effects still waiting are dropped without running, so none of them can place tiles on the
    // emptied grid.
    m_AfterPlacement.clear();
    m_PlacementDepth = 0;
    DestroyTileRangePreviews();
    // The minimum lies above the maximum, the same inverted bounds a new manager starts with.
    m_GroundBoundsMin = {10, 10};
    m_GroundBoundsMax = {-10, -10};
}
