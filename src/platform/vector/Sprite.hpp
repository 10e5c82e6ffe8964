#pragma once

#include "platform/vector/DisplayObject.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::vector {

class MouseEvent;

// A container of the vector layer: children drawn in order, the last on top.
class Sprite : public DisplayObject {
public:
    using MouseCallback = std::function<void(MouseEvent&)>;

    Sprite() = default;
    ~Sprite() override;

    // Adds (or moves) the child to the top; it leaves its former parent. Returns the child.
    // Throws std::invalid_argument for null, this object, or one of its ancestors.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // index: 0 (bottom) to numChildren(); throws std::out_of_range otherwise.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    // Throws std::invalid_argument when child is not a child of this object.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    // Throws std::out_of_range for an index past the last child.
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();
    std::size_t numChildren() const;
    // Throws std::out_of_range for an index past the last child.
    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;
    // The first child of that instance name, null when there is none.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // Throws std::invalid_argument when child is not a child of this object.
    std::size_t getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, std::size_t index);
    // Whether object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    // A copy of the list of children, bottom first.
    std::vector<std::shared_ptr<DisplayObject>> children() const;

    // Whether the children receive pointer events themselves; when false the sprite receives those
    // over any of its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    // The hand cursor shows over a sprite in button mode that uses it.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool on) { _useHandCursor = on; }

    // The callbacks of a sprite wired as a button (the kit's button helpers fill and call them);
    // empty: none. The ids are the routing listeners those helpers added.
    MouseCallback onOver;
    MouseCallback onOut;
    MouseCallback onClick;
    MouseCallback onDown;
    MouseCallback onUp;
    std::vector<ListenerId> buttonListeners;

    Rectangle contentBounds() const override;
    bool hitTestPoint(Point global) const override;
    DisplayObject* pointerTarget(Point global) override;

protected:
    void drawContent(DrawContext& context, const Matrix& world, double alpha) override;
    // Called before any use of the children while childrenPending() is true; a clip builds its
    // first frame's children here (they cannot be made in a constructor).
    virtual void buildChildren() {}
    void setChildrenPending() { _childrenPending = true; }
    // Replaces the whole list at once; objects that leave are taken out, those that join are
    // taken from their former parents. Used by clips when their frame changes.
    void replaceChildren(std::vector<std::shared_ptr<DisplayObject>> children);
    void ensureChildren() const;

private:
    void attach(const std::shared_ptr<DisplayObject>& child);
    void detach(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    bool _useHandCursor = true;
    bool _childrenPending = false;
};

} // namespace platform::vector
