#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal1 {

// The ball attack: the clip, and the ball from 20 pixels left of and 20 above the ship whatever its
// facing; back to idle when the clip ends.
class Atacando1State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal1
