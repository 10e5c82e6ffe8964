#pragma once

#include "kit/BFPhysics/BFContactListener.hpp"

namespace kit {
class BFBody;
} // namespace kit

namespace game {

class Component;
class JuegoScene;
class MonedaComponent;
class ProtaComponente;

// The game's contact rules, handed to the play scene's physics world: one-way platforms that the
// hero jumps up through and stands on, platforms he may drop through, the crusher sides, the taking
// of drops by touch, and the bouncing and settling of drops. It keeps nothing between calls; the
// hero and the platform bodies are those of Global::juegoScene.
//
// Every body of the play scene carries a UserData: the four platform bodies their kind, each drop
// kind MONEDA_BODY and itself; the hero's body carries kind 0 and is told apart by identity.
class MyContactListener final : public kit::BFContactListener {
public:
    // What a body of the play scene carries as user data.
    struct UserData {
        // A JuegoScene body kind (ONE_SIDE_PLATFORM ... NORMAL_PLATFORM_APLASTADORA), 0 for none.
        int tipo = 0;
        // The component that owns the body (not owned): every component removes its body before it
        // goes, so this is valid while the body exists. Null for the platforms.
        Component* component = nullptr;
    };

    MyContactListener() = default;

    // true keeps the contact for this physics step, false disables it for this step only.
    bool PreSolve(kit::BFContact& contact) override;

    // The kind a body carries, 0 for a body without UserData.
    static int tipo(const kit::BFBody& body);

private:
    static bool colisionesProta(kit::BFContact& contact, const JuegoScene& juego, ProtaComponente& prota,
                                kit::BFBody& other);
    static bool colisionesMoneda(kit::BFBody& dropBody, MonedaComponent& drop, kit::BFBody& other);
};

} // namespace game
