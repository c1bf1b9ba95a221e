#include "platform/UniformGrid.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

// Enough cells for a well spread scene, few enough that clearing them stays cheap.
std::size_t CellBudget(std::size_t a_Boxes) {
    return std::max<std::size_t>(4096, 4 * a_Boxes);
}

// Cells are aligned to multiples of the cell size, so a box lands in the same cells whatever
// else is in the scene.
double CellOf(float a_Coordinate, double a_InverseSize) {
    return std::floor(static_cast<double>(a_Coordinate) * a_InverseSize);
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

void UniformGrid::Build(std::span<const Aabb> a_Boxes) {
    m_Ranges.clear();
    m_Entries.clear();
    m_Columns = 0;
    if (a_Boxes.empty()) {
        return;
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

    // In doubles no cell index overflows, however far out a box lies.
    const double budget = static_cast<double>(CellBudget(a_Boxes.size()));
    double size = m_CellSize;
    double originX = 0.0;
    double originZ = 0.0;
    double columns = 0.0;
    double rows = 0.0;
    for (;;) {
        const double inverse = 1.0 / size;
        originX = CellOf(minX, inverse);
        originZ = CellOf(minZ, inverse);
        columns = CellOf(maxX, inverse) - originX + 1.0;
        rows = CellOf(maxZ, inverse) - originZ + 1.0;
        if (columns * rows <= budget) {
            break;
        }
        size *= 2.0;
    }
    const double inverse = 1.0 / size;
    m_Columns = static_cast<std::int32_t>(columns);
    const auto rowCount = static_cast<std::int32_t>(rows);
    const auto cellCount = static_cast<std::size_t>(m_Columns) * rowCount;

    auto column = [&](float a_X) {
        const double cell = std::clamp(CellOf(a_X, inverse) - originX, 0.0, columns - 1.0);
        return static_cast<std::int32_t>(cell);
    };
    auto row = [&](float a_Z) {
        const double cell = std::clamp(CellOf(a_Z, inverse) - originZ, 0.0, rows - 1.0);
        return static_cast<std::int32_t>(cell);
    };

    // Counting sort of (cell, box) entries: boxes are visited in order, so each cell lists its
    // boxes in ascending order.
    m_CellStart.assign(cellCount + 1, 0);
    m_Ranges.reserve(a_Boxes.size());
    for (const Aabb& box : a_Boxes) {
        const CellRange range{column(box.m_Min.x), row(box.m_Min.z), column(box.m_Max.x),
                              row(box.m_Max.z)};
        m_Ranges.push_back(range);
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                ++m_CellStart[static_cast<std::size_t>(z) * m_Columns + x + 1];
            }
        }
    }
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        m_CellStart[cell + 1] += m_CellStart[cell];
    }
    m_Entries.resize(m_CellStart[cellCount]);
    m_Cursor.assign(m_CellStart.begin(), m_CellStart.end() - 1);
    for (std::uint32_t index = 0; index < m_Ranges.size(); ++index) {
        const CellRange& range = m_Ranges[index];
        for (std::int32_t z = range.m_Z0; z <= range.m_Z1; ++z) {
            for (std::int32_t x = range.m_X0; x <= range.m_X1; ++x) {
                m_Entries[m_Cursor[static_cast<std::size_t>(z) * m_Columns + x]++] = index;
            }
        }
    }
}

}  // namespace platform
