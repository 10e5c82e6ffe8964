#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal1 {

// The ship's idle state, also while it glides: the hover clip and a countdown to the next decision,
// which waits during a glide. At 0 a draw from 0 to 1000 picks a throw (below 600, while fewer than
// two thrown minions are out), the ball (below 800, and below 600 when two are out) or a glide.
class QuietoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal1
