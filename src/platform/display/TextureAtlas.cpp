/*
 * Keeps a table of named rectangles over one texture and cuts sub-textures out of it on request. A
 * table is filled either from atlas XML, which parse reads element by element through number, or
 * by hand through addRegion. parse divides pixel values by the texture's scale, so whatever the
 * table holds is in points, and regions added by hand must be too. Lookups hand back copies or
 * null values rather than throwing for an unknown name, while loading throws at the first fault it
 * meets.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

// Orders names by their lower-case characters one at a time; a name that is the beginning of
// another comes first, so "run" sorts before "Run1".
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts matter: std::tolower is undefined for a negative char, which a byte of UTF-8 text
    // can be.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Reads one numeric attribute strictly. The fallback stands in only for an absent optional
// attribute: one that is present but malformed throws even when it is optional. index counts from
// 0 and messages count from 1.
double number(const pugi::xml_node& node, const char* attribute, const std::string& source, int index,
              bool required, double fallback = 0.0)
{
    const pugi::xml_attribute a = node.attribute(attribute);
    const std::string where =
        source + ": SubTexture #" + std::to_string(index + 1) +
        (node.attribute("name") ? " \"" + std::string(node.attribute("name").value()) + "\"" : "");
    if (!a) {
        if (required) {
            throw std::runtime_error(where + " lacks the attribute \"" + attribute + "\"");
        }
        return fallback;
    }
    const char* text = a.value();
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // strtod stops at the first character it cannot use, so "12px" leaves end at "p" and is
    // refused, an empty value leaves end at text, and "inf" or "nan" parse but fail isfinite.
    if (end == text || *end != '\0' || !std::isfinite(v)) {
        throw std::runtime_error(where + " has a " + attribute + " that is not a number: \"" + text + "\"");
    }
    return v;
}

} // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture))
{
    // The other methods use _texture without checking it, so a null one must not get past
    // construction.
    if (!_texture) {
        throw std::invalid_argument("a texture atlas needs a texture");
    }
}

// Delegating first means the null check has run before parse asks the texture for its scale.
TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml, std::string source)
    : TextureAtlas(std::move(texture))
{
    parse(xml, source);
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFiles(const std::string& imagePath,
                                                      const std::string& xmlPath, double scale)
{
    // Binary mode hands the bytes over unchanged, so the byte offset in a parse error fits the
    // file on disk.
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot load texture atlas \"" + xmlPath + "\": file not found");
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The XML is checked before the picture is decoded: it is the cheaper of the two to fail on.
    pugi::xml_document probe;
    // This probe finds only broken XML. Missing or non-numeric attributes come to light in parse,
    // after the picture has been asked for.
    if (const auto r = probe.load_string(text.str().c_str()); !r) {
        throw std::runtime_error("cannot load texture atlas \"" + xmlPath + "\": " + r.description() +
                                 " at byte " + std::to_string(r.offset));
    }
    // The text is parsed a second time by the constructor; the probe document is thrown away.
    return std::make_shared<TextureAtlas>(Texture::fromFile(imagePath, scale), text.str(), xmlPath);
}

void TextureAtlas::parse(std::string_view xml, const std::string& source)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw std::runtime_error("cannot read texture atlas \"" + source + "\": " + result.description() +
                                 " at byte " + std::to_string(result.offset));
    }
    const pugi::xml_node atlas = doc.document_element();
    if (!atlas) {
        throw std::runtime_error("cannot read texture atlas \"" + source + "\": the document is empty");
    }
    const double scale = _texture->scale();
    int index = 0;
    // Only direct children of the root named SubTexture are visited. Other elements are passed
    // over and not counted, so the number in a message is the place among the SubTextures.
    for (const pugi::xml_node& node : atlas.children("SubTexture")) {
        if (!node.attribute("name")) {
            throw std::runtime_error(source + ": SubTexture #" + std::to_string(index + 1) +
                                     " lacks the attribute \"name\"");
        }
        const std::string name = node.attribute("name").value();
        // At scale 2, x="64" width="100" becomes x 32 and width 50 points.
        const Rectangle region{number(node, "x", source, index, true) / scale,
                               number(node, "y", source, index, true) / scale,
                               number(node, "width", source, index, true) / scale,
                               number(node, "height", source, index, true) / scale};
        std::optional<Rectangle> frame;
        // An absent size falls back to 0, which the test below takes as no frame.
        const double fw = number(node, "frameWidth", source, index, false);
        const double fh = number(node, "frameHeight", source, index, false);
        if (fw > 0.0 && fh > 0.0) {
            // The offsets are optional and count as 0 when absent. At scale 2, frameX="-4" gives
            // -2 points: the picture sits 2 points in from the frame's left edge.
            frame = Rectangle{number(node, "frameX", source, index, false) / scale,
                              number(node, "frameY", source, index, false) / scale, fw / scale, fh / scale};
        }
        // When a name occurs twice in the XML, the later element replaces the earlier one.
        addRegion(name, region, frame);
        ++index;
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    const auto it = _regions.find(name);
    if (it == _regions.end()) {
        return nullptr;
    }
    return Texture::fromTexture(_texture, it->second.region, it->second.frame);
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _regions) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    // The map yields names in byte order and the stable sort keeps that order between names that
    // differ only in case, so "Run" comes before "run" on each call.
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

// Entry i belongs to entry i of getNames with the same prefix; the names come straight from the
// table, so each lookup finds its region.
std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const
{
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& name : getNames(prefix)) {
        textures.push_back(getTexture(name));
    }
    return textures;
}

std::optional<Rectangle> TextureAtlas::getRegion(std::string_view name) const
{
    const auto it = _regions.find(name);
    return it == _regions.end() ? std::nullopt : std::optional<Rectangle>(it->second.region);
}

// An empty result means either an unknown name or a region without a frame; getRegion tells the
// two apart.
std::optional<Rectangle> TextureAtlas::getFrame(std::string_view name) const
{
    const auto it = _regions.find(name);
    return it == _regions.end() ? std::nullopt : it->second.frame;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame)
{
    _regions[name] = Entry{region, frame};
}

void TextureAtlas::removeRegion(std::string_view name)
{
    // Finding by string_view avoids building a std::string for the key, and an unknown name is
    // left as a no-op.
    if (const auto it = _regions.find(name); it != _regions.end()) {
        _regions.erase(it);
    }
}

void TextureAtlas::dispose()
{
    // Disposal reaches the root, so an atlas built on a sub-texture also takes the pixels from
    // everything else that shares that root. The table of regions stays.
    _texture->root().dispose();
}

} // namespace platform
