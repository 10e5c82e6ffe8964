#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Vuelo {

// The flight of the ghost and the gargoyle (MonstruoVolador):
// - enter: the walk clip ("andar"), then a heading by the heading rule taken at once and a fresh
//   change timer (on waking, after the stone and after every attack);
// - update: one frame of box-wander flight (VueloCaja::volar), the emitter following the facing;
// - "HIT" outside the attack cool-down and while not dying starts an attack (cntAtacar =
//   MAX_CNT_ATACAR); every other message is ignored.
class MoviendoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Vuelo
