/*
 * Moves a camera over the ground through one pose, which GetCameraView turns into position, axes
 * and field of view. Callers change the pose, start a drag or start an animation; LateUpdate, the
 * per-frame step, first syncs the bounds, then lets just one of animation, drag or fling move the
 * handle, and steps the shake last. The shake has an offset of its own, added only when the view
 * is built. Starting an animation ends a drag or fling, and the waiting callbacks run once its end
 * pose is set.
 */
#include "presentation/CameraControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "grid/GridManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Tween.h"

namespace {

constexpr float kCameraDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Until the island's bounds are known the camera goes where it is told.
constexpr float kCameraUnboundedSize = 1.0e6f;
constexpr float kCameraShakeSeconds = 0.3f;

float CameraDot(platform::Vec3 a_A, platform::Vec3 a_B) {
    return a_A.x * a_B.x + a_A.y * a_B.y + a_A.z * a_B.z;
}

float CameraLerp(float a_From, float a_To, float a_T) {
    return a_From + (a_To - a_From) * a_T;
}

platform::Vec3 CameraLerp(platform::Vec3 a_From, platform::Vec3 a_To, float a_T) {
    return {CameraLerp(a_From.x, a_To.x, a_T), CameraLerp(a_From.y, a_To.y, a_T),
            CameraLerp(a_From.z, a_To.z, a_T)};
}

// A critically damped spring towards zero that never overshoots it.
platform::Vec3 CameraSmoothTowardsZero(platform::Vec3 a_Current, platform::Vec3& a_SpeedOfChange,
                                       float a_SmoothTime, float a_FrameTime) {
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(a_FrameTime > 0.0f)) {
        return a_Current;
    }
    const float omega = 2.0f / a_SmoothTime;
    const float x = omega * a_FrameTime;
    // Approximates e to the power of -x without calling exp: for x = 1 it gives 1 / 2.715, about
    // 0.368. It stays between 0 and 1 for long frames too, so the spring cannot blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const platform::Vec3 change = a_Current;
    // The closed solution of the spring, (c + (v + omega * c) * t) * decay, with c the current
    // value and v its rate of change. The caller has to keep a_SpeedOfChange between frames, or
    // the motion starts afresh each time.
    const platform::Vec3 temp = (a_SpeedOfChange + change * omega) * a_FrameTime;
    a_SpeedOfChange = (a_SpeedOfChange - temp * omega) * decay;
    const platform::Vec3 output = (change + temp) * decay;
    // A positive product means the result points away from the start value, so it has crossed
    // zero. It is set to zero and its rate cleared, so that it does not swing back.
    if (CameraDot(platform::Vec3{} - a_Current, output) > 0.0f) {
        a_SpeedOfChange = {};
        return {};
    }
    return output;
}

float CameraShakeAmplitude(CameraControl::ShakeStrength a_Strength) {
    switch (a_Strength) {
        case CameraControl::ShakeStrength::Low:
            return 0.05f;
        case CameraControl::ShakeStrength::Medium:
            return 0.1f;
        case CameraControl::ShakeStrength::High:
            return 0.2f;
    }
    return 0.0f;
}

bool CameraShakeEnabled() {
    return InventoryManager::Instance().m_PreferencesSaveData.m_ScreenShakeEnabled;
}

}  // namespace

// Limits each axis by itself, so a point outside slides along the edge of the box. Should low and
// high ever cross, low wins, whereas std::clamp would be undefined.
platform::Vec3 CameraControl::Bounds::ClosestPoint(platform::Vec3 a_Point) const {
    const platform::Vec3 low = GetMin();
    const platform::Vec3 high = GetMax();
    return {std::max(low.x, std::min(high.x, a_Point.x)),
            std::max(low.y, std::min(high.y, a_Point.y)),
            std::max(low.z, std::min(high.z, a_Point.z))};
}

CameraControl::CameraControl() {
    m_Bounds.m_Size = {kCameraUnboundedSize, kCameraUnboundedSize, kCameraUnboundedSize};
    // The camera built last becomes the instance.
    s_Instance = this;
}

CameraControl::~CameraControl() {
    // An older camera destroyed after a newer one was built must not clear the newer one's
    // registration.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

// The camera has no sideways turn: pitch 0 looks level along +z, and pitch 90 looks straight down.
platform::Vec3 CameraControl::GetForward() const {
    const float pitch = m_Pose.m_Pitch * kCameraDegreesToRadians;
    return {0.0f, -std::sin(pitch), std::cos(pitch)};
}

CameraView CameraControl::GetCameraView() const {
    const float pitch = m_Pose.m_Pitch * kCameraDegreesToRadians;
    const platform::Vec3 forward = GetForward();
    // The looked-at point lies ahead of the handle by kViewOffset times the level part of forward,
    // which is not normalised: at a pitch of 60 degrees that is half of kViewOffset. GetSnapTarget
    // undoes exactly this step, so the two have to change together.
    const platform::Vec3 lookAt =
        m_Pose.m_PanHandle + platform::Vec3{forward.x, 0.0f, forward.z} * kViewOffset;
    CameraView view;
    // The shake moves the position only, so the view shifts without turning.
    view.m_Position = lookAt - forward * m_Pose.m_Distance + m_ShakeOffset;
    view.m_Forward = forward;
    view.m_Up = {0.0f, std::cos(pitch), std::sin(pitch)};
    view.m_Right = {1.0f, 0.0f, 0.0f};
    view.m_FieldOfView = m_Pose.m_FieldOfView;
    view.m_ScreenWidth = m_ScreenWidth;
    view.m_ScreenHeight = m_ScreenHeight;
    return view;
}

std::optional<platform::Vec3> CameraControl::GetGroundPoint(ScreenPoint a_Point) const {
    return IntersectGroundPlane(ScreenPointToRay(GetCameraView(), a_Point));
}

void CameraControl::StartDrag() {
    if (m_IsAnimating) {
        return;
    }
    // Off the ground there is nothing to hold on to; the next frame tries again.
    const std::optional<platform::Vec3> ground = GetGroundPoint(m_Pointer);
    if (!ground) {
        return;
    }
    m_IsDragging = true;
    // Stays fixed for the whole drag: LateUpdate moves the camera until this ground point is under
    // the pointer again.
    m_InputStart = *ground;
}

void CameraControl::Zoom(float a_Amount, float a_FrameTime) {
    // Zooming changes the field of view and leaves the distance alone. The frame time makes its
    // speed independent of the frame rate.
    m_Pose.m_FieldOfView = std::clamp(m_Pose.m_FieldOfView + a_FrameTime * a_Amount * -kZoomSpeed,
                                      kMinFieldOfView, kMaxFieldOfView);
}

void CameraControl::MoveCameraWithKeyboard(platform::Vec3 a_Direction, float a_FrameTime) {
    const platform::Vec3 move =
        (GetHandleForward() * a_Direction.z + GetHandleRight() * a_Direction.x) *
        (kKeyboardSpeed * a_FrameTime);
    m_Pose.m_PanHandle = Limit(m_Pose.m_PanHandle + move);
}

// Finds the handle position that puts a_Point at the centre of the view, using the present pitch.
platform::Vec3 CameraControl::GetSnapTarget(platform::Vec3 a_Point) const {
    const platform::Vec3 forward = GetForward();
    return {a_Point.x - forward.x * kViewOffset, a_Point.y, a_Point.z - forward.z * kViewOffset};
}

void CameraControl::SnapToPoint(platform::Vec3 a_Point) {
    m_Pose.m_PanHandle = GetSnapTarget(a_Point);
}

void CameraControl::PanToPoint(platform::Vec3 a_Point, float a_Seconds) {
    CameraPose target = m_Pose;
    target.m_PanHandle = GetSnapTarget(a_Point);
    // Only the handle of the target is used, so zooming stays possible during the pan.
    StartAnimation(target, a_Seconds, true, true);
}

void CameraControl::TransitionToCamera(const CameraPose& a_Pose, bool a_Animate,
                                       bool a_LimitToBounds) {
    if (a_Animate) {
        StartAnimation(a_Pose, kTransitionSeconds, a_LimitToBounds, false);
        return;
    }
    m_Pose = a_Pose;
    m_LimitToBounds = a_LimitToBounds;
}

void CameraControl::StartAnimation(const CameraPose& a_To, float a_Seconds, bool a_LimitAfter,
                                   bool a_HandleOnly) {
    // The pan owns the camera until it ends: a running drag or fling would fight it.
    m_IsDragging = false;
    m_Velocity = {};
    m_SmoothVelocity = {};
    // Off along the way, so that the path may start or pass outside the bounds; a_LimitAfter
    // decides at the end.
    m_LimitToBounds = false;
    m_IsAnimating = true;
    // Replaces a running animation and starts from the pose reached so far. Callbacks already
    // waiting stay and run when the new one ends.
    m_Animation = Animation{m_Pose, a_To, a_Seconds, 0.0f, a_LimitAfter, a_HandleOnly};
}

void CameraControl::UpdateAnimation(float a_FrameTime) {
    Animation& animation = *m_Animation;
    animation.m_Elapsed += std::max(a_FrameTime, 0.0f);
    // A length of zero or NaN also ends here, so the division below never sees zero. The return is
    // needed because FinishAnimation destroys the object that the reference names.
    if (!(animation.m_Elapsed < animation.m_Seconds)) {
        FinishAnimation();
        return;
    }
    const float t =
        platform::Evaluate(platform::Ease::InOutQuart, animation.m_Elapsed / animation.m_Seconds);
    m_Pose.m_PanHandle = CameraLerp(animation.m_From.m_PanHandle, animation.m_To.m_PanHandle, t);
    if (animation.m_HandleOnly) {
        return;
    }
    m_Pose.m_Pitch = CameraLerp(animation.m_From.m_Pitch, animation.m_To.m_Pitch, t);
    m_Pose.m_Distance = CameraLerp(animation.m_From.m_Distance, animation.m_To.m_Distance, t);
    m_Pose.m_FieldOfView =
        CameraLerp(animation.m_From.m_FieldOfView, animation.m_To.m_FieldOfView, t);
}

void CameraControl::FinishAnimation() {
    // Sets the exact end value, as the last eased step usually falls short of it.
    if (m_Animation->m_HandleOnly) {
        m_Pose.m_PanHandle = m_Animation->m_To.m_PanHandle;
    } else {
        m_Pose = m_Animation->m_To;
    }
    // Read before the reset destroys the animation. All state is settled before the callbacks run,
    // so they see a camera at rest.
    m_LimitToBounds = m_Animation->m_LimitAfter;
    m_IsAnimating = false;
    m_Animation.reset();
    // Taken first: a callback may start the next pan and hand it callbacks of its own.
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(m_OnPanComplete);
    for (const std::function<void()>& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

void CameraControl::CalculateCameraBounds(GridPosition a_Min, GridPosition a_Max) {
    // Without ground the grid reports a box turned inside out; the camera then keeps to the
    // centre instead of being thrown to a corner.
    const float width = std::max(static_cast<float>(a_Max.x - a_Min.x) + kBoundsMargin, 0.0f);
    const float depth = std::max(static_cast<float>(a_Max.y - a_Min.y) + kBoundsMargin, 0.0f);
    m_Bounds.m_Size = {width, kBoundsHeight, depth};
    // Grid y becomes world z. The box limits the handle, which lies behind the looked-at point, so
    // its centre moves back by kViewOffset: ground from (0, 0) to (10, 6) gives x = 5 and z = 3 -
    // kViewOffset.
    m_Bounds.m_Centre = {static_cast<float>(a_Min.x + a_Max.x) * 0.5f, 0.0f,
                         static_cast<float>(a_Min.y + a_Max.y) * 0.5f - kViewOffset};
}

void CameraControl::SyncGroundBounds() {
    if (!m_FollowGroundBounds || !GridManager::HasInstance()) {
        return;
    }
    const GridManager& grid = GridManager::Instance();
    const std::pair<GridPosition, GridPosition> bounds{grid.m_GroundBoundsMin,
                                                       grid.m_GroundBoundsMax};
    // Works only on a change, so bounds set directly through CalculateCameraBounds last until the
    // ground's own bounds change.
    if (m_SyncedGroundBounds != bounds) {
        m_SyncedGroundBounds = bounds;
        CalculateCameraBounds(bounds.first, bounds.second);
    }
}

platform::Vec3 CameraControl::Limit(platform::Vec3 a_Point) const {
    return m_LimitToBounds ? m_Bounds.ClosestPoint(a_Point) : a_Point;
}

void CameraControl::ShakeVertically() {
    if (!CameraShakeEnabled()) {
        return;
    }
    m_Shake = ShakeMotion{true, kVerticalShakeHeight, kVerticalShakeSeconds, 0.0f};
    // The jump is at full height at once, without waiting for the next LateUpdate. A new shake
    // replaces one still running.
    m_ShakeOffset = {0.0f, kVerticalShakeHeight, 0.0f};
}

void CameraControl::Shake(ShakeStrength a_Strength) {
    if (!CameraShakeEnabled()) {
        return;
    }
    m_Shake = ShakeMotion{false, CameraShakeAmplitude(a_Strength), kCameraShakeSeconds, 0.0f};
    m_ShakeOffset = {};
}

void CameraControl::UpdateShake(float a_FrameTime) {
    if (!m_Shake) {
        return;
    }
    ShakeMotion& shake = *m_Shake;
    shake.m_Elapsed += std::max(a_FrameTime, 0.0f);
    if (!(shake.m_Elapsed < shake.m_Seconds)) {
        m_Shake.reset();
        m_ShakeOffset = {};
        return;
    }
    const float s = shake.m_Elapsed / shake.m_Seconds;
    if (shake.m_Vertical) {
        // OutBack climbs from 0 past 1 and settles at 1, so the offset drops from full height,
        // dips below zero and comes back to rest.
        m_ShakeOffset = {
            0.0f, shake.m_Amplitude * (1.0f - platform::Evaluate(platform::Ease::OutBack, s)),
            0.0f};
        return;
    }
    // Fades in a straight line: a high shake of 0.2 is down to 0.1 halfway through, with at most
    // 0.05 of it in height.
    const float fade = shake.m_Amplitude * (1.0f - s);
    const float turn = 2.0f * std::numbers::pi_v<float> * s;
    // Seven swings sideways against five in height keep the path from running back and forth along
    // one line.
    m_ShakeOffset = {std::sin(turn * 7.0f) * fade, std::sin(turn * 5.0f + 1.0f) * fade * 0.5f,
                     0.0f};
}

void CameraControl::LateUpdate(float a_FrameTime) {
    // Comes first, so the limits used below fit this frame's ground.
    SyncGroundBounds();
    if (m_IsAnimating && m_Animation) {
        UpdateAnimation(a_FrameTime);
    } else if (m_IsDragging) {
        const std::optional<platform::Vec3> ground = GetGroundPoint(m_Pointer);
        if (ground) {
            // Grabbed at x = 2 with the pointer now over x = 1.5, the pull is 0.5; moving the
            // handle by it brings x = 2 back under the pointer, unless the bounds stop it.
            const platform::Vec3 pull = m_InputStart - *ground;
            m_Pose.m_PanHandle = Limit(m_Pose.m_PanHandle + pull);
            // Overwritten on every drag frame, so the last pull sets the fling, and a pointer held
            // still before release gives none.
            m_Velocity = pull * kDragVelocityScale;
        } else {
            // The pointer left the ground: hold still rather than fling on an old pull.
            m_Velocity = {};
        }
    } else {
        // Runs at rest too, which brings a handle left outside the bounds back in.
        m_Pose.m_PanHandle = Limit(m_Pose.m_PanHandle + m_Velocity * a_FrameTime);
        m_Velocity =
            CameraSmoothTowardsZero(m_Velocity, m_SmoothVelocity, kFlingSmoothTime, a_FrameTime);
    }
    // Outside the branches, so a shake goes on through pans, drags and flings alike.
    UpdateShake(a_FrameTime);
}
