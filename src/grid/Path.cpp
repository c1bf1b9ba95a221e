#include "grid/Path.h"

#include "core/ResourceManager.h"
#include "grid/GridManager.h"
#include "grid/TilePath.h"
#include "platform/Random.h"

namespace {

constexpr float kPointHeight = 0.1f;
constexpr float kJitter = 0.1f;
// Spread neighbouring cells' seeds apart.
constexpr int kJitterSeedX = 7919;
constexpr int kJitterSeedY = 104729;
constexpr float kMarkerHeight = 0.011f;

// The x and z of a random point inside the unit sphere.
platform::Vec3 RandomInsideUnitSphere(platform::Random& a_Random) {
    for (;;) {
        const platform::Vec3 point{a_Random.Range(-1.0f, 1.0f), a_Random.Range(-1.0f, 1.0f),
                                   a_Random.Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) {
            return point;
        }
    }
}

}  // namespace

void Path::OnCreated(GridPosition a_Position, GridPosition a_StartDirection) {
    m_Position = a_Position;
    m_StartDirection = a_StartDirection;
    m_CreatedAtWave = ResourceManager::Instance().GetResource(Resource::Wave);
}

void Path::SetPathTiles(const std::vector<TilePath*>& a_Tiles) {
    m_PathTiles.assign(a_Tiles.begin(), a_Tiles.end());
    m_PathPoints.assign(a_Tiles.size(), {});
    // The walking points wander a little so enemies do not walk in single file. Where enemies
    // walk decides fights, so the wander of a cell is the same every time: drawn from the cell
    // itself, never from a stream that other draws could have moved on.
    for (std::size_t i = 0; i < a_Tiles.size(); ++i) {
        platform::Vec3 jitter;
        if (i > 0) {
            const GridPosition cell = a_Tiles[i]->m_Position;
            platform::Random random(cell.x * kJitterSeedX + cell.y * kJitterSeedY);
            const platform::Vec3 inside = RandomInsideUnitSphere(random);
            jitter = {inside.x * kJitter, 0.0f, inside.z * kJitter};
        }
        const platform::Vec3 centre = GridManager::GridToWorldPosition(a_Tiles[i]->m_Position);
        m_PathPoints[i] =
            centre + platform::Vec3{jitter.x, a_Tiles[i]->m_HeightOffset + kPointHeight, jitter.z};
    }
    if (!a_Tiles.empty()) {
        const platform::Vec3 lift{0.0f, kMarkerHeight, 0.0f};
        m_StartPoint = a_Tiles.front()->GetPosition() + lift;
        m_EndPoint = a_Tiles.back()->GetPosition() + lift;
    }
}

std::vector<TilePath*> Path::GetPathTiles() const {
    return platform::GetLiveObjects(m_PathTiles);
}

void Path::ShowWavePreviewIndicator() {
    m_IsWavePreviewShown = true;
    m_WavePreviewCount = static_cast<int>(m_CurrentWavePreset.m_EnemyPresets.size());
}
