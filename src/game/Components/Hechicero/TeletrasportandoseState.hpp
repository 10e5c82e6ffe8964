#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Hechicero {

// A caster's teleport: the walk clip keeps playing while the fade value falls from 2 by 0.05 a
// frame; at -2 or less the caster jumps (in that frame, at opacity 0); then, facing the hero each
// frame, the value rises by 0.1 a frame to the kind's end value, and the attack begins. Every frame
// ends by setting the container's opacity to the value. Every message is ignored.
class TeletrasportandoseState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Hechicero
