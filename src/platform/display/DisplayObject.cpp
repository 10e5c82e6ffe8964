/*
 * Implements what the nodes of the display tree share: placement, measuring, hit testing, event
 * delivery and properties by name. The geometry rests on transformationMatrix, which maps one node
 * to its parent; getTransformationMatrix chains these along the tree, and bounds and point
 * conversions are built on it. Nothing is cached, so each query walks the parent links and
 * reflects the current values. Event delivery collects strong references to the nodes before
 * calling listeners, which may change the tree.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace platform {

DisplayObject::~DisplayObject() = default;

// Brings the angle into [-pi, pi] by whole turns: 1.5 pi becomes -0.5 pi. Infinite and NaN angles
// are ignored and the old rotation stays, since fmod would turn them into NaN.
void DisplayObject::setRotation(double radians)
{
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(radians)) {
        return;
    }
    radians = std::fmod(radians, 2.0 * pi);
    if (radians < -pi) {
        radians += 2.0 * pi;
    } else if (radians > pi) {
        radians -= 2.0 * pi;
    }
    _rotation = radians;
}

void DisplayObject::setAlpha(double v)
{
    // NaN is tested separately because clamp would let it through: its comparisons are all false.
    _alpha = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

double DisplayObject::width() const
{
    return bounds().width;
}

double DisplayObject::height() const
{
    return bounds().height;
}

// Measures the object at a scale of 1 or -1, then scales from there. An unrotated object 50 wide
// at unit scale with _scaleX -0.5 gets -2 for a width of 100. Resetting first also lets an object
// scaled to 0 grow back. With no width to measure, the scale stays at 1 or -1.
void DisplayObject::setWidth(double v)
{
    const double sign = _scaleX < 0.0 ? -1.0 : 1.0;
    _scaleX = sign;
    const double w = width();
    if (w != 0.0) {
        _scaleX = sign * v / w;
    }
}

void DisplayObject::setHeight(double v)
{
    const double sign = _scaleY < 0.0 ? -1.0 : 1.0;
    _scaleY = sign;
    const double h = height();
    if (h != 0.0) {
        _scaleY = sign * v / h;
    }
}

const DisplayObject* DisplayObject::root() const
{
    const DisplayObject* node = this;
    while (node->_parentRaw != nullptr) {
        node = node->_parentRaw;
    }
    return node;
}

Stage* DisplayObject::stage() const
{
    // The cast gives null when the topmost ancestor is not a Stage, which is how a detached tree
    // is told apart.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

Matrix DisplayObject::transformationMatrix() const
{
    // The order matters: the pivot must reach the origin before scaling and rotating, so that it
    // is the fixed point that lands on (x, y). With pivot 10, scale 2 and x 100, local x 15
    // becomes 5, then 10, then 110.
    Matrix m = Matrix::translation(-_pivotX, -_pivotY).then(Matrix::scaling(_scaleX, _scaleY));
    if (_rotation != 0.0) {
        m = m.then(Matrix::rotation(_rotation));
    }
    return m.then(Matrix::translation(_x, _y));
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const
{
    if (targetSpace == this) {
        return {};
    }
    // Up from this object to the root, and from the target to the root; the shared part cancels.
    std::vector<const DisplayObject*> mine;
    for (const DisplayObject* n = this; n != nullptr; n = n->_parentRaw) {
        mine.push_back(n);
    }
    // The nearest node above both objects, counting the objects themselves. It stays null for a
    // null target, and the climb below then runs through the root and includes the root's own
    // transformation.
    const DisplayObject* common = nullptr;
    if (targetSpace != nullptr) {
        for (const DisplayObject* n = targetSpace; n != nullptr && common == nullptr; n = n->_parentRaw) {
            if (std::find(mine.begin(), mine.end(), n) != mine.end()) {
                common = n;
            }
        }
        if (common == nullptr) {
            throw std::invalid_argument("getTransformationMatrix: the object is not in the same tree");
        }
    }
    Matrix up;
    for (const DisplayObject* n : mine) {
        if (n == common) {
            break;
        }
        up = up.then(n->transformationMatrix());
    }
    if (targetSpace == nullptr || targetSpace == common) {
        return up;
    }
    // The target lies below the common node, so its path up is built the same way and then
    // inverted to lead down. For unscaled siblings at x 10 and x 30, the first one's origin is 10
    // in the parent and -20 in the second.
    Matrix targetUp;
    for (const DisplayObject* n = targetSpace; n != common; n = n->_parentRaw) {
        targetUp = targetUp.then(n->transformationMatrix());
    }
    return up.then(targetUp.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    return boundsWith(getTransformationMatrix(targetSpace));
}

Rectangle DisplayObject::bounds() const
{
    // Without a parent the target is null, and the object's own position, scale and rotation still
    // count.
    return getBounds(_parentRaw);
}

Point DisplayObject::localToGlobal(Point local) const
{
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local, bool forTouch)
{
    if (forTouch && (!_visible || !_touchable)) {
        return nullptr;
    }
    // Tests the box around the content in local points, so for a rotated object the box turns with
    // it. The result is null as well when no shared_ptr owns the object.
    if (getBounds(this).contains(local.x, local.y)) {
        return weak_from_this().lock();
    }
    return nullptr;
}

void DisplayObject::removeFromParent(bool dispose)
{
    // The strong reference keeps the container alive until removeChild returns.
    if (auto p = parent()) {
        p->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose()
{
    removeEventListeners();
}

void DisplayObject::dispatchEvent(Event& event)
{
    setTarget(event, this);
    if (!event.bubbles() || _parentRaw == nullptr) {
        // Keeps the object alive if a listener drops its last other owner.
        const auto keep = weak_from_this().lock();
        invokeListeners(event);
        return;
    }
    // Strong references keep the chain alive while listeners rearrange or drop the tree.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* n = this; n != nullptr; n = n->_parentRaw) {
        if (auto s = n->weak_from_this().lock()) {
            chain.push_back(std::move(s));
        }
    }
    // The chain was fixed before the first listener ran, so moving a node now does not change who
    // hears the event. The target stays the object that dispatched it, while the climb ends at the
    // first node that returns false or leaves the propagation stopped.
    for (const auto& node : chain) {
        if (!node->invokeListeners(event) || event.propagationStopped()) {
            return;
        }
    }
}

void DisplayObject::broadcastEvent(Event& event)
{
    // Collects the whole subtree before any listener runs, so nodes added meanwhile miss this
    // event and nodes removed meanwhile still get it.
    std::vector<std::shared_ptr<DisplayObject>> all;
    std::vector<DisplayObject*> pending{this};
    while (!pending.empty()) {
        DisplayObject* n = pending.back();
        pending.pop_back();
        if (auto s = n->weak_from_this().lock()) {
            all.push_back(std::move(s));
        }
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(n)) {
            // Pushed last to first because the stack is popped from its end: a parent comes before
            // its children, and the first child's subtree before the second child.
            for (int i = c->numChildren() - 1; i >= 0; --i) {
                pending.push_back(c->getChildAt(i).get());
            }
        }
    }
    for (const auto& n : all) {
        // Unlike a bubbling event, each node becomes the target in turn.
        setTarget(event, n.get());
        n->invokeListeners(event);
    }
}

double DisplayObject::getProperty(std::string_view name) const
{
    if (name == "x") {
        return _x;
    }
    if (name == "y") {
        return _y;
    }
    if (name == "alpha") {
        return _alpha;
    }
    if (name == "scaleX") {
        return _scaleX;
    }
    if (name == "scaleY") {
        return _scaleY;
    }
    if (name == "rotation") {
        return _rotation;
    }
    if (name == "pivotX") {
        return _pivotX;
    }
    if (name == "pivotY") {
        return _pivotY;
    }
    if (name == "width") {
        return width();
    }
    if (name == "height") {
        return height();
    }
    throw std::invalid_argument("display objects have no numeric property \"" + std::string(name) + "\"");
}

// Alpha, rotation, width and height go through their setters, so the value read back can differ
// from the one written: alpha 1.2 reads as 1, and a rotation past pi reads as its wrapped angle.
// Setting a width or height changes the matching scale.
void DisplayObject::setProperty(std::string_view name, double value)
{
    if (name == "x") {
        _x = value;
    } else if (name == "y") {
        _y = value;
    } else if (name == "alpha") {
        setAlpha(value);
    } else if (name == "scaleX") {
        _scaleX = value;
    } else if (name == "scaleY") {
        _scaleY = value;
    } else if (name == "rotation") {
        setRotation(value);
    } else if (name == "pivotX") {
        _pivotX = value;
    } else if (name == "pivotY") {
        _pivotY = value;
    } else if (name == "width") {
        setWidth(value);
    } else if (name == "height") {
        setHeight(value);
    } else {
        throw std::invalid_argument("display objects have no numeric property \"" + std::string(name) + "\"");
    }
}

} // namespace platform
