#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Gusano {

// The worm's growth out of its spot: the walk clip from scale 0, 0.05 more both ways each frame
// until the horizontal scale reaches 1 (20 frames), then the moving state. Messages are ignored,
// so a growing worm can hurt by touch but does not attack; the beam hits it at its current size.
class SaliendoState final : public kit::State {
public:
    // Scale gained per frame.
    static constexpr double CRECIMIENTO = 0.05;

    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Gusano
