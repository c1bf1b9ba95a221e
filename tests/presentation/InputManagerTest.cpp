/*
 * Feeds scripted frames of pointer, button, wheel, touch and key state to an InputManager and
 * compares the calls that come out, in order, with a table of expectations. Recording listeners
 * and a recording screen write to one shared log. Camera movement has no hook here, so each frame
 * compares the camera's state before and after and logs the difference. The log is attached once a
 * case is set up and detached before teardown, so only the frames themselves are recorded. A
 * second fixture checks the layers beneath: turning screen points into cells and objects, the
 * hooks that answer the turn loop, and the grid objects' own reactions to input events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "grid/GridRunHooks.h"
#include "persistence/InventoryManager.h"
#include "platform/Scene.h"
#include "presentation/CameraControl.h"
#include "presentation/InputGameHooks.h"
#include "presentation/InputManager.h"
#include "presentation/ScreenPicking.h"

namespace {

// Everything the frames below make happen, in order.
std::vector<std::string>* g_InputLog = nullptr;

// Does nothing while no log is attached, so the recording objects can be created, placed and torn
// down without leaving entries.
void LogInput(const std::string& a_Entry) {
    if (g_InputLog) {
        g_InputLog->push_back(a_Entry);
    }
}

// A pickup that logs what it hears. The table expects entries such as "PickupA.Down" from the
// pickup the grid creates, so the grid's copy has to keep both this type and the template's name.
class RecordingPickup : public Pickup {
public:
    PLATFORM_OBJECT(RecordingPickup)
    using Pickup::Pickup;

    void OnInputDown() override { LogInput(GetName() + ".Down"); }
    void OnInputStartHold() override { LogInput(GetName() + ".StartHold"); }
    void OnInputUp() override { LogInput(GetName() + ".Up"); }
    // The one event passed on to Pickup, because that is what selects it. Logging comes first, so
    // "PickupA.UpAsTap" stands before the "Selected:PickupA" it causes.
    void OnInputUpAsTap() override {
        LogInput(GetName() + ".UpAsTap");
        Pickup::OnInputUpAsTap();
    }
    void OnInputCancelled() override { LogInput(GetName() + ".Cancelled"); }
};

// The held group, recorded on its way to the group's own handling.
class RecordingGroup : public TileGroup, public InputManager::IListener {
public:
    PLATFORM_OBJECT(RecordingGroup)
    using TileGroup::TileGroup;

    // Every override of the group logs before it forwards, so whatever the group's own handling
    // sets off is logged after its cause.
    void OnInputDown() override {
        LogInput("Group.Down");
        TileGroup::OnInputDown();
    }
    // Forwarding matters here: the group's own handling makes it the dragged group, and without
    // that the frames that follow would not move it.
    void OnInputStartHold() override {
        LogInput("Group.StartHold");
        TileGroup::OnInputStartHold();
    }
    void OnInputUp() override {
        LogInput("Group.Up");
        TileGroup::OnInputUp();
    }
    void OnInputUpAsTap() override {
        LogInput("Group.UpAsTap");
        TileGroup::OnInputUpAsTap();
    }
    void OnInputCancelled() override {
        LogInput("Group.Cancelled");
        TileGroup::OnInputCancelled();
    }
};

// An interface element that logs and has no behaviour of its own. Frames hand it to the
// InputManager directly as the object under the pointer, so the picking on the grid plays no part
// in finding it.
class RecordingButton : public platform::Object, public InputManager::IListener {
public:
    PLATFORM_OBJECT(RecordingButton)
    using Object::Object;

    void OnInputDown() override { LogInput(GetName() + ".Down"); }
    void OnInputStartHold() override { LogInput(GetName() + ".StartHold"); }
    void OnInputUp() override { LogInput(GetName() + ".Up"); }
    void OnInputUpAsTap() override { LogInput(GetName() + ".UpAsTap"); }
    void OnInputCancelled() override { LogInput(GetName() + ".Cancelled"); }
};

// Logs the selection as it stands when the change is announced. "Selected:none" is also logged
// when nothing was selected before: a case's first press on a pickup already produces it.
class RecordingScreen : public InGameScreenHooks {
public:
    void OnSelectionChanged() override {
        const SelectableObject* selected = GameManager::Instance().m_SelectedObject.Get();
        LogInput("Selected:" + (selected ? selected->GetName() : std::string("none")));
    }
};

// Where the pointer is. The interface spots lie over PickupA, so they show what the interface
// keeps from the island.
enum class Spot { Empty, PickupA, PickupB, Building, Group, DragTarget, OffGround, UiA, UiB };

// These cells have to agree with the map built in SetUp, which covers x from -2 to 2 and y from -1
// to 1.
constexpr GridPosition kEmptyCell{-2, -1};
constexpr GridPosition kPickupACell{-1, 0};
constexpr GridPosition kPickupBCell{1, 0};
constexpr GridPosition kBuildingCell{0, -1};
constexpr GridPosition kGroupCell{0, 1};
// Away from (0, 0), where a pointer off the ground used to send the group.
constexpr GridPosition kDragTargetCell{2, 1};

// One frame of raw input. Left at its defaults it is an idle pointer over empty ground with the
// button up, so a case names just what differs.
struct InputFrame {
    Spot m_Spot = Spot::Empty;
    bool m_Down = false;
    // The press time adds up frame by frame, starting with the first. One default frame (0.1 s)
    // stays under the 0.15 s threshold and gives a tap; two (0.2 s) pass it and give a hold.
    float m_Seconds = 0.1f;
    float m_Wheel = 0.0f;
    // Two fingers this frame, moving apart by this many pixels; 0 for none.
    float m_PinchSpread = 0.0f;
    // The cases use 1.0 for a push that pans, and 0.3 on both axes together for one that stays in
    // the dead zone.
    float m_AxisX = 0.0f;
    float m_AxisZ = 0.0f;
    bool m_Blocked = false;
    // Destroyed just before the frame: "PickupA" or "UiA".
    const char* m_Destroy = nullptr;
};

// A frame with the button down. Several in a row make one long press, since the button's state is
// given and not its change.
InputFrame Press(Spot a_Spot, float a_Seconds = 0.1f) {
    return {.m_Spot = a_Spot, .m_Down = true, .m_Seconds = a_Seconds};
}
// A frame with the button up. The spot still counts: where the pointer is at release decides
// between a tap or an up and a cancel.
InputFrame Release(Spot a_Spot) {
    return {.m_Spot = a_Spot};
}
// Takes the frame by value and returns the changed copy, so it can wrap the result of any other
// helper.
InputFrame Blocked(InputFrame a_Frame) {
    a_Frame.m_Blocked = true;
    return a_Frame;
}
// Keeps the bare pointer, so a_Name must outlive the case table; string literals do.
InputFrame Destroying(const char* a_Name, InputFrame a_Frame) {
    a_Frame.m_Destroy = a_Name;
    return a_Frame;
}
// The button is down as well, so a pinch case also shows that the press under the fingers reaches
// no listener.
InputFrame Pinch(Spot a_Spot, float a_Spread) {
    return {.m_Spot = a_Spot, .m_Down = true, .m_PinchSpread = a_Spread};
}

// One row of the table. m_Expected is the complete log: an extra call fails the case just as a
// missing one does.
struct InputCase {
    const char* m_Name = "";
    std::vector<InputFrame> m_Frames = {};
    std::vector<std::string> m_Expected = {};
    bool m_InMenu = false;
    // A group is being placed, its single tile on kGroupCell.
    bool m_Placing = false;
    bool m_KeyboardEnabled = true;
    // Where the group's origin must be after the last frame; left empty, the position is not
    // checked.
    std::optional<GridPosition> m_GroupEndsOn = std::nullopt;
};

// gtest finds this through the argument's namespace and prints the case's name in its messages in
// place of the raw bytes.
void PrintTo(const InputCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
const std::vector<InputCase>& GetInputCases() {
    // To read a row, take HoldReportsOnceAndReleasesAsUp. Frame 1 (0.1 s) logs Down and the
    // cleared selection; frame 2 (0.2 s) logs StartHold, then DragStart; frame 3 adds nothing, as
    // a hold is reported once; the release logs Up, then DragStop. Within a frame the camera's
    // entries come last, which is why a long press on empty ground ends with "Selected:none"
    // before "DragStop".
    static const std::vector<InputCase> cases = {
        // Scene objects.
        {.m_Name = "TapSelects",
         .m_Frames = {Press(Spot::PickupA), Release(Spot::PickupA)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.UpAsTap", "Selected:PickupA"}},
        {.m_Name = "PressOfExactlyTheThresholdIsStillATap",
         .m_Frames = {Press(Spot::PickupA, 0.15f), Release(Spot::PickupA)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.UpAsTap", "Selected:PickupA"}},
        {.m_Name = "PressPastTheThresholdIsAHoldAndDragsTheCamera",
         .m_Frames = {Press(Spot::PickupA, 0.16f), Release(Spot::PickupA)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.StartHold", "DragStart",
                        "PickupA.Up", "DragStop"}},
        {.m_Name = "HoldReportsOnceAndReleasesAsUp",
         .m_Frames = {Press(Spot::PickupA), Press(Spot::PickupA), Press(Spot::PickupA),
                      Release(Spot::PickupA)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.StartHold", "DragStart",
                        "PickupA.Up", "DragStop"}},
        {.m_Name = "ReleaseOverAnotherObjectOnlyCancels",
         .m_Frames = {Press(Spot::PickupA), Release(Spot::PickupB)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.Cancelled"}},
        {.m_Name = "ReleaseOverEmptyGroundCancels",
         .m_Frames = {Press(Spot::PickupA), Release(Spot::Empty)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.Cancelled"}},
        {.m_Name = "HeldAndReleasedElsewhereCancels",
         .m_Frames = {Press(Spot::PickupA), Press(Spot::PickupA), Release(Spot::PickupB)},
         .m_Expected = {"PickupA.Down", "Selected:none", "PickupA.StartHold", "DragStart",
                        "PickupA.Cancelled", "DragStop"}},
        {.m_Name = "TapOnPlacedTileSelectsIt",
         .m_Frames = {Press(Spot::Building), Release(Spot::Building)},
         .m_Expected = {"Selected:none", "Selected:Building"}},
        // Empty island.
        {.m_Name = "TapOnEmptyGroundDeselectsWithTapEffect",
         .m_Frames = {Press(Spot::Empty), Release(Spot::Empty)},
         .m_Expected = {"Selected:none", "TapEffect"}},
        {.m_Name = "LongPressOnEmptyGroundDragsAndOnlyDeselects",
         .m_Frames = {Press(Spot::Empty), Press(Spot::Empty), Release(Spot::Empty)},
         .m_Expected = {"DragStart", "Selected:none", "DragStop"}},
        // The interface.
        {.m_Name = "UiTapFiresUp",
         .m_Frames = {Press(Spot::UiA), Release(Spot::UiA)},
         .m_Expected = {"UiA.Down", "UiA.Up"}},
        {.m_Name = "UiHoldFiresUpAndNeverDragsTheCamera",
         .m_Frames = {Press(Spot::UiA), Press(Spot::UiA), Press(Spot::UiA), Release(Spot::UiA)},
         .m_Expected = {"UiA.Down", "UiA.StartHold", "UiA.Up"}},
        {.m_Name = "UiReleasedOverOtherUiCancels",
         .m_Frames = {Press(Spot::UiA), Release(Spot::UiB)},
         .m_Expected = {"UiA.Down", "UiA.Cancelled"}},
        {.m_Name = "UiReleasedOverTheIslandCancels",
         .m_Frames = {Press(Spot::UiA), Release(Spot::PickupA)},
         .m_Expected = {"UiA.Down", "UiA.Cancelled"}},
        {.m_Name = "UiTapInMenus",
         .m_Frames = {Press(Spot::UiA), Release(Spot::UiA)},
         .m_Expected = {"UiA.Down", "UiA.Up"},
         .m_InMenu = true},
        // Blocked by a popup: only the interface takes presses, and holds do not grow.
        {.m_Name = "BlockedIslandTakesNoPress",
         .m_Frames = {Blocked(Press(Spot::PickupA)), Blocked(Press(Spot::PickupA)),
                      Blocked(Release(Spot::PickupA))},
         .m_Expected = {"Selected:none", "TapEffect"}},
        {.m_Name = "BlockedInputStillTakesUi",
         .m_Frames = {Blocked(Press(Spot::UiA)), Blocked(Press(Spot::UiA)),
                      Blocked(Release(Spot::UiA))},
         .m_Expected = {"UiA.Down", "UiA.Up"}},
        // Gestures.
        {.m_Name = "WheelZooms",
         .m_Frames = {{.m_Spot = Spot::Empty, .m_Wheel = 1.0f}},
         .m_Expected = {"ZoomIn"}},
        {.m_Name = "BlockedWheelDoesNothing",
         .m_Frames = {Blocked({.m_Spot = Spot::Empty, .m_Wheel = 1.0f})},
         .m_Expected = {}},
        {.m_Name = "WheelInMenusDoesNothing",
         .m_Frames = {{.m_Spot = Spot::Empty, .m_Wheel = 1.0f}},
         .m_Expected = {},
         .m_InMenu = true},
        {.m_Name = "PinchSwallowsPressHoldAndRelease",
         .m_Frames = {Pinch(Spot::PickupA, 10.0f), Pinch(Spot::PickupA, 10.0f),
                      Pinch(Spot::PickupA, -10.0f), Release(Spot::PickupA)},
         .m_Expected = {"ZoomIn", "ZoomIn", "ZoomOut"}},
        {.m_Name = "KeyboardAxesPan",
         .m_Frames = {{.m_Spot = Spot::Empty, .m_AxisX = 1.0f}},
         .m_Expected = {"Pan"}},
        {.m_Name = "KeyboardAxesUnderTheDeadZoneDoNothing",
         .m_Frames = {{.m_Spot = Spot::Empty, .m_AxisX = 0.3f, .m_AxisZ = 0.3f}},
         .m_Expected = {}},
        {.m_Name = "KeyboardOffInPreferencesDoesNothing",
         .m_Frames = {{.m_Spot = Spot::Empty, .m_AxisX = 1.0f}},
         .m_Expected = {},
         .m_KeyboardEnabled = false},
        // The group being placed.
        {.m_Name = "TapOnHeldGroupTurnsIt",
         .m_Frames = {Press(Spot::Group), Release(Spot::Group)},
         .m_Expected = {"Group.Down", "Selected:none", "Group.UpAsTap"},
         .m_Placing = true},
        {.m_Name = "PlacingPassesThroughPlacedTiles",
         .m_Frames = {Press(Spot::Building), Release(Spot::Building)},
         .m_Expected = {"Selected:none", "TapEffect"},
         .m_Placing = true},
        {.m_Name = "HeldGroupFollowsThePointerWithoutDraggingTheCamera",
         .m_Frames = {Press(Spot::Group), Press(Spot::Group), Press(Spot::DragTarget),
                      Release(Spot::DragTarget)},
         .m_Expected = {"Group.Down", "Selected:none", "Group.StartHold", "Group.Up"},
         .m_Placing = true,
         .m_GroupEndsOn = kDragTargetCell},
        // A pointer whose ray misses the ground leaves the dragged group where it was.
        {.m_Name = "DraggedGroupStaysWhenThePointerLeavesTheGround",
         .m_Frames = {Press(Spot::Group), Press(Spot::Group), Press(Spot::DragTarget),
                      Press(Spot::OffGround), Press(Spot::OffGround), Release(Spot::DragTarget)},
         .m_Expected = {"Group.Down", "Selected:none", "Group.StartHold", "Group.Up"},
         .m_Placing = true,
         .m_GroupEndsOn = kDragTargetCell},
        // A release over nothing in the menus has no listener to call.
        {.m_Name = "MenuReleaseOverNothingCallsNoOne",
         .m_Frames = {Press(Spot::Empty), Release(Spot::Empty)},
         .m_Expected = {},
         .m_InMenu = true},
        {.m_Name = "MenuReleaseOverUnpressedUiCallsNoOne",
         .m_Frames = {Press(Spot::Empty), Release(Spot::UiA)},
         .m_Expected = {},
         .m_InMenu = true},
        // The object a press began on is destroyed before the release: it hears nothing more.
        {.m_Name = "DestroyedSceneObjectEndsThePressQuietly",
         .m_Frames = {Press(Spot::PickupA), Destroying("PickupA", Release(Spot::PickupA))},
         .m_Expected = {"PickupA.Down", "Selected:none"}},
        {.m_Name = "DestroyedSceneObjectIsNotHeld",
         .m_Frames = {Press(Spot::PickupA), Destroying("PickupA", Press(Spot::PickupA)),
                      Press(Spot::PickupA), Release(Spot::PickupA)},
         .m_Expected = {"PickupA.Down", "Selected:none", "DragStart", "DragStop"}},
        {.m_Name = "DestroyedUiEndsThePressQuietly",
         .m_Frames = {Press(Spot::UiA), Destroying("UiA", Release(Spot::UiA))},
         .m_Expected = {"UiA.Down"}},
    };
    return cases;
}

// Wires a real InputManager, camera and grid together with recording objects at the ends. Cases
// change the game state, the group to place and the keyboard preference in the test body, after
// SetUp.
class InputProtocolTest : public GridTest, public ::testing::WithParamInterface<InputCase> {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RunServices& services = RunServices::Get();
        services.m_Grid = std::make_shared<GridRunHooks>();
        // The screen's hooks are registered together with a scene object, so a bare one is made
        // for them.
        m_ScreenObject = &platform::Scene::Get().Create<platform::Object>("Screen");
        services.SetScreen(m_ScreenObject, &m_Screen);
        m_Input = std::make_unique<InputManager>(m_Camera);
        // The hooks answer from the same InputManager that the frames drive, so a dragged group
        // follows the pointer of the current frame.
        services.m_Input = std::make_shared<InputGameHooks>(*m_Input);
        // The tap effect on empty ground has no listener, so its callback writes the entry; the
        // point itself is not checked.
        m_Input->m_OnEmptyTap = [](ScreenPoint) { LogInput("TapEffect"); };

        // The last row is the lowest y. The B is in column 2 of that row, so it lands on {-2 + 2,
        // -1}, which is kBuildingCell.
        Build({".....", ".....", "..B.."}, {-2, -1});
        m_PickupTemplateA.SetName("PickupA");
        m_PickupTemplateB.SetName("PickupB");
        // Kept so that a frame can destroy this pickup in the middle of a press.
        m_PickupA = &Grid().CreatePickup(m_PickupTemplateA, kPickupACell);
        Grid().CreatePickup(m_PickupTemplateB, kPickupBCell);
        m_UiA = &platform::Scene::Get().Create<RecordingButton>("UiA");
        m_UiB = &platform::Scene::Get().Create<RecordingButton>("UiB");
        // PointAt projects through this camera, so the view is set before any frame asks for a
        // point.
        m_Camera.SnapToPoint({0.0f, 0.0f, 0.0f});
        GameFlowManager::Instance().m_GameState = GameFlowManager::GameState::GameScene;
    }
    // The log is a local of the test body and is gone by now, so the pointer is cleared before
    // teardown can reach a listener that would write to it.
    void TearDown() override {
        g_InputLog = nullptr;
        GridTest::TearDown();
    }

    // Puts a group of one tile on kGroupCell and makes it the one being placed. The tile's offset
    // is {0, 0}, so the group's origin is also the cell the tile covers, and m_GroupEndsOn can be
    // read as a plain cell. It runs before the log is attached.
    void StartPlacing() {
        m_GroupTemplate.m_Tiles = {{&GlyphTemplate("B"), {0, 0}}};
        m_Group = &Grid().CreateTileGroup(m_GroupTemplate);
        Grid().SpawnTileGroupOnGrid(*m_Group, kGroupCell);
        GameManager::Instance().EnableTileGroupToBePlaced(m_Group);
    }

    // Projects the cell through the camera as it is now. Since each frame asks again, a spot stays
    // on its cell even after the view has moved.
    ScreenPoint PointAt(Spot a_Spot) const {
        GridPosition cell = kEmptyCell;
        switch (a_Spot) {
            // Returns at once, since no cell corresponds to a pointer that misses the ground.
            case Spot::OffGround:
                // Above the horizon, as a pointer dragged out of the top of the window.
                return {m_Camera.m_ScreenWidth * 0.5f, -100.0f * m_Camera.m_ScreenHeight};
            case Spot::PickupA:
            case Spot::UiA:
            case Spot::UiB:
                cell = kPickupACell;
                break;
            case Spot::PickupB:
                cell = kPickupBCell;
                break;
            case Spot::Building:
                cell = kBuildingCell;
                break;
            case Spot::Group:
                cell = kGroupCell;
                break;
            case Spot::DragTarget:
                cell = kDragTargetCell;
                break;
            case Spot::Empty:
                break;
        }
        // value() throws if the cell has no screen point, which fails the test instead of sending
        // a made-up pointer.
        return WorldToScreenPoint(m_Camera.GetCameraView(), GridManager::GridToWorldPosition(cell))
            .value();
    }

    RawInput Raw(const InputFrame& a_Frame) const {
        RawInput raw;
        raw.m_Pointer = PointAt(a_Frame.m_Spot);
        // This is the button's state, not a press event. The InputManager has to find presses and
        // releases by comparing frames.
        raw.m_ButtonDown = a_Frame.m_Down;
        raw.m_WheelDelta = a_Frame.m_Wheel;
        raw.m_HorizontalAxis = a_Frame.m_AxisX;
        raw.m_VerticalAxis = a_Frame.m_AxisZ;
        // For the island spots the interface object stays unset. UiA and PickupA share one screen
        // point, so this field alone tells them apart.
        if (a_Frame.m_Spot == Spot::UiA) {
            raw.m_UiObject = m_UiA;
        } else if (a_Frame.m_Spot == Spot::UiB) {
            raw.m_UiObject = m_UiB;
        }
        if (a_Frame.m_PinchSpread != 0.0f) {
            const ScreenPoint centre = raw.m_Pointer;
            // Each finger was 40 pixels from the centre before the frame. With a spread of 10 they
            // are now at 45, having moved 5 outwards each, so the distance grew from 80 to 90.
            // With -10 they are at 35 and the distance shrank to 70.
            const float half = 40.0f + a_Frame.m_PinchSpread * 0.5f;
            raw.m_Touches = {{{centre.x - half, centre.y}, {-a_Frame.m_PinchSpread * 0.5f, 0.0f}},
                             {{centre.x + half, centre.y}, {a_Frame.m_PinchSpread * 0.5f, 0.0f}}};
        }
        return raw;
    }

    // One frame as the front end runs it: input, the game, then the camera.
    void RunFrame(const InputFrame& a_Frame) {
        // Destroyed before the input runs, so the InputManager meets a registered listener that is
        // already dead. Any name other than "PickupA" destroys UiA.
        if (a_Frame.m_Destroy) {
            // Compared as a std::string, because == on two char pointers would compare addresses.
            if (std::string(a_Frame.m_Destroy) == "PickupA") {
                Grid().DestroyPickup(*m_PickupA);
            } else {
                platform::Scene::Get().Destroy(m_UiA);
            }
        }
        // Set on every frame, so a block lasts no longer than the frames that ask for it.
        m_Input->m_BlockAllGameInput = a_Frame.m_Blocked;
        // The state before the frame, which the checks below compare with the state after it.
        const bool wasDragging = m_Camera.m_IsDragging;
        const float fieldOfView = m_Camera.m_Pose.m_FieldOfView;
        const platform::Vec3 handle = m_Camera.m_Pose.m_PanHandle;

        // The order matters: the input brings the pointer up to date, the drag step moves a held
        // group to it, and the camera then applies its own movement.
        m_Input->Update(Raw(a_Frame), a_Frame.m_Seconds);
        // Called directly, since no turn loop runs in this fixture. It also runs in cases without
        // a group, where it must do nothing.
        GameManager::Instance().OnDragTileGroup(Fsm::Step::Update, {});
        m_Camera.LateUpdate(a_Frame.m_Seconds);

        if (m_Camera.m_IsDragging != wasDragging) {
            LogInput(m_Camera.m_IsDragging ? "DragStart" : "DragStop");
        }
        // A narrower field of view shows less of the island, so it counts as zooming in.
        if (m_Camera.m_Pose.m_FieldOfView != fieldOfView) {
            LogInput(m_Camera.m_Pose.m_FieldOfView < fieldOfView ? "ZoomIn" : "ZoomOut");
        }
        // Handle movement during a drag is left out; otherwise a moving drag could add "Pan"
        // entries beside its DragStart and DragStop.
        if (!m_Camera.m_IsDragging && !(m_Camera.m_Pose.m_PanHandle == handle)) {
            LogInput("Pan");
        }
    }

    // Declared before m_Input, which is built on it, so the InputManager is destroyed first.
    CameraControl m_Camera;
    std::unique_ptr<InputManager> m_Input;
    RecordingScreen m_Screen;
    platform::Object* m_ScreenObject = nullptr;
    RecordingPickup m_PickupTemplateA;
    RecordingPickup m_PickupTemplateB;
    // Its name gives the "Group." prefix in the log. StartPlacing fills in its tile.
    RecordingGroup m_GroupTemplate{"Group"};
    Pickup* m_PickupA = nullptr;
    RecordingButton* m_UiA = nullptr;
    RecordingButton* m_UiB = nullptr;
    // Stays null unless the case places a group.
    TileGroup* m_Group = nullptr;
};

// Applies the case's settings, attaches the log, runs the frames and compares. Attaching comes
// last, so calls caused by StartPlacing are not counted.
TEST_P(InputProtocolTest, FramesMakeTheseCalls) {
    const InputCase& testCase = GetParam();
    if (testCase.m_InMenu) {
        GameFlowManager::Instance().m_GameState = GameFlowManager::GameState::Menu;
    }
    if (testCase.m_Placing) {
        StartPlacing();
    }
    // Written for every case, on or off, so no case inherits the preference from the one before.
    InventoryManager::Instance().m_PreferencesSaveData.m_KeyboardInputEnabled =
        testCase.m_KeyboardEnabled;
    std::vector<std::string> log;
    g_InputLog = &log;
    for (const InputFrame& frame : testCase.m_Frames) {
        RunFrame(frame);
    }
    EXPECT_EQ(log, testCase.m_Expected);
    if (testCase.m_GroupEndsOn) {
        ASSERT_NE(m_Group, nullptr);
        EXPECT_EQ(m_Group->m_Origin, *testCase.m_GroupEndsOn);
    }
    // Every press ends with the release that closes it.
    EXPECT_FALSE(m_Input->m_RegisteredListener.IsAlive());
    // A group still held here would go on following the pointer with no button down.
    EXPECT_FALSE(GameManager::Instance().m_DraggedTileGroup.IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Cases, InputProtocolTest, ::testing::ValuesIn(GetInputCases()),
                         [](const ::testing::TestParamInfo<InputCase>& a_Info) {
                             // The name becomes the end of the test's name, so gtest needs it to
                             // be unique and made of letters, digits and underscores.
                             return std::string(a_Info.param.m_Name);
                         });

// Picking on the grid and the camera ray it rests on.
class ScreenPickingTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Three by three cells around the origin, with the building in the middle at {0, 0}, the
        // point the camera looks at.
        Build({"...", ".B.", "..."}, {-1, -1});
        m_Camera.SnapToPoint({0.0f, 0.0f, 0.0f});
    }

    ScreenPoint PointAt(GridPosition a_Cell) const {
        return WorldToScreenPoint(m_Camera.GetCameraView(),
                                  GridManager::GridToWorldPosition(a_Cell))
            .value();
    }

    CameraControl m_Camera;
    Pickup m_PickupTemplate{"Pickup"};
};

TEST_F(ScreenPickingTest, ScreenPointsLandOnTheCellsTheyShow) {
    // {-3, 2} lies outside the built cells: picking a cell depends on the ground plane, not on a
    // tile being there.
    for (const GridPosition cell :
         {GridPosition{-1, -1}, GridPosition{0, 0}, GridPosition{1, 1}, GridPosition{-3, 2}}) {
        EXPECT_EQ(GridScreenPicker::PickCell(m_Camera.GetCameraView(), PointAt(cell)), cell);
    }
    // The centre of the view is the point the camera was snapped to.
    const CameraView view = m_Camera.GetCameraView();
    const std::optional<platform::Vec3> centre = IntersectGroundPlane(
        ScreenPointToRay(view, {view.m_ScreenWidth * 0.5f, view.m_ScreenHeight * 0.5f}));
    ASSERT_TRUE(centre);
    // A small tolerance, since the ray and its intersection are worked out in floating point.
    EXPECT_NEAR(centre->x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre->z, 0.0f, 1e-4f);
}

TEST_F(ScreenPickingTest, RaysThatMissTheGroundPickNothing) {
    const CameraView view = m_Camera.GetCameraView();
    EXPECT_FALSE(GridScreenPicker::PickCell(view, {640.0f, -1.0e5f}));
    // Level with the ground, and reaching down past the ray's length.
    EXPECT_FALSE(IntersectGroundPlane({{0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}));
    // Straight down from 1001 finds nothing while 999 hits, so the length of the ray lies between
    // the two.
    EXPECT_FALSE(IntersectGroundPlane({{0.0f, 1001.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}));
    EXPECT_TRUE(IntersectGroundPlane({{0.0f, 999.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}));
}

// Pickup, building and held group all sit on {0, 0}. Each call below skips one more layer, which
// shows the order: group, then building, then pickup, then nothing.
TEST_F(ScreenPickingTest, HeldGroupIsPickedOverWhatLiesBelowAndLayersCanBeSkipped) {
    Pickup& pickup = Grid().CreatePickup(m_PickupTemplate, {0, 0});
    TileGroup groupTemplate{"Group"};
    groupTemplate.m_Tiles = {{&GlyphTemplate("B"), {0, 0}}};
    TileGroup& group = Grid().CreateTileGroup(groupTemplate);
    Grid().SpawnTileGroupOnGrid(group, {0, 0});
    // Set directly, since picking needs to know the group being placed and nothing else of the
    // placing step is tested here.
    GameManager::Instance().m_TileGroupToBePlaced = &group;
    const GridScreenPicker picker;
    const CameraView view = m_Camera.GetCameraView();
    const ScreenPoint point = PointAt({0, 0});
    // The grid's tile at this cell is the building: the tile of a group that is still held has not
    // taken the cell.
    const Tile* building = Grid().GetTileByPosition({0, 0});

    EXPECT_EQ(picker.PickObject(view, point, {}), &group);
    EXPECT_EQ(picker.PickObject(view, point, {"TileGroup"}), building);
    EXPECT_EQ(picker.PickObject(view, point, {"TileGroup", "Structure"}), &pickup);
    EXPECT_EQ(picker.PickObject(view, point, {"TileGroup", "Structure", "Pickup"}), nullptr);
    // Asks for one layer by name, so the group and the building above the pickup do not hide it.
    EXPECT_EQ(picker.PickLayer(view, point, "Pickup"), &pickup);
    EXPECT_EQ(picker.PickObject(view, PointAt({1, 1}), {}), nullptr);
}

// The turn loop's input questions, answered from the pointer and the camera.
TEST_F(ScreenPickingTest, TurnLoopHooksReadThePointerKeysAndCamera) {
    // The hooks keep no copy of the input: they answer from the InputManager's latest Update, so
    // each question comes after one.
    InputManager input(m_Camera);
    const InputGameHooks hooks(input);
    RawInput raw;
    raw.m_Pointer = PointAt({1, -1});
    raw.m_KeysPressed = {GameKey::Place};
    input.Update(raw, 0.1f);
    EXPECT_EQ(hooks.GetPointerCell(), (GridPosition{1, -1}));
    EXPECT_TRUE(hooks.WasKeyPressed(GameKey::Place));
    EXPECT_FALSE(hooks.WasKeyPressed(GameKey::StartWave));
    // The pointer is on {1, -1}, so this answer can come only from the camera.
    EXPECT_EQ(hooks.GetViewCentreCell(), (GridPosition{0, 0}));

    raw.m_Pointer = {640.0f, -1.0e5f};
    // Pressed keys belong to one frame. Once an Update comes without the key, it no longer counts
    // as pressed.
    raw.m_KeysPressed.clear();
    input.Update(raw, 0.1f);
    EXPECT_EQ(hooks.GetPointerCell(), std::nullopt);
    EXPECT_FALSE(hooks.WasKeyPressed(GameKey::Place));

    EXPECT_FALSE(hooks.IsCameraAnimating());
    // Unlike the snap in SetUp, this takes half a second, and it counts as animating before any
    // camera update has run.
    m_Camera.PanToPoint({2.0f, 0.0f, 2.0f}, 0.5f);
    EXPECT_TRUE(hooks.IsCameraAnimating());
}

// The grid's own objects take presses through their own hooks.
TEST_F(ScreenPickingTest, GroupsAndTilesAnswerThroughTheirOwnHooks) {
    GameManager::Instance();
    TileGroup groupTemplate{"Group"};
    // Plain groups and tiles are used here, not the recording ones, so the results come from their
    // own hooks.
    groupTemplate.m_Tiles = {{&GlyphTemplate("B"), {0, 0}}, {&GlyphTemplate("B"), {1, 0}}};
    TileGroup& group = Grid().CreateTileGroup(groupTemplate);
    // The row y = 2 is outside the built map, so neither tile, on {0, 2} and {1, 2}, overlaps the
    // building.
    Grid().SpawnTileGroupOnGrid(group, {0, 2});
    ASSERT_TRUE(InputManager::IsListener(group));
    // Events are sent straight to the object, without a pointer or press times, so each reaction
    // is seen by itself.
    InputManager::SendInputEvent(group, InputEvent::StartHold);
    EXPECT_EQ(GameManager::Instance().m_DraggedTileGroup.Get(), &group);
    InputManager::SendInputEvent(group, InputEvent::UpAsTap);
    // One tap is one step of rotation.
    EXPECT_EQ(group.m_Rotation, 1);

    Tile* building = Grid().GetTileByPosition({0, 0});
    ASSERT_TRUE(InputManager::IsListener(*building));
    InputManager::SendInputEvent(*building, InputEvent::UpAsTap);
    EXPECT_EQ(GameManager::Instance().m_SelectedObject.Get(), building);

    // A bare object has none of the input hooks, so being in the scene is not enough to receive
    // events.
    const platform::Object plain("Plain");
    EXPECT_FALSE(InputManager::IsListener(plain));
}

}  // namespace
