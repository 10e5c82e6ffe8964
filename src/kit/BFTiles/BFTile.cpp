/*
 * Builds a map cell around at most one image and passes smoothing calls on to it.
 */
#include "kit/BFTiles/BFTile.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace kit {

std::shared_ptr<BFTile> BFTile::create(std::shared_ptr<platform::Texture> texture)
{
    auto tile = std::make_shared<BFTile>(Key{});
    if (texture) {
        // Kept in _image as well as among the children, so smoothing reaches it without a search.
        tile->_image = std::make_shared<platform::Image>(std::move(texture));
        tile->addChild(tile->_image);
    }
    return tile;
}

std::string BFTile::smoothing() const
{
    return _image ? _image->smoothingName() : std::string();
}

void BFTile::setSmoothing(std::string_view name)
{
    if (_image) {
        _image->setSmoothing(name);
    }
}

} // namespace kit
