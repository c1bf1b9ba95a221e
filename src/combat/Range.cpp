/*
 * Keeps the list of enemies inside a tower's range and picks targets from it. FollowTower turns
 * the covered cells into trigger volumes around the tower; the overlap calls then add and remove
 * enemies, and the targeting methods read the list. A compound range counts how many of its
 * volumes hold an enemy, and lists it from the first to the last. Positions are asked in two ways:
 * IsPositionWithinRange tests the placed volumes, so it needs FollowTower first, while the cell
 * methods compute from m_IncludedPositions and the tower.
 */
#include "combat/Range.h"

#include <algorithm>

#include "combat/CombatLayers.h"
#include "combat/Enemy.h"
#include "combat/TileTower.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"

namespace {

bool IsListed(const std::vector<platform::Handle<Enemy>>& a_List, const Enemy& a_Enemy) {
    return std::find(a_List.begin(), a_List.end(), platform::Handle<Enemy>(&a_Enemy)) !=
           a_List.end();
}

}  // namespace

Enemy* Range::GetEnemy(const platform::Overlap& a_Overlap) {
    return dynamic_cast<Enemy*>(a_Overlap.m_OtherOwner.Get());
}

void Range::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    if (Enemy* enemy = GetEnemy(a_Overlap)) {
        AddEnemyToRange(*enemy);
    }
}

void Range::OnOverlapEnd(const platform::Overlap& a_Overlap) {
    if (Enemy* enemy = GetEnemy(a_Overlap)) {
        RemoveEnemyFromRange(*enemy);
    }
}

namespace {

// The covered cells as boxes. A compound range takes runs of neighbouring cells in a row as one
// box, so it has a few volumes instead of one per cell and the physics pass has fewer to look at;
// a plain range keeps a box per cell, since it tells its volumes apart.
std::vector<platform::Box> RangeRowBoxes(const std::vector<GridPosition>& a_Cells, int a_Rotation,
                                         bool a_MergeRows) {
    std::vector<GridPosition> cells;
    cells.reserve(a_Cells.size());
    for (const GridPosition cell : a_Cells) {
        cells.push_back(RotateClockwise(cell, a_Rotation));
    }
    // Row by row and left to right: merging looks only at the next cell, and unique removes only
    // neighbouring duplicates.
    std::sort(cells.begin(), cells.end(), [](GridPosition a_A, GridPosition a_B) {
        return a_A.y != a_B.y ? a_A.y < a_B.y : a_A.x < a_B.x;
    });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::vector<platform::Box> boxes;
    for (std::size_t start = 0; start < cells.size();) {
        std::size_t end = start + 1;
        while (a_MergeRows && end < cells.size() && cells[end].y == cells[start].y &&
               cells[end].x == cells[end - 1].x + 1) {
            ++end;
        }
        const float first = static_cast<float>(cells[start].x);
        const float last = static_cast<float>(cells[end - 1].x);
        // Cells -1, 0 and 1 of a row give a centre of 0 and a half width of 1.5: half the distance
        // between the outer cells plus half a cell. A single cell gets 0.5.
        boxes.push_back({{(first + last) * 0.5f, 0.0f, static_cast<float>(cells[start].y)},
                         {(last - first) * 0.5f + 0.5f, Range::kVolumeHalfHeight, 0.5f}});
        start = end;
    }
    return boxes;
}

}  // namespace

void Range::FollowTower(const TileTower& a_Tower) {
    SetPosition(a_Tower.GetPosition());
    platform::OverlapWorld& world = platform::OverlapWorld::Get();
    const std::vector<platform::Box> boxes =
        RangeRowBoxes(m_IncludedPositions, a_Tower.m_Rotation, m_Class == Class::RangeCompound);
    // Equal counts keep the volumes and only reshape them, so the list of enemies and the compound
    // counts stay in use for the overlap calls that follow.
    if (boxes.size() != m_Colliders.size()) {
        // A turn can regroup the cells: new volumes, which learn who is inside afresh.
        for (const platform::VolumeId volume : m_Colliders) {
            world.RemoveVolume(volume);
        }
        m_Colliders.clear();
        m_TargetsInRange.clear();
        // Counts must be gone before the new volumes report their enemies, or they would start too
        // high and never fall back to zero.
        OnVolumesReplaced();
        CombatLayers::SetUpLayerCollisions();
        for (const platform::Box& box : boxes) {
            m_Colliders.push_back(world.AddVolume(*this, box, CombatLayers::kRange));
        }
        return;
    }
    for (std::size_t i = 0; i < m_Colliders.size(); ++i) {
        world.SetBox(m_Colliders[i], boxes[i]);
    }
}

void Range::AddEnemyToRange(Enemy& a_Enemy) {
    // Enemies that died inside never said goodbye; drop them so the list stays short.
    std::erase_if(m_TargetsInRange,
                  [](const platform::Handle<Enemy>& a_Listed) { return !a_Listed.IsAlive(); });
    if (!IsListed(m_TargetsInRange, a_Enemy)) {
        m_TargetsInRange.emplace_back(&a_Enemy);
    }
}

void Range::RemoveEnemyFromRange(const Enemy& a_Enemy) {
    std::erase(m_TargetsInRange, platform::Handle<Enemy>(&a_Enemy));
}

Enemy* Range::GetLowestHealthEnemy() const {
    return GetLowestHealthEnemy(GetAllEnemiesInRange());
}

Enemy* Range::GetLowestHealthEnemy(const std::vector<Enemy*>& a_Enemies) {
    Enemy* best = nullptr;
    for (Enemy* enemy : a_Enemies) {
        // Entries may be null or already down. The strict comparison keeps the earlier of two
        // equal enemies.
        if (enemy && enemy->IsAlive() &&
            (!best || enemy->m_HealthCurrent < best->m_HealthCurrent)) {
            best = enemy;
        }
    }
    return best;
}

Enemy* Range::GetHighestHealthEnemy() const {
    return GetHighestHealthEnemy(GetAllEnemiesInRange());
}

Enemy* Range::GetHighestHealthEnemy(const std::vector<Enemy*>& a_Enemies) {
    Enemy* best = nullptr;
    float bestHealth = 0.0f;
    for (Enemy* enemy : a_Enemies) {
        if (enemy && enemy->IsAlive() && enemy->m_HealthCurrent > bestHealth) {
            best = enemy;
            bestHealth = enemy->m_HealthCurrent;
        }
    }
    return best;
}

std::optional<std::vector<Enemy*>> Range::GetBestEnemies(int a_Amount,
                                                         TargetingMode a_TargetingMode) const {
    // No value means nobody is listed; an empty list means none was asked for or none of those
    // listed can be picked.
    if (m_TargetsInRange.empty()) {
        return std::nullopt;
    }
    std::vector<Enemy*> best;
    if (a_Amount <= 0) {
        return best;
    }
    std::vector<Enemy*> candidates = GetAllEnemiesInRange();
    const bool highest = a_TargetingMode != TargetingMode::LowestHealth;
    // Takes the best, removes it and repeats, so the result is ordered best first. Healths 5, 9
    // and 7 with an amount of 2 give 9 and 7, or 5 and 7 for the lowest. Fewer come back when
    // candidates run out.
    while (static_cast<int>(best.size()) < a_Amount && !candidates.empty()) {
        Enemy* pick =
            highest ? GetHighestHealthEnemy(candidates) : GetLowestHealthEnemy(candidates);
        if (!pick) {
            break;
        }
        best.push_back(pick);
        candidates.erase(std::find(candidates.begin(), candidates.end(), pick));
    }
    return best;
}

std::vector<Enemy*> Range::GetAllEnemiesInRange() const {
    return platform::GetLiveObjects(m_TargetsInRange);
}

bool Range::IsPositionWithinRange(GridPosition a_Position) const {
    const platform::Vec3 point{static_cast<float>(a_Position.x), 0.0f,
                               static_cast<float>(a_Position.y)};
    const platform::OverlapWorld& world = platform::OverlapWorld::Get();
    return std::any_of(m_Colliders.begin(), m_Colliders.end(), [&](platform::VolumeId a_Volume) {
        return world.HasVolume(a_Volume) && world.GetWorldBox(a_Volume).Contains(point);
    });
}

GridPosition Range::GetClosestPositionInRange(GridPosition a_Position,
                                              const TileTower& a_Tower) const {
    const std::vector<GridPosition> cells = GetWorldSpaceRangePositions(a_Tower);
    if (std::find(cells.begin(), cells.end(), a_Position) != cells.end()) {
        return a_Position;
    }
    // Without cells the asked position comes back. The start of 1000 is a ceiling: cells that far
    // or farther are never chosen. From (5, 0), cells (1, 0) and (2, 0) lie 4 and 3 away, so (2,
    // 0) wins; on a tie the earlier cell does.
    GridPosition closest = a_Position;
    int closestDistance = 1000;
    for (const GridPosition cell : cells) {
        const int distance = GridManager::GetManhattanDistance(cell, a_Position);
        if (distance < closestDistance) {
            closest = cell;
            closestDistance = distance;
        }
    }
    return closest;
}

std::vector<GridPosition> Range::GetWorldSpaceRangePositions(const TileTower& a_Tower) const {
    std::vector<GridPosition> cells;
    cells.reserve(m_IncludedPositions.size());
    for (const GridPosition offset : m_IncludedPositions) {
        // The offset turns around the tower, so it is rotated before the tower's cell is added;
        // the other order would swing it around the grid's origin.
        cells.push_back(a_Tower.m_Position + RotateClockwise(offset, a_Tower.m_Rotation));
    }
    return cells;
}

void Range::UpdatRangePreviews(const TileTower& a_Tower) {
    const GridManager& grid = GridManager::Instance();
    m_RoadPreviews.clear();
    for (const GridPosition cell : GetWorldSpaceRangePositions(a_Tower)) {
        // One entry per covered cell, in the order of m_IncludedPositions, so both can be read by
        // the same index.
        m_RoadPreviews.push_back(dynamic_cast<const TilePath*>(grid.GetTileByPosition(cell)) !=
                                 nullptr);
    }
}

void RangeCompound::OnVolumesReplaced() {
    m_Enemies.clear();
}

void RangeCompound::OnOverlapBegin(const platform::Overlap& a_Overlap) {
    Enemy* enemy = GetEnemy(a_Overlap);
    if (!enemy) {
        return;
    }
    const platform::Handle<Enemy> handle(enemy);
    for (Count& count : m_Enemies) {
        if (count.m_Enemy == handle) {
            // Entering box B while still in box A raises the count to 2, leaving A lowers it to 1,
            // and the enemy stays listed until B is left too.
            ++count.m_Volumes;
            return;
        }
    }
    // Enemies that are gone send no last leave, so their counts are dropped whenever a new one
    // arrives.
    std::erase_if(m_Enemies, [](const Count& a_Count) { return !a_Count.m_Enemy.IsAlive(); });
    m_Enemies.push_back({handle, 1});
    AddEnemyToRange(*enemy);
}

void RangeCompound::OnOverlapEnd(const platform::Overlap& a_Overlap) {
    Enemy* enemy = GetEnemy(a_Overlap);
    if (!enemy) {
        return;
    }
    const platform::Handle<Enemy> handle(enemy);
    auto count = std::find_if(m_Enemies.begin(), m_Enemies.end(),
                              [&](const Count& a_Count) { return a_Count.m_Enemy == handle; });
    // A leave without a counted entry, as from before the counts were cleared, changes nothing.
    if (count == m_Enemies.end()) {
        return;
    }
    if (--count->m_Volumes <= 0) {
        m_Enemies.erase(count);
        RemoveEnemyFromRange(*enemy);
    }
}

std::unique_ptr<Range> MakeRangeOfClass(const Range& a_Template) {
    switch (a_Template.m_Class) {
        case Range::Class::Range:
            break;
        case Range::Class::RangeCompound:
            return std::make_unique<RangeCompound>(a_Template);
    }
    // Plain ranges, and values outside the enum, end up here.
    return std::make_unique<Range>(a_Template);
}
