#pragma once

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

class b2World;

namespace kit {

class BFContactListener;

// The engine listener that BFRigidWorld installs: it passes only the pre-solve event on, as a
// BFContact, and enables the contact for this step when the game's listener answers true,
// disables it when false. Beginning, end and post-solve events are not passed on.
//
// The contacts of a step are handed over in a fixed order: by the bodies they join, the
// earlier-made body first, then the later-made one. The engine's own order follows the history
// of the contacts (the newest first), so a listener that keeps what the last contact of a step
// said decided by which contact had happened to form first: the game's hero, held against a
// wall, was crushed or not by which tile he had reached first. With the bodies' order the
// contacts with the bodies made last (the game's crusher sides) come last. BFRigidWorld::step
// finds the touching contacts in a step of no time first; the listener is asked about them, in
// that order, when the real step reaches the first of them, so that it still runs inside the
// step. A contact that the engine evaluates again within the step (its continuous collision) is
// asked again then, as before.
//
// An exception from the game's listener must not cross the engine's step (the world would stay
// locked): the first one is kept, the contacts after it in the same step are left enabled
// without asking, and BFRigidWorld::step throws it once the engine's step has returned.
class BFRigidContactListener final : public b2ContactListener {
public:
    BFRigidContactListener(std::shared_ptr<BFContactListener> listener, b2World& world);

    BFRigidContactListener(const BFRigidContactListener&) = delete;
    BFRigidContactListener& operator=(const BFRigidContactListener&) = delete;

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // BFRigidWorld::step: around the step of no time that finds the touching contacts, then
    // after the real step.
    void beginFinding();
    void endFinding();
    void endStep();

    // The exception kept during the last step, if any; taking it clears it.
    std::exception_ptr takeError();

private:
    enum class Phase { ASKING, FINDING, FOUND };

    void askInOrder();
    void ask(b2Contact& contact);

    std::shared_ptr<BFContactListener> _listener;
    b2World& _world;
    std::exception_ptr _error;
    Phase _phase = Phase::ASKING;
    // The touching contacts the step of no time found, and then the answers not yet applied.
    std::vector<b2Contact*> _found;
    std::unordered_map<const b2Contact*, bool> _answers;
    bool _asked = false;
};

} // namespace kit
