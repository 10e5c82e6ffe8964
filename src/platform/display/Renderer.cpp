/*
 * Turns quads into SDL draw calls. drawQuad gathers quads that share texture, blend mode and
 * filtering into one batch, and flush sends it: as triangles, to the kept frame, or, on the
 * software renderer, through copyQuads as rectangle copies. Copies bound for the window are held
 * in a queue until sendHeldCopies or sendFrame draws them, while those for a texture target are
 * drawn at once. Whatever changes the batch's state or clip must flush first, and held copies must
 * go out before a texture they use is freed.
 */
#include "platform/display/Renderer.hpp"

#include "platform/display/ReadableTexture.hpp"
#include "platform/display/TextureSerial.hpp"
#include "platform/display/TextureSettings.hpp"
#include "platform/display/WindowBlitter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// AUTO is treated as NORMAL, so both give alpha blending.
SDL_BlendMode sdlBlend(BlendMode mode)
{
    switch (mode) {
    case BlendMode::ADD:
        return SDL_BLENDMODE_ADD;
    case BlendMode::NONE:
        return SDL_BLENDMODE_NONE;
    case BlendMode::AUTO:
    case BlendMode::NORMAL:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Rounds to nearest with halves going up: 0.5 gives 127.5 and so 128. Values outside 0 to 1 are
// clamped first, as the cast would otherwise wrap.
Uint8 channel(double v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

float clamp01(double v)
{
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// The current render target's size in pixels: the texture drawn into, else the window's output.
SDL_Point targetSize(SDL_Renderer* renderer)
{
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
    }
    return size;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // Direct drawing needs both the software renderer and a window the blitter works with.
    _held.setDirect(_software && WindowBlitter::works(_renderer));
    if (KeptFrame::works(_renderer)) {
        _kept = std::make_unique<KeptFrame>(_renderer);
    }
    // A copy held back may be of a scaled copy about to be let go: it is drawn first.
    _scaledCopies.setBeforeDrop([this] { sendHeldCopies(); });
}

Renderer::~Renderer()
{
    // Watches must see the renderer gone before SDL frees its textures.
    _life.reset();
    _kept.reset();
    // Held copies may point at textures owned by _scaledCopies, so they are dropped first. The
    // renderer goes last, as destroying it frees its remaining textures.
    _held.clear();
    _scaledCopies.clear();
    SDL_DestroyRenderer(_renderer);
}

int Renderer::outputWidth() const
{
    return targetSize(_renderer).x;
}

int Renderer::outputHeight() const
{
    return targetSize(_renderer).y;
}

SDL_Texture* Renderer::createTexture(int width, int height, const void* pixels, int pitch)
{
    // The software renderer gets streaming textures, the kind ReadableTexture::Lock accepts;
    // others get static ones.
    if (_software) {
        return ReadableTexture::create(_renderer, width, height, pixels, pitch);
    }
    return ReadableTexture::make(_renderer, SDL_TEXTUREACCESS_STATIC, width, height, pixels, pitch);
}

SDL_Texture* Renderer::createTexture(SDL_Surface* surface)
{
    if (!_software) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (texture != nullptr) {
            TextureSerial::assign(texture);
        }
        return texture;
    }
    // Converted only when the format differs. The converted surface is freed on each way out,
    // while the caller's own surface is never freed here.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr || SDL_LockSurface(argb) != 0) {
        if (argb != surface) {
            SDL_FreeSurface(argb);
        }
        return nullptr;
    }
    // The texture receives its own copy of the pixels, so the surface can be unlocked and freed
    // right after.
    SDL_Texture* texture = ReadableTexture::create(_renderer, argb->w, argb->h, argb->pixels, argb->pitch);
    SDL_UnlockSurface(argb);
    if (argb != surface) {
        SDL_FreeSurface(argb);
    }
    return texture;
}

void Renderer::clear(std::uint32_t rgb)
{
    // Quads batched before the clear must be drawn before it, not over it.
    flush();
    if (holdsCopies()) {
        // While copies are held, the clear joins the queue as an opaque fill of the whole output
        // without a texture, which keeps its place in the order. A colour of 0xff8040 becomes 255,
        // 128, 64.
        OcclusionQueue::Copy fill;
        fill.pixels = {0, 0, outputWidth(), outputHeight()};
        fill.colour = {Uint8((rgb >> 16) & 0xff), Uint8((rgb >> 8) & 0xff), Uint8(rgb & 0xff), 255};
        _held.add(fill);
        return;
    }
    if (keepsFrame()) {
        _kept->clear(rgb);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255);
    SDL_RenderClear(_renderer);
}

void Renderer::setClip(const Rectangle& pixels)
{
    // The batch was built under the old clip and must be sent with it. Copies already held need no
    // sending, since each carries its own clip.
    flush();
    _clip = pixels;
    restoreClip();
}

SDL_Rect Renderer::sdlClip() const
{
    return {static_cast<int>(std::floor(_clip.x)), static_cast<int>(std::floor(_clip.y)),
            static_cast<int>(std::ceil(_clip.width)), static_cast<int>(std::ceil(_clip.height))};
}

void Renderer::restoreClip()
{
    // An empty clip means no clipping at all, not that everything is hidden.
    if (_clip.isEmpty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect r = sdlClip();
    SDL_RenderSetClipRect(_renderer, &r);
}

// Holding is for the window alone: with a texture as target, or _cacheDepth above 0, copies are
// drawn at once.
bool Renderer::holdsCopies() const
{
    return _software && _cacheDepth == 0 && SDL_GetRenderTarget(_renderer) == nullptr;
}

bool Renderer::keepsFrame() const
{
    return _kept != nullptr && _cacheDepth == 0 && SDL_GetRenderTarget(_renderer) == nullptr;
}

void Renderer::forgetShownFrame()
{
    _held.forgetShownFrame();
    if (_kept != nullptr) {
        _kept->forget();
    }
}

// Draws what is queued, without ending the frame. Quads still in the batch are not included; they
// join the queue only at flush().
void Renderer::sendHeldCopies()
{
    if (_kept != nullptr) {
        _kept->send(false);
        // Drawing into a texture keeps the clip its target was given.
        if (SDL_GetRenderTarget(_renderer) == nullptr) {
            restoreClip();
        }
    }
    if (_held.empty()) {
        return;
    }
    // The held copies come with clips of their own, so the current one is set again afterwards.
    _held.send(_renderer);
    restoreClip();
}

// Like sendHeldCopies, this takes only what is already queued, so flush() must come first for the
// last batch to be part of the frame.
void Renderer::sendFrame()
{
    if (_kept != nullptr) {
        _kept->send(true);
    }
    _held.sendFrame(_renderer);
    restoreClip();
}

void Renderer::forgetTexture(SDL_Texture* texture)
{
    // Held copies may still use this texture or a scaled copy made from it, so they are drawn
    // before those scaled copies are dropped.
    sendHeldCopies();
    _scaledCopies.forget(texture);
}

void Renderer::drawQuad(const Matrix& m, const Rectangle& local, SDL_Texture* texture, const Rectangle& uv,
                        std::uint32_t rgb, double alpha, BlendMode blendMode, Smoothing smoothing)
{
    // The corners run around the rectangle from its local top left: top right, bottom right,
    // bottom left. copyQuads relies on this order to tell edges and mirroring.
    const Point p0 = m.transform(local.x, local.y);
    const Point p1 = m.transform(local.right(), local.y);
    const Point p2 = m.transform(local.right(), local.bottom());
    const Point p3 = m.transform(local.x, local.bottom());
    if (!_clip.isEmpty() && _cacheDepth == 0) {
        // Quads wholly outside the clip (off screen) are not sent at all.
        const double minX = std::min({p0.x, p1.x, p2.x, p3.x});
        const double maxX = std::max({p0.x, p1.x, p2.x, p3.x});
        const double minY = std::min({p0.y, p1.y, p2.y, p3.y});
        const double maxY = std::max({p0.y, p1.y, p2.y, p3.y});
        // The test uses the bounding box of the transformed corners, so a rotated quad may pass
        // without touching the clip. One that only shares an edge with the clip is dropped.
        if (maxX <= _clip.x || minX >= _clip.right() || maxY <= _clip.y || minY >= _clip.bottom()) {
            return;
        }
    }
    const SDL_BlendMode blend = sdlBlend(blendMode);
    SDL_ScaleMode scale = smoothing == Smoothing::NONE ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    Rectangle texels = uv;
    // A plain colour is drawn as a white texel multiplied by the vertex colour, so it can use the
    // same path as images.
    if (texture == nullptr) {
        texture = whiteTexture();
        texels = {0.0, 0.0, 1.0, 1.0};
        scale = SDL_ScaleModeNearest;
        if (texture == nullptr) {
            return;
        }
    }
    // A batch has a single texture, blend mode and filtering. It must go out before the three
    // members below change, or its quads would be drawn with the new ones.
    if (!_vertices.empty() && (texture != _texture || blend != _blend || scale != _scale)) {
        flush();
    }
    _texture = texture;
    _blend = blend;
    _scale = scale;

    const SDL_Color color{channel(((rgb >> 16) & 0xff) / 255.0), channel(((rgb >> 8) & 0xff) / 255.0),
                          channel((rgb & 0xff) / 255.0), channel(alpha)};
    const float u0 = clamp01(texels.x);
    const float v0 = clamp01(texels.y);
    const float u1 = clamp01(texels.right());
    const float v1 = clamp01(texels.bottom());
    // Taken before the corners are added, so it is the index of this quad's first one.
    const int base = static_cast<int>(_vertices.size());
    _vertices.push_back({{static_cast<float>(p0.x), static_cast<float>(p0.y)}, color, {u0, v0}});
    _vertices.push_back({{static_cast<float>(p1.x), static_cast<float>(p1.y)}, color, {u1, v0}});
    _vertices.push_back({{static_cast<float>(p2.x), static_cast<float>(p2.y)}, color, {u1, v1}});
    _vertices.push_back({{static_cast<float>(p3.x), static_cast<float>(p3.y)}, color, {u0, v1}});
    // Two triangles that share the diagonal from p0 to p2; with base 4 the indices are 4, 5, 6 and
    // 4, 6, 7.
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Made on first use and kept in _white. If creation fails, nothing is stored and the next call
// tries again.
SDL_Texture* Renderer::whiteTexture()
{
    if (SDL_Texture* t = _white.get()) {
        return t;
    }
    const Uint32 white = 0xffffffff;
    SDL_Texture* t = createTexture(1, 1, &white, 4);
    if (t == nullptr) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    _white = GpuTexture(*this, t);
    return t;
}

void Renderer::flush()
{
    if (_vertices.empty()) {
        return;
    }
    // Applied once for the batch, before any of the three ways of sending it.
    TextureSettings::apply(_renderer, _texture, _blend, _scale);
    if (_software) {
        copyQuads();
    } else if (keepsFrame()) {
        const SDL_Rect clip = sdlClip();
        _kept->add(_texture, _blend, _scale, _clip.isEmpty() ? nullptr : &clip, _vertices.data(),
                   _vertices.size());
    } else {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }
    // Counts batches, not quads or SDL calls.
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

// Each group of four vertices is one quad from drawQuad. Axis-aligned quads become rectangle
// copies, up to the first that is not; from there on triangles are used, which keeps the drawing
// order.
void Renderer::copyQuads()
{
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(_texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const bool hold = holdsCopies();
    // The first quad that is not axis-aligned and the quads after it go out as triangles.
    std::size_t rest = _vertices.size();
    for (std::size_t q = 0; q < _vertices.size(); q += 4) {
        const SDL_Vertex* v = &_vertices[q];
        // Compared exactly. A quad turned by 90 degrees fails too, as its first edge is then
        // vertical.
        const bool axisAligned = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                                 v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x;
        if (!axisAligned) {
            rest = q;
            break;
        }
        // drawQuad gives all four corners the same colour, so the first one's stands for the quad.
        const SDL_Color& c = v[0].color;
        // Each edge goes to whole pixels on its own (its fraction dropped, as SDL drops that of a
        // copy's corner), so that quads that meet, the chunks of a stretched cache, meet pixel for
        // pixel. SDL drops the fractions of the corner and of the size apart, which leaves a line
        // of pixels between two such quads now and then.
        const auto edge = [](float at) { return std::trunc(at); };
        // Edges at 10.6 and 20.4 give 10 and 20, and a neighbour starting at 20.4 begins at 20.
        // Truncating the size 9.8 to 9 would end the first at 19 and leave a gap.
        const float x0 = edge(std::min(v[0].position.x, v[1].position.x));
        const float x1 = edge(std::max(v[0].position.x, v[1].position.x));
        const float y0 = edge(std::min(v[0].position.y, v[3].position.y));
        const float y1 = edge(std::max(v[0].position.y, v[3].position.y));
        // A quad whose edges fall in the same pixel, such as 10.2 to 10.9, has no width left.
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        const float u0 = std::min(v[0].tex_coord.x, v[1].tex_coord.x) * textureWidth;
        const float u1 = std::max(v[0].tex_coord.x, v[1].tex_coord.x) * textureWidth;
        const float v0 = std::min(v[0].tex_coord.y, v[3].tex_coord.y) * textureHeight;
        const float v1 = std::max(v[0].tex_coord.y, v[3].tex_coord.y) * textureHeight;
        const SDL_Rect source{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                              static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
        if (source.w <= 0 || source.h <= 0) {
            continue;
        }
        // Mirrored when the texture runs against the screen's axes.
        int flip = SDL_FLIP_NONE;
        // Reversing both the position and the texture along an axis cancels out; only one of the
        // two reversed makes a mirror.
        if ((v[1].position.x < v[0].position.x) != (v[1].tex_coord.x < v[0].tex_coord.x)) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if ((v[3].position.y < v[0].position.y) != (v[3].tex_coord.y < v[0].tex_coord.y)) {
            flip |= SDL_FLIP_VERTICAL;
        }
        OcclusionQueue::Copy copy;
        copy.texture = _texture;
        copy.source = source;
        copy.pixels = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                       static_cast<int>(y1 - y0)};
        copy.flip = static_cast<SDL_RendererFlip>(flip);
        copy.blend = _blend;
        copy.scale = _scale;
        copy.colour = c;
        copy.clipped = !_clip.isEmpty();
        copy.clip = sdlClip();
        // A copy that is mirrored or changes size is swapped for a ready-made texture of the final
        // size, so that what remains is a plain one-to-one copy. If none can be had, the copy
        // keeps its original texture and SDL scales or flips it.
        if (flip != SDL_FLIP_NONE || copy.pixels.w != source.w || copy.pixels.h != source.h) {
            const ScaledCopies::Key key{_texture, source, copy.pixels.w, copy.pixels.h, _scale, copy.flip};
            if (const ScaledCopies::Copy scaled = _scaledCopies.get(_renderer, key);
                scaled.texture != nullptr) {
                // With an opaque texture and full alpha, blending would show only the source, so
                // replacing gives the same picture without reading the destination.
                const bool replaces = scaled.opaque && _blend == SDL_BLENDMODE_BLEND && c.a == 255;
                copy.texture = scaled.texture;
                copy.source = {0, 0, copy.pixels.w, copy.pixels.h};
                copy.flip = SDL_FLIP_NONE;
                copy.blend = replaces ? SDL_BLENDMODE_NONE : _blend;
            }
        }
        if (hold) {
            _held.add(copy);
        } else {
            OcclusionQueue::draw(_renderer, copy);
        }
    }
    if (rest < _vertices.size()) {
        if (hold && !_held.empty()) {
            // Triangles are drawn in order with the copies: those held go first, and may have
            // left this texture with another blend mode or filtering.
            sendHeldCopies();
            TextureSettings::apply(_renderer, _texture, _blend, _scale);
        }
        if (hold) {
            _held.windowDrawnBySdl();
        }
        // The vertices are passed whole and only the remaining quads indexed, since _indices would
        // draw again those already copied. With rest 8 of 16 vertices there are 8 / 4 × 6 = 12
        // indices, starting 8, 9, 10, 8, 10, 11.
        const int base = static_cast<int>(rest);
        std::vector<int> indices;
        indices.reserve((_vertices.size() - rest) / 4 * 6);
        for (int q = base; q < static_cast<int>(_vertices.size()); q += 4) {
            indices.insert(indices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
        }
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}

} // namespace platform
