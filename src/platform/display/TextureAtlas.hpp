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

// Named regions of one texture, read from the usual atlas XML: a root element holding
// <SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>, in pixels of the
// texture data. Values are divided by the texture's scale, so regions are in points. A frame is
// kept only when frameWidth and frameHeight are both present and above 0.
class TextureAtlas final {
public:
    // An atlas without regions.
    explicit TextureAtlas(std::shared_ptr<Texture> texture);
    // Reads xml (the document's text); source names it in error messages. Throws
    // std::runtime_error naming the source and the fault when the XML does not parse or a
    // SubTexture lacks a required attribute or has one that is not a number.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml, std::string source = "atlas XML");
    // Loads the picture and its XML from files (errors name the file).
    static std::shared_ptr<TextureAtlas> fromFiles(const std::string& imagePath, const std::string& xmlPath,
                                                   double scale = 1.0);

    // A new sub-texture over the named region (with its frame), or null when there is none.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // The textures of every region whose name starts with prefix, sorted by name without regard
    // to letter case, character by character ("10" before "2").
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    // The region names that start with prefix, in the same order.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::optional<Rectangle> getRegion(std::string_view name) const;
    std::optional<Rectangle> getFrame(std::string_view name) const;
    // Adds or replaces a region (points).
    void addRegion(const std::string& name, const Rectangle& region,
                   std::optional<Rectangle> frame = std::nullopt);
    void removeRegion(std::string_view name);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Disposes the texture's pixels; sub-textures handed out then draw nothing.
    void dispose();

private:
    struct Entry {
        Rectangle region;
        std::optional<Rectangle> frame;
    };

    void parse(std::string_view xml, const std::string& source);

    std::shared_ptr<Texture> _texture;
    std::map<std::string, Entry, std::less<>> _regions;
};

} // namespace platform
