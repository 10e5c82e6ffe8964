/*
 * Keeps an ordered list of children together with the links back to their parent, and sends
 * bounds, hit tests, drawing and disposal down the tree through it. The list order is the drawing
 * order, so hit tests walk it backwards. The list and each child's _parentRaw and _parent change
 * together, in addChildAt and removeChildAt; the other add and remove methods end in those two.
 * Events run listeners that may change the tree, so both methods look at the state again after
 * sending one.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include "platform/display/Stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children may have other owners and outlive the container. Without this their _parentRaw
    // would point at freed memory.
    for (const auto& child : _children) {
        child->_parentRaw = nullptr;
        child->_parent.reset();
    }
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child)
{
    addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child) {
        throw std::invalid_argument("addChild: the child is null");
    }
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(numChildren()));
    }
    // Climbs from this container to the root. Meeting the child on the way means it would become
    // its own ancestor, and the parent walks here and in contains would then never end.
    for (const DisplayObject* n = this; n != nullptr; n = n->_parentRaw) {
        if (n == child.get()) {
            throw std::invalid_argument(
                "addChild: an object cannot be added to itself or to its own descendant");
        }
    }
    if (dynamic_cast<Stage*>(child.get()) != nullptr) {
        throw std::invalid_argument("addChild: the stage cannot be added to a container");
    }
    // A further owner for the length of the call, since the removal below drops the old parent's
    // pointer.
    const std::shared_ptr<DisplayObject> keep = child;
    // A child already here is just moved, with no events. An index equal to numChildren() is valid
    // for an insertion but not for a move, hence the limit: with A, B, C, adding A again asks for
    // index 3, gets 2 and gives B, C, A.
    if (child->_parentRaw == this) {
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return;
    }
    if (auto old = child->parent()) {
        old->removeChild(*child);
        // Listeners of the removal may have shrunk this container too, and inserting past the end
        // would be undefined.
        index = std::min(index, numChildren());
    }
    _children.insert(_children.begin() + index, child);
    child->_parentRaw = this;
    // weak_from_this gives an empty pointer instead of throwing when no shared_ptr owns the
    // container; _parentRaw is then the one link set.
    child->_parent = std::static_pointer_cast<DisplayObjectContainer>(weak_from_this().lock());

    Event added(std::string(Event::ADDED), true);
    child->dispatchEvent(added);
    // A listener of ADDED may have taken the child away again, in which case it is not announced
    // on the stage from here.
    if (stage() != nullptr && child->_parentRaw == this) {
        Event onStage{std::string(Event::ADDED_TO_STAGE)};
        child->broadcastEvent(onStage);
    }
}

void DisplayObjectContainer::removeChild(DisplayObject& child, bool dispose)
{
    const int index = getChildIndex(child);
    // An object that is not a child is passed over without an error.
    if (index >= 0) {
        removeChildAt(index, dispose);
    }
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose)
{
    if (child) {
        removeChild(*child, dispose);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose)
{
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    // This copy keeps the child alive through the erase and the disposal, and is what the caller
    // gets.
    std::shared_ptr<DisplayObject> child = _children[index];
    // Both events go out before the link is cut, as a bubbling event needs the parent chain to
    // climb.
    Event removed(std::string(Event::REMOVED), true);
    child->dispatchEvent(removed);
    if (stage() != nullptr) {
        Event offStage{std::string(Event::REMOVED_FROM_STAGE)};
        child->broadcastEvent(offStage);
    }
    // Listeners may have moved the child already.
    const auto it = std::find(_children.begin(), _children.end(), child);
    // The position is searched anew because index may be stale by now. If the child has left, its
    // links belong to its new place and are not touched; it is still disposed when asked, and
    // returned.
    if (it != _children.end()) {
        _children.erase(it);
        child->_parentRaw = nullptr;
        child->_parent.reset();
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose)
{
    // Taking the last child means that no others have to shift. The count is read anew each round
    // because listeners may change the list.
    while (!_children.empty()) {
        removeChildAt(numChildren() - 1, dispose);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    // With three children, -1 becomes 2, the topmost, while -4 becomes -1 and gives null.
    if (index < 0) {
        index += numChildren();
    }
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return _children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const
{
    // Looks at direct children alone; among equal names the lowest index wins.
    for (const auto& c : _children) {
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    for (int i = 0; i < numChildren(); ++i) {
        if (_children[i].get() == &child) {
            return i;
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index)
{
    const int old = getChildIndex(child);
    if (old < 0) {
        throw std::invalid_argument("setChildIndex: not a child of this container");
    }
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " is out of range");
    }
    // index is the place in the finished list, since the child is taken out before it is put back:
    // moving A to 2 in A, B, C leaves B, C and then gives B, C, A. The copy holds the child in
    // between.
    auto c = _children[old];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, c);
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b)
{
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    // Both lookups are checked before anything moves, so a failed call leaves the order unchanged.
    if (ia < 0 || ib < 0) {
        throw std::invalid_argument("swapChildren: not a child of this container");
    }
    std::swap(_children[ia], _children[ib]);
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const
{
    // Climbs from the object instead of searching the subtree, so the cost is the object's depth.
    for (const DisplayObject* n = &object; n != nullptr; n = n->_parentRaw) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::boundsWith(const Matrix& toTarget) const
{
    if (_children.empty()) {
        const Point origin = toTarget.transform(0.0, 0.0);
        return {origin.x, origin.y, 0.0, 0.0};
    }
    Rectangle result;
    // The first child's rectangle is taken as it is, so that the initial value of result never
    // enters the union.
    bool first = true;
    for (const auto& c : _children) {
        const Rectangle r = c->boundsWith(c->transformationMatrix().then(toTarget));
        result = first ? r : result.united(r);
        first = false;
    }
    return result;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(Point local, bool forTouch)
{
    // For touches, a hidden or untouchable container shuts out its whole subtree.
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    for (int i = numChildren() - 1; i >= 0; --i) {
        const auto child = _children[i];
        if (forTouch && !child->visible()) {
            continue;
        }
        // Takes the point from this container's coordinates into the child's: for an unscaled
        // child at x 100, 130 becomes 30. inverted() is taken per child, since each has its own
        // matrix.
        const Point p = child->transformationMatrix().inverted().transform(local);
        if (auto hit = child->hitTest(p, forTouch)) {
            return hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::render(Renderer& renderer, const RenderState& state)
{
    renderChildren(renderer, state);
}

void DisplayObjectContainer::renderChildren(Renderer& renderer, const RenderState& state)
{
    for (const auto& child : _children) {
        if (!child->visible() || child->alpha() <= 0.0 || child->scaleX() == 0.0 || child->scaleY() == 0.0) {
            continue;
        }
        RenderState s;
        // The child's own matrix applies first, then the inherited one. Alpha multiplies down the
        // tree, so 0.5 inside 0.5 draws at 0.25, and AUTO passes the inherited blend mode on.
        s.matrix = child->transformationMatrix().then(state.matrix);
        s.alpha = state.alpha * child->alpha();
        s.blendMode = child->blendMode() == BlendMode::AUTO ? state.blendMode : child->blendMode();
        child->render(renderer, s);
    }
}

void DisplayObjectContainer::dispose()
{
    // Topmost child first. The children stay in the list with their parent links.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        (*it)->dispose();
    }
    DisplayObject::dispose();
}

} // namespace platform
