#pragma once

#include <optional>

#include "app/RenderMath.h"
#include "presentation/ScreenPicking.h"

// The game camera's view as OpenGL draws it. The camera looks north and down with x to the
// right, as `sim map` draws the island.
class ViewCamera {
public:
    CameraView m_View;

    int GetScreenWidth() const { return static_cast<int>(m_View.m_ScreenWidth); }
    int GetScreenHeight() const { return static_cast<int>(m_View.m_ScreenHeight); }
    Mat4 GetViewProjection() const;
    // Pixels from the top-left corner; none behind the camera.
    std::optional<platform::Vec3> WorldToScreen(platform::Vec3 a_World) const;
    // Where the ray through a pixel meets the ground plane; none when it misses it.
    std::optional<platform::Vec3> ScreenToGround(float a_X, float a_Y) const;
    // The ground point in the middle of the screen, or under the camera when it looks past it.
    platform::Vec3 GetGroundCentre() const;
};
