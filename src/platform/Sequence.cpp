/*
 * A Sequence collects its steps in a list, and Start moves it into the runner, which keeps a
 * position and a start time for it. At each pass of a clock the runner takes the sequences on that
 * clock and runs their steps until one has to wait. Cancelling only marks an entry; the end of a
 * pass removes the marked ones, so steps can start and cancel sequences while the list is being
 * walked.
 */
#include "platform/Sequence.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Object.h"

namespace platform {

// m_HasOwner tells a process-wide sequence from one whose owner has been destroyed; the handle
// resolves to nothing in both cases.
Sequence::Sequence(const Object* a_Owner) : m_Owner(a_Owner), m_HasOwner(a_Owner != nullptr) {}

Sequence& Sequence::UseCombatTime() {
    m_TimeBase = TimeBase::Combat;
    return *this;
}

Sequence& Sequence::Wait(float a_Seconds) {
    m_Steps.emplace_back(WaitSeconds{a_Seconds});
    return *this;
}

Sequence& Sequence::Wait(std::function<float()> a_Seconds) {
    m_Steps.emplace_back(WaitSecondsOf{std::move(a_Seconds)});
    return *this;
}

Sequence& Sequence::WaitFrames(int a_Frames) {
    // Held at 0 or more because RunSteps adds the count as an unsigned number.
    m_Steps.emplace_back(WaitPasses{std::max(a_Frames, 0)});
    return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> a_Condition) {
    m_Steps.emplace_back(WaitCondition{std::move(a_Condition)});
    return *this;
}

Sequence& Sequence::Call(std::function<void()> a_Function) {
    m_Steps.emplace_back(CallFunction{std::move(a_Function)});
    return *this;
}

SequenceId Sequence::Start() {
    // The steps are moved out, so a builder is used up by its start.
    return Sequences::Get().Start(std::move(*this));
}

Sequences& Sequences::Get() {
    static Sequences s_Sequences;
    return s_Sequences;
}

SequenceId Sequences::Start(Sequence a_Sequence) {
    if (a_Sequence.m_HasOwner && !a_Sequence.m_Owner.IsAlive()) {
        Log::Warning(
            "Sequences: a sequence was started for an object that is not in the scene; "
            "it does not run");
        return kNoSequence;
    }
    auto running = std::make_shared<Running>();
    running->m_Id = m_NextId++;
    if (m_NextId == kNoSequence) {
        m_NextId = 1;
    }
    const Clock& clock = Clock::Get();
    // Taken now and not at the first pass, so a wait of half a second ends half a second after
    // this call.
    running->m_StepStartMicroseconds = clock.GetMicroseconds(a_Sequence.m_TimeBase);
    running->m_StepStartPass = clock.GetPassCount(a_Sequence.m_TimeBase);
    running->m_Sequence = std::move(a_Sequence);
    // Copied first, since the pointer is empty once it has been moved into the list.
    const SequenceId id = running->m_Id;
    m_Running.push_back(std::move(running));
    return id;
}

namespace {

// Sequences are kept in start order, which is id order.
template <class List>
auto FindById(List& a_List, SequenceId a_Id) {
    // The search gives the first entry whose id is not below the wanted one, so the id itself
    // still has to be compared.
    auto found = std::lower_bound(
        a_List.begin(), a_List.end(), a_Id,
        [](const auto& a_Entry, SequenceId a_Wanted) { return a_Entry->m_Id < a_Wanted; });
    return found != a_List.end() && (*found)->m_Id == a_Id ? found : a_List.end();
}

}  // namespace

// Only marks the entry: erasing it here would shift the list under an Advance that is walking it
// by index. An unknown or finished id changes nothing.
void Sequences::Cancel(SequenceId a_Id) {
    auto found = FindById(m_Running, a_Id);
    if (found != m_Running.end()) {
        (*found)->m_IsFinished = true;
    }
}

void Sequences::CancelAll(const Object& a_Owner) {
    for (const std::shared_ptr<Running>& running : m_Running) {
        if (running->m_Sequence.m_HasOwner &&
            running->m_Sequence.m_Owner.GetId() == a_Owner.GetId()) {
            running->m_IsFinished = true;
        }
    }
}

// A sequence whose owner is gone counts as over at once, although its entry stays listed until a
// pass removes it.
bool Sequences::IsRunning(SequenceId a_Id) const {
    auto found = FindById(m_Running, a_Id);
    return found != m_Running.end() && !(*found)->m_IsFinished && !IsOwnerGone(**found);
}

std::size_t Sequences::GetRunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Running.begin(), m_Running.end(), [this](const auto& a_Running) {
            return !a_Running->m_IsFinished && !IsOwnerGone(*a_Running);
        }));
}

bool Sequences::IsOwnerGone(const Running& a_Running) const {
    return a_Running.m_Sequence.m_HasOwner && !a_Running.m_Sequence.m_Owner.IsAlive();
}

void Sequences::Advance(TimeBase a_TimeBase) {
    if (m_IsAdvancing) {
        Log::Error("Sequences::Advance called from inside a step; ignored");
        return;
    }
    m_IsAdvancing = true;
    const Clock& clock = Clock::Get();
    const std::int64_t now = clock.GetMicroseconds(a_TimeBase);
    const std::uint64_t pass = clock.GetPassCount(a_TimeBase);
    const std::uint64_t clearCount = m_ClearCount;
    // Fixed before the first step runs, so sequences started by a step are left for the next pass.
    // The clear count ends the loop once a step has emptied the list, because the index then no
    // longer fits it.
    const std::size_t count = m_Running.size();
    for (std::size_t i = 0; i < count && m_ClearCount == clearCount; ++i) {
        const std::shared_ptr<Running> running = m_Running[i];
        if (running->m_IsFinished || running->m_Sequence.m_TimeBase != a_TimeBase) {
            continue;
        }
        m_CurrentId = running->m_Id;
        if (!RunSteps(*running, now, pass)) {
            running->m_IsFinished = true;
        }
        m_CurrentId = kNoSequence;
    }
    // Also drops entries cancelled on the other clock, since the mark alone decides.
    std::erase_if(m_Running, [](const auto& a_Running) { return a_Running->m_IsFinished; });
    m_IsAdvancing = false;
}

// Returning true keeps the sequence listed at its current step; the next pass comes back to that
// same step.
bool Sequences::RunSteps(Running& a_Running, std::int64_t a_Now, std::uint64_t a_Pass) {
    std::vector<Sequence::Step>& steps = a_Running.m_Sequence.m_Steps;
    // Moves on to the next step, which begins where this one ended.
    auto finishStep = [&a_Running, a_Pass](std::int64_t a_EndMicroseconds) {
        ++a_Running.m_NextStep;
        a_Running.m_StepStartMicroseconds = a_EndMicroseconds;
        a_Running.m_StepStartPass = a_Pass;
        a_Running.m_IsWaitBegun = false;
    };
    while (a_Running.m_NextStep < steps.size()) {
        // Checked before every step: a step may have destroyed the owner or cancelled us.
        if (a_Running.m_IsFinished || IsOwnerGone(a_Running)) {
            return false;
        }
        Sequence::Step& step = steps[a_Running.m_NextStep];
        if (auto* call = std::get_if<Sequence::CallFunction>(&step)) {
            // A call takes no time, but frames are counted from the one it ran in.
            ++a_Running.m_NextStep;
            // The start time is left alone, so time left over from an earlier wait passes through
            // the call into the next wait.
            a_Running.m_StepStartPass = a_Pass;
            if (call->m_Function) {
                call->m_Function();
            }
        } else if (auto* condition = std::get_if<Sequence::WaitCondition>(&step)) {
            // An empty condition counts as met. A condition has no exact moment of its own, so the
            // step after it begins at this pass's time.
            if (condition->m_Condition && !condition->m_Condition()) {
                return true;
            }
            finishStep(a_Now);
        } else if (auto* passes = std::get_if<Sequence::WaitPasses>(&step)) {
            // If the previous step ended in pass 10, a count of 2 holds through passes 10 and 11
            // and ends in 12; a count of 0 ends in pass 10 itself.
            if (a_Pass < a_Running.m_StepStartPass + static_cast<std::uint64_t>(passes->m_Passes)) {
                return true;
            }
            finishStep(a_Now);
        } else {
            // Done once per wait, so a length function is asked a single time and later passes
            // compare against the same end. An empty function gives a wait of 0 seconds.
            if (!a_Running.m_IsWaitBegun) {
                float seconds = 0.0f;
                if (auto* fixed = std::get_if<Sequence::WaitSeconds>(&step)) {
                    seconds = fixed->m_Seconds;
                } else if (auto& asked = std::get<Sequence::WaitSecondsOf>(step); asked.m_Seconds) {
                    seconds = asked.m_Seconds();
                }
                a_Running.m_WaitEndMicroseconds =
                    a_Running.m_StepStartMicroseconds + SecondsToMicroseconds(seconds);
                a_Running.m_IsWaitBegun = true;
            }
            if (a_Now < a_Running.m_WaitEndMicroseconds) {
                return true;
            }
            // Passes on the wait's own end, not the current time. With a pass every 0.2 s, two
            // waits of 0.25 s end at 0.25 and 0.5 and are over by the pass at 0.6; counted from
            // the passes, the second would end at 0.65 and be seen at 0.8.
            finishStep(a_Running.m_WaitEndMicroseconds);
        }
    }
    return false;
}

void Sequences::Clear() {
    for (const std::shared_ptr<Running>& running : m_Running) {
        // RunSteps checks this mark between steps, so a sequence that clears the list from its own
        // step stops there too.
        running->m_IsFinished = true;
    }
    m_Running.clear();
    ++m_ClearCount;
}

}  // namespace platform
