#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal2 {

// The walk to the far side of the arena: from the left half (the middle included) to within 100
// pixels of its right end, from the right half to within 100 pixels of its left end, 4 pixels a
// frame; idle again once past the drawn point.
class MoverState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal2
