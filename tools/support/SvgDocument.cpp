/*
 * Loads an SVG into a pugixml tree, lets callers change it, and draws it through librsvg and
 * cairo. Parsing fixes the canvas size and drops guide layers before the document is handed out.
 * Rendering writes the current tree back to text and gives that to librsvg, so edits made
 * beforehand show up in the picture. The static setters work on nodes directly and keep the style
 * attribute from overriding the attribute they write.
 */
#include "support/SvgDocument.hpp"

#include "support/TextFile.hpp"
#include "support/ToolError.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tools {

namespace {

// Reads a length that must be in pixels: "120", "120px", "120.5".
bool parsePixels(const char* text, double& out)
{
    std::string s(text);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.pop_back();
    }
    // The suffix goes only when something stands before it: "120px" becomes "120", while a bare
    // "px" stays and fails as a number.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "px") == 0) {
        s.resize(s.size() - 2);
    }
    if (s.empty()) {
        return false;
    }
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The number must use up the whole text, so "10mm" is refused because reading stops at the
    // "m".
    return ec == std::errc() && ptr == end && out > 0;
}

std::string removeStyleProperty(const std::string& style, const std::string& property)
{
    // Rebuilds the list without the property, comparing whole trimmed names: removing "opacity"
    // from "fill:red; opacity:.5;stroke:none" leaves "fill:red;stroke:none", and a "fill-opacity"
    // would stay. Blank declarations go too, so the result is empty when nothing else was there.
    std::string out;
    std::stringstream in(style);
    std::string decl;
    while (std::getline(in, decl, ';')) {
        auto colon = decl.find(':');
        std::string name = decl.substr(0, colon);
        name.erase(0, name.find_first_not_of(" \t\n"));
        name.erase(name.find_last_not_of(" \t\n") + 1);
        if (name == property || decl.find_first_not_of(" \t\n") == std::string::npos) {
            continue;
        }
        if (!out.empty()) {
            out += ';';
        }
        out += decl;
    }
    return out;
}

std::string styleProperty(const std::string& style, const std::string& property)
{
    std::stringstream in(style);
    std::string decl;
    while (std::getline(in, decl, ';')) {
        auto colon = decl.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = decl.substr(0, colon);
        name.erase(0, name.find_first_not_of(" \t\n"));
        name.erase(name.find_last_not_of(" \t\n") + 1);
        if (name == property) {
            std::string value = decl.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t\n"));
            value.erase(value.find_last_not_of(" \t\n") + 1);
            return value;
        }
    }
    return {};
}

void setStyle(pugi::xml_node node, const std::string& style)
{
    // An empty style removes the attribute instead of leaving style="" behind.
    if (style.empty()) {
        node.remove_attribute("style");
    } else if (node.attribute("style")) {
        node.attribute("style").set_value(style.c_str());
    } else {
        node.append_attribute("style").set_value(style.c_str());
    }
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        a = node.append_attribute(name);
    }
    a.set_value(value.c_str());
}

} // namespace

SvgDocument SvgDocument::load(const std::string& path)
{
    return parse(TextFile::read(path), path);
}

SvgDocument SvgDocument::parse(const std::string& text, const std::string& name)
{
    SvgDocument svg;
    // Set before the checks, because readCanvas() names path_ in its errors.
    svg.path_ = name;
    pugi::xml_parse_result result = svg.doc_.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result) {
        throw ToolError(name, "not valid XML at byte " + std::to_string(result.offset) + ": " +
                                  result.description());
    }
    if (std::strcmp(svg.root().name(), "svg") != 0) {
        throw ToolError(name, "the root element is <" + std::string(svg.root().name()) + ">, not <svg>");
    }
    svg.readCanvas();
    svg.removeGuides();
    return svg;
}

void SvgDocument::readCanvas()
{
    pugi::xml_node svg = root();
    const char* w = svg.attribute("width").value();
    const char* h = svg.attribute("height").value();
    // pugixml gives "" for a missing attribute, so unless both sizes are present the viewBox
    // decides. When both are present they must be valid; a bad one is an error and does not fall
    // back.
    if (*w && *h) {
        if (!parsePixels(w, width_) || !parsePixels(h, height_)) {
            throw ToolError(path_, std::string("width and height must be positive pixel sizes (got \"") + w +
                                       "\" x \"" + h + "\"); set the document units to px");
        }
        return;
    }
    std::stringstream box(svg.attribute("viewBox").value());
    double x = 0, y = 0;
    // Only the last two numbers count: "0 0 64 32" gives a canvas of 64 by 32.
    if (box >> x >> y >> width_ >> height_ && width_ > 0 && height_ > 0) {
        return;
    }
    throw ToolError(path_, "the <svg> element has neither width and height nor a viewBox");
}

void SvgDocument::removeGuides()
{
    // Guides are collected first and removed afterwards, since removing a node during the walk
    // would invalidate the iterator standing on it.
    std::vector<pugi::xml_node> guides;
    for (pugi::xml_node n : root().children("g")) {
        if (std::string(n.attribute("inkscape:groupmode").value()) == "layer" &&
            std::string(n.attribute("inkscape:label").value()).rfind('#', 0) == 0) {
            guides.push_back(n);
        }
    }
    for (pugi::xml_node n : guides) {
        root().remove_child(n);
    }
}

SvgDocument SvgDocument::clone() const
{
    SvgDocument copy;
    // reset() copies the whole tree. Node handles taken from this document still point into it, so
    // look nodes up again in the copy before changing them.
    copy.doc_.reset(doc_);
    copy.path_ = path_;
    copy.width_ = width_;
    copy.height_ = height_;
    return copy;
}

pugi::xml_node SvgDocument::findById(const std::string& id) const
{
    return doc_.find_node([&](pugi::xml_node n) { return id == n.attribute("id").value(); });
}

std::string SvgDocument::text() const
{
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, which could otherwise show up as spaces
    // inside text elements.
    doc_.save(out, "", pugi::format_raw);
    return out.str();
}

Raster SvgDocument::render(double scale) const
{
    return renderText(text(), path_, width_, height_, scale);
}

Raster SvgDocument::renderText(const std::string& svgText, const std::string& name, double width,
                               double height, double scale)
{
    GError* error = nullptr;
    // The stream borrows the bytes of svgText without copying them; that holds because the handle
    // reads it to the end before this function returns.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(svgText.data(), static_cast<gssize>(svgText.size()), nullptr);
    // The base file lets librsvg resolve relative links in the SVG against the folder of name.
    std::string absolute = std::filesystem::absolute(name).string();
    GFile* base = g_file_new_for_path(absolute.c_str());
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(stream);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw ToolError(name, "librsvg cannot read it: " + why);
    }
    // At 96 dpi one CSS pixel equals one user unit, so lengths in physical units scale to match
    // the canvas.
    rsvg_handle_set_dpi(handle, 96.0);
    // The small subtraction absorbs rounding noise: 100 * 1.1 comes out just above 110, and a
    // plain ceil would add an empty column for 111 pixels.
    Raster out(static_cast<int>(std::ceil(width * scale - 1e-9)),
               static_cast<int>(std::ceil(height * scale - 1e-9)));
    cairo_t* cr = cairo_create(out.surface());
    RsvgRectangle viewport{0, 0, width * scale, height * scale};
    gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        std::string why = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw ToolError(name, "librsvg cannot draw it: " + why);
    }
    out.markDirty();
    return out;
}

void SvgDocument::setShown(pugi::xml_node node, bool shown)
{
    // The style entry has to go first, or it would win over the attribute set next.
    setStyle(node, removeStyleProperty(node.attribute("style").value(), "display"));
    setAttribute(node, "display", shown ? "inline" : "none");
}

double SvgDocument::opacityOf(pugi::xml_node node)
{
    std::string fromStyle = styleProperty(node.attribute("style").value(), "opacity");
    // Style is looked at first, matching the precedence SVG gives it over the attribute.
    const std::string text = fromStyle.empty() ? node.attribute("opacity").value() : fromStyle;
    if (text.empty()) {
        return 1.0;
    }
    double v = 1.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

void SvgDocument::setOpacity(pugi::xml_node node, double opacity)
{
    setStyle(node, removeStyleProperty(node.attribute("style").value(), "opacity"));
    setAttribute(node, "opacity", number(opacity));
}

std::string SvgDocument::number(double value)
{
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0) {
        return "0";
    }
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

} // namespace tools
