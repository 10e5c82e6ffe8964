/*
 * Runs a state machine inside an agent and compares the calls its states receive with an expected
 * log. The fixture owns the log and the agent; each LoggingState appends its calls to that one
 * log, so both the set of calls and their order are pinned. Tests drive the machine directly with
 * changeState and revertPreviousState, or through the agent's update and handleMessage. Where only
 * later calls matter, the log is cleared after the setup changes.
 */
#include "kit/bfIA/fsm/StateMachine.hpp"

#include "kit/bfIA/agents/Agent.hpp"
#include "kit/bfIA/fsm/State.hpp"
#include "kit/bfIA/messages/Message.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::Agent;
using kit::Message;
using kit::State;

using Log = std::vector<std::string>;

// Writes every call it gets into a log shared by the test; hooks let a test act from inside.
class LoggingState final : public State {
public:
    // The state keeps a reference to the log, so the log must outlive every state built on it.
    LoggingState(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    void update(Agent&, double dt) override
    {
        // The cast drops the fraction, so a step of 16.0 is logged as "16" and expected texts stay
        // short.
        _log.push_back(_name + ".update " + std::to_string(static_cast<int>(dt)));
        if (onUpdate) {
            onUpdate();
        }
    }
    void enter(Agent&) override { _log.push_back(_name + ".enter"); }
    void exit(Agent&) override { _log.push_back(_name + ".exit"); }
    void onMessage(Agent&, const Message& message) override
    {
        _log.push_back(_name + ".message " + message.Msg);
        if (onMessageHook) {
            onMessageHook();
        }
    }

    std::function<void()> onUpdate;
    std::function<void()> onMessageHook;

private:
    std::string _name;
    Log& _log;
};

class StateMachineTest : public ::testing::Test {
protected:
    std::shared_ptr<LoggingState> state(const std::string& name)
    {
        return std::make_shared<LoggingState>(name, log);
    }

    // Declared before the agent and so destroyed after it: a state the agent still holds at
    // teardown keeps a valid log.
    Log log;
    Agent agent;
    // Bound to the agent's own machine, so it has to be declared after the agent.
    kit::StateMachine& machine = agent.stateMachine();
};

TEST_F(StateMachineTest, StartsWithoutStateAndIgnoresUpdatesAndMessages)
{
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(&machine.owner(), &agent);
    agent.update(1.0);
    EXPECT_FALSE(agent.handleMessage(Message({}, {}, "HIT")));
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, ChangeToCurrentStateExitsThenEntersIt)
{
    const auto walking = state("walking");
    machine.changeState(walking);
    machine.changeState(walking);
    // A change to the same state is not skipped: it leaves and enters again, and the state becomes
    // its own predecessor.
    EXPECT_EQ(log, (Log{"walking.enter", "walking.exit", "walking.enter"}));
    EXPECT_EQ(machine.currentState(), walking);
    EXPECT_EQ(machine.previousState(), walking);
}

TEST_F(StateMachineTest, ChangeToNoneExitsAndLeavesMachineIdle)
{
    const auto walking = state("walking");
    machine.changeState(walking);
    machine.changeState(nullptr);
    agent.update(1.0);
    EXPECT_FALSE(agent.handleMessage(Message({}, {}, "HIT")));
    EXPECT_EQ(log, (Log{"walking.enter", "walking.exit"}));
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), walking);
}

TEST_F(StateMachineTest, RevertAfterTwoChangesReturnsToStateBeforeLastChange)
{
    const auto walking = state("walking");
    const auto attacking = state("attacking");
    machine.changeState(walking);
    machine.changeState(attacking);
    log.clear();

    // Going back uses up the remembered state: previous becomes null, so the second revert below
    // exits walking and leaves no current state instead of returning to attacking.
    machine.revertPreviousState();
    EXPECT_EQ(log, (Log{"attacking.exit", "walking.enter"}));
    EXPECT_EQ(machine.currentState(), walking);
    EXPECT_EQ(machine.previousState(), nullptr);

    log.clear();
    machine.revertPreviousState();
    EXPECT_EQ(log, (Log{"walking.exit"}));
    EXPECT_EQ(machine.currentState(), nullptr);
}

TEST_F(StateMachineTest, UpdateAndMessagesReachOnlyTheCurrentState)
{
    const auto walking = state("walking");
    const auto attacking = state("attacking");
    machine.changeState(walking);
    machine.changeState(attacking);
    log.clear();
    agent.update(16.0);
    EXPECT_FALSE(agent.handleMessage(Message({}, {}, "CERCA_DERECHA")));
    EXPECT_EQ(log, (Log{"attacking.update 16", "attacking.message CERCA_DERECHA"}));
}

// The machine holds the only reference to the state that replaces itself: it must survive until
// its own call returns (the sanitizer build catches a use after free here).
TEST_F(StateMachineTest, StateMayReplaceItselfFromUpdateAndFromMessage)
{
    const auto next = state("next");
    {
        auto first = state("first");
        // The running lambda is a member of the state being replaced, so destroying that state too
        // early would destroy the lambda as well.
        first->onUpdate = [this, next] { machine.changeState(next); };
        machine.changeState(std::move(first));
    }
    agent.update(1.0);
    EXPECT_EQ(machine.currentState(), next);

    machine.changeState(nullptr);
    {
        auto listening = state("listening");
        listening->onMessageHook = [this, next] { machine.changeState(next); };
        machine.changeState(std::move(listening));
    }
    agent.handleMessage(Message({}, {}, "HIT"));
    EXPECT_EQ(machine.currentState(), next);
    // The full sequence ends with listening.message HIT, listening.exit, next.enter, so the last
    // entry shows that the change made inside the handler ran to its end.
    EXPECT_EQ(log.back(), "next.enter");
}

} // namespace
