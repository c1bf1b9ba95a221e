/*
 * Checks how the clock turns real frame times into fixed steps, and in which order a frame runs
 * steps, sequences, tweens, overlaps and the frame part. A test puts a Recorder in the scene,
 * drives it with Clock::Advance or RunFrames, and compares the deltas, counts or log lines it
 * gathered with values worked out by hand. Clock, Scene and OverlapWorld are shared through Get(),
 * so the fixture resets the engine around each test, and loops over cases reset it again for each
 * case. A step is 0.02 s, and a frame counts for at most 0.25 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/OverlapWorld.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace {

using platform::Clock;
using platform::Object;
using platform::Scene;

// Writes every hook it hears into a shared log and keeps the deltas it was given.
class Recorder : public Object {
public:
    PLATFORM_OBJECT(Recorder)
    using Object::Object;

    // The scene is told here which per-frame calls this object wants. Overlaps have no flag in
    // this list, yet they still arrive, as the frame order test shows.
    SceneHooks GetSceneHooks() const override { return {.m_Frame = true, .m_FixedStep = true}; }
    void OnFixedStep(float a_CombatDelta) override {
        m_CombatDeltas.push_back(a_CombatDelta);
        Note("step");
    }
    void OnFrame(float a_FrameTime) override {
        m_FrameTimes.push_back(a_FrameTime);
        Note("frame");
        // Runs after the frame time is stored, so a callback that starts another frame can't hide
        // the entry of the frame it was called from.
        if (m_OnFrame) {
            m_OnFrame();
        }
    }
    void OnOverlapBegin(const platform::Overlap&) override {
        if (m_LogsOverlaps) {
            Note("overlap");
        }
    }

    // One entry per fixed step, zero deltas included, so the size is also the number of steps this
    // object took.
    std::vector<float> m_CombatDeltas;
    std::vector<float> m_FrameTimes;
    // Not owned. May stay null in tests that compare only the deltas; Note then writes nothing.
    std::vector<std::string>* m_Log = nullptr;
    bool m_LogsOverlaps = false;
    std::function<void()> m_OnFrame;

private:
    // Joins the object's name and the hook, as in "a.step", so that several recorders can share
    // one log and their order relative to each other can be read from it.
    void Note(const char* a_What) {
        if (m_Log) {
            m_Log->push_back(GetName() + "." + a_What);
        }
    }
};

// Takes from EngineTest the reset before and after each test, and m_Warnings, which collects log
// lines of every level but Debug. Tests that expect a refusal count those lines.
class ClockTest : public EngineTest {};

TEST_F(ClockTest, FixedStepsPerFrameFollowTheAccumulatedTime) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* m_Name;
        std::vector<float> m_FrameTimes;
        std::vector<std::uint64_t> m_Steps;
    };
    // Each entry in m_Steps is what one frame adds, not a running total. At 60 Hz the first frame
    // holds 0.0167 s and runs no step; the second brings it to 0.0333 s, runs one and carries
    // 0.0133 s. Six frames make 0.1 s, exactly five steps, so the last frame lands right on a step
    // boundary and rounding must not lose that step.
    const std::vector<Case> cases = {
        {"frames of one step", {0.02f, 0.02f, 0.02f, 0.02f}, {1, 1, 1, 1}},
        {"half-step frames", {0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 0, 1}},
        {"step-and-a-half frames", {0.03f, 0.03f, 0.03f, 0.03f}, {1, 2, 1, 2}},
        {"60 Hz display", std::vector<float>(6, 1.0f / 60.0f), {0, 1, 1, 1, 1, 1}},
        // 0.25 s is 12.5 steps: the half carries, so two hitches in a row give 12 then 13.
        {"hitches count as 0.25 s", {5.0f, inf, 0.02f}, {12, 13, 1}},
        {"no time", {0.0f, -0.5f, nan, 0.02f}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Time carried over from the case before would shift the steps of this one, and the frame
        // count checked below has to start at zero.
        platform::ResetEngine();
        std::vector<std::uint64_t> steps;
        for (float frameTime : c.m_FrameTimes) {
            const std::uint64_t before = Clock::Get().GetFixedStepCount();
            Clock::Get().Advance(frameTime);
            steps.push_back(Clock::Get().GetFixedStepCount() - before);
        }
        EXPECT_EQ(steps, c.m_Steps);
        // A frame counts even when its time is zero, negative or NaN and it runs no step.
        EXPECT_EQ(Clock::Get().GetFrameCount(), c.m_FrameTimes.size());
    }
}

// The clamp applies before the time is handed out: objects and the running total see 0.25 s, not
// the 3 s passed in.
TEST_F(ClockTest, HitchReachesTheObjectsAsTheClampedFrameTime) {
    Recorder& recorder = Scene::Get().Create<Recorder>("r");
    Clock::Get().Advance(3.0f);
    EXPECT_EQ(Clock::Get().GetFrameTime(), Clock::kMaxFrameTime);
    EXPECT_EQ(recorder.m_FrameTimes, std::vector<float>{Clock::kMaxFrameTime});
    EXPECT_DOUBLE_EQ(Clock::Get().GetTotalFrameTime(), 0.25);
}

// 0.02 has no exact binary form, so a total built by plain adding could creep away from the true
// value. The checks ask for exact equality: 1,000,000 frames of 0.02 s are 20000.0 s, with one
// step in each frame.
TEST_F(ClockTest, StepLongFramesNeverDriftOverAMillionFrames) {
    int framesWithoutOneStep = 0;
    for (int frame = 0; frame < 1'000'000; ++frame) {
        const std::uint64_t before = Clock::Get().GetFixedStepCount();
        Clock::Get().Advance(Clock::kFixedStep);
        // Misses are counted instead of checked one by one, so a drift gives one failure with its
        // size and not up to a million of them.
        framesWithoutOneStep += Clock::Get().GetFixedStepCount() - before != 1 ? 1 : 0;
    }
    EXPECT_EQ(framesWithoutOneStep, 0);
    EXPECT_EQ(Clock::Get().GetFrameCount(), 1'000'000u);
    EXPECT_EQ(Clock::Get().GetFixedStepCount(), 1'000'000u);
    EXPECT_EQ(Clock::Get().GetTotalFrameTime(), 20000.0);
    EXPECT_EQ(Clock::Get().GetTotalCombatTime(), 20000.0);
}

// Game speed scales the delta, not the number of steps: ten steps at 1.5 give 10 * 0.02 * 1.5 =
// 0.3 s of combat time. At speed 0 the ten steps still run, each with a delta of zero.
TEST_F(ClockTest, CombatDeltaIsTheStepTimesTheGameSpeed) {
    struct Case {
        float m_Speed;
        double m_CombatTimeAfterTenSteps;
    };
    for (const Case& c : {Case{1.0f, 0.2}, Case{1.5f, 0.3}, Case{0.0f, 0.0}}) {
        SCOPED_TRACE(c.m_Speed);
        platform::ResetEngine();
        // Created after the reset, which empties the scene; a reference taken before it would
        // dangle.
        Recorder& recorder = Scene::Get().Create<Recorder>("r");
        Clock::Get().SetGameSpeed(c.m_Speed);
        Clock::Get().RunFrames(10);
        EXPECT_EQ(recorder.m_CombatDeltas, std::vector<float>(10, Clock::kFixedStep * c.m_Speed));
        EXPECT_EQ(recorder.m_FrameTimes, std::vector<float>(10, Clock::kFixedStep))
            << "frame time is real time";
        EXPECT_DOUBLE_EQ(Clock::Get().GetTotalCombatTime(), c.m_CombatTimeAfterTenSteps);
        EXPECT_DOUBLE_EQ(Clock::Get().GetTotalFrameTime(), 0.2);
    }
}

// The step rate runs more (or no) steps of the same length: the fraction carries, so 1.5 runs
// three steps per two frames, and the combat delta never changes.
TEST_F(ClockTest, StepRateRunsMoreStepsOfTheSameLength) {
    struct Case {
        float m_Rate;
        std::vector<std::uint64_t> m_Steps;
    };
    for (const Case& c :
         {Case{1.0f, {1, 1, 1, 1}}, Case{1.5f, {1, 2, 1, 2}}, Case{2.0f, {2, 2, 2, 2}},
          Case{3.0f, {3, 3, 3, 3}}, Case{0.0f, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.m_Rate);
        platform::ResetEngine();
        Recorder& recorder = Scene::Get().Create<Recorder>("r");
        Clock::Get().SetStepRate(c.m_Rate);
        std::vector<std::uint64_t> steps;
        for (int frame = 0; frame < 4; ++frame) {
            const std::uint64_t before = Clock::Get().GetFixedStepCount();
            Clock::Get().Advance(Clock::kFixedStep);
            steps.push_back(Clock::Get().GetFixedStepCount() - before);
        }
        EXPECT_EQ(steps, c.m_Steps);
        // Sized from the recorder itself, so this checks only the value of each delta; the number
        // of steps was checked just above. At rate 0 both sides are empty.
        EXPECT_EQ(recorder.m_CombatDeltas,
                  std::vector<float>(recorder.m_CombatDeltas.size(), Clock::kFixedStep));
        EXPECT_EQ(recorder.m_FrameTimes, std::vector<float>(4, Clock::kFixedStep));
    }
    // A negative rate is taken as 0 with a warning, unlike a bad game speed, which leaves the old
    // value. The single warning also shows that none of the rates above caused one.
    Clock::Get().SetStepRate(-1.0f);
    EXPECT_EQ(Clock::Get().GetStepRate(), 0.0f);
    EXPECT_EQ(m_Warnings.size(), 1u);
    platform::ResetEngine();
    EXPECT_EQ(Clock::Get().GetStepRate(), 1.0f);
}

// One warning for each refused value, and the last good speed of 1.5 stays in force.
TEST_F(ClockTest, ImpossibleGameSpeedsAreRefused) {
    Clock::Get().SetGameSpeed(1.5f);
    for (float speed :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Clock::Get().SetGameSpeed(speed);
        EXPECT_EQ(Clock::Get().GetGameSpeed(), 1.5f);
    }
    EXPECT_EQ(m_Warnings.size(), 3u);
}

TEST_F(ClockTest, AFrameRunsStepsThenPhysicsThenTheFramePart) {
    std::vector<std::string> log;
    Recorder& a = Scene::Get().Create<Recorder>("a");
    Recorder& b = Scene::Get().Create<Recorder>("b");
    a.m_Log = &log;
    b.m_Log = &log;
    a.m_LogsOverlaps = true;
    // Two unit boxes at the same spot: they overlap from the first physics pass on.
    platform::OverlapWorld::Get().AddVolume(a, platform::Box{}, 0);
    platform::OverlapWorld::Get().AddVolume(b, platform::Box{}, 0);
    // A condition that stays false keeps its sequence running, so every pass asks again and leaves
    // a line. That shows how often each kind of time advances here: twice for combat time, once
    // for frame time.
    platform::Sequence()
        .UseCombatTime()
        .WaitUntil([&log] {
            log.push_back("combat sequence");
            return false;
        })
        .Start();
    platform::Sequence()
        .WaitUntil([&log] {
            log.push_back("frame sequence");
            return false;
        })
        .Start();
    // With no duration a tween completes on its first update, so the combat tween appears in the
    // first step only.
    platform::Tween::ScaleTo(a, {2.0f, 2.0f, 2.0f}, 0.0f)
        .UseCombatTime()
        .OnComplete([&log] { log.push_back("combat tween"); })
        .Start();
    platform::Tween::ScaleTo(b, {2.0f, 2.0f, 2.0f}, 0.0f)
        .OnComplete([&log] { log.push_back("frame tween"); })
        .Start();

    // One frame holding two steps shows that the whole step part repeats before the frame part
    // runs once. The overlap begins in the first step and isn't reported again in the second.
    Clock::Get().Advance(2.0f * Clock::kFixedStep);

    const std::vector<std::string> expected = {
        "a.step",  "b.step",  "combat sequence", "combat tween", "a.overlap",  // first step
        "a.step",  "b.step",  "combat sequence",                               // second step
        "a.frame", "b.frame", "frame sequence",  "frame tween",                // the frame
    };
    EXPECT_EQ(log, expected);
}

// Destroys itself in its first fixed step and reports when it is freed.
class SelfDestroyer : public Object {
public:
    PLATFORM_OBJECT(SelfDestroyer)
    explicit SelfDestroyer(bool* a_Freed) : m_Freed(a_Freed) {}
    // Writes through the pointer when the object is freed, so the flag must outlive the object.
    ~SelfDestroyer() override { *m_Freed = true; }

    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    // The object is still executing its own hook here, so the scene has to put off freeing it.
    void OnFixedStep(float) override { Scene::Get().Destroy(this); }

private:
    bool* m_Freed;
};

// Notes in every fixed step whether the destroyer has been freed yet.
class FreedWatcher : public Object {
public:
    PLATFORM_OBJECT(FreedWatcher)
    FreedWatcher(const bool* a_Freed, std::vector<bool>* a_Seen)
        : m_Freed(a_Freed), m_Seen(a_Seen) {}
    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float) override { m_Seen->push_back(*m_Freed); }

private:
    const bool* m_Freed;
    std::vector<bool>* m_Seen;
};

// Objects step in the order they were created, so in the first step the watcher looks after
// Destroy was called and still sees false. In the second it sees true.
TEST_F(ClockTest, ObjectDestroyedInItsOwnFixedStepIsFreedAfterTheStep) {
    bool freed = false;
    std::vector<bool> seen;
    Scene::Get().Create<SelfDestroyer>(&freed);
    Scene::Get().Create<FreedWatcher>(&freed, &seen);  // steps after the destroyer

    Clock::Get().Advance(2.0f * Clock::kFixedStep);
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "gone in its step, freed after it";
    EXPECT_EQ(Scene::Get().GetPendingCount(), 0u);
}

TEST_F(ClockTest, AFrameStartedFromInsideAFrameIsSkipped) {
    Recorder& recorder = Scene::Get().Create<Recorder>("r");
    // Were the inner call to run a frame, that frame would call this again without end. It is
    // skipped with one warning, and the outer frame finishes as the only one counted.
    recorder.m_OnFrame = [] { Clock::Get().Advance(Clock::kFixedStep); };
    Clock::Get().Advance(Clock::kFixedStep);
    EXPECT_EQ(Clock::Get().GetFrameCount(), 1u);
    EXPECT_EQ(recorder.m_FrameTimes.size(), 1u);
    EXPECT_EQ(m_Warnings.size(), 1u);
}

TEST_F(ClockTest, ResetEngineLeavesNothingBehind) {
    Recorder& recorder = Scene::Get().Create<Recorder>("r");
    bool ran = false;
    // One sequence belongs to the recorder and one to nobody, so the reset has to stop both itself
    // and can't rely on the owner's destruction.
    platform::Sequence(&recorder).Wait(1.0f).Call([&ran] { ran = true; }).Start();
    platform::Sequence().Wait(1.0f).Call([&ran] { ran = true; }).Start();
    platform::Tween::MoveTo(recorder, {1.0f, 0.0f, 0.0f}, 1.0f).Start();
    Clock::Get().SetGameSpeed(1.5f);
    // Three frames of 0.03 s are 0.09 s, or 4.5 steps, which leaves 0.01 s.
    Clock::Get().RunFrames(3, 0.03f);  // leaves half a step unspent

    platform::ResetEngine();
    EXPECT_EQ(Scene::Get().GetAliveCount(), 0u);
    EXPECT_EQ(platform::Sequences::Get().GetRunningCount(), 0u);
    EXPECT_EQ(platform::Tweens::Get().GetRunningCount(), 0u);
    EXPECT_EQ(Clock::Get().GetFrameCount(), 0u);
    EXPECT_EQ(Clock::Get().GetFixedStepCount(), 0u);
    EXPECT_EQ(Clock::Get().GetTotalFrameTime(), 0.0);
    EXPECT_EQ(Clock::Get().GetTotalCombatTime(), 0.0);
    EXPECT_EQ(Clock::Get().GetGameSpeed(), 1.0f);

    // With 0.01 s left over from before, this would add up to a full step.
    Clock::Get().Advance(0.01f);
    EXPECT_EQ(Clock::Get().GetFixedStepCount(), 0u) << "no unspent time survives the reset";
    // A hundred frames of one step are 2 s, well past the 1 s waits, so a surviving sequence would
    // have set the flag.
    Clock::Get().RunFrames(100);
    EXPECT_FALSE(ran);
}

}  // namespace
