/*
 * Turns the camera's axes and position into the matrix for drawing, and converts between world
 * points and pixels. The conversions work from the same m_View as the matrix, so a change to the
 * view reaches both drawing and picking.
 */
#include "app/ViewCamera.h"

#include <algorithm>

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

}  // namespace

Mat4 ViewCamera::GetViewProjection() const {
    const platform::Vec3 right = m_View.m_Right;
    const platform::Vec3 up = m_View.m_Up;
    const platform::Vec3 forward = m_View.m_Forward;
    const platform::Vec3 eye = m_View.m_Position;
    // The camera's axes as rows, looking down minus z as OpenGL expects.
    Mat4 view;
    // Stored by columns: m[0], m[4] and m[8] make up the first row.
    view.m[0] = right.x;
    view.m[4] = right.y;
    view.m[8] = right.z;
    // Moves the eye to the origin: a point at the eye gives Dot(right, eye) - Dot(right, eye) = 0.
    view.m[12] = -Dot(right, eye);
    view.m[1] = up.x;
    view.m[5] = up.y;
    view.m[9] = up.z;
    view.m[13] = -Dot(up, eye);
    view.m[2] = -forward.x;
    view.m[6] = -forward.y;
    view.m[10] = -forward.z;
    view.m[14] = Dot(forward, eye);
    // A height of 0 counts as 1, which avoids a division by zero.
    const float aspect = m_View.m_ScreenWidth / std::max(m_View.m_ScreenHeight, 1.0f);
    return Mat4::Perspective(m_View.m_FieldOfView * kDegreesToRadians, aspect, 0.3f, 300.0f) * view;
}

std::optional<platform::Vec3> ViewCamera::WorldToScreen(platform::Vec3 a_World) const {
    const std::optional<ScreenPoint> point = WorldToScreenPoint(m_View, a_World);
    if (!point) {
        return std::nullopt;
    }
    return platform::Vec3{point->x, point->y, 0.0f};
}

std::optional<platform::Vec3> ViewCamera::ScreenToGround(float a_X, float a_Y) const {
    return IntersectGroundPlane(ScreenPointToRay(m_View, {a_X, a_Y}));
}

platform::Vec3 ViewCamera::GetGroundCentre() const {
    const std::optional<platform::Vec3> centre =
        ScreenToGround(m_View.m_ScreenWidth * 0.5f, m_View.m_ScreenHeight * 0.5f);
    return centre ? *centre : platform::Vec3{m_View.m_Position.x, 0.0f, m_View.m_Position.z};
}
