/*
 * Follows each finger from down to up in a map keyed by its id, sending one single-finger event
 * per change. begin picks the target and records it, move and end reuse it, and end forgets it.
 * The map is updated before each event goes out, so a listener that asks about the finger sees its
 * new state.
 */
#include "platform/display/TouchProcessor.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <vector>

namespace platform {

namespace {

// Holds the target alive while its listeners run, and sends nothing when it is gone or was never
// found.
void send(const std::weak_ptr<DisplayObject>& target, Touch touch)
{
    if (auto t = target.lock()) {
        TouchEvent event(std::vector<Touch>{std::move(touch)});
        t->dispatchEvent(event);
    }
}

} // namespace

void TouchProcessor::begin(int id, Point stagePoint, double timeMs)
{
    if (_fingers.contains(id)) {
        end(id, _fingers[id].position, timeMs);
    }
    auto stage = _stage.lock();
    if (!stage) {
        return;
    }
    std::weak_ptr<DisplayObject> target = stage->hitTest(stagePoint, true);
    // The finger is recorded even when the hit test finds nothing, so it counts as down although
    // its events go nowhere.
    _fingers[id] = Finger{stagePoint, target};
    send(target, Touch(id, TouchPhase::BEGAN, stagePoint, stagePoint, target, timeMs));
}

void TouchProcessor::move(int id, Point stagePoint, double timeMs)
{
    const auto it = _fingers.find(id);
    if (it == _fingers.end()) {
        return;
    }
    const Point previous = it->second.position;
    it->second.position = stagePoint;
    // A copy, since a listener may end the finger and so erase the map entry during the dispatch.
    const auto target = it->second.target;
    send(target, Touch(id, TouchPhase::MOVED, stagePoint, previous, target, timeMs));
}

void TouchProcessor::end(int id, Point stagePoint, double timeMs)
{
    const auto it = _fingers.find(id);
    if (it == _fingers.end()) {
        return;
    }
    const Point previous = it->second.position;
    const auto target = it->second.target;
    _fingers.erase(it);
    send(target, Touch(id, TouchPhase::ENDED, stagePoint, previous, target, timeMs));
}

void TouchProcessor::cancelAll(double timeMs)
{
    // end erases from _fingers, which would invalidate a loop running over the map, so ids and
    // positions are gathered first.
    std::vector<std::pair<int, Point>> down;
    for (const auto& [id, f] : _fingers) {
        down.emplace_back(id, f.position);
    }
    for (const auto& [id, p] : down) {
        end(id, p, timeMs);
    }
}

} // namespace platform
