#pragma once

#include <memory>

namespace kit {

class Agent;
class Message;
class State;

// The finite-state machine of one agent. It starts without a state; the agent enters its first
// state through changeState. States are shared: the agent usually keeps its state objects as
// members and compares currentState() with them.
//
// A state may call changeState or revertPreviousState from its own update or onMessage: the
// machine keeps the running state alive until that call returns, and the new state is current
// as soon as the change returns.
class StateMachine final {
public:
    // owner: the agent that owns this machine and outlives it (the machine is a member of it).
    explicit StateMachine(Agent& owner);

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Runs the current state's update(owner, dt), dt as the agent's caller gives it; does nothing
    // without a current state.
    void update(double dt);

    // The current state becomes the previous one (also when there is none); the current state,
    // if any, gets exit; then state becomes current and, unless it is null, gets enter. Changing
    // to the current state runs its exit and then its enter. Null leaves the machine without a
    // state, so that later updates and messages do nothing.
    void changeState(std::shared_ptr<State> state);

    // The current state, if any, gets exit; the previous state becomes current and, unless it is
    // null, gets enter; then there is no previous state any more.
    void revertPreviousState();

    // Hands the message to the current state's onMessage; a machine without a state drops it.
    // Always answers false.
    bool handleMessage(const Message& message);

    Agent& owner() const { return _owner; }
    const std::shared_ptr<State>& currentState() const { return _currentState; }
    const std::shared_ptr<State>& previousState() const { return _previousState; }

private:
    Agent& _owner;
    std::shared_ptr<State> _currentState;
    std::shared_ptr<State> _previousState;
};

} // namespace kit
