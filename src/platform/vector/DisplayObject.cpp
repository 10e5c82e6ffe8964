/*
 * Places objects of the display tree, measures and hit-tests them, sends events up the parent
 * chain and starts their drawing. Most of it rests on transformationMatrix(), which
 * transformationMatrixTo() chains through the parents; getBounds() and hitTestPoint() then apply
 * the result to contentBounds(). Subclasses supply contentBounds() and drawContent().
 */
#include "platform/vector/DisplayObject.hpp"

#include "platform/vector/Sprite.hpp"
#include "platform/vector/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::vector {

void DisplayObject::setAlpha(double alpha)
{
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setWidth(double width)
{
    const Rectangle local = contentBounds();
    if (local.width > 0.0) {
        // Local bounds exclude the object's own scale, so the new factor replaces the old one:
        // content 50 wide set to 100 gives 2, whatever the scale was.
        _scaleX = width / local.width;
    }
}

void DisplayObject::setHeight(double height)
{
    const Rectangle local = contentBounds();
    if (local.height > 0.0) {
        _scaleY = height / local.height;
    }
}

Sprite* DisplayObject::parent() const
{
    // The temporary shared pointer ends here, so the returned pointer does not keep the parent
    // alive.
    return _parent.lock().get();
}

const DisplayObject* DisplayObject::parentObject() const
{
    return parent();
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* object = this;
    while (object != nullptr) {
        if (const auto* stage = dynamic_cast<const Stage*>(object)) {
            return const_cast<Stage*>(stage);
        }
        object = object->parentObject();
    }
    return nullptr;
}

void DisplayObject::removeFromParent()
{
    // The locked pointer holds the parent until removeChild() returns.
    if (auto parent = _parent.lock()) {
        parent->removeChild(*this);
    }
}

Matrix DisplayObject::transformationMatrix() const
{
    // Scale comes first and translation last, so the position is not scaled: with x 10 and scale
    // 2, unrotated, local 5 lands at 20.
    Matrix m = Matrix::scaling(_scaleX, _scaleY);
    if (_rotation != 0.0) {
        m = m.then(Matrix::rotation(_rotation * std::numbers::pi / 180.0));
    }
    return m.then(Matrix::translation(_x, _y));
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* target) const
{
    Matrix toStage;
    for (const DisplayObject* object = this; object != nullptr && object != target;
         object = object->parentObject()) {
        // The stage's own matrix is left out, as stage coordinates are the result wanted.
        if (dynamic_cast<const Stage*>(object) != nullptr) {
            break;
        }
        toStage = toStage.then(object->transformationMatrix());
    }
    if (target == nullptr || target == this) {
        return target == this ? Matrix{} : toStage;
    }
    // Through the stage when target is not an ancestor.
    bool ancestor = false;
    for (const DisplayObject* object = parentObject(); object != nullptr; object = object->parentObject()) {
        if (object == target) {
            ancestor = true;
            break;
        }
    }
    if (ancestor) {
        return toStage;
    }
    // For siblings at x 10 and 30 in a parent at 100, this joins 110 with the inverse of 130, so
    // the origin lands at -20.
    return toStage.then(target->transformationMatrixTo(nullptr).inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const
{
    const Matrix m = transformationMatrixTo(target);
    const Rectangle local = contentBounds();
    if (local.isEmpty()) {
        const Point origin = m.transform(0.0, 0.0);
        return {origin.x, origin.y, 0.0, 0.0};
    }
    return m.transformBounds(local);
}

void DisplayObject::dispatchEvent(Event& event)
{
    setTarget(event, this);
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is fixed before the first listener runs and kept alive through the dispatch.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    auto self = weak_from_this().lock();
    // Without a shared owner there is no pointer to put in the chain, so only this object's
    // listeners run.
    if (!self) {
        invokeListeners(event);
        return;
    }
    chain.push_back(std::move(self));
    for (auto parent = parentPtr(); parent; parent = parent->parentPtr()) {
        chain.push_back(parent);
    }
    for (const auto& object : chain) {
        object->invokeListeners(event);
        // Checked after each object, so the one that stops the event is the last to receive it.
        if (event.propagationStopped()) {
            break;
        }
    }
}

bool DisplayObject::hitTestPoint(Point global) const
{
    if (!_visible) {
        return false;
    }
    const Rectangle local = contentBounds();
    if (local.isEmpty()) {
        return false;
    }
    // Testing in local coordinates lets a rotated object be compared with its own upright box.
    const Point p = globalToLocal(global);
    return local.contains(p.x, p.y);
}

DisplayObject* DisplayObject::pointerTarget(Point global)
{
    return _mouseEnabled && hitTestPoint(global) ? this : nullptr;
}

void DisplayObject::draw(DrawContext& context, const Matrix& parentWorld, double parentAlpha)
{
    if (!_visible) {
        return;
    }
    // Children get the combined values as their parent's: alpha 0.5 inside 0.5 draws at 0.25.
    drawContent(context, transformationMatrix().then(parentWorld), parentAlpha * _alpha);
}

} // namespace platform::vector
