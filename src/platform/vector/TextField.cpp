/*
 * Turns a string and its style into an SVG document, builds a piece from it and draws that through
 * a raster. Text and style setters go through changed(), which marks the piece dirty and raises a
 * version number; the piece is rebuilt only when bounds or drawing next need it. A field with a
 * template takes its document from the template, one without from boxDocument().
 */
#include "platform/vector/TextField.hpp"

#include "platform/vector/SvgPiece.hpp"
#include "platform/vector/TextTemplate.hpp"
#include "platform/vector/XmlText.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace platform::vector {

namespace {

// Lines of a box stand this many font sizes apart, and this many pixels inside its edges.
constexpr double LINE_SPACING = 1.25;
constexpr double PADDING = 2.0;

std::string colour(std::uint32_t rgb)
{
    // Room for "#", six digits and the terminator. The mask below keeps the number to six digits:
    // 0x1ff8800 gives "#ff8800".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xffffffu));
    return buffer;
}

} // namespace

TextField::TextField() = default;

// A null template leaves a field that behaves as a box made by code, since the later choices test
// _drawn.
TextField::TextField(std::shared_ptr<const TextTemplate> drawn) : _drawn(std::move(drawn))
{
    if (_drawn) {
        _text = _drawn->sample();
    }
}

TextField::~TextField() = default;

void TextField::changed()
{
    // Two marks, because contentBounds() can rebuild the piece and clear _dirty before the next
    // draw; the version still tells the raster that the text changed.
    _dirty = true;
    ++_version;
}

void TextField::setText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        changed();
    }
}

void TextField::appendText(const std::string& text)
{
    if (!text.empty()) {
        _text += text;
        changed();
    }
}

void TextField::deleteLastCharacter()
{
    if (_text.empty()) {
        return;
    }
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For "aé", bytes 61 C3
    // A9, end goes from 2 to 1 and the erase leaves "a".
    std::size_t end = _text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xc0) == 0x80) {
        --end;
    }
    _text.erase(end);
    changed();
}

void TextField::setFont(std::string family)
{
    _font = std::move(family);
    changed();
}

void TextField::setSize(double pixels)
{
    _size = pixels;
    changed();
}

void TextField::setColor(std::uint32_t rgb)
{
    _color = rgb;
    changed();
}

void TextField::setBorder(bool on, std::uint32_t rgb)
{
    _border = on;
    _borderColor = rgb;
    changed();
}

void TextField::setBackground(bool on, std::uint32_t rgb)
{
    _background = on;
    _backgroundColor = rgb;
    changed();
}

void TextField::setWidth(double width)
{
    if (_drawn) {
        DisplayObject::setWidth(width);
        return;
    }
    _boxWidth = std::max(0.0, width);
    changed();
}

void TextField::setHeight(double height)
{
    if (_drawn) {
        DisplayObject::setHeight(height);
        return;
    }
    _boxHeight = std::max(0.0, height);
    changed();
}

std::string TextField::boxDocument() const
{
    // Text with n line breaks gives n + 1 lines, so empty text is one empty line and a trailing
    // "\n" adds an empty last line that counts when scrolling.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = _text.find('\n', start);
        lines.push_back(_text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const double lineHeight = _size * LINE_SPACING;
    // At least one line, so a very low box still shows the last. A 100-pixel box at size 12 has
    // lines of 15: (100 - 4) / 15 = 6.4, so 6 fit, and of 8 lines the first 2 are left out.
    const auto fitting =
        static_cast<std::size_t>(std::max(1.0, std::floor((_boxHeight - 2 * PADDING) / lineHeight)));
    const std::size_t first = lines.size() > fitting ? lines.size() - fitting : 0;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\" overflow=\"visible\">"
        << "<defs><clipPath id=\"box\"><rect width=\"" << _boxWidth << "\" height=\"" << _boxHeight
        << "\"/></clipPath></defs>";
    // An invisible rectangle keeps the box's bounds whatever it shows.
    svg << "<rect width=\"" << _boxWidth << "\" height=\"" << _boxHeight << "\" fill=\""
        << (_background ? colour(_backgroundColor) : "#000000") << "\" fill-opacity=\""
        << (_background ? 1 : 0) << "\"/>";
    svg << "<g clip-path=\"url(#box)\"><text xml:space=\"preserve\" font-family=\"" << XmlText::escaped(_font)
        << ", sans-serif\" font-size=\"" << _size << "\" fill=\"" << colour(_color) << "\">";
    for (std::size_t i = first; i < lines.size(); ++i) {
        // SVG places text by its baseline, hence the added font size: at size 12 the lines stand
        // at 14, 29, 44.
        const double baseline = PADDING + _size + static_cast<double>(i - first) * lineHeight;
        svg << "<tspan x=\"" << PADDING << "\" y=\"" << baseline << "\">" << XmlText::escaped(lines[i])
            << "</tspan>";
    }
    svg << "</text></g>";
    if (_border) {
        // Half a pixel in, so that the 1-pixel stroke, centred on its path, stays inside the box's
        // edges.
        svg << "<rect x=\"0.5\" y=\"0.5\" width=\"" << std::max(0.0, _boxWidth - 1) << "\" height=\""
            << std::max(0.0, _boxHeight - 1) << "\" fill=\"none\" stroke=\"" << colour(_borderColor)
            << "\" stroke-width=\"1\"/>";
    }
    svg << "</svg>";
    return svg.str();
}

const SvgPiece* TextField::piece() const
{
    // _dirty is cleared only after the new piece exists; if building it throws, the next call
    // tries again. A rebuild destroys the old piece, so don't keep the returned pointer.
    if (_dirty) {
        _piece.reset();
        if (_drawn) {
            _piece = std::make_unique<SvgPiece>(_drawn->documentFor(_text), _drawn->source(),
                                                "text field \"" + _drawn->name() + "\"");
        } else {
            _piece = std::make_unique<SvgPiece>(boxDocument(), "text field", "\"" + name() + "\"");
        }
        _dirty = false;
    }
    return _piece.get();
}

Rectangle TextField::contentBounds() const
{
    // A box reports its set size without building anything; a template's field has to build its
    // piece to measure it.
    if (!_drawn) {
        return {0.0, 0.0, _boxWidth, _boxHeight};
    }
    return piece()->bounds();
}

void TextField::drawContent(DrawContext& context, const Matrix& world, double alpha)
{
    _raster.draw(context.renderer, *piece(), _version, world, context.screen, alpha);
}

} // namespace platform::vector
