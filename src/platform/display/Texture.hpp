#pragma once

#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class ConcreteTexture;
class Renderer;

// A picture to draw, measured in points: a texture of scale s has s pixels per point, so a
// half-size picture of scale 0.5 has the same size in points as its full-size counterpart.
// ConcreteTexture owns pixels; SubTexture shows a region of another texture, with an optional
// frame for regions that were trimmed of their transparent border.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // Loads a PNG (or any format SDL_image reads). Throws std::runtime_error naming the file and
    // the fault when it is missing or cannot be decoded. A PNG is read and its header checked at
    // once, and its pixels decoded on another core meanwhile (ConcreteTexture); pixels whose
    // header was sound but whose data is not are reported where they are first needed, at the
    // first draw. scale: pixels per point.
    static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 1.0);
    // A texture of one colour 0xAARRGGBB, width × height points, at the given scale.
    static std::shared_ptr<Texture> fromColor(double width, double height, std::uint32_t argb,
                                              double scale = 1.0);
    // A region (points of parent) of another texture, with an optional frame (points; x and y
    // are minus the region's offset inside the frame, as atlas files write them).
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    // Size in points: the frame's size when there is a frame, else the region's.
    double width() const;
    double height() const;
    // The frame in points, if any.
    const std::optional<Rectangle>& frame() const { return _frame; }
    // Pixels per point.
    virtual double scale() const = 0;
    // The texture that owns the pixels, and this texture's region in its points.
    virtual ConcreteTexture& root() = 0;
    virtual Rectangle rootRegion() const = 0;
    // Size of the picture without its frame, in points.
    virtual double regionWidth() const = 0;
    virtual double regionHeight() const = 0;

protected:
    std::optional<Rectangle> _frame;
};

} // namespace platform
