#include "app/ViewCamera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr platform::Vec3 kWorldUp{0.0f, 1.0f, 0.0f};

}  // namespace

void ViewCamera::Frame(GridPosition a_Min, GridPosition a_Max) {
    m_Target = {(static_cast<float>(a_Min.x) + static_cast<float>(a_Max.x)) * 0.5f, 0.0f,
                (static_cast<float>(a_Min.y) + static_cast<float>(a_Max.y)) * 0.5f};
    const float extent = static_cast<float>(std::max(a_Max.x - a_Min.x, a_Max.y - a_Min.y) + 3);
    m_Distance = std::clamp(extent * 1.25f, 8.0f, 60.0f);
}

platform::Vec3 ViewCamera::GetEye() const {
    return m_Target + platform::Vec3{0.0f, std::sin(kPitchRadians) * m_Distance,
                                     -std::cos(kPitchRadians) * m_Distance};
}

Mat4 ViewCamera::GetViewProjection() const {
    const float aspect =
        static_cast<float>(m_ScreenWidth) / static_cast<float>(std::max(m_ScreenHeight, 1));
    // Seen from the south, world x would run to the left: the mirror puts it to the right.
    const Mat4 projection =
        Mat4::Scale({-1.0f, 1.0f, 1.0f}) * Mat4::Perspective(kFovYRadians, aspect, 0.1f, 200.0f);
    return projection * Mat4::LookAt(GetEye(), m_Target, kWorldUp);
}

std::optional<platform::Vec3> ViewCamera::WorldToScreen(platform::Vec3 a_World) const {
    float w = 0.0f;
    const platform::Vec3 ndc = GetViewProjection().TransformPoint(a_World, &w);
    if (w <= 0.0f) {
        return std::nullopt;
    }
    return platform::Vec3{(ndc.x + 1.0f) * 0.5f * static_cast<float>(m_ScreenWidth),
                          (1.0f - ndc.y) * 0.5f * static_cast<float>(m_ScreenHeight), ndc.z};
}

std::optional<platform::Vec3> ViewCamera::ScreenToGround(float a_X, float a_Y) const {
    const float aspect =
        static_cast<float>(m_ScreenWidth) / static_cast<float>(std::max(m_ScreenHeight, 1));
    const float ndcX = 2.0f * a_X / static_cast<float>(m_ScreenWidth) - 1.0f;
    const float ndcY = 1.0f - 2.0f * a_Y / static_cast<float>(m_ScreenHeight);
    const platform::Vec3 eye = GetEye();
    const platform::Vec3 forward = Normalised(m_Target - eye);
    const platform::Vec3 side = Normalised(Cross(forward, kWorldUp));
    const platform::Vec3 up = Cross(side, forward);
    const float halfHeight = std::tan(kFovYRadians * 0.5f);
    // The mirrored projection: screen right is minus the camera's side vector.
    const platform::Vec3 direction =
        forward + side * (-ndcX * halfHeight * aspect) + up * (ndcY * halfHeight);
    if (direction.y >= -1e-6f) {
        return std::nullopt;
    }
    const float t = -eye.y / direction.y;
    return eye + direction * t;
}
