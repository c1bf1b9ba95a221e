/*
 * Checks the order in which a state machine calls its states' enter, update and leave steps. An
 * owner object writes each call down as a string, and the tests start the machine, request states,
 * update it and compare the list. Requests wait for the next update, and a state may send the
 * machine on by returning another state from its enter step. The fixture also collects log lines
 * for the test of debug messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Fsm.h"
#include "platform/Log.h"

namespace {

using Step = Fsm::Step;
using State = Fsm::StateDelegate;

const char* StepName(Step a_Step) {
    switch (a_Step) {
        case Step::Enter:
            return "Enter";
        case Step::Update:
            return "Update";
        case Step::Leave:
            return "Leave";
        case Step::Transition:
            return "Transition";
    }
    // Reached only for a value outside the enumeration. With no default label, compilers can warn
    // when a new step isn't handled.
    return "?";
}

// A small owner whose states log every call as "State:Step:other".
class Owner {
public:
    State Idle(Step a_Step, const State& a_Other) { return Record("Idle", a_Step, a_Other); }
    State Build(Step a_Step, const State& a_Other) { return Record("Build", a_Step, a_Other); }
    State Wave(Step a_Step, const State& a_Other) {
        State next = Record("Wave", a_Step, a_Other);
        // The call is recorded first, so a pass-through still shows Wave's Enter in the list.
        if (a_Step == Step::Enter && m_WaveEntersBuild) {
            return FSM_STATE(Owner, Build);
        }
        return next;
    }

    std::vector<std::string> m_Calls;
    bool m_WaveEntersBuild = false;

private:
    State Record(const char* a_Name, Step a_Step, const State& a_Other) {
        // The other state's name is empty when there is none, as in "Idle:Enter:" for the first
        // state entered.
        m_Calls.push_back(std::string(a_Name) + ":" + StepName(a_Step) + ":" +
                          a_Other.GetMethodName());
        // An empty delegate asks for no change of state.
        return {};
    }

public:
    // Each call builds a new delegate bound to this owner, so the tests depend on delegates
    // comparing by value.
    State IdleState() { return FSM_STATE(Owner, Idle); }
    State BuildState() { return FSM_STATE(Owner, Build); }
    State WaveState() { return FSM_STATE(Owner, Wave); }
};

class FsmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is global and holds a pointer to this fixture. Lines are copied into strings,
        // as a view need not outlive the call.
        platform::Log::SetSink(
            [this](platform::Log::Level, std::string_view a_Line) { m_Log.emplace_back(a_Line); });
    }
    // Must run before the fixture is destroyed, or later log lines would reach a dead object.
    void TearDown() override { platform::Log::SetSink({}); }

    Owner m_Owner;
    Fsm m_Fsm;
    std::vector<std::string> m_Log;
};

TEST_F(FsmTest, DelegatesAreEqualByOwnerAndMethod) {
    // The same method on a second owner must not match, or one machine's state could pass for
    // another's.
    Owner other;
    EXPECT_EQ(m_Owner.IdleState(), m_Owner.IdleState());
    EXPECT_FALSE(m_Owner.IdleState() == m_Owner.BuildState());
    EXPECT_FALSE(m_Owner.IdleState() == other.IdleState());
    EXPECT_EQ(State{}, State{});
    EXPECT_STREQ(m_Owner.BuildState().GetMethodName(), "Build");
}

// With no current state, a pending request isn't enough to enter one.
TEST_F(FsmTest, UpdateBeforeStartDoesNothing) {
    m_Fsm.RequestState(m_Owner.BuildState());
    m_Fsm.Update();
    EXPECT_TRUE(m_Owner.m_Calls.empty());
    EXPECT_TRUE(m_Fsm.GetCurrentState().IsEmpty());
}

TEST_F(FsmTest, StartEntersAndClearsAnEarlierRequest) {
    m_Fsm.RequestState(m_Owner.BuildState());
    m_Fsm.Start(m_Owner.IdleState());
    m_Fsm.Update();
    // Had the request survived the start, the update would have left Idle for Build. In the update
    // step the other state is the current one itself.
    EXPECT_EQ(m_Owner.m_Calls, (std::vector<std::string>{"Idle:Enter:", "Idle:Update:Idle"}));
    EXPECT_TRUE(m_Fsm.IsStateActive(m_Owner.IdleState())) << "a fresh delegate still matches";
}

TEST_F(FsmTest, RequestIsAppliedAtTheNextUpdateBeforeItsUpdateStep) {
    m_Fsm.Start(m_Owner.IdleState());
    m_Owner.m_Calls.clear();
    m_Fsm.RequestState(m_Owner.BuildState());
    EXPECT_TRUE(m_Fsm.IsStateActive(m_Owner.IdleState())) << "deferred, not immediate";
    m_Fsm.Update();
    // All three steps happen in one update. Leave is told the state to come, and Enter the state
    // just left.
    EXPECT_EQ(m_Owner.m_Calls, (std::vector<std::string>{"Idle:Leave:Build", "Build:Enter:Idle",
                                                         "Build:Update:Build"}));
    EXPECT_EQ(m_Fsm.GetPreviousState(), m_Owner.IdleState());
}

TEST_F(FsmTest, LastOfTwoRequestsInOneFrameWinsAndIsLogged) {
    m_Fsm.SetDebugActivation(true);
    m_Fsm.SetDebugName("TurnLoop");
    m_Fsm.Start(m_Owner.IdleState());
    m_Owner.m_Calls.clear();
    // Drops what the start logged, so the counts below cover only the requests and the transition.
    m_Log.clear();

    m_Fsm.RequestState(m_Owner.WaveState());
    m_Fsm.RequestState(m_Owner.BuildState());
    // The clash is logged at the second request, before any update.
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_NE(m_Log[0].find(" Requesting for Build but a request for Waveis already active"),
              std::string::npos)
        << m_Log[0];

    m_Fsm.Update();
    // Wave was replaced before the update, so Idle leaves straight for Build.
    EXPECT_EQ(m_Owner.m_Calls.front(), "Idle:Leave:Build");
    EXPECT_TRUE(m_Fsm.IsStateActive(m_Owner.BuildState()));
    ASSERT_EQ(m_Log.size(), 2u);
    EXPECT_NE(m_Log[1].find(" (TurnLoop): Leaving state Idle for state Build"), std::string::npos)
        << m_Log[1];
}

TEST_F(FsmTest, EnterReturningAStatePassesStraightThrough) {
    m_Owner.m_WaveEntersBuild = true;
    m_Fsm.Start(m_Owner.IdleState());
    m_Owner.m_Calls.clear();
    m_Fsm.RequestState(m_Owner.WaveState());
    m_Fsm.Update();
    // Wave gets its Leave but no Update, and Build sees Wave, not Idle, as the state before it.
    // The whole chain runs within one update.
    EXPECT_EQ(m_Owner.m_Calls,
              (std::vector<std::string>{"Idle:Leave:Wave", "Wave:Enter:Idle", "Wave:Leave:Build",
                                        "Build:Enter:Wave", "Build:Update:Build"}));
}

// A request for the active state isn't skipped, so it can serve to restart that state.
TEST_F(FsmTest, RequestingTheCurrentStateLeavesAndReentersIt) {
    m_Fsm.Start(m_Owner.BuildState());
    m_Owner.m_Calls.clear();
    m_Fsm.RequestState(m_Owner.BuildState());
    m_Fsm.Update();
    EXPECT_EQ(m_Owner.m_Calls, (std::vector<std::string>{"Build:Leave:Build", "Build:Enter:Build",
                                                         "Build:Update:Build"}));
}

TEST_F(FsmTest, StopLeavesButKeepsTheCurrentState) {
    m_Fsm.Start(m_Owner.BuildState());
    m_Owner.m_Calls.clear();
    m_Fsm.Stop();
    // Leave gets an empty other state, as nothing follows.
    EXPECT_EQ(m_Owner.m_Calls, (std::vector<std::string>{"Build:Leave:"}));
    EXPECT_TRUE(m_Fsm.IsStateActive(m_Owner.BuildState()));
    m_Fsm.Update();
    // The state stays current after the stop, so a later update still runs its update step,
    // without entering it again.
    EXPECT_EQ(m_Owner.m_Calls.back(), "Build:Update:Build");
}

TEST_F(FsmTest, ForceTransitionIsImmediate) {
    m_Fsm.Start(m_Owner.IdleState());
    m_Fsm.ForceTransition(m_Owner.WaveState());
    // True with no update in between, unlike after a request.
    EXPECT_TRUE(m_Fsm.IsStateActive(m_Owner.WaveState()));
}

}  // namespace
