#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GpuTexture.hpp"

#include <memory>

namespace platform {

// The plain container. A flattened sprite draws its children once into a cached texture and from
// then on draws only that texture, until it is unflattened or flattened again: changes to the
// children in between do not show. The cache is made at the first draw after flatten (so a
// sprite may be flattened before there is a window) and again when the sprite is drawn at
// another scale.
class Sprite : public DisplayObjectContainer {
public:
    // Display objects live in std::shared_ptr (std::make_shared<Sprite>()).
    Sprite() = default;

    // Freezes the current look of the children into one texture (made at the next draw).
    void flatten();
    // Goes back to drawing the children one by one.
    void unflatten();
    bool isFlattened() const { return _flattened; }

    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

private:
    void buildCache(Renderer& renderer, double scaleX, double scaleY);

    bool _flattened = false;
    bool _cacheValid = false;
    GpuTexture _cache;
    // The children's bounds in local points when the cache was made, and the pixels per point.
    Rectangle _cacheBounds;
    double _cacheScaleX = 0.0;
    double _cacheScaleY = 0.0;
};

} // namespace platform
