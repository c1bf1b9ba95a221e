#pragma once

#include <algorithm>
#include <array>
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
    // the island never see each other. Evaluated whole, without early outs: it runs in the
    // grid's innermost loop, where guessed branches cost more than the comparisons.
    bool Overlaps(const Aabb& a_Other) const {
        return (m_Min.x < a_Other.m_Max.x) & (a_Other.m_Min.x < m_Max.x) &
               (m_Min.y < a_Other.m_Max.y) & (a_Other.m_Min.y < m_Max.y) &
               (m_Min.z < a_Other.m_Max.z) & (a_Other.m_Min.z < m_Max.z);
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
    static constexpr int kLayers = 32;

    struct Pair {
        std::uint32_t m_First = 0;
        std::uint32_t m_Second = 0;
    };

    // A size that is not positive and finite is refused with a warning.
    void SetCellSize(float a_CellSize);
    float GetCellSize() const { return m_CellSize; }

    // Buckets the boxes; every coordinate must be finite. Each box has a layer (0..31); boxes of
    // layers a and b can meet only when bit b of a_Meets[a] is set. When the boxes spread so far
    // that the cells would outnumber them by far, cells are doubled in size for this build.
    void Build(std::span<const Aabb> a_Boxes, std::span<const std::uint8_t> a_Layers,
               const std::array<std::uint32_t, kLayers>& a_Meets);

    // Every pair i < j of built boxes whose layers meet and whose boxes overlap (Aabb::Overlaps),
    // each once, in ascending (i, j) order. Valid until the next call.
    std::span<const Pair> FindOverlaps();

private:
    // Cells a box covers, inclusive, relative to the build's first column and row.
    struct CellRange {
        std::int32_t m_X0 = 0;
        std::int32_t m_Z0 = 0;
        std::int32_t m_X1 = -1;
        std::int32_t m_Z1 = -1;
    };
    struct Item {
        Aabb m_Box;
        CellRange m_Range;
    };

    void CollectCell(std::int32_t a_X, std::int32_t a_Z);
    void SortFound();

    float m_CellSize = kDefaultCellSize;
    std::int32_t m_Columns = 0;
    std::int32_t m_Rows = 0;
    std::vector<Item> m_Items;
    // Each cell holds one bucket per layer present, so only buckets of layers that meet are
    // paired.
    std::int32_t m_Slots = 0;
    std::array<std::uint32_t, kLayers> m_SlotMeets{};
    std::vector<std::uint32_t> m_BucketStart;  // into m_Entries; one extra at the end
    std::vector<std::uint32_t> m_Cursor;
    std::vector<std::uint32_t> m_Entries;  // box indices, ascending within each bucket
    std::size_t m_FoundCount = 0;
    std::vector<Pair> m_Found;
    std::vector<Pair> m_Sorted;
    std::vector<std::uint32_t> m_Counts;
};

}  // namespace platform
