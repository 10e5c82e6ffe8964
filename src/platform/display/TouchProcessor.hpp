#pragma once

#include "platform/display/Point.hpp"

#include <map>
#include <memory>

namespace platform {

class DisplayObject;
class Stage;

// Turns finger input in stage points into touch events. A finger that goes down is hit-tested
// through every transform; the object found is its target until it goes up, and each change of
// the finger is sent there as a TouchEvent (bubbling) holding that finger. Several fingers are
// followed at once, each by its id.
class TouchProcessor final {
public:
    explicit TouchProcessor(std::weak_ptr<Stage> stage) : _stage(std::move(stage)) {}

    // timeMs: the runtime's clock. A finger that is already down is ended first.
    void begin(int id, Point stagePoint, double timeMs);
    // Ignored for a finger that is not down.
    void move(int id, Point stagePoint, double timeMs);
    void end(int id, Point stagePoint, double timeMs);
    // Ends every finger where it is (the window lost the focus).
    void cancelAll(double timeMs);

    int activeCount() const { return static_cast<int>(_fingers.size()); }
    bool isDown(int id) const { return _fingers.contains(id); }

private:
    struct Finger {
        Point position;
        std::weak_ptr<DisplayObject> target;
    };

    std::weak_ptr<Stage> _stage;
    std::map<int, Finger> _fingers;
};

} // namespace platform
