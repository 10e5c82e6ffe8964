#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal3 {

// The summon: at once, the scene throws a minion from 20 pixels left of the Count whatever his
// facing; back to the walk when the clip ends.
class Atacando2State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal3
