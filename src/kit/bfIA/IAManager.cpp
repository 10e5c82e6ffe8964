/*
 * Keeps one static list of weak agent entries and walks it for broadcasts and for updates. Both
 * walks go over a snapshot of shared pointers taken by liveAgents, so a handler may add or remove
 * agents without invalidating the loop. Just before each call the agent is looked up again in the
 * real list, which skips one removed meanwhile. Adding needs init first; the other operations
 * treat a missing list as an empty one.
 */
#include "kit/bfIA/IAManager.hpp"

#include "kit/bfIA/agents/Agent.hpp"
#include "kit/bfIA/messages/MessageDispatcher.hpp"

#include <algorithm>
#include <stdexcept>

namespace kit {

// Without a value until init runs, which lets addAgent tell "not started" from "started but
// empty".
std::optional<std::vector<std::weak_ptr<Agent>>> IAManager::_agents;

void IAManager::init()
{
    _agents.emplace();
}

void IAManager::dispose()
{
    _agents.reset();
}

void IAManager::addAgent(const std::shared_ptr<Agent>& agent)
{
    if (!_agents) {
        throw std::logic_error("Debes inicializar el IAManager antes de crear cualquier agente");
    }
    if (!agent) {
        throw std::invalid_argument("IAManager.addAgent: el agente es nulo");
    }
    _agents->push_back(agent);
}

void IAManager::removeAgent(const std::shared_ptr<Agent>& agent)
{
    if (!_agents || !agent) {
        return;
    }
    // Owner equivalence finds the entry even when its weak pointer has expired.
    const auto entry =
        std::find_if(_agents->begin(), _agents->end(), [&](const std::weak_ptr<Agent>& listed) {
            return !listed.owner_before(agent) && !agent.owner_before(listed);
        });
    if (entry != _agents->end()) {
        // Erases one entry only: an agent added twice stays listed once and goes on being called.
        _agents->erase(entry);
    }
}

std::vector<std::shared_ptr<Agent>> IAManager::liveAgents()
{
    std::vector<std::shared_ptr<Agent>> live;
    if (!_agents) {
        return live;
    }
    std::erase_if(*_agents, [](const std::weak_ptr<Agent>& listed) { return listed.expired(); });
    live.reserve(_agents->size());
    for (const auto& listed : *_agents) {
        if (auto agent = listed.lock()) {
            live.push_back(std::move(agent));
        }
    }
    return live;
}

bool IAManager::isListed(const std::shared_ptr<Agent>& agent)
{
    return _agents && std::any_of(_agents->begin(), _agents->end(), [&](const std::weak_ptr<Agent>& listed) {
               return !listed.owner_before(agent) && !agent.owner_before(listed);
           });
}

void IAManager::sendGlobalMessage(const Message& message)
{
    // The snapshot owns its agents until the loop ends, so one released by a handler is not
    // destroyed in the middle of its own call.
    for (const auto& agent : liveAgents()) {
        if (isListed(agent)) {
            agent->handleMessage(message);
        }
    }
}

void IAManager::update(double dt)
{
    // Delivered before the snapshot is taken, so an agent added by one of these messages is
    // already updated in this call.
    MessageDispatcher::dispatchDelayedMessages();
    const auto agents = liveAgents();
    for (auto agent = agents.rbegin(); agent != agents.rend(); ++agent) {
        if (isListed(*agent)) {
            (*agent)->update(dt);
        }
    }
}

} // namespace kit
