#pragma once

namespace kit {

class BFContact;

// The game's contact rules, handed to BFWorld::setContactListener.
class BFContactListener {
public:
    virtual ~BFContactListener() = default;

    // Called inside BFWorld::step for every touching contact before the engine solves it.
    // true: the contact acts in this step; false: the two bodies pass through each other in this
    // step only (the next step asks again). It must create and destroy no body; an exception
    // thrown here leaves the step and comes out of BFWorld::step.
    virtual bool PreSolve(BFContact& contact) = 0;
};

} // namespace kit
