#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Vampiro {

// The bat's attack, a show after a touch: the bat's attack clip plays once, facing the hero, while
// the bat hangs still; then the flight again, with a fresh heading. Every message is ignored.
class AtacandoMurcielagoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Vampiro
