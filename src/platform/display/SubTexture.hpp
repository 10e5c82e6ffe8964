#pragma once

#include "platform/display/Texture.hpp"

#include <memory>
#include <optional>

namespace platform {

// A region of another texture, sharing its pixels; keeps its parent alive.
class SubTexture final : public Texture {
public:
    // region: in points of parent; frame: see Texture::fromTexture.
    SubTexture(std::shared_ptr<Texture> parent, const Rectangle& region, std::optional<Rectangle> frame);

    double scale() const override { return _parent->scale(); }
    ConcreteTexture& root() override { return _parent->root(); }
    Rectangle rootRegion() const override;
    double regionWidth() const override { return _region.width; }
    double regionHeight() const override { return _region.height; }
    const std::shared_ptr<Texture>& parent() const { return _parent; }
    // The region in points of the parent.
    const Rectangle& region() const { return _region; }

private:
    std::shared_ptr<Texture> _parent;
    Rectangle _region;
};

} // namespace platform
