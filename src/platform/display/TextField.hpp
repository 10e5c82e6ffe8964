#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/GpuTexture.hpp"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

class Font;

// Horizontal and vertical placement of text inside its box.
enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

// Text in a box of width × height points, wrapped at the box's width and cut at its edges. The
// text is drawn by SDL_ttf at the resolution it is shown at, again whenever it or its look changes.
class TextField final : public DisplayObject {
public:
    // width, height: the box in points; text: UTF-8; font: not null; fontSize: points;
    // color: 0xRRGGBB.
    TextField(double width, double height, std::string text, std::shared_ptr<Font> font,
              double fontSize = 12.0, std::uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::shared_ptr<Font>& font() const { return _font; }
    void setFont(std::shared_ptr<Font> font);
    double fontSize() const { return _fontSize; }
    void setFontSize(double points);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);
    bool bold() const { return _bold; }
    void setBold(bool bold);
    bool kerning() const { return _kerning; }
    void setKerning(bool kerning);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);
    // When set, the font shrinks until the text fits the box.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale);
    // The box in points.
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double width, double height);

    // Where the text stands inside the box, in local points, as last drawn or measured.
    Rectangle textBounds();

    Rectangle boundsWith(const Matrix& toTarget) const override;
    void render(Renderer& renderer, const RenderState& state) override;

private:
    // Lays the text out at pixelsPerPoint; returns the rendered pixels (null for no text) and
    // stores where they go in the box.
    SDL_Surface* renderText(double pixelsPerPoint);
    void invalidate() { _dirty = true; }

    double _boxWidth;
    double _boxHeight;
    std::string _text;
    std::shared_ptr<Font> _font;
    double _fontSize;
    std::uint32_t _color;
    bool _bold;
    bool _kerning = true;
    HAlign _hAlign = HAlign::CENTER;
    VAlign _vAlign = VAlign::CENTER;
    bool _autoScale = false;

    bool _dirty = true;
    GpuTexture _texture;
    double _pixelsPerPoint = 0.0;
    // The whole text's place in local points (it may reach outside the box), and its size in pixels.
    Rectangle _textLocal;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

} // namespace platform
