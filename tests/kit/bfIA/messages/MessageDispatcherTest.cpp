/*
 * Checks when, in what order and to whom messages are delivered, with a manual clock in place of
 * real time. A message with a positive delay waits in a queue until dispatchDelayedMessages runs
 * with the clock past its due time; the others are delivered inside dispatchMessage. Dispatcher
 * and agent manager are reached through static calls, so the fixture sets them up and clears them
 * around each test. Inbox agents record what arrives, and the tests compare the kinds in order.
 */
#include "kit/bfIA/messages/MessageDispatcher.hpp"

#include "doubles/core/ManualClock.hpp"
#include "kit/bfIA/IAManager.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "kit/bfIA/messages/Message.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::Message;
using kit::MessageDispatcher;

// Keeps every message it is handed.
class Inbox final : public kit::Agent {
public:
    bool handleMessage(const Message& message) override
    {
        received.push_back(message);
        if (onMessage) {
            // The hook runs after the message is recorded, so a handler that sends again from here
            // does not disturb the order seen in received.
            onMessage(message);
        }
        return Agent::handleMessage(message);
    }

    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        for (const auto& message : received) {
            result.push_back(message.Msg);
        }
        return result;
    }

    std::vector<Message> received;
    std::function<void(const Message&)> onMessage;
};

using Kinds = std::vector<std::string>;

class MessageDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageDispatcher::setClock(clock);
        MessageDispatcher::clear();
        kit::IAManager::init();
    }
    void TearDown() override
    {
        // Queue and clock are static and outlast the fixture, so messages left waiting must not
        // reach the next test.
        MessageDispatcher::clear();
        MessageDispatcher::setClock(nullptr);
        kit::IAManager::dispose();
    }

    // Starting at 1000 rather than 0 keeps an absolute due time apart from a delay: a delay of 100
    // gives a DispatchTime of 1100.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000.0);
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

TEST_F(MessageDispatcherTest, DelayedMessagesComeOutInDueOrderWithPayload)
{
    MessageDispatcher::dispatchMessage(300.0, {}, inbox, "C", std::any(3));
    MessageDispatcher::dispatchMessage(100.0, {}, inbox, "A", std::any(1));
    MessageDispatcher::dispatchMessage(200.0, {}, inbox, "B", std::any(2));
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_TRUE(inbox->received.empty());

    // The clock now reads 1301, past the latest due time of 1300, so a single call has to deliver
    // all three and sort them itself.
    clock->advance(301.0);
    MessageDispatcher::dispatchDelayedMessages();
    ASSERT_EQ(inbox->kinds(), (Kinds{"A", "B", "C"}));
    EXPECT_DOUBLE_EQ(inbox->received[0].DispatchTime, 1100.0);
    EXPECT_EQ(std::any_cast<int>(inbox->received[2].ExtraInfo), 3);
}

TEST_F(MessageDispatcherTest, SecondMessageOfQueuedKindIsDroppedWhateverItsReceiver)
{
    const auto other = std::make_shared<Inbox>();
    // The first HIT, due at 1300, holds its place. The one due at 1050 for another receiver and
    // the one due at 1400 are both dropped, which leaves NEAR at 1100 and then HIT.
    MessageDispatcher::dispatchMessage(300.0, {}, inbox, "HIT");
    MessageDispatcher::dispatchMessage(100.0, {}, inbox, "NEAR");
    MessageDispatcher::dispatchMessage(50.0, {}, other, "HIT");
    MessageDispatcher::dispatchMessage(400.0, {}, inbox, "HIT");
    clock->advance(1000.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_EQ(inbox->kinds(), (Kinds{"NEAR", "HIT"}));
    EXPECT_TRUE(other->received.empty());
}

TEST_F(MessageDispatcherTest, EqualDueTimesKeepArrivalOrder)
{
    MessageDispatcher::dispatchMessage(100.0, {}, inbox, "first");
    MessageDispatcher::dispatchMessage(100.0, {}, inbox, "second");
    MessageDispatcher::dispatchMessage(50.0, {}, inbox, "earlier");
    clock->advance(200.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_EQ(inbox->kinds(), (Kinds{"earlier", "first", "second"}));
}

TEST_F(MessageDispatcherTest, MessageDueExactlyAtReadingWaitsForNextCall)
{
    MessageDispatcher::dispatchMessage(100.0, {}, inbox, "HIT");
    // The clock equals the due time of 1100 here, and a message goes out only once the reading is
    // greater.
    clock->advance(100.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_TRUE(inbox->received.empty());
    clock->advance(16.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_EQ(inbox->kinds(), (Kinds{"HIT"}));
}

TEST_F(MessageDispatcherTest, NoDelayDeliversAtOnceWithoutQueueing)
{
    // A negative delay counts as none. Two equal kinds both arrive because duplicates are dropped
    // only against the queue, and DispatchTime stays 0 instead of taking the clock's 1000.
    for (const double delay : {0.0, -5.0}) {
        inbox->received.clear();
        MessageDispatcher::dispatchMessage(delay, {}, inbox, "HIT");
        MessageDispatcher::dispatchMessage(delay, {}, inbox, "HIT");
        EXPECT_EQ(inbox->kinds(), (Kinds{"HIT", "HIT"})) << "delay " << delay;
        EXPECT_DOUBLE_EQ(inbox->received[0].DispatchTime, 0.0);
    }
}

TEST_F(MessageDispatcherTest, MessageWithoutReceiverGoesToEveryRegisteredAgent)
{
    const auto other = std::make_shared<Inbox>();
    kit::IAManager::addAgent(inbox);
    kit::IAManager::addAgent(other);
    // An empty receiver means all registered agents, and the sender gets its own message too.
    MessageDispatcher::dispatchMessage(0.0, inbox, {}, "NOW");
    MessageDispatcher::dispatchMessage(10.0, inbox, {}, "LATER");
    clock->advance(20.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_EQ(inbox->kinds(), (Kinds{"NOW", "LATER"}));
    EXPECT_EQ(other->kinds(), (Kinds{"NOW", "LATER"}));
    EXPECT_EQ(other->received[0].Sender.lock(), inbox);
}

// A receiver freed while its message waits must not turn the message into a global one.
TEST_F(MessageDispatcherTest, MessageForFreedReceiverIsDropped)
{
    const auto bystander = std::make_shared<Inbox>();
    kit::IAManager::addAgent(bystander);
    auto doomed = std::make_shared<Inbox>();
    const std::weak_ptr<Inbox> watch = doomed;
    MessageDispatcher::dispatchMessage(10.0, {}, doomed, "HIT");
    doomed.reset();
    // Expiry here proves that the waiting message does not keep its receiver alive.
    EXPECT_TRUE(watch.expired());
    clock->advance(20.0);
    MessageDispatcher::dispatchDelayedMessages();
    EXPECT_TRUE(bystander->received.empty());
}

TEST_F(MessageDispatcherTest, HandlerMayQueueItsOwnKindAgain)
{
    int rounds = 0;
    // The kind must have left the queue before its handler runs, or the new TICK would be dropped
    // as a duplicate. Deliveries fall at 1011, 1022 and 1033; the third queues nothing, so the
    // last two frames find an empty queue.
    inbox->onMessage = [&](const Message& message) {
        if (++rounds < 3) {
            MessageDispatcher::dispatchMessage(10.0, {}, inbox, message.Msg);
        }
    };
    MessageDispatcher::dispatchMessage(10.0, {}, inbox, "TICK");
    for (int frame = 0; frame < 5; ++frame) {
        clock->advance(11.0);
        MessageDispatcher::dispatchDelayedMessages();
    }
    EXPECT_EQ(inbox->kinds(), (Kinds{"TICK", "TICK", "TICK"}));
}

} // namespace
