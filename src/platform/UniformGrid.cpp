#include "platform/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

// Groups of pairs longer than this are sorted, not insertion-sorted.
constexpr std::size_t kLargeGroup = 16;

// Enough buckets for a well spread scene, few enough that clearing them stays cheap.
std::size_t BucketBudget(std::size_t a_Boxes) {
    return std::max<std::size_t>(4096, 4 * a_Boxes);
}

// The largest float below a finite value. In plain integer steps: coordinates take either sign
// at random, and a branch on it would be guessed badly.
float FloatBelow(float a_Value) {
    const auto bits = std::bit_cast<std::uint32_t>(a_Value);
    // Negative values (and both zeros) step one away from zero, positive ones one towards it; both
    // zeros end on the smallest negative value.
    const auto zero = static_cast<std::uint32_t>((bits << 1) == 0);
    const std::uint32_t away = (bits >> 31) | zero;
    return std::bit_cast<float>((bits + (away << 1) - 1) | (zero << 31));
}

}  // namespace

void UniformGrid::SetCellSize(float a_CellSize) {
    if (!std::isfinite(a_CellSize) || a_CellSize <= 0.0f) {
        Log::Warning("Overlap grid: cell size " + std::to_string(a_CellSize) +
                     " is not a positive size; keeping " + std::to_string(m_CellSize));
        return;
    }
    m_CellSize = a_CellSize;
}

// A box runs from the cell of its near face to the cell of the last float short of its far face.
// Overlaps are strict, so two overlapping boxes both reach the cell of the larger near face,
// which lies below both far faces; and a unit box on a cell border sits in one cell, not two.
inline UniformGrid::CellRange UniformGrid::Geometry::RangeOf(const Aabb& a_Box) const {
    // In doubles no distance overflows, however far out a box lies.
    const auto cell = [this](float a_Value, float a_Origin, std::int32_t a_Count) {
        const double offset = (static_cast<double>(a_Value) - a_Origin) * m_Inverse;
        return static_cast<std::int32_t>(std::clamp(offset, 0.0, a_Count - 1.0));
    };
    const std::int32_t x0 = cell(a_Box.m_Min.x, m_OriginX, m_Columns);
    const std::int32_t z0 = cell(a_Box.m_Min.z, m_OriginZ, m_Rows);
    return {x0, z0, std::max(x0, cell(FloatBelow(a_Box.m_Max.x), m_OriginX, m_Columns)),
            std::max(z0, cell(FloatBelow(a_Box.m_Max.z), m_OriginZ, m_Rows))};
}

void UniformGrid::Build(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
                        const std::array<std::uint32_t, kLayers>& a_Meets) {
    Rebuild(a_Boxes, a_Layers, a_Meets);
}

void UniformGrid::Update(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
                         const std::array<std::uint32_t, kLayers>& a_Meets,
                         std::span<const std::uint32_t> a_Changed) {
    const bool refresh =
        m_BuiltCellSize == m_CellSize && m_Items.size() == a_Boxes.size() && m_Meets == a_Meets;
    if (!refresh || !Refresh(a_Boxes, a_Changed)) {
        Rebuild(a_Boxes, a_Layers, a_Meets);
    }
}

void UniformGrid::Clear() {
    m_Items.clear();
    m_BuiltCellSize = 0.0f;
}

void UniformGrid::Rebuild(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Layers,
                          const std::array<std::uint32_t, kLayers>& a_Meets) {
    m_Items.clear();
    m_Entries.clear();
    m_Geometry = {};
    m_Slots = 0;
    m_Meets = a_Meets;
    m_BuiltCellSize = m_CellSize;
    if (a_Boxes.empty()) {
        return;
    }

    // Layers present get consecutive slots; each layer's mask is turned into a mask of slots.
    std::uint32_t present = 0;
    for (const std::uint32_t layer : a_Layers) {
        present |= 1u << layer;
    }
    std::array<std::uint32_t, kLayers> slotOf{};
    for (int layer = 0; layer < kLayers; ++layer) {
        if ((present >> layer) & 1u) {
            slotOf[layer] = m_Slots++;
        }
    }
    m_SlotMeets.fill(0);
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int other = 0; other < kLayers; ++other) {
            if ((present >> layer) & (present >> other) & (a_Meets[layer] >> other) & 1u) {
                m_SlotMeets[slotOf[layer]] |= 1u << slotOf[other];
            }
        }
    }

    float minX = a_Boxes[0].m_Min.x;
    float minZ = a_Boxes[0].m_Min.z;
    float maxX = a_Boxes[0].m_Max.x;
    float maxZ = a_Boxes[0].m_Max.z;
    for (const Aabb& box : a_Boxes) {
        minX = std::min(minX, box.m_Min.x);
        minZ = std::min(minZ, box.m_Min.z);
        maxX = std::max(maxX, box.m_Max.x);
        maxZ = std::max(maxZ, box.m_Max.z);
    }
    const double spanX = static_cast<double>(maxX) - minX;
    const double spanZ = static_cast<double>(maxZ) - minZ;
    const double budget = static_cast<double>(BucketBudget(a_Boxes.size())) / m_Slots;
    double inverse = 1.0 / m_CellSize;
    while ((std::floor(spanX * inverse) + 1.0) * (std::floor(spanZ * inverse) + 1.0) > budget) {
        inverse *= 0.5;
    }
    m_Geometry = {minX, minZ, inverse, static_cast<std::int32_t>(std::floor(spanX * inverse)) + 1,
                  static_cast<std::int32_t>(std::floor(spanZ * inverse)) + 1};
    const std::size_t bucketCount =
        static_cast<std::size_t>(m_Geometry.m_Columns) * m_Geometry.m_Rows * m_Slots;

    // Counting sort of (bucket, box) entries. A box no wider than a cell covers at most 2 x 2
    // cells; those are counted and filled with flags instead of loops, whose lengths would be
    // guessed badly. Plain locals and pointers: stores into the tables could otherwise alias the
    // sizes, which the compiler would then read again after every store.
    const Geometry geometry = m_Geometry;
    const std::size_t slots = m_Slots;
    const std::size_t rowStep = static_cast<std::size_t>(geometry.m_Columns) * slots;
    const auto bucketOf = [&geometry, slots](std::int32_t a_X, std::int32_t a_Z,
                                             std::size_t a_Slot) {
        return (static_cast<std::size_t>(a_Z) * geometry.m_Columns + a_X) * slots + a_Slot;
    };
    m_BucketSize.assign(bucketCount, 0);
    m_Items.resize(a_Boxes.size());
    m_Ranges.resize(a_Boxes.size());
    m_BoxSlots.resize(a_Boxes.size());
    std::uint32_t* const sizes = m_BucketSize.data();
    Item* const items = m_Items.data();
    CellRange* const ranges = m_Ranges.data();
    std::uint32_t* const boxSlots = m_BoxSlots.data();
    const std::size_t boxCount = a_Boxes.size();
    for (std::size_t index = 0; index < boxCount; ++index) {
        const Aabb& box = a_Boxes[index];
        const CellRange range = geometry.RangeOf(box);
        const std::uint32_t slot = slotOf[a_Layers[index]];
        items[index] = {box, range.m_X0, range.m_Z0};
        ranges[index] = range;
        boxSlots[index] = slot;
        const auto wide = static_cast<std::uint32_t>(range.m_X1 - range.m_X0);
        const auto deep = static_cast<std::uint32_t>(range.m_Z1 - range.m_Z0);
        if (wide <= 1 && deep <= 1) {
            const std::size_t first = bucketOf(range.m_X0, range.m_Z0, slot);
            sizes[first] += 1;
            sizes[first + wide * slots] += wide;
            sizes[first + deep * rowStep] += deep;
            sizes[first + wide * slots + deep * rowStep] += wide & deep;
            continue;
        }
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                ++sizes[bucketOf(x, z, slot)];
            }
        }
    }
    // Each bucket gets room for a few more, so boxes that move to a neighbouring cell rarely
    // force a whole build.
    m_BucketStart.resize(bucketCount + 1);
    std::uint32_t* const starts = m_BucketStart.data();
    std::uint32_t room = 0;
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
        starts[bucket] = room;
        room += sizes[bucket] + sizes[bucket] / 2 + 4;
        sizes[bucket] = 0;
    }
    starts[bucketCount] = room;
    // One spare entry at the end takes the writes of cells a small box does not cover.
    const std::uint32_t spare = room;
    m_Entries.resize(room + 1);
    std::uint32_t* const entries = m_Entries.data();
    const auto place = [entries, starts, sizes, spare](
                           std::size_t a_Bucket, std::uint32_t a_Covered, std::uint32_t a_Index) {
        entries[a_Covered ? starts[a_Bucket] + sizes[a_Bucket] : spare] = a_Index;
        sizes[a_Bucket] += a_Covered;
    };
    for (std::uint32_t index = 0; index < boxCount; ++index) {
        const CellRange range = ranges[index];
        const std::uint32_t slot = boxSlots[index];
        const auto wide = static_cast<std::uint32_t>(range.m_X1 - range.m_X0);
        const auto deep = static_cast<std::uint32_t>(range.m_Z1 - range.m_Z0);
        if (wide <= 1 && deep <= 1) {
            const std::size_t first = bucketOf(range.m_X0, range.m_Z0, slot);
            place(first, 1, index);
            place(first + wide * slots, wide, index);
            place(first + deep * rowStep, deep, index);
            place(first + wide * slots + deep * rowStep, wide & deep, index);
            continue;
        }
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                place(bucketOf(x, z, slot), 1, index);
            }
        }
    }
}

// Keeps the buckets and moves only the changed boxes whose cells changed. False when a bucket ran
// full: the buckets are then half moved, and a whole build must follow.
bool UniformGrid::Refresh(std::span<const Aabb> a_Boxes, std::span<const std::uint32_t> a_Changed) {
    const Geometry geometry = m_Geometry;
    Item* const items = m_Items.data();
    CellRange* const ranges = m_Ranges.data();
    for (const std::uint32_t index : a_Changed) {
        const CellRange range = geometry.RangeOf(a_Boxes[index]);
        items[index].m_Box = a_Boxes[index];
        items[index].m_X0 = range.m_X0;
        items[index].m_Z0 = range.m_Z0;
        if (range == ranges[index]) {
            continue;
        }
        Remove(index, ranges[index], m_BoxSlots[index]);
        if (!Insert(index, range, m_BoxSlots[index])) {
            return false;
        }
        ranges[index] = range;
    }
    return true;
}

std::size_t UniformGrid::BucketOf(std::int32_t a_X, std::int32_t a_Z, std::uint32_t a_Slot) const {
    return (static_cast<std::size_t>(a_Z) * m_Geometry.m_Columns + a_X) * m_Slots + a_Slot;
}

bool UniformGrid::Insert(std::uint32_t a_Box, const CellRange& a_Range, std::uint32_t a_Slot) {
    for (std::int32_t z = a_Range.m_Z0; z <= a_Range.m_Z1; ++z) {
        for (std::int32_t x = a_Range.m_X0; x <= a_Range.m_X1; ++x) {
            const std::size_t bucket = BucketOf(x, z, a_Slot);
            const std::uint32_t at = m_BucketStart[bucket] + m_BucketSize[bucket];
            if (at == m_BucketStart[bucket + 1]) {
                return false;
            }
            m_Entries[at] = a_Box;
            ++m_BucketSize[bucket];
        }
    }
    return true;
}

void UniformGrid::Remove(std::uint32_t a_Box, const CellRange& a_Range, std::uint32_t a_Slot) {
    for (std::int32_t z = a_Range.m_Z0; z <= a_Range.m_Z1; ++z) {
        for (std::int32_t x = a_Range.m_X0; x <= a_Range.m_X1; ++x) {
            const std::size_t bucket = BucketOf(x, z, a_Slot);
            std::uint32_t* const begin = m_Entries.data() + m_BucketStart[bucket];
            std::uint32_t* const end = begin + m_BucketSize[bucket];
            std::uint32_t* const at = std::find(begin, end, a_Box);
            if (at != end) {
                // Order inside a bucket does not matter: pairs are sorted at the end.
                *at = *(end - 1);
                --m_BucketSize[bucket];
            }
        }
    }
}

// Pairs up, cell by cell, the buckets whose layers meet. A pair is kept only in the first cell
// both boxes cover, so once. Every candidate is written and kept by a flag: the outcome of the
// tests cannot be guessed, and a guessed branch costs more than the tests.
std::span<const UniformGrid::Pair> UniformGrid::FindOverlaps() {
    const auto slots = static_cast<std::size_t>(m_Slots);
    const std::uint32_t* const entries = m_Entries.data();
    const Item* const items = m_Items.data();
    std::size_t found = 0;
    Pair* out = m_Found.data();
    const auto test = [&](std::uint32_t a_A, std::uint32_t a_B, std::int32_t a_X,
                          std::int32_t a_Z) {
        const Item& first = items[a_A];
        const Item& second = items[a_B];
        // Tested and counted without a branch: the pair is kept by moving past it.
        const auto homeX = static_cast<std::size_t>(std::max(first.m_X0, second.m_X0) == a_X);
        const auto homeZ = static_cast<std::size_t>(std::max(first.m_Z0, second.m_Z0) == a_Z);
        const auto overlaps = static_cast<std::size_t>(first.m_Box.Overlaps(second.m_Box));
        out[found] = {std::min(a_A, a_B), std::max(a_A, a_B)};
        found += homeX & homeZ & overlaps;
    };
    for (std::int32_t z = 0; z < m_Geometry.m_Rows; ++z) {
        for (std::int32_t x = 0; x < m_Geometry.m_Columns; ++x) {
            const std::size_t cell = static_cast<std::size_t>(z) * m_Geometry.m_Columns + x;
            const std::uint32_t* const starts = m_BucketStart.data() + cell * slots;
            const std::uint32_t* const sizes = m_BucketSize.data() + cell * slots;
            for (std::size_t slot = 0; slot < slots; ++slot) {
                const std::uint32_t begin = starts[slot];
                const std::uint32_t end = begin + sizes[slot];
                if (begin == end) {
                    continue;
                }
                // Each pair of buckets once: this one with itself and with the later ones it
                // meets.
                for (std::uint32_t others = m_SlotMeets[slot] & (~0u << slot); others != 0;
                     others &= others - 1) {
                    const auto other = static_cast<std::size_t>(std::countr_zero(others));
                    const std::uint32_t otherBegin = starts[other];
                    const std::uint32_t otherEnd = otherBegin + sizes[other];
                    const std::size_t most =
                        found + static_cast<std::size_t>(end - begin) * (otherEnd - otherBegin);
                    if (most > m_Found.size()) {
                        m_Found.resize(2 * most);
                        out = m_Found.data();
                    }
                    if (other == slot) {
                        for (std::uint32_t a = begin; a + 1 < end; ++a) {
                            for (std::uint32_t b = a + 1; b < end; ++b) {
                                test(entries[a], entries[b], x, z);
                            }
                        }
                        continue;
                    }
                    for (std::uint32_t a = begin; a < end; ++a) {
                        for (std::uint32_t b = otherBegin; b < otherEnd; ++b) {
                            test(entries[a], entries[b], x, z);
                        }
                    }
                }
            }
        }
    }
    m_FoundCount = found;
    SortFound();
    return {m_Sorted.data(), m_FoundCount};
}

// Cells hand out pairs in no useful order. A counting sort by the first index puts them in
// groups, in time linear in boxes and pairs; a box overlaps few others, so sorting each group by
// the second index is quick.
void UniformGrid::SortFound() {
    m_Sorted.resize(std::max(m_Sorted.size(), m_FoundCount));
    const std::size_t boxes = m_Items.size();
    m_Counts.assign(boxes + 1, 0);
    for (std::size_t index = 0; index < m_FoundCount; ++index) {
        ++m_Counts[m_Found[index].m_First + 1];
    }
    for (std::size_t box = 0; box < boxes; ++box) {
        m_Counts[box + 1] += m_Counts[box];
    }
    for (std::size_t index = 0; index < m_FoundCount; ++index) {
        m_Sorted[m_Counts[m_Found[index].m_First]++] = m_Found[index];
    }
    // Each group by the second index: straight insertion for the usual few, a real sort for a box
    // that overlaps many (a wide trigger).
    Pair* const sorted = m_Sorted.data();
    const auto bySecond = [](const Pair& a_A, const Pair& a_B) {
        return a_A.m_Second < a_B.m_Second;
    };
    for (std::size_t begin = 0; begin < m_FoundCount;) {
        std::size_t end = begin + 1;
        while (end < m_FoundCount && sorted[end].m_First == sorted[begin].m_First) {
            ++end;
        }
        if (end - begin > kLargeGroup) {
            std::sort(sorted + begin, sorted + end, bySecond);
        } else {
            for (std::size_t index = begin + 1; index < end; ++index) {
                const Pair pair = sorted[index];
                std::size_t at = index;
                for (; at > begin && bySecond(pair, sorted[at - 1]); --at) {
                    sorted[at] = sorted[at - 1];
                }
                sorted[at] = pair;
            }
        }
        begin = end;
    }
}

}  // namespace platform
