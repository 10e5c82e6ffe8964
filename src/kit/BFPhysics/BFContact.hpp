#pragma once

namespace kit {

class BFBody;

// The view of one touching contact handed to BFContactListener::PreSolve. Valid during that
// call only: keep neither the contact nor its bodies' addresses beyond it.
//
// Its two bodies are the BFBody objects that own the two fixtures, so they compare equal to
// the pointers the game holds (contact.getBodyA() == hero.body.get()). Through them the rules
// read user data, velocity, position and the awake flag, and may put a body to sleep.
class BFContact final {
public:
    // worldPointX, worldPointY: the first contact point in metres, when hasWorldPoint.
    BFContact(BFBody& bodyA, BFBody& bodyB, bool hasWorldPoint, double worldPointX, double worldPointY);

    BFBody* getBodyA() const { return _bodyA; }
    BFBody* getBodyB() const { return _bodyB; }

    // Whether the engine has a contact point for this contact.
    bool hasWorldPoint() const { return _hasWorldPoint; }

    // The world position of the first contact point in metres; (0, 0) when there is none.
    double getWorldPointX() const { return _worldPointX; }
    double getWorldPointY() const { return _worldPointY; }

private:
    BFBody* _bodyA;
    BFBody* _bodyB;
    bool _hasWorldPoint;
    double _worldPointX;
    double _worldPointY;
};

} // namespace kit
