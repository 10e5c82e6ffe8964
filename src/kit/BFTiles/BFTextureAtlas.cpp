/*
 * Cuts named sub-textures out of one base texture. The constructor and addRegion fill _regions
 * with rectangles in points, and getTexture turns an entry into a texture on demand; getTextures
 * goes through it for each match, so both follow the same iPad rule. That flag is static and
 * shared by all atlases. After dispose the rectangles can still be read, but textures come back
 * null.
 */
#include "kit/BFTiles/BFTextureAtlas.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <stdexcept>

namespace kit {

namespace {

// The iPad inset, points on each side.
constexpr double IPAD_INSET = 1.0;

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts matter: std::tolower is undefined for negative values, which a plain char may hold
    // for non-ASCII bytes.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool BFTextureAtlas::_ipad = false;

BFTextureAtlas::BFTextureAtlas(std::shared_ptr<platform::Texture> base) : _base(std::move(base))
{
    if (!_base) {
        throw std::invalid_argument("a tile texture atlas needs a texture");
    }
}

BFTextureAtlas::BFTextureAtlas(std::shared_ptr<platform::Texture> base, const pugi::xml_node& atlas)
    : BFTextureAtlas(std::move(base))
{
    // The delegated constructor has already refused a null base. With a scale of 2, x="64"
    // width="32" becomes x 32, width 16 in points.
    const double scale = _base->scale();
    for (const pugi::xml_node& node : atlas.children("SubTexture")) {
        const platform::Rectangle region{
            node.attribute("x").as_double() / scale, node.attribute("y").as_double() / scale,
            node.attribute("width").as_double() / scale, node.attribute("height").as_double() / scale};
        std::optional<platform::Rectangle> frame;
        const double fw = node.attribute("frameWidth").as_double();
        const double fh = node.attribute("frameHeight").as_double();
        // Missing attributes read as 0, so a frame is kept only when both of its sizes are given
        // and positive.
        if (fw > 0.0 && fh > 0.0) {
            frame = platform::Rectangle{node.attribute("frameX").as_double() / scale,
                                        node.attribute("frameY").as_double() / scale, fw / scale, fh / scale};
        }
        addRegion(node.attribute("name").value(), region, frame);
    }
}

void BFTextureAtlas::setIpad(bool ipad)
{
    _ipad = ipad;
}

bool BFTextureAtlas::isIpad()
{
    return _ipad;
}

std::shared_ptr<platform::Texture> BFTextureAtlas::getTexture(std::string_view name)
{
    const auto it = _regions.find(name);
    if (it == _regions.end() || !_base) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!_ipad) {
        return platform::Texture::fromTexture(_base, entry.region, entry.frame);
    }
    // Built at the first request and then reused until addRegion replaces the entry or dispose
    // drops it.
    if (!entry.inset) {
        const platform::Rectangle& r = entry.region;
        // A 16 x 16 region at (32, 0) becomes 14 x 14 at (33, 1). A region must exceed 2 points
        // each way to leave anything, and the frame is passed on unchanged.
        const platform::Rectangle inner{r.x + IPAD_INSET, r.y + IPAD_INSET, r.width - 2 * IPAD_INSET,
                                        r.height - 2 * IPAD_INSET};
        entry.inset = platform::Texture::fromTexture(_base, inner, entry.frame);
    }
    return entry.inset;
}

std::vector<std::shared_ptr<platform::Texture>> BFTextureAtlas::getTextures(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _regions) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    // Names that differ only in case keep the map's order, so "Tile" stays before "tile".
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    std::vector<std::shared_ptr<platform::Texture>> textures;
    textures.reserve(names.size());
    for (const auto& name : names) {
        textures.push_back(getTexture(name));
    }
    return textures;
}

std::optional<platform::Rectangle> BFTextureAtlas::getRegion(std::string_view name) const
{
    const auto it = _regions.find(name);
    return it == _regions.end() ? std::nullopt : std::optional<platform::Rectangle>(it->second.region);
}

std::optional<platform::Rectangle> BFTextureAtlas::getFrame(std::string_view name) const
{
    const auto it = _regions.find(name);
    // None can mean an unknown name or a region without a frame; getRegion tells the two apart.
    return it == _regions.end() ? std::nullopt : it->second.frame;
}

void BFTextureAtlas::addRegion(const std::string& name, const platform::Rectangle& region,
                               std::optional<platform::Rectangle> frame)
{
    _regions[name] = Entry{region, frame, nullptr};
}

void BFTextureAtlas::removeRegion(std::string_view name)
{
    if (const auto it = _regions.find(name); it != _regions.end()) {
        _regions.erase(it);
    }
}

void BFTextureAtlas::dispose()
{
    // A null base also fails this cast, so a second dispose does nothing more.
    if (auto* own = dynamic_cast<platform::ConcreteTexture*>(_base.get())) {
        own->dispose();
    }
    _base.reset();
    for (auto& [name, entry] : _regions) {
        entry.inset.reset();
    }
}

} // namespace kit
