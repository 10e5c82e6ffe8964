#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <string>

namespace platform {
class Renderer;
}

namespace platform::vector {

class Sprite;
class Stage;

// Where a frame of the vector layer is drawn: the renderer and the window's pixels.
struct DrawContext {
    Renderer& renderer;
    Rectangle screen;
};

// An object of the vector layer's display tree, placed in its parent's coordinates. The layer is
// in the screen's own pixels: on the stage one unit is one pixel of the window. Objects are
// shared; a parent holds its children, a child knows its parent weakly. Main thread only.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    // The instance name that a parent finds the object by (empty: none).
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Position in the parent's units.
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    // Scale factors (1: natural size).
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double s) { _scaleX = s; }
    void setScaleY(double s) { _scaleY = s; }
    void setScale(double s) { _scaleX = _scaleY = s; }
    // Rotation in degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }
    // Opacity, kept within [0, 1].
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    // Size of the object's bounds in the parent's units. Setting one changes the scale on that axis so
    // that the bounds take the size; an object with nothing drawn keeps its scale.
    double width() const { return getBounds(parentObject()).width; }
    double height() const { return getBounds(parentObject()).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Whether the object itself receives pointer events (its children may, when it does not).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    // The parent, null when the object is not in a container.
    Sprite* parent() const;
    std::shared_ptr<Sprite> parentPtr() const { return _parent.lock(); }
    // The stage the object is on, null when it is not on one.
    Stage* stage() const;
    // Takes the object out of its parent, if it has one.
    void removeFromParent();

    // From local coordinates to the parent's.
    Matrix transformationMatrix() const;
    // From local coordinates to target's (null: the stage's, the window's pixels).
    Matrix transformationMatrixTo(const DisplayObject* target) const;
    // The bounds of everything the object draws (invisible children too), in target's coordinates
    // (null: the stage's). Empty at the object's origin when it draws nothing.
    Rectangle getBounds(const DisplayObject* target) const;
    Point localToGlobal(Point local) const { return transformationMatrixTo(nullptr).transform(local); }
    Point globalToLocal(Point global) const
    {
        return transformationMatrixTo(nullptr).inverted().transform(global);
    }

    // Dispatches the event on this object; a bubbling event then climbs the parents.
    void dispatchEvent(Event& event) override;

    // The bounds of the object's drawing in its own coordinates (empty when it draws nothing).
    virtual Rectangle contentBounds() const = 0;
    // Whether the object draws something visible at the point, in stage pixels (ignores mouseEnabled).
    virtual bool hitTestPoint(Point global) const;
    // The object that receives pointer events at the point (stage pixels), or null: this object or
    // one of its children, following mouseEnabled and mouseChildren.
    virtual DisplayObject* pointerTarget(Point global);

    // Draws the object and its children. world maps local coordinates to window pixels; alpha is the
    // parents' opacity. Invisible objects draw nothing.
    void draw(DrawContext& context, const Matrix& parentWorld, double parentAlpha);

protected:
    virtual void drawContent(DrawContext& context, const Matrix& world, double alpha) = 0;
    // The object's parent as a display object (null when none).
    const DisplayObject* parentObject() const;

private:
    friend class Sprite;

    std::string _name;
    double _x = 0.0;
    double _y = 0.0;
    double _scaleX = 1.0;
    double _scaleY = 1.0;
    double _rotation = 0.0;
    double _alpha = 1.0;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::weak_ptr<Sprite> _parent;
};

} // namespace platform::vector
