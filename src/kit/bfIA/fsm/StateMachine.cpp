/*
 * Runs the current state's callbacks with the owning agent and swaps states in the order exit,
 * assign, enter. A local shared pointer holds each state during its callback, because the callback
 * may itself replace the members.
 */
#include "kit/bfIA/fsm/StateMachine.hpp"

#include "kit/bfIA/fsm/State.hpp"

#include <utility>

namespace kit {

StateMachine::StateMachine(Agent& owner) : _owner(owner)
{
}

void StateMachine::update(double dt)
{
    // A copy, so the state survives a change that it makes from inside its own update.
    if (const auto state = _currentState) {
        state->update(_owner, dt);
    }
}

void StateMachine::changeState(std::shared_ptr<State> state)
{
    _previousState = _currentState;
    if (const auto leaving = _currentState) {
        leaving->exit(_owner);
    }
    _currentState = std::move(state);
    if (const auto entering = _currentState) {
        entering->enter(_owner);
    }
}

void StateMachine::revertPreviousState()
{
    if (const auto leaving = _currentState) {
        leaving->exit(_owner);
    }
    _currentState = _previousState;
    if (const auto entering = _currentState) {
        entering->enter(_owner);
    }
    // History is one level deep: a second revert in a row finds null and leaves the machine
    // without a state.
    _previousState.reset();
}

bool StateMachine::handleMessage(const Message& message)
{
    if (const auto state = _currentState) {
        state->onMessage(_owner, message);
    }
    return false;
}

} // namespace kit
