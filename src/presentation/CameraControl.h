#pragma once

#include "core/flow/LayerGuard.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "grid/GridPosition.h"
#include "platform/Transform.h"
#include "presentation/ScreenPicking.h"

// Where a camera stands: its pan handle, how steeply it looks down, how far back it sits and how
// wide it sees.
struct CameraPose {
    platform::Vec3 m_PanHandle;
    // Degrees below the horizon.
    float m_Pitch = 55.0f;
    // From the camera to the ground point it looks at.
    float m_Distance = 20.0f;
    // Vertical, in degrees.
    float m_FieldOfView = 24.0f;
};

// The game camera over the island: pans by drag and flings on, zooms by narrowing its view, moves
// with the keyboard and stays over the island's ground. Nothing here reads a clock: every call
// that moves it takes the frame time.
//
// The camera rides on a pan handle that only moves in x and z; it looks north (+z) and down, at
// the ground point kViewOffset in front of the handle along the camera's forward axis.
class CameraControl {
public:
    enum class ShakeStrength { Low, Medium, High };

    // An axis-aligned box.
    struct Bounds {
        platform::Vec3 m_Centre;
        platform::Vec3 m_Size;

        platform::Vec3 GetMin() const { return m_Centre - m_Size * 0.5f; }
        platform::Vec3 GetMax() const { return m_Centre + m_Size * 0.5f; }
        platform::Vec3 ClosestPoint(platform::Vec3 a_Point) const;
    };

    static constexpr float kMinFieldOfView = 16.0f;
    static constexpr float kMaxFieldOfView = 30.0f;
    // Degrees the view narrows per unit of zoom amount and second.
    static constexpr float kZoomSpeed = 5.0f;
    static constexpr float kKeyboardSpeed = 6.0f;
    static constexpr float kDragVelocityScale = 20.0f;
    static constexpr float kFlingSmoothTime = 0.1f;
    static constexpr float kViewOffset = 5.0f;
    static constexpr float kBoundsMargin = 4.0f;
    static constexpr float kBoundsHeight = 4.0f;
    static constexpr float kVerticalShakeHeight = 0.18f;
    static constexpr float kVerticalShakeSeconds = 0.33f;
    static constexpr float kTransitionSeconds = 1.0f;

    // The scene's camera while one exists; a new one takes over.
    static CameraControl* Instance() { return s_Instance; }

    CameraControl();
    ~CameraControl();
    CameraControl(const CameraControl&) = delete;
    CameraControl& operator=(const CameraControl&) = delete;

    CameraPose m_Pose;
    float m_ScreenWidth = 1280.0f;
    float m_ScreenHeight = 720.0f;
    Bounds m_Bounds;
    bool m_IsDragging = false;
    bool m_LimitToBounds = true;
    bool m_IsAnimating = false;
    // Follow the island's ground bounds as they change.
    bool m_FollowGroundBounds = true;
    platform::Vec3 m_InputStart;
    platform::Vec3 m_Velocity;
    platform::Vec3 m_SmoothVelocity;
    // Run once when the running pan ends, then forgotten.
    std::vector<std::function<void()>> m_OnPanComplete;

    // The camera as it is now, shake included.
    CameraView GetCameraView() const;
    // The camera's forward axis.
    platform::Vec3 GetForward() const;
    // The pan handle's own axes, for keyboard moves.
    static platform::Vec3 GetHandleForward() { return {0.0f, 0.0f, 1.0f}; }
    static platform::Vec3 GetHandleRight() { return {1.0f, 0.0f, 0.0f}; }
    std::optional<platform::Vec3> GetGroundPoint(ScreenPoint a_Point) const;
    platform::Vec3 GetShakeOffset() const { return m_ShakeOffset; }

    // Where the pointer is; drags follow it.
    void SetPointer(ScreenPoint a_Pointer) { m_Pointer = a_Pointer; }
    ScreenPoint GetPointer() const { return m_Pointer; }

    void StartDrag();
    void StopDrag() { m_IsDragging = false; }
    // A positive amount narrows the view.
    void Zoom(float a_Amount, float a_FrameTime);
    void MoveCameraWithKeyboard(platform::Vec3 a_Direction, float a_FrameTime);
    void PanToPoint(platform::Vec3 a_Point, float a_Seconds);
    void SnapToPoint(platform::Vec3 a_Point);
    // From the island's ground bounds, in cells.
    void CalculateCameraBounds(GridPosition a_Min, GridPosition a_Max);
    void ShakeVertically();
    void Shake(ShakeStrength a_Strength);
    void TransitionToCamera(const CameraPose& a_Pose, bool a_Animate, bool a_LimitToBounds);

    // After every other frame update: drag, fling, pans and shakes.
    void LateUpdate(float a_FrameTime);
    platform::Vec3 Limit(platform::Vec3 a_Point) const;

private:
    struct Animation {
        CameraPose m_From;
        CameraPose m_To;
        float m_Seconds = 0.0f;
        float m_Elapsed = 0.0f;
        bool m_LimitAfter = true;
        // A pan leaves the view's angle and zoom to the player.
        bool m_HandleOnly = false;
    };
    struct ShakeMotion {
        bool m_Vertical = false;
        float m_Amplitude = 0.0f;
        float m_Seconds = 0.0f;
        float m_Elapsed = 0.0f;
    };

    platform::Vec3 GetSnapTarget(platform::Vec3 a_Point) const;
    void StartAnimation(const CameraPose& a_To, float a_Seconds, bool a_LimitAfter,
                        bool a_HandleOnly);
    void UpdateAnimation(float a_FrameTime);
    void FinishAnimation();
    void UpdateShake(float a_FrameTime);
    void SyncGroundBounds();

    static inline CameraControl* s_Instance = nullptr;

    ScreenPoint m_Pointer;
    std::optional<Animation> m_Animation;
    std::optional<ShakeMotion> m_Shake;
    platform::Vec3 m_ShakeOffset;
    std::optional<std::pair<GridPosition, GridPosition>> m_SyncedGroundBounds;
};
