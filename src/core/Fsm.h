#pragma once

#include <cstdint>
#include <string>

// A small state machine whose states are methods of its owner. Requests from outside are applied
// at the machine's next Update; Enter may hand on to another state within the same frame.
class Fsm {
public:
    enum class Step : std::int32_t { Enter = 0, Update = 1, Leave = 2, Transition = 3 };

    // A state: one owner object and one of its methods. Equal when both are equal, however the
    // delegate was made, so owners may create delegates freely and compare them.
    class StateDelegate {
    public:
        StateDelegate() = default;

        template <auto Method, class Owner>
        static StateDelegate Bind(Owner* a_Owner, const char* a_MethodName) {
            StateDelegate state;
            state.m_Owner = a_Owner;
            state.m_Invoke = &Invoke<Owner, Method>;
            state.m_MethodName = a_MethodName;
            return state;
        }

        bool IsEmpty() const { return m_Invoke == nullptr; }
        explicit operator bool() const { return !IsEmpty(); }
        const char* GetMethodName() const { return m_MethodName; }

        StateDelegate operator()(Step a_Step, const StateDelegate& a_Other) const {
            return m_Invoke ? m_Invoke(m_Owner, a_Step, a_Other) : StateDelegate{};
        }

        friend bool operator==(const StateDelegate& a_A, const StateDelegate& a_B) {
            return a_A.m_Owner == a_B.m_Owner && a_A.m_Invoke == a_B.m_Invoke;
        }

    private:
        using InvokeFn = StateDelegate (*)(void*, Step, const StateDelegate&);

        // One instantiation per owner method: its address is the method's identity.
        template <class Owner, auto Method>
        static StateDelegate Invoke(void* a_Owner, Step a_Step, const StateDelegate& a_Other) {
            return (static_cast<Owner*>(a_Owner)->*Method)(a_Step, a_Other);
        }

        void* m_Owner = nullptr;
        InvokeFn m_Invoke = nullptr;
        const char* m_MethodName = "";
    };

    void SetDebugName(std::string a_Name) { m_DebugName = std::move(a_Name); }
    void SetDebugActivation(bool a_DebugActivation) { m_IsDebugActivated = a_DebugActivation; }

    void Start(const StateDelegate& a_FirstStateDelegate);
    void Update();
    void Stop();
    void ForceTransition(const StateDelegate& a_StateDelegate) { TransitionTo(a_StateDelegate); }
    void RequestState(const StateDelegate& a_RequestedStateDelegate,
                      bool a_RetryRequestUntilItWorks = false);
    bool IsStateActive(const StateDelegate& a_StateDelegate) const {
        return m_CurrentStateDelegate == a_StateDelegate;
    }
    void TransitionTo(const StateDelegate& a_NextStateDelegate);
    const StateDelegate& GetCurrentState() const { return m_CurrentStateDelegate; }
    const StateDelegate& GetPreviousState() const { return m_PreviousState; }
    bool HasPendingRequest() const { return !m_RequestedStateDelegate.IsEmpty(); }

private:
    StateDelegate m_CurrentStateDelegate;
    StateDelegate m_RequestedStateDelegate;
    bool m_RetryRequestUntilItWorks = false;
    std::string m_DebugName;
    bool m_IsDebugActivated = false;
    StateDelegate m_PreviousState;
};

// Binds a method of this owner as a state: FSM_STATE(GameManager, OnBuildPhase).
#define FSM_STATE(Owner, Method) ::Fsm::StateDelegate::Bind<&Owner::Method>(this, #Method)
