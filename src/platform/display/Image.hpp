#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Smoothing.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Texture;

// A quad that shows a texture. Its size is the texture's (the frame's, for a trimmed region,
// whose pixels are drawn at their offset inside the frame).
class Image : public Quad {
public:
    // texture: not null.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Changes the texture and keeps the image's size (readjustSize takes the new one's).
    void setTexture(std::shared_ptr<Texture> texture);
    // Sets the image's size to its texture's.
    void readjustSize();

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }
    // The mode by name ("none", "bilinear"); throws std::invalid_argument for another name.
    std::string smoothingName() const;
    void setSmoothing(std::string_view name);

    void render(Renderer& renderer, const RenderState& state) override;

private:
    std::shared_ptr<Texture> _texture;
    Smoothing _smoothing = Smoothing::BILINEAR;
};

} // namespace platform
