#pragma once

#include "platform/display/Sprite.hpp"

namespace kit {

// The kit's plain container: the map's layers and strips, and the display container of every
// actor of the game.
class BFSprite : public platform::Sprite {
public:
    // Display objects live in std::shared_ptr (std::make_shared<BFSprite>()).
    BFSprite() = default;

    // Whether the object's box (x, y, width, height in its parent's points) meets the view
    // (map pixels, or whatever space the parent uses). Touching edges count as on screen.
    bool onScreen(double viewWidth, double viewHeight, double viewX, double viewY) const;
};

} // namespace kit
