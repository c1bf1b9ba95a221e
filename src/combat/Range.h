#pragma once

#include <cstdint>
#include <vector>

#include "grid/GridPosition.h"
#include "platform/Object.h"

// A range template: the cells a tower attacks, one unit volume per cell.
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

    Class m_Class = Class::Range;
    // The next bigger range (high ground, range-increase towers), or none.
    const Range* m_RangeUpgrade = nullptr;
    // Covered cells relative to the tower, before its rotation.
    std::vector<GridPosition> m_IncludedPositions;
};
