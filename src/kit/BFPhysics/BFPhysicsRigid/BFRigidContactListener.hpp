#pragma once

#include <exception>
#include <memory>

#include <box2d/b2_world_callbacks.h>

namespace kit {

class BFContactListener;

// The engine listener that BFRigidWorld installs: it passes only the pre-solve event on, as a
// BFContact, and enables the contact for this step when the game's listener answers true,
// disables it when false. Beginning, end and post-solve events are not passed on.
//
// An exception from the game's listener must not cross the engine's step (the world would stay
// locked): the first one is kept, the contacts after it in the same step are left enabled
// without asking, and BFRigidWorld::step throws it once the engine's step has returned.
class BFRigidContactListener final : public b2ContactListener {
public:
    explicit BFRigidContactListener(std::shared_ptr<BFContactListener> listener);

    BFRigidContactListener(const BFRigidContactListener&) = delete;
    BFRigidContactListener& operator=(const BFRigidContactListener&) = delete;

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // The exception kept during the last step, if any; taking it clears it.
    std::exception_ptr takeError();

private:
    std::shared_ptr<BFContactListener> _listener;
    std::exception_ptr _error;
};

} // namespace kit
