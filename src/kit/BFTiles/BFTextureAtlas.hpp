#pragma once

#include "platform/display/Rectangle.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Texture;
} // namespace platform

namespace pugi {
class xml_node;
} // namespace pugi

namespace kit {

// Named regions of one texture (here a tileset picture inside a stage atlas), each with an
// optional frame, handed out as sub-textures by name.
//
// On iPad every region is handed out moved in by 1 point on each side and the texture is kept,
// so that tiles drawn edge to edge never show a neighbouring cell's border when the picture is
// filtered; elsewhere each call makes a new sub-texture. The device flag belongs to the game,
// which sets it with setIpad before it loads a map.
class BFTextureAtlas final {
public:
    // base: the texture the regions are cut from (not null, std::invalid_argument). atlas: the
    // atlas element, whose direct SubTexture children are read (a null node reads nothing).
    // Values are pixels of the texture data: each is divided by the base's scale.
    explicit BFTextureAtlas(std::shared_ptr<platform::Texture> base);
    BFTextureAtlas(std::shared_ptr<platform::Texture> base, const pugi::xml_node& atlas);
    BFTextureAtlas(const BFTextureAtlas&) = delete;
    BFTextureAtlas& operator=(const BFTextureAtlas&) = delete;

    // Whether the game runs on an iPad; read by every atlas at each getTexture.
    static void setIpad(bool ipad);
    static bool isIpad();

    // The texture of a region (with its frame), or null for a name without region or after
    // dispose.
    std::shared_ptr<platform::Texture> getTexture(std::string_view name);
    // The textures of every region whose name starts with prefix, by name without regard to
    // letter case, character by character ("10" before "2").
    std::vector<std::shared_ptr<platform::Texture>> getTextures(std::string_view prefix = {});
    // The stored rectangles (points of the base texture), or none.
    std::optional<platform::Rectangle> getRegion(std::string_view name) const;
    std::optional<platform::Rectangle> getFrame(std::string_view name) const;
    // Stores or replaces a region (points) and its frame; drops a texture cached for the name.
    void addRegion(const std::string& name, const platform::Rectangle& region,
                   std::optional<platform::Rectangle> frame = std::nullopt);
    void removeRegion(std::string_view name);

    const std::shared_ptr<platform::Texture>& texture() const { return _base; }
    // Lets go of the base texture: a texture that owns its pixels frees them; a region of a
    // larger atlas leaves that atlas alone, since the game still draws from it. Textures handed
    // out keep what they show.
    void dispose();

private:
    struct Entry {
        platform::Rectangle region;
        std::optional<platform::Rectangle> frame;
        std::shared_ptr<platform::Texture> inset;
    };

    static bool _ipad;

    std::shared_ptr<platform::Texture> _base;
    std::map<std::string, Entry, std::less<>> _regions;
};

} // namespace kit
