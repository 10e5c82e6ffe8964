/*
 * Runs the root of the display tree: it sends frame events, draws the tree into a viewport and
 * finds what lies under a point. A frame goes out in two passes, listeners being collected first
 * and called afterwards, so handlers may change the tree freely. Drawing hands one stage-to-pixels
 * matrix down through renderChildren.
 */
#include "platform/display/Stage.hpp"

#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Renderer.hpp"

#include <vector>

namespace platform {

Stage::Stage(double width, double height, std::uint32_t color)
    : _stageWidth(width), _stageHeight(height), _color(color & 0xffffff)
{
}

void Stage::advanceTime(double seconds)
{
    const std::string type(Event::ENTER_FRAME);
    std::vector<std::shared_ptr<DisplayObject>> listeners;
    // The stack is popped from its back, so children are pushed in reverse: for children A and B,
    // B goes in first, and A is visited with its whole subtree before B.
    std::vector<DisplayObject*> pending{this};
    while (!pending.empty()) {
        DisplayObject* n = pending.back();
        pending.pop_back();
        if (n->hasEventListener(type)) {
            // The shared pointer keeps a listener alive until its turn, even if an earlier handler
            // drops it.
            if (auto s = n->weak_from_this().lock()) {
                listeners.push_back(std::move(s));
            }
        }
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(n); c != nullptr && c->childrenTakeFrames()) {
            const auto& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                pending.push_back(it->get());
            }
        }
    }
    for (const auto& n : listeners) {
        if (n->stage() != this) {
            continue;
        }
        EnterFrameEvent event(seconds);
        n->dispatchEvent(event);
    }
}

Matrix Stage::stageToViewport(const Rectangle& viewport) const
{
    // A stage 800 wide in a viewport 1600 wide gives 2. A stage size of zero falls back to 1
    // instead of dividing by zero.
    const double sx = _stageWidth > 0.0 ? viewport.width / _stageWidth : 1.0;
    const double sy = _stageHeight > 0.0 ? viewport.height / _stageHeight : 1.0;
    return Matrix::scaling(sx, sy).then(Matrix::translation(viewport.x, viewport.y));
}

void Stage::draw(Renderer& renderer, const Rectangle& viewport)
{
    renderer.setClip({});
    renderer.clear(_color);
    renderer.setClip(viewport);
    RenderState state;
    state.matrix = stageToViewport(viewport);
    renderChildren(renderer, state);
    renderer.flush();
    renderer.setClip({});
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point local, bool forTouch)
{
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (auto hit = DisplayObjectContainer::hitTest(local, forTouch)) {
        return hit;
    }
    // The right and bottom edges are outside: on a stage 800 wide, x = 799.5 hits and x = 800 does
    // not.
    if (local.x >= 0.0 && local.y >= 0.0 && local.x < _stageWidth && local.y < _stageHeight) {
        return weak_from_this().lock();
    }
    return nullptr;
}

} // namespace platform
