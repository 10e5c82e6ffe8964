#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace kit {

class Agent;
class Message;

// The static registry of agents: a global message to all of them and an update of all of them.
//
// The registry holds its agents weakly. The game owns every agent and decides when it is gone;
// a registry that shared the ownership would keep a removed monster (and the display objects it
// holds) alive, and answering global messages, until the next init. Entries whose agent has been
// freed are skipped and dropped as they are met.
class IAManager final {
public:
    IAManager() = delete;

    // Starts a new, empty list of agents; any earlier list is dropped.
    static void init();

    // Drops the list, back to the state before init (application teardown; tests).
    static void dispose();

    // Appends the agent. Fails with std::logic_error before init, and with std::invalid_argument
    // for a null agent.
    static void addAgent(const std::shared_ptr<Agent>& agent);

    // Removes the agent's first entry when it is listed; does nothing otherwise or before init.
    static void removeAgent(const std::shared_ptr<Agent>& agent);

    // Hands the message to every listed agent's handleMessage, in list order. An agent added by a
    // handler during the call is reached from the next call on; one removed during it is not
    // reached any more.
    static void sendGlobalMessage(const Message& message);

    // First MessageDispatcher::dispatchDelayedMessages(), then update(dt) on every listed agent
    // from the last added to the first, dt handed on as the caller gives it (additions and
    // removals during the call as for sendGlobalMessage).
    static void update(double dt);

private:
    static std::vector<std::shared_ptr<Agent>> liveAgents();
    static bool isListed(const std::shared_ptr<Agent>& agent);

    static std::optional<std::vector<std::weak_ptr<Agent>>> _agents;
};

} // namespace kit
