/*
 * Checks when the steps of a sequence run, and what stops them. A test chains waits and calls on a
 * Sequence, hands it over with Start, and then moves the Clock by hand; the steps write names or
 * frame numbers into the fixture's vectors, which are compared at the end. Within a frame the
 * frame hooks run before the sequences, and sequences run in the order they were started. Several
 * tests depend on that order to place a destruction or a cancellation just before the step it has
 * to prevent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"

namespace {

using platform::Clock;
using platform::Object;
using platform::Scene;
using platform::Sequence;
using platform::Sequences;

// Runs a test's function in its frame hook.
class FrameHook : public Object {
public:
    PLATFORM_OBJECT(FrameHook)
    using Object::Object;
    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    void OnFrame(float) override {
        if (m_OnFrame) {
            m_OnFrame();
        }
    }
    // May be empty, in which case the hook does nothing.
    std::function<void()> m_OnFrame;
};

class SequenceTest : public EngineTest {
protected:
    // A step that writes what it is into the log.
    std::function<void()> Note(std::string a_What) {
        // Captures the text by value, since the step runs long after Note has returned, and the
        // fixture by pointer, which outlives the run.
        return [this, a_What] { m_Log.push_back(a_What); };
    }
    // A step that writes the frame it runs in.
    std::function<void()> MarkFrame() {
        // The frame number is read when the step runs, not when the step is built.
        return [this] { m_Frames.push_back(Clock::Get().GetFrameCount()); };
    }

    std::vector<std::string> m_Log;
    std::vector<std::uint64_t> m_Frames;
};

TEST_F(SequenceTest, WaitsEndOnTheFrameTheirTimeIsReached) {
    struct Case {
        const char* m_Name;
        float m_FrameTime;
        // Takes the marking step as an argument, so each case can place it once or twice in its
        // chain.
        std::function<Sequence(const std::function<void()>& a_Mark)> m_Build;
        std::vector<std::uint64_t> m_Frames;
    };
    // The expected frame is the first one whose end reaches the due time. At 0.02 s a frame, 0.3 s
    // is 15 frames; at 60 fps it is 18; at 0.25 s a frame, frame 1 ends at 0.25 s, too early, and
    // frame 2 at 0.5 s.
    const std::vector<Case> cases = {
        {"0.3 s at 50 fps",
         0.02f,
         [](const auto& a_Mark) { return Sequence().Wait(0.3f).Call(a_Mark); },
         {15}},
        {"0.3 s at 60 fps",
         1.0f / 60.0f,
         [](const auto& a_Mark) { return Sequence().Wait(0.3f).Call(a_Mark); },
         {18}},
        {"0.3 s at 4 fps",
         0.25f,
         [](const auto& a_Mark) { return Sequence().Wait(0.3f).Call(a_Mark); },
         {2}},
        // Left-over time goes on to the next wait: the second call is due at 0.6 s, not 0.8 s.
        {"chained waits keep their total",
         0.25f,
         [](const auto& a_Mark) {
             // The calls are due at 0.3 s and 0.6 s, in the frames ending at 0.5 s and 0.75 s:
             // frames 2 and 3. Counting the second wait from 0.5 s would give 0.8 s and frame 4.
             return Sequence().Wait(0.3f).Call(a_Mark).Wait(0.3f).Call(a_Mark);
         },
         {2, 3}},
        {"no wait runs in the first frame",
         0.02f,
         [](const auto& a_Mark) { return Sequence().Call(a_Mark).Wait(0.0f).Call(a_Mark); },
         {1, 1}},
        {"frames",
         0.02f,
         [](const auto& a_Mark) {
             // Frame waits add up: three frames, then one more, give frames 3 and 4.
             return Sequence().WaitFrames(3).Call(a_Mark).WaitFrames(1).Call(a_Mark);
         },
         {3, 4}},
        // A frame wait ends at the frame, not on the timeline: 0.2 s counts from 0.75 s.
        {"frame waits drop the left-over time",
         0.25f,
         [](const auto& a_Mark) {
             // The first call runs in frame 2 and the frame wait ends with frame 3 at 0.75 s, so
             // the last call is due at 0.95 s, in frame 4. Were the 0.2 s counted from 0.3 s, the
             // call would already run in frame 3.
             return Sequence().Wait(0.3f).Call(a_Mark).WaitFrames(1).Wait(0.2f).Call(a_Mark);
         },
         {2, 4}},
        {"negative wait is no wait",
         0.02f,
         [](const auto& a_Mark) { return Sequence().Wait(-1.0f).WaitFrames(-3).Call(a_Mark); },
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Starts the frame count afresh, so that the expected frames of each case count from 1.
        platform::ResetEngine();
        m_Frames.clear();
        c.m_Build(MarkFrame()).Start();
        // 30 frames is well past the latest expected frame, 18, so a step that ran again would
        // show, and the finished sequence must have left the running count.
        Clock::Get().RunFrames(30, c.m_FrameTime);
        EXPECT_EQ(m_Frames, c.m_Frames);
        EXPECT_EQ(Sequences::Get().GetRunningCount(), 0u);
    }
}

// The hook starts its sequences during frame 1, when the clock stands at 0.02 s. A wait of 0.04 s
// from there is due at 0.06 s, in frame 3, while the sequence started before the run is due at
// 0.04 s, in frame 2.
TEST_F(SequenceTest, TimeCountsFromTheStartEvenInsideAFrame) {
    FrameHook& hook = Scene::Get().Create<FrameHook>("hook");
    Sequence().Wait(0.04f).Call(Note("started before frame 1, due at 0.04 s")).Start();
    hook.m_OnFrame = [this, &hook] {
        if (Clock::Get().GetFrameCount() != 1) {
            return;
        }
        // Sequences run after the frame hooks, so one without a real wait still runs in the frame
        // it was started in.
        Sequence().WaitFrames(0).Call(Note("end of frame 1")).Start();
        Sequence().WaitFrames(1).Call(Note("frame 2")).Start();
        Sequence().Wait(0.04f).Call(Note("started at 0.02 s, due at 0.06 s")).Start();
        hook.m_OnFrame = nullptr;
    };
    for (int frame = 1; frame <= 3; ++frame) {
        // Advances one frame at a time, so the marker after it shows on which side of the frame's
        // end each step ran.
        Clock::Get().Advance(0.02f);
        m_Log.push_back("after frame " + std::to_string(frame));
    }
    const std::vector<std::string> expected = {
        "end of frame 1", "after frame 1", "started before frame 1, due at 0.04 s",
        "frame 2",        "after frame 2", "started at 0.02 s, due at 0.06 s",
        "after frame 3"};
    EXPECT_EQ(m_Log, expected);
}

// Three frames ask three times and get false. In frame 4 the answer is true and the call follows
// at once; after that the condition is not asked again, so the count stays at 4 over two further
// frames.
TEST_F(SequenceTest, WaitUntilAsksOncePerFrameAndGoesOnInTheSameFrame) {
    bool ready = false;
    int asked = 0;
    Sequence()
        .WaitUntil([&] {
            ++asked;
            return ready;
        })
        .Call(MarkFrame())
        .Start();
    Clock::Get().RunFrames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(m_Frames.empty());
    ready = true;
    Clock::Get().RunFrames(3);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(m_Frames, std::vector<std::uint64_t>{4});
}

// The first wait ends in frame 1, and the function is read there, giving 0.06 s. The call is due
// at 0.08 s, which is frame 4 at 0.02 s a frame.
TEST_F(SequenceTest, AComputedWaitIsReadWhenTheSequenceReachesIt) {
    float delay = 1.0f;
    Sequence().Wait(0.02f).Wait([&delay] { return delay; }).Call(MarkFrame()).Start();
    delay = 0.06f;  // changed after the start: still counts
    Clock::Get().Advance(0.02f);
    delay = 1.0f;  // read in frame 1: no longer counts
    Clock::Get().RunFrames(10);
    EXPECT_EQ(m_Frames, std::vector<std::uint64_t>{4}) << "0.02 s + 0.06 s";
}

TEST_F(SequenceTest, CombatTimeFollowsTheGameSpeedAndFrameTimeDoesNot) {
    Clock::Get().SetGameSpeed(1.5f);
    std::vector<std::uint64_t> combatSteps;
    Sequence()
        .UseCombatTime()
        .Wait(0.3f)
        .Call([&combatSteps] { combatSteps.push_back(Clock::Get().GetFixedStepCount()); })
        .Start();
    Sequence()
        .UseCombatTime()
        .WaitFrames(4)
        .Call([&combatSteps] { combatSteps.push_back(Clock::Get().GetFixedStepCount()); })
        .Start();
    Sequence().Wait(0.3f).Call(MarkFrame()).Start();
    Clock::Get().RunFrames(20, 0.04f);  // two fixed steps a frame
    EXPECT_EQ(combatSteps, (std::vector<std::uint64_t>{4, 10}))
        << "0.3 s of combat time is 10 steps of 0.03; frame waits on combat time count steps";
    EXPECT_EQ(m_Frames, std::vector<std::uint64_t>{8}) << "0.3 s of frame time at 0.04 s a frame";
}

TEST_F(SequenceTest, ASequenceEndsWithItsOwner) {
    struct Case {
        const char* m_Name;
        // Arranges the owner's end before the owned sequence starts; owner and its parent given.
        std::function<void(FrameHook& a_Owner, FrameHook& a_Parent)> m_Arrange;
        std::vector<std::string> m_Log;
    };
    const std::vector<Case> cases = {
        {"owner lives", [](FrameHook&, FrameHook&) {}, {"owned 1", "owned 2"}},
        {"destroyed while it waits",
         [](FrameHook& a_Owner, FrameHook&) {
             // Due in frame 2, long before the owned sequence would wake in frame 5.
             Sequence().Wait(0.04f).Call([&a_Owner] { Scene::Get().Destroy(&a_Owner); }).Start();
         },
         {}},
        {"destroyed by an earlier sequence in the same frame",
         [](FrameHook& a_Owner, FrameHook&) {
             // Has the same due time as the owned sequence but is started earlier, so in frame 5
             // it runs first and the owner is gone when the owned one gets its turn.
             Sequence().Wait(0.1f).Call([&a_Owner] { Scene::Get().Destroy(&a_Owner); }).Start();
         },
         {}},
        {"destroyed by its own frame hook in the same frame",
         [](FrameHook& a_Owner, FrameHook&) {
             // The hook of frame 5 runs before that frame's sequences, so the owned sequence loses
             // its owner in the very frame it is due.
             a_Owner.m_OnFrame = [&a_Owner] {
                 if (Clock::Get().GetFrameCount() == 5) {
                     Scene::Get().Destroy(&a_Owner);
                 }
             };
         },
         {}},
        {"parent destroyed",
         [](FrameHook& a_Owner, FrameHook& a_Parent) {
             // The owner is not destroyed directly here; it goes with its parent, and its sequence
             // has to end just the same.
             a_Owner.SetParent(&a_Parent);
             Sequence().Wait(0.04f).Call([&a_Parent] { Scene::Get().Destroy(&a_Parent); }).Start();
         },
         {}},
        {"destroyed by a step of one of its sequences",
         [this](FrameHook& a_Owner, FrameHook&) {
             // The owner disappears while its own sequence is running: the rest of that chain is
             // dropped, and so is the second sequence of the same owner.
             Sequence(&a_Owner)
                 .Wait(0.1f)
                 .Call([this, &a_Owner] {
                     m_Log.push_back("destroying step");
                     Scene::Get().Destroy(&a_Owner);
                 })
                 .Call(Note("after the destroying step"))
                 .Start();
         },
         {"destroying step"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Comes before the objects are created, because a reset also empties the scene.
        platform::ResetEngine();
        m_Log.clear();
        FrameHook& parent = Scene::Get().Create<FrameHook>("parent");
        FrameHook& owner = Scene::Get().Create<FrameHook>("owner");
        c.m_Arrange(owner, parent);
        // Due in frame 5, which runs after every arranged step of that frame.
        Sequence(&owner).Wait(0.1f).Call(Note("owned 1")).Call(Note("owned 2")).Start();
        Clock::Get().RunFrames(10);
        EXPECT_EQ(m_Log, c.m_Log);
        // A dropped sequence must also leave the running list, not merely stay silent.
        EXPECT_EQ(Sequences::Get().GetRunningCount(), 0u);
    }
}

// By the end of frame 1 the owner's immediate step and the self-cancelling one have run. CancelAll
// then removes both of the owner's remaining waits, and in frame 2 the sequence of the other owner
// still runs.
TEST_F(SequenceTest, CancelledByIdByOwnerOrFromItsOwnStep) {
    FrameHook& owner = Scene::Get().Create<FrameHook>("owner");
    FrameHook& other = Scene::Get().Create<FrameHook>("other");
    const platform::SequenceId byId = Sequence().Wait(0.04f).Call(Note("by id")).Start();
    Sequence(&owner).Wait(0.04f).Call(Note("owner, waiting")).Start();
    Sequence(&owner)
        .Call(Note("owner, frame 1"))
        .WaitFrames(1)
        .Call(Note("owner, frame 2"))
        .Start();
    Sequence(&other).Wait(0.04f).Call(Note("other owner")).Start();
    Sequence()
        .Call([this] {
            m_Log.push_back("cancels itself");
            // The current id is that of the sequence whose step is running, so this stops the
            // chain before its next call.
            Sequences::Get().Cancel(Sequences::Get().GetCurrentId());
        })
        .Call(Note("after cancelling itself"))
        .Start();

    EXPECT_TRUE(Sequences::Get().IsRunning(byId));
    Sequences::Get().Cancel(byId);
    Sequences::Get().Cancel(byId);  // twice is harmless
    // The id a refused Start returns may be cancelled like any other, so callers need not check it
    // first.
    Sequences::Get().Cancel(platform::kNoSequence);
    EXPECT_FALSE(Sequences::Get().IsRunning(byId));

    Clock::Get().Advance(0.02f);
    Sequences::Get().CancelAll(owner);
    Clock::Get().RunFrames(5);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"owner, frame 1", "cancels itself", "other owner"}));
    EXPECT_EQ(Sequences::Get().GetRunningCount(), 0u);
}

// All three are due at 0.04 s in frame 2 and run in start order, whether the time was one wait or
// two. The one started by a step has no wait at all, yet it runs in frame 3, because the pass in
// progress does not pick up new sequences.
TEST_F(SequenceTest, SequencesRunInStartOrderAndOnesStartedByAStepWaitForTheNextPass) {
    Sequence()
        .Wait(0.04f)
        .Call([this] {
            m_Log.push_back("first");
            Sequence().Call(Note("started by first")).Start();
        })
        .Start();
    Sequence().Wait(0.04f).Call(Note("second")).Start();
    Sequence().Wait(0.02f).Wait(0.02f).Call(Note("third")).Start();
    Clock::Get().RunFrames(2);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"first", "second", "third"}));
    Clock::Get().Advance(0.02f);
    EXPECT_EQ(m_Log.back(), "started by first");
}

TEST_F(SequenceTest, AnOwnerOutsideTheSceneIsRefused) {
    FrameHook templ("template");
    FrameHook& gone = Scene::Get().Create<FrameHook>("gone");
    // Destroyed but not yet flushed: the reference still points to valid memory, while the scene
    // no longer counts the object as alive.
    Scene::Get().Destroy(&gone);
    EXPECT_EQ(Sequence(&templ).Call(Note("template")).Start(), platform::kNoSequence);
    EXPECT_EQ(Sequence(&gone).Call(Note("destroyed")).Start(), platform::kNoSequence);
    Clock::Get().RunFrames(2);
    EXPECT_TRUE(m_Log.empty());
    // One warning for each refused Start.
    EXPECT_EQ(m_Warnings.size(), 2u);
}

// The reset happens while a step is running. The rest of that chain, the sequence behind it and
// the owner all have to vanish, while the log belongs to the fixture and survives.
TEST_F(SequenceTest, ResettingTheEngineFromAStepDropsEverythingSafely) {
    FrameHook& owner = Scene::Get().Create<FrameHook>("owner");
    Sequence(&owner)
        .Call([this] {
            m_Log.push_back("leaving the run");
            platform::ResetEngine();
        })
        .Call(Note("after the reset"))
        .Start();
    Sequence().Call(Note("later sequence")).Start();
    Clock::Get().RunFrames(3);
    EXPECT_EQ(m_Log, std::vector<std::string>{"leaving the run"});
    EXPECT_EQ(Sequences::Get().GetRunningCount(), 0u);
    EXPECT_EQ(Scene::Get().GetAliveCount(), 0u);
}

}  // namespace
