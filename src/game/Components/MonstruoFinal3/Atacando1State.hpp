#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal3 {

// The charge: toward the end beyond the arena's middle at 12 pixels a frame, the wind-up and then
// the charge loop; past the end it hands over to the walk, showing the charge-end clip.
class Atacando1State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal3
