/*
 * Creates and removes slots and decides where they spawn. Spawn points are generated once for a
 * square of chunks, and that square repeats across the whole grid. When cells are offered to
 * CheckForSlotSpawns, each is wrapped into the square and gets a slot if a point lies there.
 */
#include "content/ContentManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridClasses.h"
#include "grid/GridManager.h"
#include "platform/Scene.h"

Slot& GridManager::CreateSlot(const Slot& a_SlotTemplate, GridPosition a_Position) {
    Slot& slot =
        static_cast<Slot&>(platform::Scene::Get().Adopt(MakeSlotOfType(a_SlotTemplate), this));
    slot.m_Position = a_Position;
    slot.SetPosition(GridToWorldPosition(a_Position));
    slot.SetName(a_SlotTemplate.GetName());
    m_Slots.Add(slot);
    // Decorations would otherwise show through the slot; a slot on a cell without ground is still
    // created.
    if (Ground* ground = GetGroundPieceByPosition(a_Position)) {
        ground->HideDecals();
    }
    return slot;
}

// The first template of the type is used; null is returned when there is none, and then nothing is
// created.
Slot* GridManager::CreateSlot(Slot::Type a_SlotType, GridPosition a_Position) {
    for (const Slot* slotTemplate : ContentManager::Instance().m_SlotTemplates) {
        if (slotTemplate && slotTemplate->m_Type == a_SlotType) {
            return &CreateSlot(*slotTemplate, a_Position);
        }
    }
    return nullptr;
}

void GridManager::DestroySlot(Slot& a_Slot) {
    // Leaves the list before it is destroyed, so grid queries cannot meet a dead slot.
    m_Slots.Remove(a_Slot);
    platform::Scene::Get().Destroy(&a_Slot);
}

void GridManager::GenerateSlotSpawnPositions() {
    GenerationManager& generation = GenerationManager::Instance();
    constexpr int kJitter = 3;
    for (int i = 0; i < m_SlotSpawnPointChunks; ++i) {
        for (int j = 0; j < m_SlotSpawnPointChunks; ++j) {
            m_SlotSpawnPoints.push_back(
                generation.GetSlotSpawnPoint({i, j}, m_SlotSpawnPointChunkSize, kJitter));
        }
    }
}

// Does not test whether a cell is occupied, so callers pass only free cells.
void GridManager::CheckForSlotSpawns(const std::vector<GridPosition>& a_Positions, int /*a_Seed*/) {
    for (const GridPosition cell : a_Positions) {
        if (const std::optional<Slot::SpawnPoint> point = GetSlotSpawnPointAtPosition(cell)) {
            CreateSlot(point->m_Type, cell);
        }
    }
}

std::optional<Slot::SpawnPoint> GridManager::GetSlotSpawnPointAtPosition(
    GridPosition a_Position) const {
    // The side of the repeating square in cells: 4 chunks of size 10 repeat every 40 cells on both
    // axes. Zero means there is no pattern to wrap into, so the lookup ends first.
    const int repeat = m_SlotSpawnPointChunks * m_SlotSpawnPointChunkSize;
    if (repeat <= 0) {
        return std::nullopt;
    }
    const GridPosition wrapped{RepeatPosition(a_Position.x, repeat),
                               RepeatPosition(a_Position.y, repeat)};
    for (const Slot::SpawnPoint& point : m_SlotSpawnPoints) {
        if (point.m_Position == wrapped) {
            return point;
        }
    }
    return std::nullopt;
}
