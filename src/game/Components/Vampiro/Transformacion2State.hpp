#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Vampiro {

// Bat to vampire: the transformation clip plays while the vampire settles to its floor (initPosY)
// over 1 s and the beam has no effect; when the clip is complete, the poof, then the walk (which may
// begin before the settling ends). Every message is ignored.
class Transformacion2State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Vampiro
