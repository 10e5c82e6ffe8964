#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal3 {

// The Count's walk, his first state: 3 pixels a frame, turning and changing level at each end of
// the arena (the first walk goes left). A countdown, held during a level change, leads to a charge
// (a draw below 600, or when two thrown minions are out) or a summon. After a charge he stands
// still until the charge-end clip has played.
class MoverState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal3
