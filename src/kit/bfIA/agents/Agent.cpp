/*
 * Forwards updates and messages to the agent's own state machine, which passes this agent to its
 * current state.
 */
#include "kit/bfIA/agents/Agent.hpp"

namespace kit {

Agent::Agent() : _stateMachine(*this)
{
}

void Agent::update(double dt)
{
    _stateMachine.update(dt);
}

bool Agent::handleMessage(const Message& message)
{
    return _stateMachine.handleMessage(message);
}

void Agent::dispose()
{
}

} // namespace kit
