#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::MonstruoFinal2 {

// The necromancer's idle state: the idle clip, facing the hero, and a countdown to the next
// decision. At 0 a draw from 0 to 1000 picks a walk (below 200), a bolt (200 to 665) or a summon
// (666 and above, while fewer than two thrown minions are out; a bolt otherwise).
class QuietoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::MonstruoFinal2
