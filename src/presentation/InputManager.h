#pragma once

#include "core/flow/LayerGuard.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/InGameHooks.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "presentation/ScreenPicking.h"

class CameraControl;
class Tile;

// One finger on the screen: where it is and how far it moved since the last frame.
struct TouchInput {
    ScreenPoint m_Position;
    ScreenPoint m_Delta;
};

// What the front end read from the window this frame.
struct RawInput {
    ScreenPoint m_Pointer;
    // Mouse button 0, or a single touch. Keep it down for at least one frame per click: a press
    // and release inside one frame is not seen.
    bool m_ButtonDown = false;
    // Upwards is positive.
    float m_WheelDelta = 0.0f;
    std::vector<TouchInput> m_Touches;
    // Keyboard axes, each in [-1, 1]: x to the right, z forward.
    float m_HorizontalAxis = 0.0f;
    float m_VerticalAxis = 0.0f;
    std::vector<GameKey> m_KeysPressed;
    // The interface object under the pointer, if any; it takes presses when it is a listener.
    platform::Handle<platform::Object> m_UiObject;
};

// What a press tells the object it began on.
enum class InputEvent { Down, StartHold, Up, UpAsTap, Cancelled };

const char* GetInputEventName(InputEvent a_Event);

// Turns the raw pointer, wheel, pinches and keyboard axes into calls on one listener per press and
// drives the camera. Each frame: Update (before the game's frame, which reads the keys and the
// pointer cell), then the game's frame, then CameraControl::LateUpdate.
//
// A press remembers its object by a weak handle: an object destroyed before the release hears
// nothing more, and the press ends quietly.
class InputManager {
public:
    // Interface objects (buttons) take presses through this. Tiles, slots, pickups and the group
    // being placed answer through their own input hooks.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnInputDown() {}
        virtual void OnInputStartHold() {}
        virtual void OnInputUp() {}
        virtual void OnInputUpAsTap() {}
        virtual void OnInputCancelled() {}
    };

    enum class PickCamera { Ui, Game };

    static constexpr float kDefaultHoldThreshold = 0.15f;
    static constexpr float kWheelZoomScale = 5.0f;
    static constexpr float kPinchZoomScale = 0.3f;
    // Squared length the keyboard axes need before the camera moves.
    static constexpr float kKeyboardDeadZone = 0.2f;

    // Picks on the grid unless given a picker of the front end's own.
    explicit InputManager(CameraControl& a_Camera,
                          std::shared_ptr<const ScreenPicker> a_Picker = nullptr);

    float m_InputHoldTimer = 0.0f;
    float m_InputHoldThreshold = kDefaultHoldThreshold;
    bool m_InputHoldTriggered = false;
    bool m_AllowCameraDrag = true;
    // Popups, the end of the run and tutorials set it; only the interface takes presses then.
    bool m_BlockAllGameInput = false;
    platform::Handle<platform::Object> m_RegisteredListener;
    std::vector<std::string> m_ExcludedLayers{std::string(pick_layers::kRange)};
    // A short tap on empty island: the front end plays the alternative button sound and the tap
    // effect there.
    std::function<void(ScreenPoint)> m_OnEmptyTap;

    void SetExcludedLayers(const std::vector<std::string>& a_Layers);
    void ClearExcludedLayers();

    void Update(const RawInput& a_Input, float a_FrameTime);

    // The listener under the pointer for a camera; null for none.
    platform::Object* RaycastListener(PickCamera a_Camera) const;
    // The placed tile under the pointer; null for none.
    Tile* RaycastTile() const;
    // What one layer has under the pointer, if it is a T.
    template <class T>
    T* RaycastType(std::string_view a_Layer) const {
        return dynamic_cast<T*>(m_Picker->PickLayer(GetGameView(), m_Input.m_Pointer, a_Layer));
    }
    // The pointer on the ground plane; none when its ray misses the ground.
    std::optional<platform::Vec3> GetInputGroundPosition() const;
    // The centre of the view on the ground plane; none when it misses.
    std::optional<platform::Vec3> GetWorldMidPoint() const;
    // This frame's keys, as the turn loop reads them.
    bool WasKeyPressed(GameKey a_Key) const;
    CameraControl& GetCamera() const { return m_Camera; }

    // Whether an object takes presses, and the call that tells it of one.
    static bool IsListener(const platform::Object& a_Object);
    static void SendInputEvent(platform::Object& a_Object, InputEvent a_Event);

private:
    CameraView GetGameView() const;
    platform::Object* PickUiListener() const;
    bool IsInGameScene() const;
    void FollowPlacement();
    void HandleSceneGestures(float a_FrameTime, bool& a_IsPinching);
    void HandlePress(bool a_InGameScene);
    void HandleHeld(float a_FrameTime, bool a_InGameScene);
    void HandleRelease(bool a_InGameScene);
    void Send(InputEvent a_Event);

    CameraControl& m_Camera;
    std::shared_ptr<const ScreenPicker> m_Picker;
    RawInput m_Input;
    bool m_WasButtonDown = false;
    // A press is under way: its down was seen and its release not yet.
    bool m_IsPressing = false;
    // The press began on a listener; it may have been destroyed since.
    bool m_HasRegisteredListener = false;
    bool m_WasPlacing = false;
};
