#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal2 {

// The bolt attack: the clip, then the scene's addRayo (the bolt falls where the hero stands), then
// idle.
class Atacando1State final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal2
