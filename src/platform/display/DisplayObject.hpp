#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Tweenable.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/RenderState.hpp"

#include <memory>
#include <string>

namespace platform {

class DisplayObjectContainer;
class Renderer;
class Stage;

// A node of the GPU layer's display tree. Positions are in the parent's points; the object is
// moved by -pivot, scaled, rotated (radians, clockwise on screen) and then placed at (x, y).
// Display objects live in std::shared_ptr: a parent owns its children, a child knows its parent
// weakly. Events whose bubbles flag is set climb from the target through its ancestors.
class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v) { _x = v; }
    void setY(double v) { _y = v; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double v) { _pivotX = v; }
    void setPivotY(double v) { _pivotY = v; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v) { _scaleX = v; }
    void setScaleY(double v) { _scaleY = v; }
    // Radians, kept within [-pi, pi].
    double rotation() const { return _rotation; }
    void setRotation(double radians);
    // Opacity, kept within [0, 1].
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // An untouchable object, and everything inside it, is passed over by touches.
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    // Width and height of the bounds in the parent's space (points). Setting one scales the
    // object to that size and keeps the sign of its scale (a facing of -1 stays -1).
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    // The parent, or null when the object is not in a container.
    std::shared_ptr<DisplayObjectContainer> parent() const { return _parent.lock(); }
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;
    // The stage the object is on, or null.
    Stage* stage() const;

    // From local points to the parent's points.
    Matrix transformationMatrix() const;
    // From local points to the points of targetSpace (an ancestor, a descendant or any object of
    // the same tree); null means the root's space.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned bounds in targetSpace (null: the root's space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The axis-aligned bounds of the object's content mapped by toTarget (from local points).
    virtual Rectangle boundsWith(const Matrix& toTarget) const = 0;
    // Bounds in the parent's space.
    Rectangle bounds() const;

    // From local points to the root's points, and back.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a local point, or null. For touches, invisible and untouchable objects
    // (and everything inside them) are passed over.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch);

    // Takes the object out of its parent, disposing it too when dispose is set.
    void removeFromParent(bool dispose = false);
    // Releases what the object holds (listeners; containers also dispose their children).
    virtual void dispose();

    // Draws the object; the state's matrix maps local points to target pixels.
    virtual void render(Renderer& renderer, const RenderState& state) = 0;

    void dispatchEvent(Event& event) override;
    // Dispatches the event to this object and every descendant (not bubbling).
    void broadcastEvent(Event& event);

    // Named numeric properties for tweens: x, y, pivotX, pivotY, scaleX, scaleY, rotation, alpha,
    // width, height.
    double getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

protected:
    DisplayObject() = default;

private:
    friend class DisplayObjectContainer;

    std::weak_ptr<DisplayObjectContainer> _parent;
    DisplayObjectContainer* _parentRaw = nullptr;
    double _x = 0.0;
    double _y = 0.0;
    double _pivotX = 0.0;
    double _pivotY = 0.0;
    double _scaleX = 1.0;
    double _scaleY = 1.0;
    double _rotation = 0.0;
    double _alpha = 1.0;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::AUTO;
    std::string _name;
};

} // namespace platform
