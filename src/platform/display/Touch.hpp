#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/TouchPhase.hpp"

#include <memory>

namespace platform {

class DisplayObject;

// One finger on the stage: where it is, where it was, and the object it went down on (its target
// for the whole gesture, even when the finger leaves it).
class Touch final {
public:
    Touch(int id, TouchPhase phase, Point global, Point previousGlobal, std::weak_ptr<DisplayObject> target,
          double timestamp)
        : _id(id), _phase(phase), _global(global), _previous(previousGlobal), _target(std::move(target)),
          _timestamp(timestamp)
    {
    }

    // The finger's number; the mouse is finger 0.
    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    // Position and previous position in stage points.
    double globalX() const { return _global.x; }
    double globalY() const { return _global.y; }
    double previousGlobalX() const { return _previous.x; }
    double previousGlobalY() const { return _previous.y; }
    // The object the finger went down on; null once that object is gone.
    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }
    // Milliseconds of the runtime's clock.
    double timestamp() const { return _timestamp; }

    // Position in the points of space (null: stage points).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // Movement since the previous position, in the points of space.
    Point getMovement(const DisplayObject* space) const;
    // True when the target is object or inside it.
    bool isTouching(const DisplayObject& object) const;

private:
    int _id;
    TouchPhase _phase;
    Point _global;
    Point _previous;
    std::weak_ptr<DisplayObject> _target;
    double _timestamp;
};

} // namespace platform
