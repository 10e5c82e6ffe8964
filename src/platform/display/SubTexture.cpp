/*
 * Places a region of a parent texture within the root texture by adding up offsets along the chain
 * of parents.
 */
#include "platform/display/SubTexture.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

SubTexture::SubTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                       std::optional<Rectangle> frame)
    : _parent(std::move(parent)), _region(region)
{
    // The accessors use _parent without a check, so null is refused here.
    if (!_parent) {
        throw std::invalid_argument("a sub-texture needs a parent texture");
    }
    _frame = frame;
}

Rectangle SubTexture::rootRegion() const
{
    // A region at (10, 5) in a parent that starts at (100, 50) of the root starts at (110, 55).
    // The size is not clamped to the parent.
    const Rectangle p = _parent->rootRegion();
    return {p.x + _region.x, p.y + _region.y, _region.width, _region.height};
}

} // namespace platform
