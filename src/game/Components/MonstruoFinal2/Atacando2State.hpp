#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal2 {

// The summon: the clip, then the scene throws a minion from 20 pixels left of the boss whatever his
// facing, then idle.
class Atacando2State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal2
