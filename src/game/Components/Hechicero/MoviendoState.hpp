#pragma once

#include "kit/bfIA/fsm/State.hpp"

namespace game::Hechicero {

// A caster's moving state: the walk clip, facing the hero on entry; each frame the kind's drift, and
// after 30 frames the teleport. Every message is ignored.
class MoviendoState final : public kit::State {
public:
    void enter(kit::Agent& agent) override;
    void update(kit::Agent& agent, double dt) override;
    void exit(kit::Agent& agent) override;
    void onMessage(kit::Agent& agent, const kit::Message& message) override;
};

} // namespace game::Hechicero
