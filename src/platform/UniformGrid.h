#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Transform.h"

namespace platform {

// A box in world space.
struct Aabb {
    Vec3 m_Min;
    Vec3 m_Max;

    // Strict: boxes that only touch on a face do not overlap, so volumes on neighbouring cells of
    // the island never see each other.
    bool Overlaps(const Aabb& a_Other) const {
        return m_Min.x < a_Other.m_Max.x && a_Other.m_Min.x < m_Max.x &&
               m_Min.y < a_Other.m_Max.y && a_Other.m_Min.y < m_Max.y &&
               m_Min.z < a_Other.m_Max.z && a_Other.m_Min.z < m_Max.z;
    }

    // Inclusive: a point on a face is inside.
    bool Contains(Vec3 a_Point) const {
        return m_Min.x <= a_Point.x && a_Point.x <= m_Max.x && m_Min.y <= a_Point.y &&
               a_Point.y <= m_Max.y && m_Min.z <= a_Point.z && a_Point.z <= m_Max.z;
    }
};

// Broadphase of the overlap world: boxes go into every square cell they cover. Cells span x and z
// only: the island is flat, so height is left to the exact test. Storage is kept from build to
// build, so a steady scene allocates nothing.
class UniformGrid {
public:
    static constexpr float kDefaultCellSize = 2.0f;

    // A size that is not positive and finite is refused with a warning.
    void SetCellSize(float a_CellSize);
    float GetCellSize() const { return m_CellSize; }

    // Buckets the boxes; every coordinate must be finite. When the boxes spread so far that the
    // cells would outnumber the boxes by far, cells are doubled in size for this build.
    void Build(std::span<const Aabb> a_Boxes);

    // Calls a_Visit(i, j) once for every pair i < j of built boxes that share a cell, in
    // ascending (i, j) order. Sharing a cell does not mean overlapping: the caller tests exactly.
    template <class F>
    void ForEachCandidate(F&& a_Visit);

private:
    // Cells a box covers, inclusive, relative to the build's first column and row.
    struct CellRange {
        std::int32_t m_X0 = 0;
        std::int32_t m_Z0 = 0;
        std::int32_t m_X1 = -1;
        std::int32_t m_Z1 = -1;
    };

    float m_CellSize = kDefaultCellSize;
    std::int32_t m_Columns = 0;
    std::vector<CellRange> m_Ranges;
    std::vector<std::uint32_t> m_CellStart;  // per cell, into m_Entries; one extra at the end
    std::vector<std::uint32_t> m_Cursor;
    std::vector<std::uint32_t> m_Entries;  // box indices, ascending within each cell
    std::vector<std::uint32_t> m_Scratch;
};

template <class F>
void UniformGrid::ForEachCandidate(F&& a_Visit) {
    const auto count = static_cast<std::uint32_t>(m_Ranges.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const CellRange range = m_Ranges[i];
        m_Scratch.clear();
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                const auto cell = static_cast<std::size_t>(z) * m_Columns + x;
                const std::uint32_t* begin = m_Entries.data() + m_CellStart[cell];
                const std::uint32_t* end = m_Entries.data() + m_CellStart[cell + 1];
                for (const std::uint32_t* it = std::upper_bound(begin, end, i); it != end; ++it) {
                    const CellRange& other = m_Ranges[*it];
                    // A pair is reported only in the first cell both cover, so once.
                    if (std::max(range.m_X0, other.m_X0) == x &&
                        std::max(range.m_Z0, other.m_Z0) == z) {
                        m_Scratch.push_back(*it);
                    }
                }
            }
        }
        std::sort(m_Scratch.begin(), m_Scratch.end());
        for (const std::uint32_t j : m_Scratch) {
            a_Visit(i, j);
        }
    }
}

}  // namespace platform
