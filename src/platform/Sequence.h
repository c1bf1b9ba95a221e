#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/Clock.h"
#include "platform/Handle.h"

namespace platform {

using SequenceId = std::uint32_t;
inline constexpr SequenceId kNoSequence = 0;

// A timed sequence being written: steps that run one after another, on frame time (default) or on
// the combat clock, for as long as its owner lives.
//
//   Sequence(this).Wait(0.3f).Call([this] { Spawn(); }).WaitUntil([this] { return m_Ready; })
//       .Call([this] { Next(); }).Start();
//
// Every wait ends at its exact time on the sequence's own timeline; time the frame had left over
// goes on to the next steps, so a chain of waits keeps its total length at any frame rate.
class Sequence {
public:
    // A null owner makes a process-wide sequence.
    explicit Sequence(const Object* a_Owner = nullptr);

    // Counts combat time instead of frame time; WaitFrames then counts fixed steps.
    Sequence& UseCombatTime();

    Sequence& Wait(float a_Seconds);
    // The length is asked for when the sequence reaches the wait, so it may change meanwhile.
    Sequence& Wait(std::function<float()> a_Seconds);
    // Ends at the first pass of its clock at least this many passes after the previous step ended.
    // From a frame's hooks, 0 means the end of that same frame and 1 the next frame.
    Sequence& WaitFrames(int a_Frames);
    // Asked once per pass until it holds; the next step follows in the same pass.
    Sequence& WaitUntil(std::function<bool()> a_Condition);
    Sequence& Call(std::function<void()> a_Function);

    // Hands the steps to Sequences::Get(); see Sequences::Start.
    SequenceId Start();

private:
    friend class Sequences;

    struct WaitSeconds {
        float m_Seconds = 0.0f;
    };
    struct WaitSecondsOf {
        std::function<float()> m_Seconds;
    };
    struct WaitPasses {
        int m_Passes = 0;
    };
    struct WaitCondition {
        std::function<bool()> m_Condition;
    };
    struct CallFunction {
        std::function<void()> m_Function;
    };
    using Step = std::variant<WaitSeconds, WaitSecondsOf, WaitPasses, WaitCondition, CallFunction>;

    Handle<Object> m_Owner;
    bool m_HasOwner = false;
    TimeBase m_TimeBase = TimeBase::Frame;
    std::vector<Step> m_Steps;
};

// Runs every started sequence, in start order, when the clock advances their time base.
class Sequences {
public:
    static Sequences& Get();

    // Nothing runs inside Start: the first steps run at the next pass of the sequence's clock (this
    // frame's, if it has not come yet). Time counts from the moment of the start. A sequence whose
    // owner is not in the scene is refused (logged) and gets kNoSequence.
    SequenceId Start(Sequence a_Sequence);

    // Cancelled sequences run no further step, whether they are waiting or running one right now.
    void Cancel(SequenceId a_Id);
    void CancelAll(const Object& a_Owner);

    bool IsRunning(SequenceId a_Id) const;
    std::size_t GetRunningCount() const;
    // The sequence whose step is running now, so a step can cancel its own sequence.
    SequenceId GetCurrentId() const { return m_CurrentId; }

    // One pass over the sequences on this clock; called by the clock. Sequences started during the
    // pass wait for the next one.
    void Advance(TimeBase a_TimeBase);

    // Drops every sequence without running it; safe from inside a step.
    void Clear();

private:
    struct Running {
        SequenceId m_Id = kNoSequence;
        Sequence m_Sequence;
        std::size_t m_NextStep = 0;
        // Where the current step began on the sequence's clock.
        std::int64_t m_StepStartMicroseconds = 0;
        std::uint64_t m_StepStartPass = 0;
        // A timed wait's end, fixed when the sequence reaches it.
        std::int64_t m_WaitEndMicroseconds = 0;
        bool m_IsWaitBegun = false;
        bool m_IsFinished = false;
    };

    // Runs steps until one has to wait; false once the sequence is over.
    bool RunSteps(Running& a_Running, std::int64_t a_Now, std::uint64_t a_Pass);
    bool IsOwnerGone(const Running& a_Running) const;

    // Shared so a step that clears everything cannot free the sequence it is running in.
    std::vector<std::shared_ptr<Running>> m_Running;
    SequenceId m_NextId = 1;
    SequenceId m_CurrentId = kNoSequence;
    std::uint64_t m_ClearCount = 0;
    bool m_IsAdvancing = false;
};

}  // namespace platform
