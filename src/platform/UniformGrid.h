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
    // layers a and b can meet only when bit b of a_Meets[a] is set.
    void Build(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
               const std::array<std::uint32_t, kLayers>& a_Meets);
    // The same, for the boxes of the last build or update, on the same layers, of which only
    // those listed (ascending indices) changed: only those that changed cells change buckets,
    // unless a bucket runs full or the cell size or the layer rules changed.
    void Update(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
                const std::array<std::uint32_t, kLayers>& a_Meets,
                std::span<const std::uint32_t> a_Changed);

    // Every pair i < j of built boxes whose layers meet and whose boxes overlap (Aabb::Overlaps),
    // each once, in ascending (i, j) order. Valid until the next call.
    std::span<const Pair> FindOverlaps();

    // Forgets the last build: the next one starts afresh.
    void Clear();

private:
    // Cells a box covers, inclusive, counted from the lowest corner of the whole build.
    struct CellRange {
        std::int32_t m_X0 = 0;
        std::int32_t m_Z0 = 0;
        std::int32_t m_X1 = -1;
        std::int32_t m_Z1 = -1;

        friend bool operator==(const CellRange&, const CellRange&) = default;
    };
    // What pairing reads, kept small so more of it stays in cache.
    struct Item {
        Aabb m_Box;
        std::int32_t m_X0 = 0;
        std::int32_t m_Z0 = 0;
    };
    // How boxes map to cells; fixed from one whole build to the next, so that a moved box is
    // compared against the cells it was put in. Any mapping that never decreases is right: it
    // only decides how well boxes spread over cells.
    struct Geometry {
        float m_OriginX = 0.0f;
        float m_OriginZ = 0.0f;
        double m_Inverse = 1.0;
        std::int32_t m_Columns = 0;
        std::int32_t m_Rows = 0;

        CellRange RangeOf(const Aabb& a_Box) const;
    };

    void Rebuild(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
                 const std::array<std::uint32_t, kLayers>& a_Meets);
    bool Refresh(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Changed);
    std::size_t BucketOf(std::int32_t a_X, std::int32_t a_Z, std::uint32_t a_Slot) const;
    bool Insert(std::uint32_t a_Box, const CellRange& a_Range, std::uint32_t a_Slot);
    void Remove(std::uint32_t a_Box, const CellRange& a_Range, std::uint32_t a_Slot);
    void SortFound();

    float m_CellSize = kDefaultCellSize;
    float m_BuiltCellSize = 0.0f;  // 0 until a whole build
    Geometry m_Geometry;
    std::array<std::uint32_t, kLayers> m_Meets{};
    // Each cell holds one bucket per layer present, so only buckets of layers that meet are
    // paired.
    std::uint32_t m_Slots = 0;
    std::array<std::uint32_t, kLayers> m_SlotMeets{};
    std::vector<Item> m_Items;
    std::vector<CellRange> m_Ranges;
    std::vector<std::uint32_t> m_BoxSlots;
    std::vector<std::uint32_t> m_BucketStart;  // into m_Entries, with room to spare; one extra
    std::vector<std::uint32_t> m_BucketSize;
    std::vector<std::uint32_t> m_Entries;  // box indices
    std::size_t m_FoundCount = 0;
    std::vector<Pair> m_Found;
    std::vector<Pair> m_Sorted;
    std::vector<std::uint32_t> m_Counts;
};

}  // namespace platform
