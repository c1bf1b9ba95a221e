#include "platform/UniformGrid.h"

#include <bit>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

// Enough buckets for a well spread scene, few enough that clearing them stays cheap.
std::size_t BucketBudget(std::size_t a_Boxes) {
    return std::max<std::size_t>(4096, 4 * a_Boxes);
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

void UniformGrid::Build(std::span<const Aabb> a_Boxes, std::span<const std::uint8_t> a_Layers,
                        const std::array<std::uint32_t, kLayers>& a_Meets) {
    m_Items.clear();
    m_Entries.clear();
    m_Columns = 0;
    m_Rows = 0;
    m_Slots = 0;
    if (a_Boxes.empty()) {
        return;
    }

    // Layers present get consecutive slots; each layer's mask is turned into a mask of slots.
    std::uint32_t present = 0;
    for (const std::uint8_t layer : a_Layers) {
        present |= 1u << layer;
    }
    std::array<std::uint8_t, kLayers> slotOf{};
    for (int layer = 0; layer < kLayers; ++layer) {
        if ((present >> layer) & 1u) {
            slotOf[layer] = static_cast<std::uint8_t>(m_Slots++);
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

    // Cells count from the lowest corner. In doubles no distance overflows, however far out a box
    // lies; any mapping that never decreases puts overlapping boxes in a shared cell.
    const double spanX = static_cast<double>(maxX) - minX;
    const double spanZ = static_cast<double>(maxZ) - minZ;
    const double budget = static_cast<double>(BucketBudget(a_Boxes.size())) / m_Slots;
    double inverse = 1.0 / m_CellSize;
    double columns = std::floor(spanX * inverse) + 1.0;
    double rows = std::floor(spanZ * inverse) + 1.0;
    while (columns * rows > budget) {
        inverse *= 0.5;
        columns = std::floor(spanX * inverse) + 1.0;
        rows = std::floor(spanZ * inverse) + 1.0;
    }
    m_Columns = static_cast<std::int32_t>(columns);
    m_Rows = static_cast<std::int32_t>(rows);
    const auto cellCount = static_cast<std::size_t>(m_Columns) * static_cast<std::size_t>(rows);
    const std::size_t bucketCount = cellCount * m_Slots;
    const auto cell = [inverse](float a_Value, float a_Low, double a_Count) {
        const double offset = (static_cast<double>(a_Value) - a_Low) * inverse;
        return static_cast<std::int32_t>(std::min(offset, a_Count - 1.0));
    };

    // Counting sort of (bucket, box) entries: boxes are visited in order, so each bucket lists
    // its boxes in ascending order. A box no wider than a cell covers at most 2 x 2 cells; those
    // are counted and filled with flags instead of loops, whose lengths would be guessed badly.
    m_BucketStart.assign(bucketCount + 1, 0);
    m_Items.resize(a_Boxes.size());
    const std::size_t rowStep = static_cast<std::size_t>(m_Columns) * m_Slots;
    const auto bucketOf = [this](std::int32_t a_X, std::int32_t a_Z, std::size_t a_Slot) {
        return (static_cast<std::size_t>(a_Z) * m_Columns + a_X) * m_Slots + a_Slot;
    };
    for (std::size_t index = 0; index < a_Boxes.size(); ++index) {
        const Aabb& box = a_Boxes[index];
        const CellRange range{cell(box.m_Min.x, minX, columns), cell(box.m_Min.z, minZ, rows),
                              cell(box.m_Max.x, minX, columns), cell(box.m_Max.z, minZ, rows)};
        m_Items[index] = {box, range};
        const std::size_t slot = slotOf[a_Layers[index]] + 1;
        const auto wide = static_cast<std::uint32_t>(range.m_X1 - range.m_X0);
        const auto deep = static_cast<std::uint32_t>(range.m_Z1 - range.m_Z0);
        if (wide <= 1 && deep <= 1) {
            const std::size_t first = bucketOf(range.m_X0, range.m_Z0, slot);
            m_BucketStart[first] += 1;
            m_BucketStart[first + wide * m_Slots] += wide;
            m_BucketStart[first + deep * rowStep] += deep;
            m_BucketStart[first + wide * m_Slots + deep * rowStep] += wide & deep;
            continue;
        }
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                ++m_BucketStart[bucketOf(x, z, slot)];
            }
        }
    }
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
        m_BucketStart[bucket + 1] += m_BucketStart[bucket];
    }
    // One spare entry at the end takes the writes of cells a small box does not cover.
    const std::uint32_t spare = m_BucketStart[bucketCount];
    m_Entries.resize(spare + 1);
    m_Cursor.assign(m_BucketStart.begin(), m_BucketStart.end() - 1);
    const auto place = [this, spare](std::size_t a_Bucket, std::uint32_t a_Covered,
                                     std::uint32_t a_Index) {
        m_Entries[a_Covered ? m_Cursor[a_Bucket] : spare] = a_Index;
        m_Cursor[a_Bucket] += a_Covered;
    };
    for (std::uint32_t index = 0; index < m_Items.size(); ++index) {
        const CellRange& range = m_Items[index].m_Range;
        const std::size_t slot = slotOf[a_Layers[index]];
        const auto wide = static_cast<std::uint32_t>(range.m_X1 - range.m_X0);
        const auto deep = static_cast<std::uint32_t>(range.m_Z1 - range.m_Z0);
        if (wide <= 1 && deep <= 1) {
            const std::size_t first = bucketOf(range.m_X0, range.m_Z0, slot);
            place(first, 1, index);
            place(first + wide * m_Slots, wide, index);
            place(first + deep * rowStep, deep, index);
            place(first + wide * m_Slots + deep * rowStep, wide & deep, index);
            continue;
        }
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                place(bucketOf(x, z, slot), 1, index);
            }
        }
    }
}

std::span<const UniformGrid::Pair> UniformGrid::FindOverlaps() {
    m_FoundCount = 0;
    for (std::int32_t z = 0; z < m_Rows; ++z) {
        for (std::int32_t x = 0; x < m_Columns; ++x) {
            CollectCell(x, z);
        }
    }
    SortFound();
    return {m_Sorted.data(), m_FoundCount};
}

// Pairs up the buckets of one cell whose layers meet. A pair is kept only in the first cell both
// boxes cover, so once. Every candidate is written and kept by a flag: the outcome of the tests
// cannot be guessed, and a guessed branch costs more than the tests.
void UniformGrid::CollectCell(std::int32_t a_X, std::int32_t a_Z) {
    const std::size_t cell = static_cast<std::size_t>(a_Z) * m_Columns + a_X;
    const std::uint32_t* const buckets = m_BucketStart.data() + cell * m_Slots;
    const std::uint32_t* const entries = m_Entries.data();
    const auto test = [&](std::uint32_t a_A, std::uint32_t a_B) {
        const Item& first = m_Items[a_A];
        const Item& second = m_Items[a_B];
        const bool home = (std::max(first.m_Range.m_X0, second.m_Range.m_X0) == a_X) &
                          (std::max(first.m_Range.m_Z0, second.m_Range.m_Z0) == a_Z);
        m_Found[m_FoundCount] = {std::min(a_A, a_B), std::max(a_A, a_B)};
        m_FoundCount += home & first.m_Box.Overlaps(second.m_Box);
    };
    for (std::int32_t slot = 0; slot < m_Slots; ++slot) {
        const std::uint32_t begin = buckets[slot];
        const std::uint32_t end = buckets[slot + 1];
        if (begin == end) {
            continue;
        }
        // Each pair of buckets once: this one with itself and with the later ones it meets.
        const std::uint32_t later = m_SlotMeets[slot] & (~0u << slot);
        for (std::uint32_t others = later; others != 0; others &= others - 1) {
            const int other = std::countr_zero(others);
            const std::uint32_t otherBegin = buckets[other];
            const std::uint32_t otherEnd = buckets[other + 1];
            const std::size_t most =
                m_FoundCount + static_cast<std::size_t>(end - begin) * (otherEnd - otherBegin);
            if (most > m_Found.size()) {
                m_Found.resize(most);
            }
            if (other == slot) {
                for (std::uint32_t a = begin; a + 1 < end; ++a) {
                    for (std::uint32_t b = a + 1; b < end; ++b) {
                        test(entries[a], entries[b]);
                    }
                }
                continue;
            }
            for (std::uint32_t a = begin; a < end; ++a) {
                for (std::uint32_t b = otherBegin; b < otherEnd; ++b) {
                    test(entries[a], entries[b]);
                }
            }
        }
    }
}

// Cells hand out pairs in no useful order; two stable counting sorts, by the second index and
// then by the first, put them in ascending order in time linear in boxes and pairs.
void UniformGrid::SortFound() {
    m_Sorted.resize(std::max(m_Sorted.size(), m_FoundCount));
    const std::size_t boxes = m_Items.size();
    const auto pass = [this, boxes](const std::vector<Pair>& a_From, std::vector<Pair>& a_To,
                                    auto a_Key) {
        m_Counts.assign(boxes + 1, 0);
        for (std::size_t index = 0; index < m_FoundCount; ++index) {
            ++m_Counts[a_Key(a_From[index]) + 1];
        }
        for (std::size_t box = 0; box < boxes; ++box) {
            m_Counts[box + 1] += m_Counts[box];
        }
        for (std::size_t index = 0; index < m_FoundCount; ++index) {
            a_To[m_Counts[a_Key(a_From[index])]++] = a_From[index];
        }
    };
    pass(m_Found, m_Sorted, [](const Pair& a_Pair) { return a_Pair.m_Second; });
    pass(m_Sorted, m_Found, [](const Pair& a_Pair) { return a_Pair.m_First; });
    m_Sorted.swap(m_Found);
}

}  // namespace platform
