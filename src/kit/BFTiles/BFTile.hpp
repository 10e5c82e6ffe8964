#pragma once

#include "kit/BFTiles/BFSprite.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Image;
class Texture;
} // namespace platform

namespace kit {

// One map cell: a container whose only child is an image of the tile's texture. A tile made
// without a texture has no child and shows nothing (a cell whose number names no tile).
class BFTile final : public BFSprite {
public:
    // A tile showing texture (null: a tile without image). Tiles are made only this way: the
    // image can join its container once the container is owned by a std::shared_ptr.
    static std::shared_ptr<BFTile> create(std::shared_ptr<platform::Texture> texture = nullptr);

    struct Key {
    private:
        friend class BFTile;
        Key() = default;
    };
    // For create only (std::make_shared needs a public constructor).
    explicit BFTile(Key) {}

    // The cell number in the map file (global tile id, flip bits included).
    int id() const { return _id; }
    void setId(int id) { _id = id; }
    // Cell column and row (from 0) and layer index.
    int col() const { return _col; }
    int row() const { return _row; }
    int layer() const { return _layer; }
    void setCol(int col) { _col = col; }
    void setRow(int row) { _row = row; }
    void setLayer(int layer) { _layer = layer; }

    // The image's texture filtering by name ("none", "bilinear"); "" for a tile without image,
    // whose writes are ignored. Writing another name throws std::invalid_argument.
    std::string smoothing() const;
    void setSmoothing(std::string_view name);

    // The tile's image, or null.
    const std::shared_ptr<platform::Image>& image() const { return _image; }

private:
    std::shared_ptr<platform::Image> _image;
    int _id = 0;
    int _col = 0;
    int _row = 0;
    int _layer = 0;
};

} // namespace kit
