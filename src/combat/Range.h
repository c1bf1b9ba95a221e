#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "grid/GridPosition.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/OverlapWorld.h"

class Enemy;
class TileTower;

// The attack area of a tower: volumes over its covered cells, a child of the tower. Templates
// are plain data naming their family; a tower's live range is made as that family's class
// (MakeRangeOfClass). The range lists the enemies inside in order of entry and answers the
// towers' target queries.
class Range : public platform::Object {
public:
    PLATFORM_OBJECT(Range)
    using Object::Object;

    enum class Class : std::int32_t {
        Range,
        // Counts the volumes an enemy overlaps, so crossing from cell to cell keeps it listed.
        RangeCompound,
    };
    enum class TargetingMode : std::int32_t { LowestHealth = 0, HighestHealth = 1 };

    // Height of the volumes: they reach every enemy walking on any road.
    static constexpr float kVolumeHalfHeight = 2.0f;

    Class m_Class = Class::Range;
    // The next bigger range (high ground, range-increase towers), or none.
    const Range* m_RangeUpgrade = nullptr;
    // Covered cells relative to the tower, before its rotation.
    std::vector<GridPosition> m_IncludedPositions;

    // State of a live range.
    // In order of entry; entries may name enemies that are gone, and every query skips them.
    std::vector<platform::Handle<Enemy>> m_TargetsInRange;
    // One box per run of neighbouring covered cells in a row.
    std::vector<platform::VolumeId> m_Colliders;
    bool m_IsRangeDisplayShown = false;
    // One entry per included position: whether the covered cell holds a road.
    std::vector<bool> m_RoadPreviews;

    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
    void OnOverlapEnd(const platform::Overlap& a_Overlap) override;
    virtual void SetRangeDispalyEnabled(bool a_Enabled) { m_IsRangeDisplayShown = a_Enabled; }

    // Puts the volumes on the tower's cell, turned with it. Again after every move or turn.
    void FollowTower(const TileTower& a_Tower);

    void AddEnemyToRange(Enemy& a_Enemy);
    void RemoveEnemyFromRange(const Enemy& a_Enemy);
    // Ties go to the earliest entry.
    Enemy* GetLowestHealthEnemy() const;
    static Enemy* GetLowestHealthEnemy(const std::vector<Enemy*>& a_Enemies);
    // Ties go to the earliest entry; an enemy without health is never chosen.
    Enemy* GetHighestHealthEnemy() const;
    static Enemy* GetHighestHealthEnemy(const std::vector<Enemy*>& a_Enemies);
    // The best few, best first; none when nobody entered, empty for a count of 0 or less.
    std::optional<std::vector<Enemy*>> GetBestEnemies(int a_Amount,
                                                      TargetingMode a_TargetingMode) const;
    std::vector<Enemy*> GetAllEnemiesInRange() const;
    // Whether the cell's centre lies in one of the volumes.
    bool IsPositionWithinRange(GridPosition a_Position) const;
    // The covered cell nearest to a_Position (Manhattan), a_Position itself when covered.
    GridPosition GetClosestPositionInRange(GridPosition a_Position, const TileTower& a_Tower) const;
    // The covered cells on the grid, in the order of the included positions.
    std::vector<GridPosition> GetWorldSpaceRangePositions(const TileTower& a_Tower) const;
    // Marks which covered cells hold roads.
    void UpdatRangePreviews(const TileTower& a_Tower);

protected:
    static Enemy* GetEnemy(const platform::Overlap& a_Overlap);
    // The volumes were made anew; what was counted against the old ones goes.
    virtual void OnVolumesReplaced() {}
};

class RangeCompound : public Range {
public:
    PLATFORM_OBJECT(RangeCompound)
    explicit RangeCompound(const Range& a_Template) : Range(a_Template) {}

    struct Count {
        platform::Handle<Enemy> m_Enemy;
        int m_Volumes = 0;
    };
    // How many of the range's volumes each listed enemy overlaps.
    std::vector<Count> m_Enemies;

    void OnOverlapBegin(const platform::Overlap& a_Overlap) override;
    void OnOverlapEnd(const platform::Overlap& a_Overlap) override;

protected:
    void OnVolumesReplaced() override;
};

// A live range of the template's family.
std::unique_ptr<Range> MakeRangeOfClass(const Range& a_Template);
