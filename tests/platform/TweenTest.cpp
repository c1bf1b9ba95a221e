/*
 * Checks how tweens move an object's position, scale and colour over time, and when their
 * completions run. A test builds a tween on an object, starts it, steps the Clock by a set number
 * of frames and compares the property with a value worked out by hand. An object can have tweens
 * on several properties at once, but a new tween of a property takes the place of the one before.
 * Destroying the object or cancelling a tween ends it without a completion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {

using platform::Clock;
using platform::Colour;
using platform::Ease;
using platform::Object;
using platform::Scene;
using platform::Tween;
using platform::Tweens;
using platform::Vec3;

class TweenTest : public EngineTest {
protected:
    // The scene owns the object; the reference is good until the object is destroyed and freed.
    Object& Make(const char* a_Name) { return Scene::Get().Create<Object>(a_Name); }

    std::vector<std::string> m_Log;
};

TEST_F(TweenTest, EasesRunFromZeroToOneAndShapeTheMiddle) {
    struct Case {
        Ease m_Ease;
        const char* m_Name;
        float m_Middle;
        bool m_PullsBack;   // goes below 0 on the way
        bool m_Overshoots;  // goes above 1 on the way
    };
    // The in and out forms mirror each other, so their middles add up to 1: 0.25 and 0.75 for
    // quad, -0.0876975 and 1.0876975 for back.
    const std::vector<Case> cases = {
        {Ease::Linear, "linear", 0.5f, false, false},
        {Ease::InQuad, "in quad", 0.25f, false, false},
        {Ease::OutQuad, "out quad", 0.75f, false, false},
        {Ease::InOutQuad, "in-out quad", 0.5f, false, false},
        {Ease::InOutQuart, "in-out quart", 0.5f, false, false},
        {Ease::InBack, "in back", -0.0876975f, true, false},
        {Ease::OutBack, "out back", 1.0876975f, false, true},
        {Ease::OutBounce, "out bounce", 0.765625f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(platform::Evaluate(c.m_Ease, 0.0f), 0.0f);
        EXPECT_NEAR(platform::Evaluate(c.m_Ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(platform::Evaluate(c.m_Ease, 0.5f), c.m_Middle, 1e-6f);
        // Input outside 0 to 1 is clamped, so a frame that runs past the end cannot carry the
        // value past the target.
        EXPECT_EQ(platform::Evaluate(c.m_Ease, -1.0f), platform::Evaluate(c.m_Ease, 0.0f));
        EXPECT_EQ(platform::Evaluate(c.m_Ease, 2.0f), platform::Evaluate(c.m_Ease, 1.0f));
        // Starting both at 0 is enough: an ease that never pulls back keeps its lowest at exactly
        // 0, and the highest climbs with the samples.
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int i = 0; i <= 100; ++i) {
            const float value = platform::Evaluate(c.m_Ease, static_cast<float>(i) / 100.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_EQ(lowest < 0.0f, c.m_PullsBack);
        // The margin matches the tolerance on the end value, so rounding at 1 does not count as
        // overshooting.
        EXPECT_EQ(highest > 1.0f + 1e-6f, c.m_Overshoots);
    }
}

TEST_F(TweenTest, ATweenEndsExactlyOnTargetOnTheFrameItsTimeIsUp) {
    struct Case {
        const char* m_Name;
        Ease m_Ease;
        float m_FrameTime;
        int m_Frames;
    };
    // The count is the first frame that reaches 0.3 s: 15 at 0.02 s, 18 at 60 fps, and 2 at 0.25
    // s, where the last frame ends at 0.5 s and is 0.2 s too long.
    const std::vector<Case> cases = {
        {"linear at 50 fps", Ease::Linear, 0.02f, 15},
        {"out back at 60 fps", Ease::OutBack, 1.0f / 60.0f, 18},
        {"in-out quart at 4 fps", Ease::InOutQuart, 0.25f, 2},
    };
    // These decimals have no exact float form, so the exact comparison with the target below would
    // catch an end value that is off by a rounding error.
    const Vec3 from{0.1f, 2.7f, -3.3f};
    const Vec3 target{1.9f, -0.35f, 7.77f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        platform::ResetEngine();
        Object& object = Make("moved");
        object.SetPosition(from);
        int completions = 0;
        const platform::TweenId id = Tween::MoveTo(object, target, 0.3f)
                                         .SetEase(c.m_Ease)
                                         .OnComplete([&completions] { ++completions; })
                                         .Start();
        // Stops one frame short, to show that the tween is still running and has neither arrived
        // nor completed.
        Clock::Get().RunFrames(c.m_Frames - 1, c.m_FrameTime);
        EXPECT_TRUE(Tweens::Get().IsRunning(id));
        EXPECT_NE(object.GetPosition(), target);
        EXPECT_EQ(completions, 0);
        Clock::Get().Advance(c.m_FrameTime);
        EXPECT_EQ(object.GetPosition(), target);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tweens::Get().IsRunning(id));
        // Further frames must neither move the object nor complete the tween a second time.
        Clock::Get().RunFrames(5, c.m_FrameTime);
        EXPECT_EQ(object.GetPosition(), target);
        EXPECT_EQ(completions, 1);
    }
}

// Five frames of 0.02 s are 0.1 s, half of 0.2 s, and without an ease set the value is halfway
// too: scale z goes from 1 to 0 and stands at 0.5. The numbers are exact in binary, so plain
// equality works.
TEST_F(TweenTest, EachPropertyIsHalfwayAtHalfTime) {
    Object& object = Make("object");
    object.SetPosition({0.0f, 0.0f, 0.0f});
    object.SetScale({1.0f, 1.0f, 1.0f});
    object.SetColour({0.0f, 0.0f, 0.0f, 0.0f});
    Tween::MoveTo(object, {2.0f, -4.0f, 1.0f}, 0.2f).Start();
    Tween::ScaleTo(object, {3.0f, 2.0f, 0.0f}, 0.2f).Start();
    Tween::ColourTo(object, {1.0f, 0.5f, 0.25f, 1.0f}, 0.2f).Start();
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{1.0f, -2.0f, 0.5f}));
    EXPECT_EQ(object.GetScale(), (Vec3{2.0f, 1.5f, 0.5f}));
    EXPECT_EQ(object.GetColour(), (Colour{0.5f, 0.25f, 0.125f, 0.5f}));
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{2.0f, -4.0f, 1.0f}));
    EXPECT_EQ(object.GetScale(), (Vec3{3.0f, 2.0f, 0.0f}));
    EXPECT_EQ(object.GetColour(), (Colour{1.0f, 0.5f, 0.25f, 1.0f}));
}

// After 5 frames x is 5, and the new tween starts there. Halfway through it x is still 5 and y is
// 2; starting from x 0 it would be at x 2.5. The new move ends in frame 15 and the scale in frame
// 20, which gives the order in the log.
TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOldFromWhereItIs) {
    Object& object = Make("object");
    const platform::TweenId first = Tween::MoveTo(object, {10.0f, 0.0f, 0.0f}, 0.2f)
                                        .OnComplete([this] { m_Log.push_back("first done"); })
                                        .Start();
    Tween::ScaleTo(object, {2.0f, 2.0f, 2.0f}, 0.4f)
        .OnComplete([this] { m_Log.push_back("scale done"); })
        .Start();
    Clock::Get().RunFrames(5);
    ASSERT_EQ(object.GetPosition(), (Vec3{5.0f, 0.0f, 0.0f}));

    Tween::MoveTo(object, {5.0f, 4.0f, 0.0f}, 0.2f)
        .OnComplete([this] { m_Log.push_back("second done"); })
        .Start();
    // Start itself ends the older tween; no frame has to pass.
    EXPECT_FALSE(Tweens::Get().IsRunning(first));
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{5.0f, 2.0f, 0.0f})) << "from x 5, not from x 0";
    Clock::Get().RunFrames(20);
    EXPECT_EQ(object.GetPosition(), (Vec3{5.0f, 4.0f, 0.0f}));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"second done", "scale done"}))
        << "the replaced tween never completes; the other property is untouched";
}

// The move stops at x 5, halfway, and the scale runs one frame longer before everything on the
// object is cancelled. The tween of the other object must go on and complete.
TEST_F(TweenTest, ACancelledTweenStaysWhereItIsAndCompletesNothing) {
    Object& object = Make("object");
    Object& other = Make("other");
    const platform::TweenId move = Tween::MoveTo(object, {10.0f, 0.0f, 0.0f}, 0.2f)
                                       .OnComplete([this] { m_Log.push_back("move"); })
                                       .Start();
    Tween::ScaleTo(object, {2.0f, 2.0f, 2.0f}, 0.2f)
        .OnComplete([this] { m_Log.push_back("scale"); })
        .Start();
    Tween::ColourTo(object, {0.0f, 0.0f, 0.0f, 0.0f}, 0.2f)
        .OnComplete([this] { m_Log.push_back("colour"); })
        .Start();
    Tween::MoveTo(other, {1.0f, 0.0f, 0.0f}, 0.2f)
        .OnComplete([this] { m_Log.push_back("other"); })
        .Start();
    Clock::Get().RunFrames(5);

    Tweens::Get().Cancel(move);
    Clock::Get().Advance(0.02f);
    // Six of ten frames have passed, so the scale is near 1.6; keeping the actual value allows an
    // exact comparison afterwards.
    const Vec3 scaleWhenCancelled = object.GetScale();
    Tweens::Get().CancelAll(object);
    Clock::Get().RunFrames(20);
    EXPECT_EQ(object.GetPosition(), (Vec3{5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(object.GetScale(), scaleWhenCancelled);
    EXPECT_EQ(m_Log, std::vector<std::string>{"other"});
    EXPECT_EQ(Tweens::Get().GetRunningCount(), 0u);
}

// Covers destruction at two moments: inside the pass that was about to complete the tween, and
// between frames while the tween is under way.
TEST_F(TweenTest, DestroyingTheObjectCancelsItsTweens) {
    Object& early = Make("early");
    Object& late = Make("late");
    Object& waiting = Make("waiting");
    // Both due in frame 5: the first completion destroys the object of the second.
    Tween::MoveTo(early, {1.0f, 0.0f, 0.0f}, 0.1f)
        .OnComplete([this, &late] {
            m_Log.push_back("early");
            Scene::Get().Destroy(&late);
        })
        .Start();
    Tween::MoveTo(late, {1.0f, 0.0f, 0.0f}, 0.1f)
        .OnComplete([this] { m_Log.push_back("late"); })
        .Start();
    Tween::ScaleTo(waiting, {2.0f, 2.0f, 2.0f}, 0.2f)
        .OnComplete([this] { m_Log.push_back("waiting"); })
        .Start();
    Clock::Get().RunFrames(2);
    // After 0.04 s of 0.2 s, so this tween must be dropped long before its completion.
    Scene::Get().Destroy(&waiting);
    Clock::Get().RunFrames(20);
    EXPECT_EQ(m_Log, std::vector<std::string>{"early"});
    EXPECT_EQ(Tweens::Get().GetRunningCount(), 0u);
}

// The completion runs while the first tween is just finishing, so the new one must neither be
// removed along with it nor be refused.
TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfTheSameProperty) {
    Object& object = Make("bobbing");
    Tween::MoveTo(object, {0.0f, 1.0f, 0.0f}, 0.1f)
        .OnComplete([this, &object] {
            m_Log.push_back("up");
            Tween::MoveTo(object, {0.0f, 0.0f, 0.0f}, 0.1f)
                .OnComplete([this] { m_Log.push_back("down"); })
                .Start();
        })
        .Start();
    Clock::Get().RunFrames(5);
    // The second tween has started but not moved yet; its time begins with the next frame, and
    // five frames later y is back at 0.
    EXPECT_EQ(object.GetPosition(), (Vec3{0.0f, 1.0f, 0.0f}));
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m_Log, (std::vector<std::string>{"up", "down"}));
}

// Five frames at speed 1.5 bring 0.15 s of combat time, half of 0.3 s, so x is 1.5. Counted in
// frame time it would be 0.1 s and x would be 1.
TEST_F(TweenTest, CombatTimeTweensFollowTheGameSpeed) {
    Object& object = Make("shot");
    Clock::Get().SetGameSpeed(1.5f);
    Tween::MoveTo(object, {3.0f, 0.0f, 0.0f}, 0.3f).UseCombatTime().Start();
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{1.5f, 0.0f, 0.0f})) << "5 steps of 0.03 s";
    Clock::Get().RunFrames(5);
    EXPECT_EQ(object.GetPosition(), (Vec3{3.0f, 0.0f, 0.0f}));
}

// Start returns the empty id and logs one warning, and the frames after it show that the object
// was left alone.
TEST_F(TweenTest, AnObjectOutsideTheSceneIsRefused) {
    Object templ("template");
    EXPECT_EQ(Tween::MoveTo(templ, {1.0f, 0.0f, 0.0f}, 0.1f).Start(), platform::kNoTween);
    Clock::Get().RunFrames(10);
    EXPECT_EQ(templ.GetPosition(), (Vec3{}));
    EXPECT_EQ(m_Warnings.size(), 1u);
}

}  // namespace
