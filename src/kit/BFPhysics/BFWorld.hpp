#pragma once

#include <memory>
#include <vector>

namespace kit {

class BFBody;
class BFContactListener;
class BFShape;

// An engine-neutral physics world in metres and seconds, y downward. Shape coordinates are map
// pixels, divided by the world's pixels per metre. Category and mask are the collision filter:
// two fixtures touch only when the category of each shares a bit with the mask of the other
// (16 bits; larger values are refused with std::invalid_argument).
class BFWorld {
public:
    virtual ~BFWorld() = default;

    // A box of half sizes halfWidth x halfHeight centred at (centreX, centreY), all in map pixels
    // relative to the body's origin.
    virtual std::shared_ptr<BFShape> createRectangle(double halfWidth, double halfHeight, double centreX,
                                                     double centreY, double density, double friction,
                                                     double restitution = 0.0, unsigned category = 2,
                                                     unsigned mask = 2) = 0;

    // A segment from (x1, y1) to (x2, y2) map pixels relative to the body's origin, solid from
    // both sides.
    virtual std::shared_ptr<BFShape> createEdgef(double x1, double y1, double x2, double y2,
                                                 double density = 1.0, double friction = 0.0,
                                                 double restitution = 0.0, unsigned category = 2,
                                                 unsigned mask = 2) = 0;

    // Circles are not offered: makes nothing and gives null.
    virtual std::shared_ptr<BFShape> createCircle(double radius, double centreX, double centreY,
                                                  double density, double friction, double restitution) = 0;

    // A body of type BFBody::STATIC, DYNAMIC or KINEMATIC (another value makes a static body) at
    // the origin, with a fixture for each shape. unusedFlag is accepted and not read. Fails with
    // std::invalid_argument for a null shape, and with std::logic_error inside step.
    virtual std::shared_ptr<BFBody> createBody(const std::vector<std::shared_ptr<BFShape>>& shapes, int type,
                                               bool active = true, bool unusedFlag = false,
                                               bool allowSleep = true) = 0;

    // Destroys the body's engine body; a null body or one already destroyed is left alone. Not
    // inside step (std::logic_error).
    virtual void removeBody(const std::shared_ptr<BFBody>& body) = 0;

    // Whether any fixture is crossed by the segment from (x1, y1) to (x2, y2) metres.
    virtual bool rayCastTest(double x1, double y1, double x2, double y2) = 0;

    // Whether some fixture of a body outside `excluded` has its broad-phase box (as the engine
    // keeps it, a little larger than the shape) overlapping the box from (lowerX, lowerY) to
    // (upperX, upperY) metres.
    virtual bool aabbQuery(double lowerX, double lowerY, double upperX, double upperY,
                           const std::vector<const BFBody*>& excluded = {}) = 0;

    // Advances the world by dt seconds (the game steps 1/60 s once a frame).
    virtual void step(double dt) = 0;

    // Installs the game's contact rules, replacing earlier ones; null removes them.
    virtual void setContactListener(std::shared_ptr<BFContactListener> listener) = 0;

    // Destroys every body of the world. Not inside step (std::logic_error).
    virtual void disposeAll() = 0;
};

} // namespace kit
