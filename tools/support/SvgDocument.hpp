#pragma once

#include "support/Raster.hpp"

#include <pugixml.hpp>
#include <string>

namespace tools {

// One SVG file held as a DOM, so that the tools can show, hide and move parts of it before rendering.
// One SVG user unit is one logical pixel of the game.
class SvgDocument final {
public:
    // Parses the file; throws ToolError naming the file when it is missing, is not XML, is not an SVG, or
    // has no usable width and height (plain numbers or "px"). Top-level layers whose label begins with
    // "#" are guides for the artist and are dropped.
    static SvgDocument load(const std::string& path);
    // Parses SVG text; `name` stands for the file in messages and resolves relative links.
    static SvgDocument parse(const std::string& text, const std::string& name);

    SvgDocument(SvgDocument&&) noexcept = default;
    SvgDocument& operator=(SvgDocument&&) noexcept = default;
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;
    ~SvgDocument() = default;

    // A separate copy whose DOM can be changed without touching this one.
    SvgDocument clone() const;

    const std::string& path() const { return path_; }
    // The canvas, in logical pixels.
    double width() const { return width_; }
    double height() const { return height_; }

    pugi::xml_node root() const { return doc_.document_element(); }
    // The element with this id, or an empty node.
    pugi::xml_node findById(const std::string& id) const;

    // The document as text, as it stands now.
    std::string text() const;

    // Draws the canvas scaled by `scale` into a picture of ceil(width * scale) x ceil(height * scale)
    // pixels; throws ToolError naming the file when librsvg rejects it.
    Raster render(double scale) const;
    static Raster renderText(const std::string& svgText, const std::string& name, double width, double height,
                             double scale);

    // Shows or hides an element whatever its style said (style properties beat attributes in SVG).
    static void setShown(pugi::xml_node node, bool shown);
    // The element's own opacity (attribute or style), 1 when it has none.
    static double opacityOf(pugi::xml_node node);
    static void setOpacity(pugi::xml_node node, double opacity);
    // Shortest text that reads back as the same double, so outputs never depend on the locale.
    static std::string number(double value);

private:
    SvgDocument() = default;
    void readCanvas();
    void removeGuides();

    pugi::xml_document doc_;
    std::string path_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace tools
