#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// A display object that holds children, drawn in index order (index 0 at the back). Adding a
// child takes it out of its former parent. ADDED / REMOVED (bubbling) go to the child, and when
// the container is on a stage ADDED_TO_STAGE / REMOVED_FROM_STAGE go to the child and all of its
// descendants; REMOVED_FROM_STAGE arrives while the child is still on the stage.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adds child on top (or at index, 0 to numChildren). Throws std::invalid_argument for a null
    // child, the container itself or one of its ancestors, and std::out_of_range for a bad index.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // Removes child if it is a child of this container; disposes it too when dispose is set.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false);
    // Removes the child at index and returns it (null for a bad index).
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes every child, last first.
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    // The child at index (negative counts from the top), or null.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // Index of child, -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    // True for the container itself and everything inside it.
    bool contains(const DisplayObject& object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // The union of the children's bounds; an empty container gives a 0 × 0 rectangle at its origin.
    Rectangle boundsWith(const Matrix& toTarget) const override;
    // The topmost child under the point; the container itself is never the hit object.
    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch) override;
    void render(Renderer& renderer, const RenderState& state) override;
    // Disposes every child, then itself.
    void dispose() override;
    // False while the children stand frozen (a flattened sprite): the per-frame event then does
    // not walk them.
    virtual bool childrenTakeFrames() const { return true; }

protected:
    DisplayObjectContainer() = default;
    // Draws the children one by one (what render does when nothing is cached).
    void renderChildren(Renderer& renderer, const RenderState& state);

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
};

} // namespace platform
