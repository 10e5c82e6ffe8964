#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal1 {

// The throw, in two halves: when the first ends the scene throws a rat or a slug from 20 pixels
// beside the ship (left of it on points 1 and 2, right of it on 3 and 4) and the second half
// plays; back to idle when it ends.
class Atacando2State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal1
