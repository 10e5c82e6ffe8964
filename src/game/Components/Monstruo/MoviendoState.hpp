#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Monstruo {

// The template's moving state, shared by every kind that walks a range or bounces up and down:
// the kind's hooks (MonstruoComponent::entrarMoviendo and mover) say where it goes.
// - enter: the walk clip, then the kind's choice of direction (on waking and after every attack);
// - update: one step of the kind's movement;
// - "HIT" outside the attack cool-down and while not dying starts an attack (cntAtacar =
//   MAX_CNT_ATACAR); "CERCA_IZQUIERDA" / "CERCA_DERECHA" turn the monster that way (container
//   only, not the emitter), for the kinds that obey them.
class MoviendoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Monstruo
