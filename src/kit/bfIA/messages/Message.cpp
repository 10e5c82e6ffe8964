#include "kit/bfIA/messages/Message.hpp"

#include <utility>

namespace kit {

Message::Message(std::weak_ptr<Agent> sender, std::weak_ptr<Agent> receiver, std::string msg,
                 double dispatchTime, std::any extraInfo)
    : Sender(std::move(sender)), Receiver(std::move(receiver)), Msg(std::move(msg)),
      DispatchTime(dispatchTime), ExtraInfo(std::move(extraInfo))
{
}

bool Message::hasReceiver() const
{
    // An expired pointer still shares its control block; only a pointer that never referred to
    // an agent is owner-equivalent to an empty one.
    const std::weak_ptr<Agent> none;
    return Receiver.owner_before(none) || none.owner_before(Receiver);
}

} // namespace kit
