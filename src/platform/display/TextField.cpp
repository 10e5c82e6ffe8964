/*
 * Turns a string into a texture through SDL_ttf and draws the part of it that lies inside the box.
 * Setters store their value and mark the field dirty, so the costly layout waits for the next
 * render or textBounds. Both of these go through renderText, which records the text's place in
 * _textLocal and returns a surface that the caller must free. render keeps its texture until the
 * field is dirty, the renderer differs or the drawing scale changes.
 */
#include "platform/display/TextField.hpp"

#include "platform/display/Font.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

namespace {

// Smallest font size autoScale shrinks to, in points.
constexpr double MIN_AUTO_SIZE = 4.0;
// A change of drawing scale below this keeps the texture as it is.
constexpr double SCALE_TOLERANCE = 1e-3;

} // namespace

TextField::TextField(double width, double height, std::string text, std::shared_ptr<Font> font,
                     double fontSize, std::uint32_t color, bool bold)
    : _boxWidth(width), _boxHeight(height), _text(std::move(text)), _font(std::move(font)),
      _fontSize(fontSize), _color(color & 0xffffff), _bold(bold)
{
    if (!_font) {
        throw std::invalid_argument("a text field needs a font");
    }
}

void TextField::setText(std::string text)
{
    // Setting the same text again, as a caller may do every frame, keeps the texture. The other
    // setters invalidate without comparing.
    if (text != _text) {
        _text = std::move(text);
        invalidate();
    }
}

void TextField::setFont(std::shared_ptr<Font> font)
{
    if (!font) {
        throw std::invalid_argument("a text field needs a font");
    }
    _font = std::move(font);
    invalidate();
}

void TextField::setFontSize(double points)
{
    _fontSize = points;
    invalidate();
}

void TextField::setColor(std::uint32_t color)
{
    _color = color & 0xffffff;
    invalidate();
}

void TextField::setBold(bool bold)
{
    _bold = bold;
    invalidate();
}

void TextField::setKerning(bool kerning)
{
    _kerning = kerning;
    invalidate();
}

void TextField::setHAlign(HAlign align)
{
    _hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align)
{
    _vAlign = align;
    invalidate();
}

void TextField::setAutoScale(bool autoScale)
{
    _autoScale = autoScale;
    invalidate();
}

void TextField::setBoxSize(double width, double height)
{
    _boxWidth = width;
    _boxHeight = height;
    invalidate();
}

Rectangle TextField::boundsWith(const Matrix& toTarget) const
{
    return toTarget.transformBounds({0.0, 0.0, _boxWidth, _boxHeight});
}

Rectangle TextField::textBounds()
{
    // Measuring leaves _dirty set, because the surface is thrown away and the next render must
    // still make the texture. Until then each call lays the text out again. Before the first draw
    // a scale of 1 is used, so the result may shift slightly once the text is drawn at another
    // scale.
    if (_dirty || _pixelsPerPoint <= 0.0) {
        SDL_FreeSurface(renderText(_pixelsPerPoint > 0.0 ? _pixelsPerPoint : 1.0));
    }
    return _textLocal.intersection({0.0, 0.0, _boxWidth, _boxHeight});
}

SDL_Surface* TextField::renderText(double pixelsPerPoint)
{
    // Cleared first, so that every early return leaves an empty rectangle, which means no text to
    // render and textBounds.
    _textLocal = {};
    _pixelWidth = 0;
    _pixelHeight = 0;
    if (_text.empty() || _boxWidth <= 0.0 || _boxHeight <= 0.0) {
        return nullptr;
    }
    // A box 100.5 points wide at 1.5 pixels per point wraps at 150 pixels. The minimum of 1
    // matters because SDL_ttf takes a wrap width of 0 to mean breaking at newlines only.
    const int wrap = std::max(1, static_cast<int>(std::floor(_boxWidth * pixelsPerPoint)));
    const SDL_Color color{static_cast<Uint8>((_color >> 16) & 0xff), static_cast<Uint8>((_color >> 8) & 0xff),
                          static_cast<Uint8>(_color & 0xff), 255};
    const int align = _hAlign == HAlign::LEFT     ? TTF_WRAPPED_ALIGN_LEFT
                      : _hAlign == HAlign::CENTER ? TTF_WRAPPED_ALIGN_CENTER
                                                  : TTF_WRAPPED_ALIGN_RIGHT;
    double size = _fontSize;
    SDL_Surface* surface = nullptr;
    // Without autoScale one pass is enough. With it the size drops a point at a time, 12, 11, 10,
    // until the text fits or reaches MIN_AUTO_SIZE; that last size is kept even if the text is
    // still too large. A font that starts at or below the minimum is not shrunk.
    for (;;) {
        TTF_Font* font = _font->atSize(static_cast<int>(std::lround(size * pixelsPerPoint)));
        if (font == nullptr) {
            return nullptr;
        }
        // Style, kerning and alignment are state of the TTF_Font and not arguments of the render
        // call, so they are set again for each font fetched.
        TTF_SetFontStyle(font, _bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontKerning(font, _kerning ? 1 : 0);
        TTF_SetFontWrappedAlign(font, align);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), color, static_cast<Uint32>(wrap));
        if (surface == nullptr) {
            return nullptr;
        }
        const bool fits = surface->h <= _boxHeight * pixelsPerPoint && surface->w <= wrap;
        if (!_autoScale || fits || size <= MIN_AUTO_SIZE) {
            break;
        }
        SDL_FreeSurface(surface);
        size = std::max(MIN_AUTO_SIZE, size - 1.0);
    }
    _pixelWidth = surface->w;
    _pixelHeight = surface->h;
    // Back from pixels to points: 150 pixels at 2 per point are 75 points, which in a box of 100
    // start at x = 12.5 when centred and at 25 when right-aligned. Text larger than the box gets a
    // negative offset.
    const double w = surface->w / pixelsPerPoint;
    const double h = surface->h / pixelsPerPoint;
    const double x = _hAlign == HAlign::LEFT     ? 0.0
                     : _hAlign == HAlign::CENTER ? (_boxWidth - w) / 2.0
                                                 : _boxWidth - w;
    const double y = _vAlign == VAlign::TOP      ? 0.0
                     : _vAlign == VAlign::CENTER ? (_boxHeight - h) / 2.0
                                                 : _boxHeight - h;
    _textLocal = {x, y, w, h};
    return surface;
}

void TextField::render(Renderer& renderer, const RenderState& state)
{
    // The resolution follows c and d alone, and hypot makes it independent of rotation; a
    // different scale on the other axis stretches the finished texture. The lower limit keeps
    // renderText from dividing by zero.
    const double scale = std::max(std::hypot(state.matrix.c, state.matrix.d), 1e-3);
    // The comparison is with the scale the texture was made at, so small steps that add up still
    // cause a new one.
    if (_dirty || !_texture.belongsTo(renderer) || std::abs(scale - _pixelsPerPoint) > SCALE_TOLERANCE) {
        _texture.reset();
        _pixelsPerPoint = scale;
        _dirty = false;
        if (SDL_Surface* surface = renderText(scale)) {
            _texture = GpuTexture(renderer, renderer.createTexture(surface));
            SDL_FreeSurface(surface);
        }
    }
    SDL_Texture* texture = _texture.get();
    if (texture == nullptr || _textLocal.isEmpty()) {
        return;
    }
    // Only the part inside the box shows.
    const Rectangle visible = _textLocal.intersection({0.0, 0.0, _boxWidth, _boxHeight});
    if (visible.isEmpty()) {
        return;
    }
    // The visible part as fractions of the texture: text 120 points high, centred in a box of 100,
    // stands at y = -10, so the fractions start at 10 / 120 and span 100 / 120. The tint is white
    // because the colour is already in the pixels.
    const Rectangle uv{(visible.x - _textLocal.x) / _textLocal.width,
                       (visible.y - _textLocal.y) / _textLocal.height, visible.width / _textLocal.width,
                       visible.height / _textLocal.height};
    renderer.drawQuad(state.matrix, visible, texture, uv, 0xffffff, state.alpha, state.blendMode,
                      Smoothing::BILINEAR);
}

} // namespace platform
