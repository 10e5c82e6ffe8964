#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Vampiro {

// The bat's flight, the box-wander flight over the walking range and the bat's box:
// - enter: the bat's flying clip, a heading taken at once and a fresh change timer;
// - update: one frame of flight, then one frame off the countdown to the change back on foot;
// - "HIT" outside the attack cool-down and while not dying starts the bat's attack; every other
//   message (the two turn messages included) is ignored.
class MoviendoMurcielagoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Vampiro
