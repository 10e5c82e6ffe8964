#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Vampiro {

// Vampire to bat: the transformation clip plays while the vampire stands still and the beam has no
// effect; when it is complete, the poof, then the bat's flight. Every message is ignored.
class Transformacion1State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Vampiro
