#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Taza {

// The cup has spilt: the spill plays once and its last frame stays; messages change nothing.
class DerramarState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Taza
