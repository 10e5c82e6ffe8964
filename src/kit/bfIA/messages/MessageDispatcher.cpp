/*
 * Delivers messages at once or from a static queue sorted by due time. Both routes end in
 * discharge, which picks between one receiver and a broadcast through IAManager. The queue moves
 * only when dispatchDelayedMessages is called, as IAManager::update does before it updates the
 * agents.
 */
#include "kit/bfIA/messages/MessageDispatcher.hpp"

#include "kit/bfIA/IAManager.hpp"
#include "kit/bfIA/agents/Agent.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "platform/core/RealClock.hpp"

#include <algorithm>
#include <deque>
#include <utility>

namespace kit {

namespace {

std::shared_ptr<const platform::Clock> clockInUse;
// Ordered by due time; at most one message per kind.
std::deque<Message> delayed;

double now()
{
    if (!clockInUse) {
        // Created once and then kept, so that due times and later readings come from the same
        // clock.
        clockInUse = std::make_shared<platform::RealClock>();
    }
    return clockInUse->now();
}

} // namespace

void MessageDispatcher::setClock(std::shared_ptr<const platform::Clock> clock)
{
    clockInUse = std::move(clock);
}

void MessageDispatcher::dispatchMessage(double delayMs, std::weak_ptr<Agent> sender,
                                        std::weak_ptr<Agent> receiver, std::string msg, std::any extraInfo)
{
    // Immediate messages touch neither the clock nor the queue, so the limit of one per kind does
    // not apply to them.
    if (delayMs <= 0.0) {
        discharge(Message(std::move(sender), std::move(receiver), std::move(msg), 0.0, std::move(extraInfo)));
        return;
    }
    const bool kindQueued =
        std::any_of(delayed.begin(), delayed.end(), [&](const Message& queued) { return queued.Msg == msg; });
    if (kindQueued) {
        return;
    }
    const double due = now() + delayMs;
    // Finds the first strictly later entry: with 100, 200 and 300 queued, a new message due at 200
    // goes between 200 and 300.
    const auto later = std::find_if(delayed.begin(), delayed.end(),
                                    [due](const Message& queued) { return queued.DispatchTime > due; });
    delayed.insert(
        later, Message(std::move(sender), std::move(receiver), std::move(msg), due, std::move(extraInfo)));
}

void MessageDispatcher::dispatchDelayedMessages()
{
    // One reading serves the whole loop. A delayed message queued by a handler is due no earlier
    // than this reading while the clock does not run back, so it waits for a later call and the
    // loop ends.
    const double reading = now();
    while (!delayed.empty() && delayed.front().DispatchTime < reading) {
        // Taken off the queue before delivery: a handler may queue messages of its own, even one
        // of the kind it is handling.
        const Message message = std::move(delayed.front());
        delayed.pop_front();
        discharge(message);
    }
}

void MessageDispatcher::clear()
{
    delayed.clear();
}

void MessageDispatcher::discharge(const Message& message)
{
    // A receiver that has been freed still counts as a receiver here, so its message is dropped
    // below instead of turning into a broadcast.
    if (!message.hasReceiver()) {
        IAManager::sendGlobalMessage(message);
        return;
    }
    // The receiver is reached directly, without asking IAManager whether it is listed.
    if (const auto receiver = message.Receiver.lock()) {
        receiver->handleMessage(message);
    }
}

} // namespace kit
