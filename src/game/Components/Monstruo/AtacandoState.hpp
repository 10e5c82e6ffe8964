#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Monstruo {

// The template's attacking state, a show after a touch that has already hurt the hero: the attack
// clip plays once while the monster stands still, facing the hero for the kinds that turn
// (direccion is left as it was), then the monster goes back to its moving state. Every message is
// ignored.
class AtacandoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Monstruo
