/*
 * Checks the static IAManager registry: who is listed, in which order agents are updated or
 * messaged, and what happens when the list changes during delivery. Small agents write what
 * reaches them into a shared log, and the tests compare that log. Manager, message dispatcher and
 * clock are static, so the fixture sets them up and takes them down around each test, with a
 * manual clock in place of real time.
 */
#include "kit/bfIA/IAManager.hpp"

#include "doubles/core/ManualClock.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "kit/bfIA/messages/MessageDispatcher.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::IAManager;
using kit::Message;

using Log = std::vector<std::string>;

// Writes to the log before handing on to the base class. The log is held by reference and has to
// outlive the agent.
class NamedAgent final : public kit::Agent {
public:
    NamedAgent(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    void update(double dt) override
    {
        _log.push_back(_name + ".update");
        Agent::update(dt);
    }

    bool handleMessage(const Message& message) override
    {
        _log.push_back(_name + " got " + message.Msg);
        // Optional hook that runs in the middle of a delivery, which lets a test change the
        // registry at that moment.
        if (onMessage) {
            onMessage();
        }
        return Agent::handleMessage(message);
    }

    std::function<void()> onMessage;

private:
    std::string _name;
    Log& _log;
};

class IAManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock goes in first, and messages left in the static dispatcher are dropped before
        // the manager starts with an empty list.
        kit::MessageDispatcher::setClock(clock);
        kit::MessageDispatcher::clear();
        IAManager::init();
    }
    void TearDown() override
    {
        IAManager::dispose();
        kit::MessageDispatcher::clear();
        kit::MessageDispatcher::setClock(nullptr);
    }

    std::shared_ptr<NamedAgent> agent(const std::string& name)
    {
        return std::make_shared<NamedAgent>(name, log);
    }

    Log log;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
};

TEST_F(IAManagerTest, AddAgentBeforeInitFails)
{
    // SetUp has already called init, so dispose is needed to get back to the state before it.
    IAManager::dispose();
    try {
        IAManager::addAgent(agent("early"));
        FAIL() << "addAgent before init must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Debes inicializar el IAManager antes de crear cualquier agente");
    }
    // Nothing listed, nothing to do: neither call may fail.
    IAManager::sendGlobalMessage(Message({}, {}, "HIT"));
    IAManager::update(1.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(IAManagerTest, UpdateRunsDueMessagesThenAgentsFromLastAddedToFirst)
{
    const auto first = agent("first");
    const auto second = agent("second");
    const auto third = agent("third");
    for (const auto& each : {first, second, third}) {
        IAManager::addAgent(each);
    }
    kit::MessageDispatcher::dispatchMessage(10.0, {}, first, "WAKE");
    // The message is due after 10, and the clock moves to 11. The 1.0 passed to update is only
    // handed to the agents and does not make the message due.
    clock->advance(11.0);

    IAManager::update(1.0);
    EXPECT_EQ(log, (Log{"first got WAKE", "third.update", "second.update", "first.update"}));
}

TEST_F(IAManagerTest, GlobalMessageGoesToEveryAgentInListOrder)
{
    const auto first = agent("first");
    const auto second = agent("second");
    IAManager::addAgent(first);
    IAManager::addAgent(second);
    IAManager::sendGlobalMessage(Message({}, {}, "HIT"));
    // First added comes first here, the reverse of the order used by update.
    EXPECT_EQ(log, (Log{"first got HIT", "second got HIT"}));
}

TEST_F(IAManagerTest, RemoveAgentDropsOnlyItsFirstEntry)
{
    const auto twice = agent("twice");
    const auto other = agent("other");
    IAManager::addAgent(twice);
    IAManager::addAgent(other);
    IAManager::addAgent(twice);
    // The list reads twice, other, twice, since adding does not filter duplicates. Removing the
    // first entry leaves other, twice, which the order in the log confirms. Removing an agent that
    // was not listed changes nothing.
    IAManager::removeAgent(twice);
    IAManager::removeAgent(agent("never listed"));
    IAManager::sendGlobalMessage(Message({}, {}, "HIT"));
    EXPECT_EQ(log, (Log{"other got HIT", "twice got HIT"}));
}

TEST_F(IAManagerTest, RegistryDoesNotKeepAgentsAlive)
{
    auto dropped = agent("dropped");
    const std::weak_ptr<NamedAgent> watch = dropped;
    IAManager::addAgent(dropped);
    const auto kept = agent("kept");
    IAManager::addAgent(kept);

    // This was the last owner, so the agent dies although it is still listed; update and the
    // global message must then skip its entry.
    dropped.reset();
    EXPECT_TRUE(watch.expired());
    IAManager::update(1.0);
    IAManager::sendGlobalMessage(Message({}, {}, "HIT"));
    EXPECT_EQ(log, (Log{"kept.update", "kept got HIT"}));
}

TEST_F(IAManagerTest, AgentRemovedDuringGlobalMessageIsNotReached)
{
    const auto first = agent("first");
    const auto second = agent("second");
    const auto late = agent("late");
    // Runs while the message is on its way: second is still to come and is taken out, late is
    // added behind it. Neither may receive the message, so delivery has to look at the current
    // list and must not extend to newcomers.
    first->onMessage = [&] {
        IAManager::removeAgent(second);
        IAManager::addAgent(late);
    };
    IAManager::addAgent(first);
    IAManager::addAgent(second);
    IAManager::sendGlobalMessage(Message({}, {}, "HIT"));
    EXPECT_EQ(log, (Log{"first got HIT"}));
}

TEST_F(IAManagerTest, InitDropsEarlierList)
{
    const auto old = agent("old");
    IAManager::addAgent(old);
    // The agent is still alive here, so the empty log is due to init and not to an expired entry.
    IAManager::init();
    IAManager::update(1.0);
    EXPECT_TRUE(log.empty());
}

} // namespace
