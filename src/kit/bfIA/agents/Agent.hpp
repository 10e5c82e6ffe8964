#pragma once

#include "kit/bfIA/fsm/StateMachine.hpp"

namespace kit {

class Message;

// Base of every actor driven by a state machine. Agents are owned by the game through
// std::shared_ptr; the registry (IAManager) and queued messages only observe them weakly, so a
// removed agent is freed as soon as the game lets it go and gets no message after that.
class Agent {
public:
    Agent();
    virtual ~Agent() = default;

    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    // Runs the machine's update(dt); dt is the caller's time step, handed on unchanged (the game
    // passes the frame's elapsed seconds). A subclass that overrides it calls Agent::update
    // itself.
    virtual void update(double dt);

    // The machine's handleMessage: the current state's onMessage; answers false.
    virtual bool handleMessage(const Message& message);

    // Does nothing; a hook for subclasses that release something of their own.
    virtual void dispose();

    StateMachine& stateMachine() { return _stateMachine; }
    const StateMachine& stateMachine() const { return _stateMachine; }

private:
    StateMachine _stateMachine;
};

} // namespace kit
