#pragma once

#include <optional>

#include "app/RenderMath.h"
#include "grid/GridPosition.h"

// The game camera as the window shows it: it looks down on a point of the island from the
// south, tilted, so the map's up is the screen's up and its x runs to the right, as `sim map`
// draws it.
class ViewCamera {
public:
    static constexpr float kPitchRadians = 0.95f;
    static constexpr float kFovYRadians = 0.8f;

    platform::Vec3 m_Target;
    float m_Distance = 14.0f;
    int m_ScreenWidth = 1280;
    int m_ScreenHeight = 720;

    // Looks at the middle of the cells, from far enough to see them all.
    void Frame(GridPosition a_Min, GridPosition a_Max);

    platform::Vec3 GetEye() const;
    Mat4 GetViewProjection() const;
    // Pixels from the top-left corner; none behind the camera.
    std::optional<platform::Vec3> WorldToScreen(platform::Vec3 a_World) const;
    // Where the ray through a pixel meets the ground plane; none when it misses it.
    std::optional<platform::Vec3> ScreenToGround(float a_X, float a_Y) const;
};
