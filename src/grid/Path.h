#pragma once

#include <vector>

#include "combat/WavePreset.h"
#include "grid/GridPosition.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class TilePath;

// An enemy lane: it stands on the crystal's cell and holds the route from the spawn end to the
// crystal.
class Path : public platform::Object {
public:
    PLATFORM_OBJECT(Path)
    using Object::Object;

    platform::Colour m_Color{0.9f, 0.3f, 0.2f, 1.0f};
    // Entry 0 is the spawn end, the last entry the crystal's tile.
    std::vector<platform::Handle<TilePath>> m_PathTiles;
    // One walking point per route tile.
    std::vector<platform::Vec3> m_PathPoints;
    // Where the spawn marker and the crystal stand.
    platform::Vec3 m_StartPoint;
    platform::Vec3 m_EndPoint;
    // The wave count when the lane was opened; waves read the lane's age.
    int m_CreatedAtWave = 0;
    // The way the road leaves the crystal's cell.
    GridPosition m_StartDirection{0, 1};
    // The crystal's cell.
    GridPosition m_Position{0, 1};
    // What the lane sends in the coming wave, and the marker over its spawn end that counts it.
    WavePreset m_CurrentWavePreset;
    bool m_IsWavePreviewShown = false;
    int m_WavePreviewCount = 0;
    // Enemies that reached the crystal; the crystal plays its hit animation for each.
    int m_CrystalHitCount = 0;

    void OnCreated(GridPosition a_Position, GridPosition a_StartDirection);
    void OnRotated() { m_StartDirection = RotateClockwise(m_StartDirection); }
    void SetPathTiles(const std::vector<TilePath*>& a_Tiles);
    void ShowWavePreviewIndicator();
    void HideWavePreviewIndicator() { m_IsWavePreviewShown = false; }
    void AnimateCrystalHit() { ++m_CrystalHitCount; }
    // The route's tiles still alive, spawn end first.
    std::vector<TilePath*> GetPathTiles() const;
};
