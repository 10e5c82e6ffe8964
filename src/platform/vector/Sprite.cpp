/*
 * Keeps an ordered list of children in step with each child's parent link, and passes bounds, hit
 * tests, pointer search and drawing down the tree. Changes of parent go through attach() and
 * detach(), which set or clear the link and send the added and removed events, while a change of
 * order alone sends none. A subclass may leave its children pending; ensureChildren() then builds
 * them on first use, even from const queries. The same list order serves both ways: drawing runs
 * from the bottom up, pointer search from the top down.
 */
#include "platform/vector/Sprite.hpp"

#include "platform/vector/Stage.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::vector {

namespace {

std::string describe(const DisplayObject& object)
{
    return object.name().empty() ? std::string("an unnamed object") : "\"" + object.name() + "\"";
}

// Tells the object first and then everything below it. children() returns a copy, so a listener
// may add or remove children without upsetting the loop.
void dispatchStageEvent(DisplayObject& object, std::string_view type)
{
    Event event{std::string(type)};
    object.dispatchEvent(event);
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            dispatchStageEvent(*child, type);
        }
    }
}

} // namespace

Sprite::~Sprite()
{
    // Children can outlive the sprite through other shared pointers, so their link to it must go.
    // No events are sent here.
    for (const auto& child : _children) {
        child->_parent.reset();
    }
}

void Sprite::ensureChildren() const
{
    if (_childrenPending) {
        auto* self = const_cast<Sprite*>(this);
        // Cleared before the build because buildChildren() may use the children itself, as
        // MovieClip does through children(); with the flag still set that would recurse without
        // end.
        self->_childrenPending = false;
        self->buildChildren();
    }
}

void Sprite::attach(const std::shared_ptr<DisplayObject>& child)
{
    // The link is set before the events so that listeners already see the new parent.
    // shared_from_this() needs a shared_ptr that owns this sprite, so nothing can be attached in a
    // constructor.
    child->_parent = std::static_pointer_cast<Sprite>(shared_from_this());
    Event added{std::string(Event::ADDED)};
    child->dispatchEvent(added);
    if (stage() != nullptr) {
        dispatchStageEvent(*child, Event::ADDED_TO_STAGE);
    }
}

void Sprite::detach(DisplayObject& child)
{
    // The reverse of attach(): the events go out while the parent link still stands, so listeners
    // can see what the child is leaving. The callers here have already taken it out of _children.
    if (stage() != nullptr) {
        dispatchStageEvent(child, Event::REMOVED_FROM_STAGE);
    }
    Event removed{std::string(Event::REMOVED)};
    child.dispatchEvent(removed);
    child._parent.reset();
}

std::shared_ptr<DisplayObject> Sprite::addChild(std::shared_ptr<DisplayObject> child)
{
    ensureChildren();
    std::size_t index = _children.size();
    // A child already here does not make the list longer, so its top place is one lower: with
    // three children a new one goes to index 3, a present one to 2.
    if (child && child->parent() == this) {
        --index;
    }
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index)
{
    ensureChildren();
    if (!child) {
        throw std::invalid_argument("addChild: the child is null");
    }
    // contains() counts the object itself, so this one test refuses both adding a sprite to itself
    // and adding one of its ancestors, which would close a loop of parents.
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        sprite != nullptr && sprite->contains(*this)) {
        throw std::invalid_argument("addChild: " + describe(*child) + " cannot go inside itself");
    }
    if (child->parent() == this) {
        if (index >= _children.size()) {
            throw std::out_of_range("addChildAt: index " + std::to_string(index) + " is past the last child");
        }
        setChildIndex(*child, index);
        return child;
    }
    // Checked before the child leaves its former parent, so a bad index leaves it where it was.
    if (index > _children.size()) {
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " is past the end (" +
                                std::to_string(_children.size()) + " children)");
    }
    child->removeFromParent();
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    attach(child);
    return child;
}

std::shared_ptr<DisplayObject> Sprite::removeChild(const DisplayObject& child)
{
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(std::size_t index)
{
    ensureChildren();
    if (index >= _children.size()) {
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " is past the last child");
    }
    // This copy keeps the child alive once the list lets go of it, for the events in detach() and
    // for the caller.
    auto child = _children[index];
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    detach(*child);
    return child;
}

void Sprite::removeChildren()
{
    ensureChildren();
    // The size is read afresh on each pass because listeners may change the list while a child is
    // leaving.
    while (!_children.empty()) {
        removeChildAt(_children.size() - 1);
    }
}

void Sprite::replaceChildren(std::vector<std::shared_ptr<DisplayObject>> children)
{
    // The loop erases from _children, so it has to walk a copy. Children found in both lists are
    // not detached and get no events.
    const auto old = _children;
    for (const auto& child : old) {
        if (std::find(children.begin(), children.end(), child) == children.end()) {
            _children.erase(std::find(_children.begin(), _children.end(), child));
            detach(*child);
        }
    }
    std::vector<std::shared_ptr<DisplayObject>> joining;
    for (const auto& child : children) {
        // Newcomers are noted before the list is replaced and attached only afterwards, so their
        // listeners find the whole new list in place. Entries must not be null.
        if (child->parent() != this) {
            child->removeFromParent();
            joining.push_back(child);
        }
    }
    _children = std::move(children);
    for (const auto& child : joining) {
        attach(child);
    }
}

std::size_t Sprite::numChildren() const
{
    ensureChildren();
    return _children.size();
}

std::shared_ptr<DisplayObject> Sprite::getChildAt(std::size_t index) const
{
    ensureChildren();
    if (index >= _children.size()) {
        throw std::out_of_range("getChildAt: index " + std::to_string(index) + " is past the last child");
    }
    return _children[index];
}

std::shared_ptr<DisplayObject> Sprite::getChildByName(std::string_view name) const
{
    ensureChildren();
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

std::size_t Sprite::getChildIndex(const DisplayObject& child) const
{
    ensureChildren();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Compared by address, so children that share a name are still told apart.
        if (_children[i].get() == &child) {
            return i;
        }
    }
    throw std::invalid_argument(describe(child) + " is not a child of " + describe(*this));
}

void Sprite::setChildIndex(const DisplayObject& child, std::size_t index)
{
    const std::size_t from = getChildIndex(child);
    if (index >= _children.size()) {
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " is past the last child");
    }
    auto object = _children[from];
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final place, counted after the erase: moving A to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

bool Sprite::contains(const DisplayObject& object) const
{
    // Climbs from the object through its parents instead of searching the subtree, so the cost is
    // the depth, and pending children need not be built.
    for (const DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<DisplayObject>> Sprite::children() const
{
    ensureChildren();
    return _children;
}

Rectangle Sprite::contentBounds() const
{
    ensureChildren();
    Rectangle bounds;
    bool any = false;
    for (const auto& child : _children) {
        // The child's box is in its own coordinates and is mapped into this sprite's before
        // joining. Empty boxes are skipped and the first real one replaces the default, so neither
        // adds a stray point to the union. Hidden children count as well.
        const Rectangle local = child->contentBounds();
        if (local.isEmpty()) {
            continue;
        }
        const Rectangle r = child->transformationMatrix().transformBounds(local);
        bounds = any ? bounds.united(r) : r;
        any = true;
    }
    return bounds;
}

bool Sprite::hitTestPoint(Point global) const
{
    ensureChildren();
    if (!visible()) {
        return false;
    }
    // One hit is enough, and the pointer flags play no part: a sprite that takes no events can
    // still be hit.
    return std::any_of(_children.rbegin(), _children.rend(),
                       [global](const auto& child) { return child->hitTestPoint(global); });
}

DisplayObject* Sprite::pointerTarget(Point global)
{
    ensureChildren();
    if (!visible()) {
        return nullptr;
    }
    const auto children = _children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child->visible()) {
            continue;
        }
        // The child's own subtree gets the first chance. With _mouseChildren off it is skipped,
        // and a hit on the child can only go to this sprite.
        if (_mouseChildren) {
            if (DisplayObject* target = child->pointerTarget(global)) {
                return target;
            }
        }
        // A hit on a child that takes no events itself (art, a disabled child) goes to this sprite.
        if (child->hitTestPoint(global)) {
            // When this sprite cannot take the hit, the search goes on to the children underneath
            // instead of stopping. The stage is never returned as a target here.
            if (mouseEnabled() && dynamic_cast<Stage*>(this) == nullptr) {
                return this;
            }
        }
    }
    return nullptr;
}

void Sprite::drawContent(DrawContext& context, const Matrix& world, double alpha)
{
    ensureChildren();
    // Drawing works on a copy, which keeps the children alive and the loop valid if the list
    // changes meanwhile.
    const auto children = _children;
    for (const auto& child : children) {
        child->draw(context, world, alpha);
    }
}

} // namespace platform::vector
