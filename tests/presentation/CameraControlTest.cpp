/*
 * Drives a CameraControl by hand, frame by frame, and checks where its pan handle, field of view
 * and velocity end up. Input goes in through SetPointer, StartDrag, Zoom or a pan, LateUpdate then
 * advances the camera by the frame time it is given, and the tests read the pose back. The fixture
 * stops the box from following the grid, so a test sets its own with CalculateCameraBounds unless
 * it turns following back on. Two parameterised fixtures run the box and zoom rules over tables of
 * cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "grid/GridManager.h"
#include "persistence/InventoryManager.h"
#include "platform/EngineTest.h"
#include "presentation/CameraControl.h"
#include "presentation/ScreenPicking.h"

namespace {

float VectorLength(platform::Vec3 a_Vector) {
    return std::sqrt(a_Vector.x * a_Vector.x + a_Vector.y * a_Vector.y + a_Vector.z * a_Vector.z);
}

// The default tolerance is for values worked out directly. Tests that go from a screen point to
// the ground pass 1e-3, as the projection adds rounding.
void ExpectNear(platform::Vec3 a_Actual, platform::Vec3 a_Expected, float a_Tolerance = 1e-4f) {
    EXPECT_NEAR(a_Actual.x, a_Expected.x, a_Tolerance);
    EXPECT_NEAR(a_Actual.y, a_Expected.y, a_Tolerance);
    EXPECT_NEAR(a_Actual.z, a_Expected.z, a_Tolerance);
}

class CameraControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With following on, LateUpdate takes the box from the grid's ground, which would replace
        // the one a test sets by hand.
        m_Camera.m_FollowGroundBounds = false;
    }

    // A grab on the ground in front of the camera, pulled this far across the screen in one frame,
    // then let go.
    void Fling(float a_Pixels) {
        // The order matters: StartDrag grabs the ground under the current pointer, LateUpdate
        // turns the pointer's move into a pan and a velocity, and StopDrag leaves that velocity to
        // carry the camera on.
        m_Camera.SetPointer({640.0f, 360.0f});
        m_Camera.StartDrag();
        m_Camera.SetPointer({640.0f - a_Pixels, 360.0f});
        m_Camera.LateUpdate(1.0f / 60.0f);
        m_Camera.StopDrag();
    }

    CameraControl m_Camera;
};

struct BoundsCase {
    const char* m_Name;
    GridPosition m_Min;
    GridPosition m_Max;
    platform::Vec3 m_Centre;
    platform::Vec3 m_Size;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BoundsCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const BoundsCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from CameraControlTest.
class CameraBoundsTest : public CameraControlTest,
                         public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(CameraBoundsTest, BoxFollowsTheGroundAndHoldsTheHandle) {
    const BoundsCase& testCase = GetParam();
    m_Camera.CalculateCameraBounds(testCase.m_Min, testCase.m_Max);
    ExpectNear(m_Camera.m_Bounds.m_Centre, testCase.m_Centre);
    ExpectNear(m_Camera.m_Bounds.m_Size, testCase.m_Size);

    // However the camera is pushed, it ends inside the box.
    const platform::Vec3 low = m_Camera.m_Bounds.GetMin();
    const platform::Vec3 high = m_Camera.m_Bounds.GetMax();
    for (const platform::Vec3 push :
         {platform::Vec3{100.0f, 0.0f, 0.0f}, platform::Vec3{-100.0f, 0.0f, -100.0f},
          platform::Vec3{0.0f, 0.0f, 100.0f}}) {
        // Velocity and keyboard push the same way for 30 frames of 0.1, three seconds in all, so
        // both ways of moving have to respect the box. In the NoGround case low and high coincide
        // on x and z, which pins the handle to one spot.
        m_Camera.m_Velocity = push;
        for (int frame = 0; frame < 30; ++frame) {
            m_Camera.MoveCameraWithKeyboard({push.x, 0.0f, push.z}, 0.1f);
            m_Camera.LateUpdate(0.1f);
        }
        const platform::Vec3 handle = m_Camera.m_Pose.m_PanHandle;
        EXPECT_GE(handle.x, low.x);
        EXPECT_LE(handle.x, high.x);
        EXPECT_GE(handle.z, low.z);
        EXPECT_LE(handle.z, high.z);
    }
}

// Width and depth are the ground's extent plus 4, the height is 4, and the centre lies 5 towards
// negative z from the middle of the ground. OffCentre gives 10 - (-10) + 4 = 24 and 10 - 3 + 4 =
// 11, with z at 6.5 - 5 = 1.5. NoGround would give -20 + 4 = -16, which is held at 0. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraBoundsTest,
    ::testing::Values(
        BoundsCase{"Island", {-2, -1}, {2, 1}, {0.0f, 0.0f, -5.0f}, {8.0f, 4.0f, 6.0f}},
        BoundsCase{"OffCentre", {-10, 3}, {10, 10}, {0.0f, 0.0f, 1.5f}, {24.0f, 4.0f, 11.0f}},
        BoundsCase{"OneCell", {0, 0}, {0, 0}, {0.0f, 0.0f, -5.0f}, {4.0f, 4.0f, 4.0f}},
        // The grid's bounds with no ground at all: the camera keeps to the centre.
        BoundsCase{"NoGround", {10, 10}, {-10, -10}, {0.0f, 0.0f, -5.0f}, {0.0f, 4.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<BoundsCase>& a_Info) {
        return std::string(a_Info.param.m_Name);
    });

TEST_F(CameraControlTest, BoundsFollowTheIslandAsItGrows) {
    m_Camera.m_FollowGroundBounds = true;
    GridManager& grid = GridManager::Instance();
    grid.CreateGround(std::vector<GridPosition>{{-2, -1}, {2, 1}}, false, false);
    m_Camera.LateUpdate(0.1f);
    ExpectNear(m_Camera.m_Bounds.m_Size, {8.0f, 4.0f, 6.0f});

    // The new cell stretches x to -2..12, so the width becomes 14 + 4 = 18 and the centre moves to
    // 5. Its z of 1 was already covered, so the depth stays 6.
    grid.CreateGround(std::vector<GridPosition>{{12, 1}}, false, false);
    m_Camera.LateUpdate(0.1f);
    ExpectNear(m_Camera.m_Bounds.m_Size, {18.0f, 4.0f, 6.0f});
    ExpectNear(m_Camera.m_Bounds.m_Centre, {5.0f, 0.0f, -5.0f});
}

TEST_F(CameraControlTest, TransitionMovesTheWholeViewAndSetsTheLimit) {
    const CameraPose target{{1.0f, 0.0f, -3.0f}, 40.0f, 30.0f, 20.0f};
    m_Camera.TransitionToCamera(target, true, false);
    EXPECT_TRUE(m_Camera.m_IsAnimating);
    m_Camera.LateUpdate(CameraControl::kTransitionSeconds * 0.5f);
    // Halfway through, the pitch must lie strictly between its start and the target's 40, which a
    // jump to either end would fail.
    EXPECT_GT(m_Camera.m_Pose.m_Pitch, 40.0f);
    EXPECT_LT(m_Camera.m_Pose.m_Pitch, 55.0f);
    m_Camera.LateUpdate(CameraControl::kTransitionSeconds * 0.5f);
    EXPECT_FALSE(m_Camera.m_IsAnimating);
    EXPECT_FALSE(m_Camera.m_LimitToBounds);
    EXPECT_EQ(m_Camera.m_Pose.m_PanHandle, target.m_PanHandle);
    EXPECT_EQ(m_Camera.m_Pose.m_FieldOfView, target.m_FieldOfView);

    // Without animation the pose and the limit apply at once, with no LateUpdate in between.
    m_Camera.TransitionToCamera(CameraPose{}, false, true);
    EXPECT_FALSE(m_Camera.m_IsAnimating);
    EXPECT_TRUE(m_Camera.m_LimitToBounds);
    EXPECT_EQ(m_Camera.m_Pose.m_Pitch, CameraPose{}.m_Pitch);
}

TEST_F(CameraControlTest, BoundsAreOffOnlyWhileLimitingIsOff) {
    m_Camera.CalculateCameraBounds({-2, -2}, {2, 2});
    m_Camera.m_LimitToBounds = false;
    EXPECT_EQ(m_Camera.Limit({50.0f, 0.0f, 50.0f}), (platform::Vec3{50.0f, 0.0f, 50.0f}));
    m_Camera.m_LimitToBounds = true;
    // The box is 8 wide and deep around (0, -5), so x ends at 4 and z at -5 + 4 = -1. A point
    // already inside comes back unchanged.
    EXPECT_EQ(m_Camera.Limit({50.0f, 0.0f, 50.0f}), (platform::Vec3{4.0f, 0.0f, -1.0f}));
    EXPECT_EQ(m_Camera.Limit({1.0f, 0.0f, -3.0f}), (platform::Vec3{1.0f, 0.0f, -3.0f}));
}

struct ZoomCase {
    const char* m_Name;
    float m_FieldOfView;
    float m_Amount;
    float m_FrameTime;
    float m_Expected;
};

void PrintTo(const ZoomCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class CameraZoomTest : public CameraControlTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, ZoomChangesTheViewWithinItsLimits) {
    const ZoomCase& testCase = GetParam();
    m_Camera.m_Pose.m_FieldOfView = testCase.m_FieldOfView;
    m_Camera.Zoom(testCase.m_Amount, testCase.m_FrameTime);
    EXPECT_NEAR(m_Camera.m_Pose.m_FieldOfView, testCase.m_Expected, 1e-4f);
}

// The field of view moves by 5 times the amount times the frame time, and a positive amount
// narrows it: 24 - 5 * 2 * 0.1 = 23. StopsAtTheNarrowest would reach 11.5 and is held at 16,
// StopsAtTheWidest would reach 34.5 and is held at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraZoomTest,
    ::testing::Values(ZoomCase{"InNarrows", 24.0f, 2.0f, 0.1f, 23.0f},
                      ZoomCase{"OutWidens", 24.0f, -2.0f, 0.1f, 25.0f},
                      ZoomCase{"ScalesWithFrameTime", 24.0f, 2.0f, 0.3f, 21.0f},
                      ZoomCase{"StopsAtTheNarrowest", 16.5f, 10.0f, 0.1f, 16.0f},
                      ZoomCase{"StopsAtTheWidest", 29.5f, -10.0f, 0.1f, 30.0f},
                      ZoomCase{"NoTimeNoZoom", 24.0f, 10.0f, 0.0f, 24.0f}),
    [](const ::testing::TestParamInfo<ZoomCase>& a_Info) {
        return std::string(a_Info.param.m_Name);
    });

TEST_F(CameraControlTest, DragKeepsTheGrabbedGroundUnderThePointer) {
    m_Camera.SetPointer({640.0f, 360.0f});
    m_Camera.StartDrag();
    ASSERT_TRUE(m_Camera.m_IsDragging);
    const platform::Vec3 grabbed = m_Camera.m_InputStart;
    m_Camera.SetPointer({400.0f, 500.0f});
    m_Camera.LateUpdate(1.0f / 60.0f);
    // The ground point is worked out again from the moved camera, so it equals the grabbed one
    // only if the pan matched the pointer's move exactly.
    const std::optional<platform::Vec3> under = m_Camera.GetGroundPoint({400.0f, 500.0f});
    ASSERT_TRUE(under);
    ExpectNear(*under, grabbed, 1e-3f);
    // The pull of the frame, scaled, is what a release flings on.
    EXPECT_GT(VectorLength(m_Camera.m_Velocity), 0.0f);
}

TEST_F(CameraControlTest, DragOffTheGroundHoldsStill) {
    // A pointer this far up the screen has no ground under it, so there is nothing to grab and no
    // drag begins.
    m_Camera.SetPointer({640.0f, -1.0e5f});
    m_Camera.StartDrag();
    EXPECT_FALSE(m_Camera.m_IsDragging);

    m_Camera.SetPointer({640.0f, 360.0f});
    m_Camera.StartDrag();
    m_Camera.SetPointer({600.0f, 360.0f});
    m_Camera.LateUpdate(0.1f);
    const platform::Vec3 handle = m_Camera.m_Pose.m_PanHandle;
    // The drag has begun and now loses the ground. The handle must stay where it was and the
    // velocity drop to zero, or a release here would fling the camera on with an old pull.
    m_Camera.SetPointer({640.0f, -1.0e5f});
    m_Camera.LateUpdate(0.1f);
    EXPECT_EQ(m_Camera.m_Pose.m_PanHandle, handle);
    EXPECT_EQ(m_Camera.m_Velocity, (platform::Vec3{}));
}

TEST_F(CameraControlTest, FlingSlowsToAStop) {
    Fling(30.0f);
    const float startSpeed = VectorLength(m_Camera.m_Velocity);
    ASSERT_GT(startSpeed, 0.0f);
    float lastSpeed = startSpeed;
    platform::Vec3 lastHandle = m_Camera.m_Pose.m_PanHandle;
    for (int frame = 0; frame < 60; ++frame) {
        m_Camera.LateUpdate(1.0f / 60.0f);
        const float speed = VectorLength(m_Camera.m_Velocity);
        // Equal speeds are allowed, since the velocity may already have settled between two
        // frames.
        EXPECT_LE(speed, lastSpeed);
        lastSpeed = speed;
    }
    // The 60 frames make one second, within which less than a hundredth of the speed may be left.
    EXPECT_LT(lastSpeed, startSpeed * 0.01f);
    // Once slowed down it stays put.
    lastHandle = m_Camera.m_Pose.m_PanHandle;
    for (int frame = 0; frame < 60; ++frame) {
        m_Camera.LateUpdate(1.0f / 60.0f);
    }
    EXPECT_LT(VectorLength(m_Camera.m_Pose.m_PanHandle - lastHandle), startSpeed * 0.001f);
}

TEST_F(CameraControlTest, FlingGoesAsFarAtAnyFrameRate) {
    Fling(30.0f);
    const platform::Vec3 start = m_Camera.m_Pose.m_PanHandle;
    const platform::Vec3 velocity = m_Camera.m_Velocity;
    // Both runs cover one second, here as 120 short frames and below as 30 long ones.
    for (int frame = 0; frame < 120; ++frame) {
        m_Camera.LateUpdate(1.0f / 120.0f);
    }
    const platform::Vec3 fast = m_Camera.m_Pose.m_PanHandle - start;

    // The second run needs the same start as the first. The smoothed velocity is cleared too, as
    // what the first run left in it would change the distance.
    m_Camera.m_Pose.m_PanHandle = start;
    m_Camera.m_Velocity = velocity;
    m_Camera.m_SmoothVelocity = {};
    for (int frame = 0; frame < 30; ++frame) {
        m_Camera.LateUpdate(1.0f / 30.0f);
    }
    const platform::Vec3 slow = m_Camera.m_Pose.m_PanHandle - start;
    ASSERT_GT(VectorLength(fast), 0.0f);
    // Stepping in larger frames is allowed to differ a little, up to a fifth of the distance. The
    // check above rules out a camera that did not move at all.
    EXPECT_LT(VectorLength(fast - slow), VectorLength(fast) * 0.2f);
}

TEST_F(CameraControlTest, SnapCentresTheViewOnThePoint) {
    m_Camera.SnapToPoint({3.0f, 0.0f, -2.0f});
    const CameraView view = m_Camera.GetCameraView();
    const std::optional<platform::Vec3> centre =
        m_Camera.GetGroundPoint({view.m_ScreenWidth * 0.5f, view.m_ScreenHeight * 0.5f});
    ASSERT_TRUE(centre);
    ExpectNear(*centre, {3.0f, 0.0f, -2.0f}, 1e-3f);
}

TEST_F(CameraControlTest, PanAnimatesFreeOfTheBoundsThenCallsBackOnce) {
    m_Camera.CalculateCameraBounds({-2, -2}, {2, 2});
    std::vector<std::string> calls;
    // The box ends at x = 4, so a pan to x = 20 can only arrive if limiting is off while it runs.
    m_Camera.PanToPoint({20.0f, 0.0f, 0.0f}, 0.5f);
    m_Camera.m_OnPanComplete.push_back([&] {
        calls.push_back("first");
        // A pan started here keeps the callbacks given to it.
        m_Camera.PanToPoint({0.0f, 0.0f, 0.0f}, 0.2f);
        m_Camera.m_OnPanComplete.push_back([&] { calls.push_back("second"); });
    });
    EXPECT_TRUE(m_Camera.m_IsAnimating);
    EXPECT_FALSE(m_Camera.m_LimitToBounds);

    // Drags wait for the pan.
    m_Camera.SetPointer({640.0f, 360.0f});
    m_Camera.StartDrag();
    EXPECT_FALSE(m_Camera.m_IsDragging);

    m_Camera.LateUpdate(0.25f);
    EXPECT_TRUE(m_Camera.m_IsAnimating);
    EXPECT_GT(m_Camera.m_Pose.m_PanHandle.x, 4.0f);
    m_Camera.LateUpdate(0.25f);
    // The first callback has started another pan, so the camera is still animating. Its new
    // callback must neither run along with the finished batch nor be lost when that batch is
    // cleared.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(m_Camera.m_IsAnimating);
    m_Camera.LateUpdate(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(m_Camera.m_IsAnimating);
    EXPECT_TRUE(m_Camera.m_LimitToBounds);
    // One more frame after the last pan shows that finished callbacks are not run again.
    m_Camera.LateUpdate(0.2f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CameraControlTest, ShakesFollowThePreference) {
    InventoryManager::Instance().m_PreferencesSaveData.m_ScreenShakeEnabled = false;
    m_Camera.ShakeVertically();
    m_Camera.Shake(CameraControl::ShakeStrength::High);
    m_Camera.LateUpdate(0.05f);
    EXPECT_EQ(m_Camera.GetShakeOffset(), (platform::Vec3{}));

    InventoryManager::Instance().m_PreferencesSaveData.m_ScreenShakeEnabled = true;
    m_Camera.ShakeVertically();
    // The vertical shake starts at its full height, before any LateUpdate. After 0.1 it has sunk,
    // and after 0.4 in total the offset is exactly zero, so no remainder keeps the view displaced.
    EXPECT_NEAR(m_Camera.GetShakeOffset().y, CameraControl::kVerticalShakeHeight, 1e-6f);
    m_Camera.LateUpdate(0.1f);
    EXPECT_LT(m_Camera.GetShakeOffset().y, CameraControl::kVerticalShakeHeight);
    m_Camera.LateUpdate(0.3f);
    EXPECT_EQ(m_Camera.GetShakeOffset(), (platform::Vec3{}));
}

}  // namespace
