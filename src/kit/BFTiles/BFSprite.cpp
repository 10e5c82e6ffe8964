#include "kit/BFTiles/BFSprite.hpp"

namespace kit {

bool BFSprite::onScreen(double viewWidth, double viewHeight, double viewX, double viewY) const
{
    // The box is the object's own position and its bounds' size, as the game places actors by
    // their position: an object drawn left of its origin still counts from its x.
    if (y() > viewY + viewHeight || viewY > y() + height()) {
        return false;
    }
    return !(viewX > x() + width() || x() > viewX + viewWidth);
}

} // namespace kit
