/*
 * Drives the states by calling their methods with Enter, Update or Leave. Start, Update and forced
 * changes all go through TransitionTo, which leaves the old state, stores the new one and enters
 * it. A non-empty delegate returned from Enter or Update names the state to go to next. Update
 * does nothing while no state is current, even when a request is waiting.
 */
#include "core/Fsm.h"

#include <string>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

std::string FrameCount() { return std::to_string(platform::Clock::Get().GetFrameCount()); }

}  // namespace

void Fsm::Start(const StateDelegate& a_FirstStateDelegate) {
    TransitionTo(a_FirstStateDelegate);
    // Drops a request left from before, and one made while the first state was being entered.
    m_RequestedStateDelegate = {};
    m_RetryRequestUntilItWorks = false;
}

void Fsm::Update() {
    if (m_CurrentStateDelegate.IsEmpty()) {
        return;
    }
    if (!m_RequestedStateDelegate.IsEmpty()) {
        // Cleared before the transition so a request made during it survives to the next frame.
        const StateDelegate request = m_RequestedStateDelegate;
        m_RequestedStateDelegate = {};
        TransitionTo(request);
    }
    // A copy, because the state's method may change m_CurrentStateDelegate while it is still
    // running with this argument.
    const StateDelegate current = m_CurrentStateDelegate;
    StateDelegate next = current(Step::Update, current);
    if (!next.IsEmpty()) {
        TransitionTo(next);
    }
}

void Fsm::Stop() {
    if (!m_CurrentStateDelegate.IsEmpty()) {
        // The empty delegate tells the state that no other follows it.
        m_CurrentStateDelegate(Step::Leave, StateDelegate{});
    }
}

void Fsm::RequestState(const StateDelegate& a_RequestedStateDelegate,
                       bool a_RetryRequestUntilItWorks) {
    if (!m_RequestedStateDelegate.IsEmpty() && m_IsDebugActivated) {
        platform::Log::Debug(FrameCount() + " Requesting for " +
                             a_RequestedStateDelegate.GetMethodName() + " but a request for " +
                             m_RequestedStateDelegate.GetMethodName() + "is already active");
    }
    // The latest request wins: one that has not been applied yet is replaced.
    m_RequestedStateDelegate = a_RequestedStateDelegate;
    m_RetryRequestUntilItWorks = a_RetryRequestUntilItWorks;
}

void Fsm::TransitionTo(const StateDelegate& a_NextStateDelegate) {
    m_PreviousState = m_CurrentStateDelegate;
    if (m_IsDebugActivated) {
        platform::Log::Debug(FrameCount() + " (" + m_DebugName + "): Leaving state " +
                             m_PreviousState.GetMethodName() + " for state " +
                             a_NextStateDelegate.GetMethodName());
    }
    const StateDelegate previous = m_CurrentStateDelegate;
    if (!previous.IsEmpty()) {
        previous(Step::Leave, a_NextStateDelegate);
    }
    // Stored between the two calls, so IsStateActive still reports the old state during Leave and
    // already reports the new one during Enter.
    m_CurrentStateDelegate = a_NextStateDelegate;
    StateDelegate chained = a_NextStateDelegate(Step::Enter, previous);
    if (!chained.IsEmpty()) {
        // If A moves to B and B's Enter returns C, B is left again at once and C ends up current,
        // with B as the previous state.
        TransitionTo(chained);
    }
}
