#pragma once

#include <any>
#include <memory>
#include <string>

namespace platform {
class Clock;
}

namespace kit {

class Agent;
class Message;

// Delivers messages between agents at once or after a delay. Delayed messages wait in a queue
// ordered by due time, holding at most one message of each kind.
//
// Its clock is the application's run-time clock, handed over once at start-up with setClock
// (tests hand a platform::ManualClock). Until then it reads a RealClock of its own, started on
// first use.
class MessageDispatcher final {
public:
    MessageDispatcher() = delete;

    // The clock that due times are read from (milliseconds); null goes back to the dispatcher's
    // own real clock. Call it at start-up, before any delayed message is queued: due times
    // already queued are not converted.
    static void setClock(std::shared_ptr<const platform::Clock> clock);

    // Makes a message of kind msg. With delayMs <= 0 it is delivered at once; otherwise it is due
    // at the clock's reading + delayMs milliseconds and queued, unless a message of the same kind
    // (whatever its receiver) is queued already, in which case it is dropped. Among equal due
    // times the earlier queued comes first.
    static void dispatchMessage(double delayMs, std::weak_ptr<Agent> sender, std::weak_ptr<Agent> receiver,
                                std::string msg, std::any extraInfo = {});

    // Reads the clock once, then delivers, in order, every queued message due strictly before
    // that reading. A message due exactly at the reading waits for a later call.
    static void dispatchDelayedMessages();

    // Drops every queued message (application teardown; tests).
    static void clear();

private:
    static void discharge(const Message& message);
};

} // namespace kit
