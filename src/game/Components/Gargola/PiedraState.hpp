#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Gargola {

// The gargoyle's stone state:
// - enter: the emerge clip on its first frame, standing still (the statue); a fresh wake distance;
// - update: once the gargoyle's screen x minus the hero's is below the wake distance (a signed
//   difference with no vertical test: a hero level with the statue or right of it wakes it at
//   once), the emerge clip plays from its first frame; when it is complete the gargoyle flies;
// - every message is ignored, "HIT" included: a statue hurts by touch but never attacks.
class PiedraState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Gargola
