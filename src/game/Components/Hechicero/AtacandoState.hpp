#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Hechicero {

// A caster's attack: the attack clip, facing the hero, and one spell ball cast at once; when the clip
// is complete, the moving state again. Every message is ignored.
class AtacandoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Hechicero
