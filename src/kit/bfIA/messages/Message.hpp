#pragma once

#include <any>
#include <memory>
#include <string>

namespace kit {

class Agent;

// A message between agents. The agents are held weakly: a message queued for later never keeps
// its receiver alive, and one whose receiver has been freed in the meantime is dropped.
class Message final {
public:
    // sender, receiver: the agents, or {} for none (no receiver means every registered agent when
    // the dispatcher delivers it); msg: the message kind; dispatchTime: due time in milliseconds
    // of the run-time clock, 0 for at once; extraInfo: any payload.
    Message(std::weak_ptr<Agent> sender, std::weak_ptr<Agent> receiver, std::string msg,
            double dispatchTime = 0.0, std::any extraInfo = {});

    // True when the message was addressed to an agent, even one that no longer exists; false
    // when it goes to every registered agent.
    bool hasReceiver() const;

    std::weak_ptr<Agent> Sender;
    std::weak_ptr<Agent> Receiver;
    std::string Msg;
    // Milliseconds of the run-time clock.
    double DispatchTime;
    std::any ExtraInfo;
};

} // namespace kit
