/*
 * Each frame's raw input becomes camera movement and events for the one object a press began on.
 * Update stores the input, compares the button with the previous frame and then runs gestures,
 * press, hold and release in that order. HandlePress picks the listener and keeps it in
 * m_RegisteredListener; the later steps send to that handle, and the release picks again to see
 * whether the pointer is still on it. The public queries read the same stored input, so they
 * answer for the latest Update.
 */
#include "presentation/InputManager.h"

#include <algorithm>

#include "core/SelectableObject.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/Tile.h"
#include "grid/TileGroup.h"
#include "persistence/InventoryManager.h"
#include "presentation/CameraControl.h"

namespace {

// Layers the game camera's pick never sees, whatever else is excluded.
constexpr std::string_view kInputAlwaysHiddenLayers[] = {pick_layers::kCameraBounds,
                                                         pick_layers::kRange, pick_layers::kUi};

// A template because listeners are matched by these five method names; they need no common base.
template <class T>
void InputSendTo(T& a_Listener, InputEvent a_Event) {
    switch (a_Event) {
        case InputEvent::Down:
            a_Listener.OnInputDown();
            return;
        case InputEvent::StartHold:
            a_Listener.OnInputStartHold();
            return;
        case InputEvent::Up:
            a_Listener.OnInputUp();
            return;
        case InputEvent::UpAsTap:
            a_Listener.OnInputUpAsTap();
            return;
        case InputEvent::Cancelled:
            a_Listener.OnInputCancelled();
            return;
    }
}

}  // namespace

const char* GetInputEventName(InputEvent a_Event) {
    switch (a_Event) {
        case InputEvent::Down:
            return "Down";
        case InputEvent::StartHold:
            return "StartHold";
        case InputEvent::Up:
            return "Up";
        case InputEvent::UpAsTap:
            return "UpAsTap";
        case InputEvent::Cancelled:
            return "Cancelled";
    }
    return "";
}

// A null picker is replaced here, so the other methods use m_Picker without checking it.
InputManager::InputManager(CameraControl& a_Camera, std::shared_ptr<const ScreenPicker> a_Picker)
    : m_Camera(a_Camera),
      m_Picker(a_Picker ? std::move(a_Picker) : std::make_shared<GridScreenPicker>()) {}

void InputManager::SetExcludedLayers(const std::vector<std::string>& a_Layers) {
    m_ExcludedLayers = a_Layers;
    // The new list replaces the old one, so the range layer has to be put back each time.
    m_ExcludedLayers.emplace_back(pick_layers::kRange);
}

void InputManager::ClearExcludedLayers() {
    m_ExcludedLayers = {std::string(pick_layers::kRange)};
}

bool InputManager::IsListener(const platform::Object& a_Object) {
    return dynamic_cast<const IListener*>(&a_Object) ||
           dynamic_cast<const SelectableObject*>(&a_Object) ||
           dynamic_cast<const TileGroup*>(&a_Object);
}

void InputManager::SendInputEvent(platform::Object& a_Object, InputEvent a_Event) {
    // The first match ends the chain, so an object of several kinds hears an event once.
    if (IListener* listener = dynamic_cast<IListener*>(&a_Object)) {
        InputSendTo(*listener, a_Event);
    } else if (TileGroup* group = dynamic_cast<TileGroup*>(&a_Object)) {
        InputSendTo(*group, a_Event);
    } else if (SelectableObject* selectable = dynamic_cast<SelectableObject*>(&a_Object)) {
        InputSendTo(*selectable, a_Event);
    }
}

CameraView InputManager::GetGameView() const {
    return m_Camera.GetCameraView();
}

platform::Object* InputManager::PickUiListener() const {
    platform::Object* object = m_Input.m_UiObject.Get();
    // An interface object that is no listener counts as none, which lets the press go on to the
    // game pick.
    return object && IsListener(*object) ? object : nullptr;
}

platform::Object* InputManager::RaycastListener(PickCamera a_Camera) const {
    if (a_Camera == PickCamera::Ui) {
        return PickUiListener();
    }
    // Works on a copy, or the fixed layers would pile up in m_ExcludedLayers with every pick.
    std::vector<std::string> hidden = m_ExcludedLayers;
    hidden.insert(hidden.end(), std::begin(kInputAlwaysHiddenLayers),
                  std::end(kInputAlwaysHiddenLayers));
    platform::Object* object = m_Picker->PickObject(GetGameView(), m_Input.m_Pointer, hidden);
    return object && IsListener(*object) ? object : nullptr;
}

Tile* InputManager::RaycastTile() const {
    // Asks for one layer by name, so the excluded layers, which hide structures during placement,
    // do not affect it.
    return RaycastType<Tile>(pick_layers::kStructure);
}

std::optional<platform::Vec3> InputManager::GetInputGroundPosition() const {
    return IntersectGroundPlane(ScreenPointToRay(GetGameView(), m_Input.m_Pointer));
}

std::optional<platform::Vec3> InputManager::GetWorldMidPoint() const {
    const CameraView view = GetGameView();
    return IntersectGroundPlane(
        ScreenPointToRay(view, {view.m_ScreenWidth * 0.5f, view.m_ScreenHeight * 0.5f}));
}

bool InputManager::WasKeyPressed(GameKey a_Key) const {
    return std::find(m_Input.m_KeysPressed.begin(), m_Input.m_KeysPressed.end(), a_Key) !=
           m_Input.m_KeysPressed.end();
}

bool InputManager::IsInGameScene() const {
    return GameFlowManager::HasInstance() &&
           GameFlowManager::Instance().m_GameState == GameFlowManager::GameState::GameScene;
}

void InputManager::FollowPlacement() {
    // Picks pass through placed structures while a group is being placed.
    const bool isPlacing =
        GameManager::HasInstance() && GameManager::Instance().m_TileGroupToBePlaced.IsAlive();
    // Acts only when placing starts or ends. A list set through SetExcludedLayers in between is
    // therefore not overwritten every frame.
    if (isPlacing == m_WasPlacing) {
        return;
    }
    m_WasPlacing = isPlacing;
    if (isPlacing) {
        SetExcludedLayers({std::string(pick_layers::kStructure)});
    } else {
        ClearExcludedLayers();
    }
}

void InputManager::Update(const RawInput& a_Input, float a_FrameTime) {
    m_Input = a_Input;
    m_Camera.SetPointer(a_Input.m_Pointer);
    const bool isDown = a_Input.m_ButtonDown;
    // Edges seen while pinching are gone for good: the fingers lifting after a pinch is no tap.
    const bool wentDown = isDown && !m_WasButtonDown;
    const bool wentUp = !isDown && m_WasButtonDown;
    m_WasButtonDown = isDown;
    // Has to come before the press and release below, which pick with the layers chosen here.
    FollowPlacement();

    const bool inGameScene = IsInGameScene();
    // Blocking stops the gestures but not the press handling, since the interface must still take
    // presses.
    if (!m_BlockAllGameInput && inGameScene) {
        bool isPinching = false;
        HandleSceneGestures(a_FrameTime, isPinching);
        if (isPinching) {
            return;
        }
    }
    if (wentDown) {
        HandlePress(inGameScene);
    }
    // Runs in the same frame as the press, so that frame's time already counts towards the hold.
    if (isDown && m_IsPressing) {
        HandleHeld(a_FrameTime, inGameScene);
    }
    if (wentUp && m_IsPressing) {
        HandleRelease(inGameScene);
    }
}

void InputManager::HandleSceneGestures(float a_FrameTime, bool& a_IsPinching) {
    if (InventoryManager::Instance().m_PreferencesSaveData.m_KeyboardInputEnabled) {
        const float x = m_Input.m_HorizontalAxis;
        const float z = m_Input.m_VerticalAxis;
        // Compares squared lengths, which saves a root. One axis at 0.4 gives 0.16 and is ignored;
        // both at 0.4 give 0.32 and move the camera.
        if (x * x + z * z >= kKeyboardDeadZone) {
            m_Camera.MoveCameraWithKeyboard({x, 0.0f, z}, a_FrameTime);
        }
    }
    if (m_Input.m_WheelDelta != 0.0f) {
        m_Camera.Zoom(m_Input.m_WheelDelta * kWheelZoomScale, a_FrameTime);
    }
    if (m_Input.m_Touches.size() == 2) {
        const TouchInput& first = m_Input.m_Touches[0];
        const TouchInput& second = m_Input.m_Touches[1];
        const float distanceNow = GetLength(first.m_Position - second.m_Position);
        // Taking each finger's movement off its position gives last frame's distance. Fingers at x
        // 100 and 300 that each moved 10 outwards are 200 apart now and were 180 before, so the
        // zoom gets 20 * 0.3 = 6.
        const float distanceBefore =
            GetLength((first.m_Position - first.m_Delta) - (second.m_Position - second.m_Delta));
        m_Camera.Zoom((distanceNow - distanceBefore) * kPinchZoomScale, a_FrameTime);
        // Two touches count as a pinch even when neither moves, so Update skips the press steps
        // for them.
        a_IsPinching = true;
    }
}

void InputManager::HandlePress(bool a_InGameScene) {
    m_RegisteredListener.Reset();
    m_HasRegisteredListener = false;
    m_InputHoldTriggered = false;
    m_AllowCameraDrag = true;
    m_InputHoldTimer = 0.0f;
    // Set even when nothing is hit: a press on empty ground can still drag the camera or end as an
    // empty tap.
    m_IsPressing = true;
    if (platform::Object* ui = PickUiListener()) {
        m_RegisteredListener = ui;
        m_HasRegisteredListener = true;
        m_AllowCameraDrag = false;
        Send(InputEvent::Down);
        return;
    }
    // Checked after the interface pick, so buttons keep working while the game is blocked.
    if (m_BlockAllGameInput) {
        return;
    }
    platform::Object* object = RaycastListener(PickCamera::Game);
    // An empty press leaves the selection alone for now; HandleRelease clears it.
    if (!object) {
        return;
    }
    m_RegisteredListener = object;
    m_HasRegisteredListener = true;
    // Down goes out before the deselection, so the listener handles it while the earlier selection
    // still stands.
    Send(InputEvent::Down);
    if (a_InGameScene) {
        GameManager::Instance().DeselectTile();
    }
}

void InputManager::HandleHeld(float a_FrameTime, bool a_InGameScene) {
    if (!m_BlockAllGameInput) {
        m_InputHoldTimer += a_FrameTime;
        // The flag makes StartHold go out once per press. With frames of 0.04 s and the default
        // threshold of 0.15, the fourth frame reaches 0.16 and sends it.
        if (!m_InputHoldTriggered && m_InputHoldTimer > m_InputHoldThreshold) {
            m_InputHoldTriggered = true;
            Send(InputEvent::StartHold);
        }
    }
    if (!a_InGameScene || !m_AllowCameraDrag || m_Camera.m_IsDragging ||
        !(m_InputHoldTimer > m_InputHoldThreshold)) {
        return;
    }
    // Checked after StartHold was sent: a group that becomes the dragged one in answer to it keeps
    // the camera still.
    if (GameManager::Instance().m_DraggedTileGroup.IsAlive()) {
        return;
    }
    m_Camera.StartDrag();
}

void InputManager::HandleRelease(bool a_InGameScene) {
    m_IsPressing = false;
    // The flag tells a press on nothing from one whose listener has since been destroyed; the
    // handle is null in both cases.
    const bool hadListener = m_HasRegisteredListener;
    platform::Object* registered = m_RegisteredListener.Get();
    // The listener belongs to this press alone.
    m_RegisteredListener.Reset();
    m_HasRegisteredListener = false;
    if (a_InGameScene) {
        m_Camera.StopDrag();
        if (!hadListener) {
            GameManager::Instance().DeselectTile();
            // A long press on empty ground only deselects.
            if (!m_InputHoldTriggered && m_OnEmptyTap) {
                m_OnEmptyTap(m_Input.m_Pointer);
            }
            return;
        }
        GameManager::Instance().m_DraggedTileGroup.Reset();
    }
    // No listener, or it was destroyed during the press: nobody is left to tell.
    if (!registered) {
        return;
    }
    // An interface listener gets Up however short the press was; UpAsTap is for game objects.
    if (PickUiListener() == registered) {
        SendInputEvent(*registered, InputEvent::Up);
        return;
    }
    // The pointer has left the object it pressed, so the press does not count for it.
    if (RaycastListener(PickCamera::Game) != registered) {
        SendInputEvent(*registered, InputEvent::Cancelled);
        return;
    }
    SendInputEvent(*registered, m_InputHoldTriggered ? InputEvent::Up : InputEvent::UpAsTap);
}

void InputManager::Send(InputEvent a_Event) {
    // The handle is read at each send because the listener may be destroyed between two events.
    if (platform::Object* listener = m_RegisteredListener.Get()) {
        SendInputEvent(*listener, a_Event);
    }
}
