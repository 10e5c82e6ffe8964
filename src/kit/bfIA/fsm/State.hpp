#pragma once

namespace kit {

class Agent;
class Message;

// One state of an agent's state machine. Every operation receives the owning agent, so a state
// object needs no reference of its own to it: keep it that way, because a state that held its
// agent in a shared pointer would keep the agent alive through the agent's own machine.
class State {
public:
    virtual ~State() = default;

    // Called once per machine update while this state is current; dt is what the agent's caller
    // passes to its update (the game passes the frame's elapsed seconds).
    virtual void update(Agent& agent, double dt) = 0;

    // Called when this state becomes current.
    virtual void enter(Agent& agent) = 0;

    // Called when this state stops being current.
    virtual void exit(Agent& agent) = 0;

    // Called with each message handed to the machine while this state is current.
    virtual void onMessage(Agent& agent, const Message& message) = 0;
};

} // namespace kit
